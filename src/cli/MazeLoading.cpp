// SPDX-FileCopyrightText: The Quendrill developers
//
// SPDX-License-Identifier: MIT

#include "cli/MazeLoading.h"

#include "state/CellValue.h"
#include "state/StartUpValues.h"

#include <algorithm>

namespace {

QString DescribeBadValue(const QString& path, const MazeFile::BadValue& bad) {
    const QString where =
        QStringLiteral("%1:%2: value %3").arg(Escaped(path)).arg(bad.line).arg(bad.value);
    if (bad.missingComma && bad.text.empty()) {
        return where + QStringLiteral(" is missing: the line ends before it");
    }
    const QString quoted =
        QStringLiteral(" (\"%1\")").arg(QString::fromStdString(MazeFile::Escaped(bad.text, 40)));
    if (bad.missingComma) {
        return where + quoted + QStringLiteral(" has no comma after it");
    }
    return where + quoted + QStringLiteral(" is not a valid integer");
}

QString Lines(qint64 count) {
    return QString::number(count) +
           (count == 1 ? QStringLiteral(" line") : QStringLiteral(" lines"));
}

// The line that counts the bad lines past those named one by one.
QString MoreBadLines(const QString& path, qint64 more) {
    // With more = 1: "path: 1 more line has a bad value"; any other count takes the plural verb.
    return QStringLiteral("%1: %2 more %3 a bad value")
        .arg(Escaped(path), QString::number(more),
             more == 1 ? QStringLiteral("line has") : QStringLiteral("lines have"));
}

} // namespace

LoadedMaze LoadMaze(const QString& path,
                    const std::function<void(const QString&)>& badValueReport) {
    LoadedMaze maze;
    // With a callback, every bad value goes to it and `problems` holds none. Without one, only the
    // first BadLinesShownOneByOne are kept, and the rest are counted later from badLineCount
    // instead of stored.
    const auto report = [&](const MazeFile::BadValue& bad) {
        if (badValueReport) {
            badValueReport(DescribeBadValue(path, bad));
        } else if (maze.problems.size() < MazeFile::BadLinesShownOneByOne) {
            maze.problems.append(DescribeBadValue(path, bad));
        }
    };
    try {
        // The window right after start-up holds an all-free maze of its start-up size.
        maze.file = MazeFile::Read(MazeFile::ReadFileBytes(path),
                                   Grid(StartUp::MazeColumns, StartUp::MazeRows), report);
    } catch (const MazeFile::Error& error) {
        // Nothing is loaded; the reason is kept bare in `refusal`, and again as one problem line
        // prefixed with the escaped path.
        maze.verdict = LoadedMaze::Verdict::Refused;
        maze.refusal = QString::fromUtf8(error.Reason());
        maze.problems.append(Escaped(path) + QStringLiteral(": ") + maze.refusal);
        return maze;
    }
    // The expected count is the header plus one line per row: a header of 3 rows wants 4 lines, so
    // a file of 5 lines gives "the file has 5 lines, but its header says 3 rows (4 lines)".
    if (maze.file.outcome == MazeFile::ReadResult::Outcome::RowCountMismatch) {
        maze.verdict = LoadedMaze::Verdict::Corrupted;
        maze.problems.append(QStringLiteral("%1: the file has %2, but its header says %3 rows "
                                            "(%4); the window refuses it as corrupted")
                                 .arg(Escaped(path), Lines(maze.file.lineCount))
                                 .arg(maze.file.rows)
                                 .arg(Lines(qint64(maze.file.rows) + 1)));
        return maze;
    }
    // The bad lines the report lambda dropped: with 25 bad lines and 10 kept, more is 15. With a
    // callback `problems` holds no bad values, so `more` would count lines already reported, hence
    // the guard.
    const qint64 more = qint64(maze.file.badLineCount) - maze.problems.size();
    if (!badValueReport && more > 0) {
        maze.problems.append(MoreBadLines(path, more));
    }
    maze.verdict = maze.file.badLineCount == 0 ? LoadedMaze::Verdict::Accepted
                                               : LoadedMaze::Verdict::WithBadValues;
    return maze;
}

Prepared<LoadedMaze> LoadForRoute(const QString& path) {
    LoadedMaze maze = LoadMaze(path);
    if (!maze.Loads()) {
        for (const QString& problem : maze.problems) {
            PrintErr(problem);
        }
        return ExitProblem;
    }
    for (const QString& problem : maze.problems) {
        PrintErr(QStringLiteral("warning: ") + problem);
    }
    return maze;
}

// Walks each row through its pointer; each comparison adds 0 or 1.
qint64 CountCells(const Grid& grid, qint32 value) {
    qint64 count = 0;
    for (int r = 0; r < grid.Rows(); ++r) {
        const qint32* row = grid.Row(r);
        for (int c = 0; c < grid.Columns(); ++c) {
            count += row[c] == value;
        }
    }
    return count;
}

// Every cell that is neither free nor wall: in a 4 x 4 grid with 10 free and 5 wall cells, 16 - 10
// - 5 = 1. The product is taken in 64 bits.
qint64 CountOtherBlocked(const Grid& grid) {
    return qint64(grid.Columns()) * grid.Rows() - CountCells(grid, Cell::Free) -
           CountCells(grid, Cell::Wall);
}
