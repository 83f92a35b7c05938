// SPDX-FileCopyrightText: The Quendrill developers
//
// SPDX-License-Identifier: MIT

// quendrill-load-maze FILE: loads a maze file the way File > Open does (read the whole file,
// parse it against the maze in use, count the messages for bad lines, swap the new maze in) and
// prints the maze's size. Run as a whole process by bench_maze_load.sh, against `wc -l` on the
// same file, and by bench_bad_lines.sh for its peak memory.
#include "maze/MazeFile.h"
#include "state/MainWindowState.h"

#include <cstdio>
#include <utility>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: quendrill-load-maze FILE\n");
        return 2;
    }
    // The maze the window starts with, which the loaded one replaces.
    MainWindowState holder;
    holder.Maze.Resize(32, 32);
    holder.SearchGrid.Resize(32, 32);
    try {
        const QByteArray bytes = MazeFile::ReadFileBytes(QString::fromLocal8Bit(argv[1]));
        MazeFile::ReadResult result = MazeFile::Read(bytes, holder.Maze);
        if (result.outcome != MazeFile::ReadResult::Outcome::Accepted) {
            std::fprintf(stderr, "%s: %d lines for %d rows\n", argv[1], result.lineCount,
                         result.rows);
            return 1;
        }
        // The messages the window would show for the bad lines, counted as it counts them.
        const qsizetype messages = MazeFile::BadLineMessages(result.badLineCount).size();
        holder.TakeLoadedMaze(std::move(result.grid));
        std::printf("%d x %d, %d bad values\n", holder.Maze.Columns(), holder.Maze.Rows(),
                    result.badLineCount);
        std::printf("%lld messages\n", static_cast<long long>(messages));
    } catch (const MazeFile::Error& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
