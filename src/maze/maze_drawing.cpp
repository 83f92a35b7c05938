// SPDX-FileCopyrightText: The Quendrill developers
//
// SPDX-License-Identifier: MIT

#include "state/MainWindowState.h"

#include <QPainter>

#include <algorithm>
#include <utility>

void MainWindowState::DrawMaze() {
    MazeBitmap = BlankBitmap.copy();
    {
        QPainter canvas(&MazeBitmap);
        // Cells wholly outside the picture would be clipped away entirely, so they are skipped;
        // the picture is the same and the cost follows the picture, not the grid.
        const int visibleColumns =
            std::min(MazeColumns, (MazeBitmap.width() + CellSize - 1) / CellSize);
        const int visibleRows = std::min(MazeRows, (MazeBitmap.height() + CellSize - 1) / CellSize);
        for (int r = 0; r < visibleRows; ++r) {
            for (int c = 0; c < visibleColumns; ++c) {
                const QImage& texture = Maze[c][r] == 1 ? WallTexture : PathwayTexture;
                canvas.drawImage(QPoint(c * CellSize, r * CellSize), texture);
            }
        }
    }
    ShowMazeBitmap();
}

void MainWindowState::NewMaze() {
    Maze.Resize(MazeColumns, MazeRows);
    SearchGrid.Resize(MazeColumns, MazeRows);
    Maze.Clear();
    SearchGrid.Clear();
    DrawMaze();
}

void MainWindowState::TakeLoadedMaze(Grid maze) {
    // The search grid keeps its cells where it can; the search copies Maze into it anyway.
    Grid searchGrid = SearchGrid;
    searchGrid.Resize(maze.Columns(), maze.Rows());
    MazeColumns = maze.Columns();
    MazeRows = maze.Rows();
    Maze = std::move(maze);
    SearchGrid = std::move(searchGrid);
}
