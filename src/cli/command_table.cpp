// SPDX-FileCopyrightText: The Quendrill developers
//
// SPDX-License-Identifier: MIT

#include "cli/Commands.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <array>
#include <exception>
#include <memory>

namespace {

// Adding a command is one row here and one file.
constexpr std::array commands{
    Command{"check", "FILE...", "reports every problem the window would find in maze files",
            RunCheck},
    Command{"solve", "FILE ...",
            "runs the window's route search and shows the route and its statistics", RunSolve},
    Command{"trace", "FILE ...", "runs the window's route search and writes every step of it",
            RunTrace},
    Command{"render", "FILE ...", "draws the maze picture (and a route) as a PNG file", RunRender},
    Command{"generate", "...", "writes a random perfect maze as a maze file", RunGenerate},
    Command{"lesson", "FILE ...", "writes a web page that replays the search step by step",
            RunLesson},
    Command{"worksheet", "...", "writes printable worksheets and their answer keys as a PDF",
            RunWorksheet, CommandNeeds::Fonts},
};

// One row of the main help's command list: the summary starts at a fixed column and wraps there.
QString CommandHelpRow(const Command& command) {
    constexpr qsizetype summaryColumn = 20;
    constexpr qsizetype width = 79;
    QString line = QStringLiteral("  %1 %2")
                       .arg(QLatin1String(command.name), QLatin1String(command.arguments))
                       .leftJustified(summaryColumn - 1) +
                   QLatin1Char(' ');
    QString text;
    bool lineHasWord = false;
    for (const QString& word : QString::fromUtf8(command.summary).split(QLatin1Char(' '))) {
        if (lineHasWord && line.size() + 1 + word.size() > width) {
            text += line + QLatin1Char('\n');
            line = QString(summaryColumn, QLatin1Char(' '));
            lineHasWord = false;
        }
        if (lineHasWord) {
            line += QLatin1Char(' ');
        }
        line += word;
        lineHasWord = true;
    }
    return text + line + QLatin1Char('\n');
}

// The command named `name`, or none.
const Command* FindCommand(const QString& name) {
    for (const Command& command : commands) {
        if (name == QLatin1String(command.name)) {
            return &command;
        }
    }
    return nullptr;
}

int Dispatch(const QString& name, const QStringList& arguments) {
    const Command* command = FindCommand(name);
    if (command == nullptr) {
        PrintErr(QStringLiteral("quendrill-maze: unknown command \"%1\".").arg(Escaped(name)));
        PrintErr(QStringLiteral("Try 'quendrill-maze --help'."));
        return ExitUsage;
    }
    try {
        return command->run(arguments);
    } catch (const std::exception& error) {
        // Out of memory for a huge maze, a missing built-in texture: nothing a user did wrong.
        PrintErr(
            QStringLiteral("quendrill-maze %1: %2").arg(name, QString::fromUtf8(error.what())));
        return ExitProblem;
    }
}

// Qt's start-up warns on stderr when XDG_RUNTIME_DIR is unset (as under cron or sudo), though a
// command that shows no window never needs that folder; every other message passes on.
QtMessageHandler qtHandler = nullptr;
void QuietStartUp(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (!message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set"))) {
        qtHandler(type, context, message);
    }
}

// The application `command` needs. Most draw no text, and the core's drawing works on images
// alone; drawing text needs the fonts of a graphical application.
std::unique_ptr<QCoreApplication> MakeApplication(const Command* command, int& argc, char** argv) {
    if (command == nullptr || command->needs == CommandNeeds::Core) {
        return std::make_unique<QCoreApplication>(argc, argv);
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt would take options such as -platform out of the arguments: it sees only the name.
    static int qtArgc = 1;
    qtHandler = qInstallMessageHandler(QuietStartUp);
    auto application = std::make_unique<QGuiApplication>(qtArgc, argv);
    qInstallMessageHandler(qtHandler);
    return application;
}

int Run(int argc, char** argv) {
    const std::unique_ptr<QCoreApplication> application =
        MakeApplication(argc > 1 ? FindCommand(QString::fromUtf8(argv[1])) : nullptr, argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("quendrill-maze"));
    QCoreApplication::setApplicationVersion(QStringLiteral(QUENDRILL_CLI_VERSION));

    QStringList arguments; // already checked to be UTF-8
    for (int i = 1; i < argc; ++i) {
        arguments.append(QString::fromUtf8(argv[i]));
    }
    if (arguments.isEmpty()) {
        PrintErr(QStringLiteral("quendrill-maze: a command is missing."));
        PrintErr(QStringLiteral("Try 'quendrill-maze --help'."));
        return ExitUsage;
    }
    const QString name = arguments.takeFirst();
    if (name == QLatin1String("--help") || name == QLatin1String("-h") ||
        name == QLatin1String("help")) {
        PrintOut(MainHelp().chopped(1));
        return ExitOk;
    }
    if (name == QLatin1String("--version")) {
        PrintOut(QStringLiteral("quendrill-maze " QUENDRILL_CLI_VERSION));
        return ExitOk;
    }
    return Dispatch(name, arguments);
}

} // namespace

std::span<const Command> CommandTable() {
    return commands;
}

QString MainHelp() {
    QString help = QStringLiteral(
        "Usage: quendrill-maze COMMAND [OPTIONS]\n"
        "\n"
        "The command-line companion of Quendrill: it reads, searches and draws mazes with\n"
        "the very code the window uses, so what it says is what the window will do.\n"
        "\n"
        "Commands:\n");
    for (const Command& command : commands) {
        help += CommandHelpRow(command);
    }
    return help +
           QStringLiteral("\n"
                          "'quendrill-maze COMMAND --help' describes a command.\n"
                          "\n"
                          "Options:\n"
                          "  -h, --help   shows this help\n"
                          "  --version    shows the version, the one the window's About page "
                          "shows\n"
                          "\n") +
           ExitCodesHelp();
}

int RunQuendrillMaze(int argc, char** argv) {
    // Arguments reach the commands as text: a file name that is not UTF-8 would silently become
    // another name.
    for (int i = 1; i < argc; ++i) {
        if (!IsUtf8(argv[i])) {
            PrintErr(QStringLiteral("quendrill-maze: the argument \"%1\" is not valid UTF-8; "
                                    "file names and other arguments must be UTF-8 text")
                         .arg(Escaped(argv[i])));
            return FinishOutput(ExitUsage);
        }
    }
    return FinishOutput(Run(argc, argv));
}
