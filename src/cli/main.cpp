// SPDX-FileCopyrightText: The Quendrill developers
//
// SPDX-License-Identifier: MIT

// quendrill-maze: checks, solves, draws and makes maze files from the command line, with the
// program's own reader, search and drawing.

#include "cli/CliSupport.h"
#include "cli/Commands.h"
#include "cli/Trace.h"

#include <QCoreApplication>

#include <exception>

namespace {

QString MainHelp() {
    return QStringLiteral(
               "Usage: quendrill-maze COMMAND [OPTIONS]\n"
               "\n"
               "The command-line companion of Quendrill: it reads, searches and draws mazes with\n"
               "the very code the window uses, so what it says is what the window will do.\n"
               "\n"
               "Commands:\n"
               "  check FILE...     reports every problem the window would find in maze files\n"
               "  solve FILE ...    runs the window's route search and shows the route and its\n"
               "                    statistics\n"
               "  trace FILE ...    runs the window's route search and writes every step of it\n"
               "  render FILE ...   draws the maze picture (and a route) as a PNG file\n"
               "  generate ...      writes a random perfect maze as a maze file\n"
               "  lesson FILE ...   writes a web page that replays the search step by step\n"
               "  worksheet ...     writes printable worksheets and their answer keys as a PDF\n"
               "\n"
               "'quendrill-maze COMMAND --help' describes a command.\n"
               "\n"
               "Options:\n"
               "  -h, --help   shows this help\n"
               "  --version    shows the version, the one the window's About page shows\n"
               "\n") +
           ExitCodesHelp();
}

} // namespace

static int Run(int argc, char** argv) {
    // No window and no text is drawn: the core's drawing works on images alone.
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("quendrill-maze"));
    QCoreApplication::setApplicationVersion(QStringLiteral(QUENDRILL_CLI_VERSION));

    QStringList arguments = QCoreApplication::arguments();
    arguments.removeFirst();
    if (arguments.isEmpty()) {
        PrintErr(QStringLiteral("quendrill-maze: a command is missing."));
        PrintErr(QStringLiteral("Try 'quendrill-maze --help'."));
        return ExitUsage;
    }
    const QString command = arguments.takeFirst();
    if (command == QLatin1String("--help") || command == QLatin1String("-h") ||
        command == QLatin1String("help")) {
        PrintOut(MainHelp().chopped(1));
        return ExitOk;
    }
    if (command == QLatin1String("--version")) {
        PrintOut(QStringLiteral("quendrill-maze " QUENDRILL_CLI_VERSION));
        return ExitOk;
    }
    try {
        if (command == QLatin1String("check")) {
            return RunCheck(arguments);
        }
        if (command == QLatin1String("solve")) {
            return RunSolve(arguments);
        }
        if (command == QLatin1String("trace")) {
            return RunTraceCommand(arguments);
        }
        if (command == QLatin1String("render")) {
            return RunRender(arguments);
        }
        if (command == QLatin1String("generate")) {
            return RunGenerate(arguments);
        }
        if (command == QLatin1String("lesson")) {
            return RunLesson(arguments);
        }
    } catch (const std::exception& error) {
        // Out of memory for a huge maze, a missing built-in texture: nothing a user did wrong.
        PrintErr(
            QStringLiteral("quendrill-maze %1: %2").arg(command, QString::fromUtf8(error.what())));
        return ExitProblem;
    }
    PrintErr(QStringLiteral("quendrill-maze: unknown command \"%1\".").arg(command));
    PrintErr(QStringLiteral("Try 'quendrill-maze --help'."));
    return ExitUsage;
}

int main(int argc, char** argv) {
    // Arguments reach the commands as text: a file name that is not UTF-8 would silently become
    // another name.
    for (int i = 1; i < argc; ++i) {
        if (!IsUtf8(argv[i])) {
            PrintErr(QStringLiteral("quendrill-maze: the argument \"%1\" is not valid UTF-8; "
                                    "file names and other arguments must be UTF-8 text")
                         .arg(EscapedBytes(argv[i])));
            return FinishOutput(ExitUsage);
        }
    }
    if (argc > 1 && qstrcmp(argv[1], "worksheet") == 0) {
        return FinishOutput(RunWorksheet(argc, argv)); // it makes its own, graphical, application
    }
    return FinishOutput(Run(argc, argv));
}
