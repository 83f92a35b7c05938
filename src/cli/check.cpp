// SPDX-FileCopyrightText: The Quendrill developers
//
// SPDX-License-Identifier: MIT

#include "cli/Commands.h"
#include "state/CellValue.h"

#include <algorithm>

namespace {

// The command's own text, then the shared exit codes, then what 1 means for check.
QString CheckHelp() {
    return QStringLiteral(
               "Usage: quendrill-maze check FILE...\n"
               "\n"
               "Reads each maze file exactly as the window's File > Open does (into the maze the\n"
               "window has at start-up) and reports every problem it would report:\n"
               "  FILE:LINE: value N (\"TEXT\") is not a valid integer\n"
               "  FILE:LINE: value N (\"TEXT\") has no comma after it\n"
               "  FILE:LINE: value N is missing: the line ends before it\n"
               "      the window shows \"Error reading MAZE file.\" for such a line and goes on\n"
               "      loading; that value and the rest of its line keep what the maze held;\n"
               "      past the tenth such line, one more message counts the rest instead\n"
               "  FILE: the file has N lines, but its header says R rows (R+1 lines); ...\n"
               "      the window refuses the file as corrupted and loads nothing\n"
               "  FILE: TEXT\n"
               "      the file cannot be read, is empty or has a bad header; nothing is loaded\n"
               "Lines are counted from 1, the header being line 1; values from 1.\n"
               "Problems go to stderr. A file without problems gets one line on stdout:\n"
               "  FILE: COLUMNS x ROWS, N walls\n"
               "(and the number of cells holding other values than 0 and 1, which the window\n"
               "draws as pathway but never enters).\n"
               "\n"
               "Options:\n"
               "  -h, --help   shows this help\n"
               "\n") +
           ExitCodesHelp() +
           QStringLiteral("For check, 1 means that at least one file has a problem.\n");
}

// Singular only for exactly one: "1 wall", "0 walls".
QString Walls(qint64 count) {
    return QString::number(count) +
           (count == 1 ? QStringLiteral(" wall") : QStringLiteral(" walls"));
}

// For a 32 x 32 grid with 100 walls and 3 cells holding other values it gives "32 x 32, 100 walls,
// 3 other blocked cells"; the last part is left out when there are none.
QString SizeAndWalls(const Grid& grid) {
    QString text = QStringLiteral("%1 x %2, %3")
                       .arg(grid.Columns())
                       .arg(grid.Rows())
                       .arg(Walls(CountCells(grid, Cell::Wall)));
    if (const qint64 others = CountOtherBlocked(grid)) {
        text += QStringLiteral(", %1 other blocked %2")
                    .arg(others)
                    .arg(others == 1 ? QStringLiteral("cell") : QStringLiteral("cells"));
    }
    return text;
}

// The summary of a file that loads with bad values: what the window shows for it.
QString WindowShows(const Grid& grid, int badLineCount) {
    // With a limit of 10 and 25 bad lines this says "10 times", then adds the last of the window's
    // messages for 25, the one that counts the rest. One bad line says "once".
    const int oneByOne = std::min(badLineCount, MazeFile::BadLinesShownOneByOne);
    QString shown =
        QStringLiteral("\"Error reading MAZE file.\" ") +
        (oneByOne == 1 ? QStringLiteral("once") : QStringLiteral("%1 times").arg(oneByOne));
    if (badLineCount > oneByOne) {
        shown += QStringLiteral(", then \"%1\"")
                     .arg(MazeFile::BadLineMessages(badLineCount).constLast());
    }
    return QStringLiteral("the window loads it as %1, showing %2").arg(SizeAndWalls(grid), shown);
}

// Checks one file and reports it; whether it has no problem.
bool CheckFile(const QString& path) {
    // Each bad value is printed as it is found: a file may hold millions of them.
    const LoadedMaze maze = LoadMaze(path, PrintErr);
    // Since a callback was given, `problems` holds no bad values here, only the line of a refused
    // or corrupted file.
    for (const QString& problem : maze.problems) {
        PrintErr(problem);
    }
    // Only an accepted file writes to stdout. A file with bad values still loads, so its summary
    // goes to stderr and counts as a problem.
    switch (maze.verdict) {
    case LoadedMaze::Verdict::Accepted:
        PrintOut(Escaped(path) + QStringLiteral(": ") + SizeAndWalls(maze.file.grid));
        return true;
    case LoadedMaze::Verdict::WithBadValues:
        PrintErr(Escaped(path) + QStringLiteral(": ") +
                 WindowShows(maze.file.grid, maze.file.badLineCount));
        return false;
    case LoadedMaze::Verdict::Corrupted:
    // Their problem line was already printed above.
    case LoadedMaze::Verdict::Refused:
        break;
    }
    return false;
}

// check's start-up: the files to check.
Prepared<QStringList> StartCheck(const QStringList& arguments) {
    const QString command = QStringLiteral("check");
    QCommandLineParser parser;
    // ParseCommandLine gives an exit code when help was shown or the usage was bad, and the
    // command ends with it.
    if (const std::optional<ExitCode> done =
            ParseCommandLine(parser, command, arguments, CheckHelp())) {
        return *done;
    }
    const QStringList files = parser.positionalArguments();
    // At least one file is required; with none it is a usage error, not a file problem.
    if (files.isEmpty()) {
        return UsageError(command, QStringLiteral("no maze file given"));
    }
    return files;
}

} // namespace

int RunCheck(const QStringList& arguments) {
    Prepared<QStringList> files = StartCheck(arguments);
    if (!files) {
        return files.Exit();
    }
    int exitCode = ExitOk;
    // Every file is checked even after one fails, so that all problems are reported; one failing
    // file is enough for ExitProblem.
    for (const QString& path : *files) {
        if (!CheckFile(path)) {
            exitCode = ExitProblem;
        }
    }
    return exitCode;
}
