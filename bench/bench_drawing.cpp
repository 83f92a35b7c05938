// SPDX-FileCopyrightText: The Quendrill developers
//
// SPDX-License-Identifier: MIT

// DrawMaze for the start-up 32 x 32 maze and for a 2000 x 2000 grid, in one run: the cost should
// follow the visible picture, not the grid.
#include "bench/Median.h"
#include "state/ImageResources.h"
#include "state/MainWindowState.h"

#include <QGuiApplication>
#include <QRandomGenerator>

#include <cstdio>

namespace {
struct BenchState : MainWindowState {
    BenchState(int columns, int rows) {
        StartWithoutWindow(LoadTextureResource(QStringLiteral("ROAD")),
                           LoadTextureResource(QStringLiteral("GRASSLAND_1")));
        MazeColumns = columns;
        MazeRows = rows;
        NewMaze();
        QRandomGenerator random(7);
        for (int c = 0; c < columns; ++c) {
            for (int r = 0; r < rows; ++r) {
                Maze[c][r] = random.bounded(3) == 0 ? 1 : 0;
            }
        }
    }
};
} // namespace

int main(int argc, char** argv) {
    QGuiApplication application(argc, argv);
    BenchState small(32, 32);
    BenchState large(2000, 2000);
    const double smallTime = MedianMicroseconds(300, [&] { small.DrawMaze(); });
    const double largeTime = MedianMicroseconds(300, [&] { large.DrawMaze(); });
    std::printf("DrawMaze 32 x 32:     %8.1f us (median of 300)\n", smallTime);
    std::printf("DrawMaze 2000 x 2000: %8.1f us (median of 300)\n", largeTime);
    std::printf("ratio: %.2f (goal: at most 1.2)\n", largeTime / smallTime);
    return largeTime <= 1.2 * smallTime ? 0 : 1;
}
