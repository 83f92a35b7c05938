// SPDX-FileCopyrightText: The Quendrill developers
//
// SPDX-License-Identifier: MIT

#include "cli/CliSupport.h"
#include "cli/Commands.h"
#include "cli/MazeGenerator.h"
#include "maze/MazeFile.h"

#include <optional>
#include <random>

namespace {

QString GenerateHelp() {
    return QStringLiteral(
               "Usage: quendrill-maze generate [--columns N] [--rows M] [--seed S] -o FILE\n"
               "\n"
               "Writes a random perfect maze (one way, and only one, between any two free cells)\n"
               "in the maze file format, ready for the window's File > Open. Free cells lie at\n"
               "even columns and rows and are joined through the wall cell between them; with an\n"
               "even number of columns or rows the last column or row is all wall. The carving\n"
               "starts at 0,0. The same seed and size give the same file on every machine.\n"
               "\n"
               "Options:\n"
               "  --columns N     columns, 1..4096 (default 21: the search window's width)\n"
               "  --rows M        rows, 1..4096 (default 14: the search window's height)\n"
               "  --seed S        a whole number from 0 to 18446744073709551615; without it a\n"
               "                  seed is drawn and printed, so the maze can be made again\n"
               "  -o, --output FILE   the maze file to write (an existing file is replaced)\n"
               "  -h, --help      shows this help\n"
               "\n") +
           ExitCodesHelp();
}

std::optional<int> Side(const QCommandLineParser& parser, const QString& name, int fallback) {
    if (!parser.isSet(name)) {
        return fallback;
    }
    bool ok = false;
    const int side = LastValue(parser, name).toInt(&ok);
    if (!ok || side < MinGeneratedSide || side > MaxGeneratedSide) {
        return std::nullopt;
    }
    return side;
}

} // namespace

int RunGenerate(const QStringList& arguments) {
    const QString command = QStringLiteral("generate");
    QCommandLineParser parser;
    parser.addOption(QCommandLineOption(QStringLiteral("columns"), QString(), QStringLiteral("N")));
    parser.addOption(QCommandLineOption(QStringLiteral("rows"), QString(), QStringLiteral("M")));
    parser.addOption(QCommandLineOption(QStringLiteral("seed"), QString(), QStringLiteral("S")));
    parser.addOption(QCommandLineOption({QStringLiteral("o"), QStringLiteral("output")}, QString(),
                                        QStringLiteral("FILE")));
    if (!ParseArguments(parser, command, arguments)) {
        return ExitUsage;
    }
    if (parser.isSet(QStringLiteral("help"))) {
        PrintOut(GenerateHelp().chopped(1));
        return ExitOk;
    }
    if (!parser.positionalArguments().isEmpty()) {
        return UsageError(command, QStringLiteral("unexpected argument \"%1\" (the file to write "
                                                  "goes after -o)")
                                       .arg(parser.positionalArguments().constFirst()));
    }
    const QString output = LastValue(parser, QStringLiteral("output"));
    if (output.isEmpty()) {
        return UsageError(command, QStringLiteral("-o FILE is needed"));
    }
    const std::optional<int> columns = Side(parser, QStringLiteral("columns"), 21);
    const std::optional<int> rows = Side(parser, QStringLiteral("rows"), 14);
    if (!columns || !rows) {
        return UsageError(command,
                          QStringLiteral("--%1 must be a whole number from %2 to %3")
                              .arg(columns ? QStringLiteral("rows") : QStringLiteral("columns"))
                              .arg(MinGeneratedSide)
                              .arg(MaxGeneratedSide));
    }
    quint64 seed = 0;
    if (parser.isSet(QStringLiteral("seed"))) {
        bool ok = false;
        const QString text = LastValue(parser, QStringLiteral("seed"));
        seed = text.toULongLong(&ok);
        if (!ok || text.startsWith(QLatin1Char('-')) || text.startsWith(QLatin1Char('+'))) {
            return UsageError(command, QStringLiteral("--seed \"%1\" is not a whole number from 0 "
                                                      "to 18446744073709551615")
                                           .arg(text));
        }
    } else {
        std::random_device device;
        seed = (quint64(device()) << 32) ^ quint64(device());
    }

    const Grid maze = GenerateMaze(*columns, *rows, seed);
    try {
        MazeFile::WriteFileBytes(output, MazeFile::Write(maze));
    } catch (const MazeFile::Error& error) {
        PrintErr(QStringLiteral("%1: %2").arg(output, QString::fromUtf8(error.what())));
        return ExitProblem;
    }
    PrintOut(QStringLiteral("%1: %2 x %3 maze written, seed %4")
                 .arg(output)
                 .arg(*columns)
                 .arg(*rows)
                 .arg(seed));
    return ExitOk;
}
