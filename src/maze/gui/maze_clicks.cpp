// SPDX-FileCopyrightText: The Quendrill developers
//
// SPDX-License-Identifier: MIT

#include "app/TPathFindingMainForm.h"

#include "state/CellValue.h"
#include "state/SpriteTable.h"
#include "widgets/ImageControl.h"

#include <QTimer>

void TPathFindingMainForm::MazeMapImageMouseDown(Qt::MouseButton, Qt::KeyboardModifiers, int x,
                                                 int y) {
    // Every button and modifier acts alike. A press left of or above the picture (possible
    // while the mouse is grabbed) lies in no cell.
    if (x < 0 || y < 0) {
        return;
    }
    const qint32 column = x / CellSize;
    const qint32 row = y / CellSize;
    // A start or destination must be a cell the search could enter.
    const auto isFree = [this](qint32 c, qint32 r) {
        return Maze.Contains(c, r) && Cell::Enterable(Maze[c][r]);
    };

    switch (ClickMode) {
    case ClickEditsMap:
        ClickColumn = column;
        ClickRow = row;
        if (Maze.Contains(ClickColumn, ClickRow)) {
            qint32& cell = Maze[ClickColumn][ClickRow];
            cell = Cell::IsWall(cell) ? Cell::Free : Cell::Wall;
        }
        DrawMaze();
        break;
    case ClickChoosesStart:
        ClickColumn = column;
        ClickRow = row;
        if (!isFree(ClickColumn, ClickRow)) {
            ExplainRefusedPress();
            return;
        }
        WalkerX = ClickColumn * CellSize;
        WalkerY = ClickRow * CellSize;
        StartColumn = ClickColumn;
        StartRow = ClickRow;
        ClickMode = ClickChoosesDestination;
        MazeMapImage->DrawFrame(RunnerSprites, 0, WalkerX, WalkerY - SheetOf(Sprite::Runner).lift);
        ShowMessage(tr("Please choose the final destination."));
        break;
    case ClickChoosesDestination:
        TargetColumn = column;
        TargetRow = row;
        if (!isFree(TargetColumn, TargetRow)) {
            ExplainRefusedPress();
            return;
        }
        AnimationTimer->stop();
        ClickMode = ClickDoesNothing;
        MazeMapImage->setCursor(Qt::ArrowCursor);
        TargetX = TargetColumn * CellSize;
        TargetY = TargetRow * CellSize;
        MazeMapImage->DrawFrame(TargetSprites, 0, TargetX, TargetY - SheetOf(Sprite::Target).lift);
        FindRoute();
        AnimationTimer->start();
        break;
    default: // idle
        ExplainRefusedPress();
        break;
    }
}
