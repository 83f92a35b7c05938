// SPDX-FileCopyrightText: The Quendrill developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "cli/Output.h"
#include "maze/MazeFile.h"
#include "state/Grid.h"

#include <QString>
#include <QStringList>

#include <functional>

// Loading a maze file as the window's File › Open does, and saying what is wrong with it.

// A maze file as the window's File › Open takes it, read against the grid the window has right
// after start-up (all free, 32 x 32).
struct LoadedMaze {
    enum class Verdict {
        Accepted,      // loaded, every value converted
        WithBadValues, // loaded, but some lines had a bad value (the window shows an error each)
        Corrupted,     // the line count does not match the header: the window loads nothing
        Refused,       // unreadable, empty, bad header, too large: the window loads nothing
    };
    Verdict verdict = Verdict::Refused;
    MazeFile::ReadResult file;
    QString refusal; // Refused: the reason, without the file's name
    // The file's problems, one line each, prefixed with the file's name: the first
    // MazeFile::BadLinesShownOneByOne bad lines (as the window shows them one by one), then
    // one line that counts the rest, so that a file of bad lines costs no memory.
    QStringList problems;

    bool Loads() const { return verdict == Verdict::Accepted || verdict == Verdict::WithBadValues; }
};
// The problem line of each bad value goes to `badValueReport` as it is found, if given, instead
// of into `problems`: a file may hold millions of them.
LoadedMaze LoadMaze(const QString& path,
                    const std::function<void(const QString&)>& badValueReport = {});

// Loads `path` for a search: its problems are warnings on stderr; the exit code when the window
// would load nothing.
Prepared<LoadedMaze> LoadForRoute(const QString& path);

// The number of cells holding `value`, and of cells blocked with any value but free or wall.
qint64 CountCells(const Grid& grid, qint32 value);
qint64 CountOtherBlocked(const Grid& grid);
