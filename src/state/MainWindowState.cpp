// SPDX-FileCopyrightText: The Quendrill developers
//
// SPDX-License-Identifier: MIT

#include "state/MainWindowState.h"

#include "state/StartUpValues.h"

#include <QColor>
#include <QPainter>

void MainWindowState::ShowMessage(const QString&) {}

void MainWindowState::RequestTermination() {}

void MainWindowState::ShowMazeBitmap() {}

void MainWindowState::SizeRouteArrays() {
    for (auto* array : {&RouteX, &RouteY, &ScratchX, &ScratchY}) {
        array->assign(RouteCapacity, 0);
    }
}

void MainWindowState::SetDirectionTable() {
    DirX.clear();
    DirY.clear();
    for (const DirectionRow& direction : Directions) {
        DirX.push_back(direction.dx);
        DirY.push_back(direction.dy);
    }
}

void MainWindowState::SetPlatformText() {
    PlatformText = QString::fromLatin1(StartUp::PlatformText);
}

void MainWindowState::SetStartUpOptions() {
    UseApriori = StartUp::UseApriori;
    UseLoopElimination = StartUp::UseLoopElimination;
    // Start-up is in the map editor, not in ClickDoesNothing, the field's zeroed default.
    ClickMode = ClickEditsMap;
}

void MainWindowState::SetStartUpMazeSize() {
    MazeColumns = StartUp::MazeColumns;
    MazeRows = StartUp::MazeRows;
}

void MainWindowState::SetStartUpWalk() {
    WalkerFrame = 0;
    TargetFrame = 0;
    Arrived = 0;
    MovementSpeed = StartUp::MovementSpeed;
    // Both steps start at the full speed; SetUpLeg gives them each leg's own values.
    StepX = MovementSpeed;
    StepY = MovementSpeed;
    RouteIndex = 0;
    TargetX = StartUp::TargetX;
    TargetY = StartUp::TargetY;
}

void MainWindowState::SetPictureGeometry() {
    MapWidth = StartUp::MapWidth;
    MapHeight = StartUp::MapHeight;
    CellSize = StartUp::CellSize;
    // The last column and row a search may use: 640 x 480 pixels at 32 per cell gives 20 x 15
    // cells, so MaxColumn is 19 and MaxRow is 12, with the bottom two cell rows left out.
    MaxColumn = MapWidth / CellSize - 1;
    MaxRow = MapHeight / CellSize - 3;
    // Every position from 0 to MaxColumn + 2 and MaxRow + 2 starts NotOnRoute; with the numbers
    // above that is 22 x 15 = 330 entries.
    RoutePositions.assign(std::size_t(MaxColumn + 3) * std::size_t(MaxRow + 3), NotOnRoute);
    MarkerRadius = StartUp::MarkerRadiusBeforeAnyRoute;
}

void MainWindowState::MakeBlankBitmap() {
    BlankBitmap = QImage(MapWidth, MapHeight, QImage::Format_RGB32);
    BlankBitmap.fill(QColor(255, 255, 255));
}

void MainWindowState::StartWithoutWindow(const QImage& wallTexture, const QImage& pathwayTexture) {
    // The steps of the window's FormCreate that need no widget, in its order.
    SetPlatformText();
    SizeRouteArrays();
    SetDirectionTable();
    SetStartUpOptions();
    SetStartUpMazeSize();
    // Must run before MakeBlankBitmap, which sizes the bitmap from MapWidth and MapHeight.
    SetPictureGeometry();
    MakeBlankBitmap();
    SetStartUpWalk();
    WallTexture = wallTexture;
    PathwayTexture = pathwayTexture;
    // Last, because it draws the maze, which needs BlankBitmap and both textures already set.
    NewMaze();
}
