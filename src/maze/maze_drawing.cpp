// SPDX-FileCopyrightText: The Quendrill developers
//
// SPDX-License-Identifier: MIT

#include "maze/RouteLook.h"
#include "state/CellValue.h"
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
                const QImage& texture = Cell::IsWall(Maze[c][r]) ? WallTexture : PathwayTexture;
                canvas.drawImage(QPoint(c * CellSize, r * CellSize), texture);
            }
        }
    }
    ShowMazeBitmap();
}

void MainWindowState::DrawRoute() {
    const int halfCell = CellSize / 2;
    MarkerRadius = RouteLook::DiscRadius(CellSize);
    auto centre = [&](int i) {
        return QPoint(RouteX[i] * CellSize + halfCell, RouteY[i] * CellSize + halfCell);
    };
    const QColor colour = QColor::fromRgba(RouteLook::Colour);
    const QPen pen(colour, RouteLook::PenWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    {
        QPainter canvas(&MazeBitmap);
        canvas.setPen(pen);
        canvas.setBrush(colour);
        const QPoint start = centre(0);
        canvas.drawEllipse(QRect(start - QPoint(MarkerRadius, MarkerRadius),
                                 QSize(2 * MarkerRadius, 2 * MarkerRadius)));
    }
    // Each leg is shown as soon as it is drawn, so that on the screen the route grows from the
    // start the way the rabbit ran it, rather than appearing all at once.
    for (int i = 0; i < RouteLength; ++i) {
        {
            QPainter canvas(&MazeBitmap);
            canvas.setPen(pen);
            canvas.drawLine(centre(i), centre(i + 1));
        }
        ShowMazeBitmap();
    }
    RouteDrawn = true;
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
