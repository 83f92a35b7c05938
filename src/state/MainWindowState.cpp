#include "state/MainWindowState.h"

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
    DirX = {-1, 0, 1, 0};
    DirY = {0, -1, 0, 1};
}

void MainWindowState::SetStartUpOptions() {
    UseApriori = true;
    UseLoopElimination = true;
    ClickMode = ClickEditsMap;
}

void MainWindowState::SetStartUpWalk() {
    WalkerFrame = 0;
    TargetFrame = 0;
    Arrived = 0;
    MovementSpeed = 4;
    StepX = MovementSpeed;
    StepY = MovementSpeed;
    RouteIndex = 0;
}

void MainWindowState::SetPictureGeometry() {
    MapWidth = 640;
    MapHeight = 480;
    CellSize = 30;
    MaxColumn = MapWidth / CellSize - 1;
    MaxRow = MapHeight / CellSize - 3;
    RoutePositions.assign(std::size_t(MaxColumn + 3) * std::size_t(MaxRow + 3), NotOnRoute);
}

void MainWindowState::MakeBlankBitmap() {
    BlankBitmap = QImage(MapWidth, MapHeight, QImage::Format_RGB32);
    BlankBitmap.fill(QColor(255, 255, 255));
}

void MainWindowState::StartWithoutWindow(const QImage& wallTexture, const QImage& pathwayTexture) {
    PlatformText = QStringLiteral("Linux 64-bit");
    SizeRouteArrays();
    SetDirectionTable();
    SetStartUpOptions();
    MazeColumns = 32;
    MazeRows = 32;
    SetPictureGeometry();
    MakeBlankBitmap();
    MarkerRadius = 20;
    SetStartUpWalk();
    WallTexture = wallTexture;
    PathwayTexture = pathwayTexture;
    NewMaze();
    TargetX = 60;
    TargetY = 60;
}
