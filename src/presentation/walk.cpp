// SPDX-FileCopyrightText: The Quendrill developers
//
// SPDX-License-Identifier: MIT

#include "state/MainWindowState.h"
#include "state/SpriteTable.h"

SpriteDraw MainWindowState::NextTargetSprite() {
    const SpriteSheet& sheet = SheetOf(Sprite::Target);
    if (TargetFrame >= sheet.frames) {
        TargetFrame = 0;
    }
    const SpriteDraw marker{&TargetSprites, TargetFrame, TargetX, TargetY - sheet.lift};
    ++TargetFrame;
    return marker;
}

SpriteDraw MainWindowState::NextWalkerSprite() {
    // The walking and the arrival frames share one counter, so it is wrapped for the list in
    // use before it is used.
    const bool arrived = Arrived == 1;
    const SpriteSheet& sheet = SheetOf(arrived ? Sprite::Arrival : Sprite::Runner);
    if (WalkerFrame >= sheet.frames) {
        WalkerFrame = 0;
    }
    const SpriteDraw walker{arrived ? &ArrivalSprites : &RunnerSprites, WalkerFrame, WalkerX,
                            WalkerY - sheet.lift};
    ++WalkerFrame;
    return walker;
}

void MainWindowState::MoveWalker() {
    WalkerX += StepX;
    WalkerY += StepY;
    AdvanceWalk();
}

void MainWindowState::SetUpLeg(qint32 from) {
    StepX = (RouteX[from + 1] - RouteX[from]) * MovementSpeed;
    StepY = (RouteY[from + 1] - RouteY[from]) * MovementSpeed;
    LegEndX = RouteX[from + 1] * CellSize;
    LegEndY = RouteY[from + 1] * CellSize;
}

void MainWindowState::AdvanceWalk() {
    // A leg ends on the first tick that reaches or passes its end; nothing snaps the walker back.
    if ((StepX > 0 && WalkerX >= LegEndX) || (StepX < 0 && WalkerX <= LegEndX)) {
        StepX = 0;
    }
    if ((StepY > 0 && WalkerY >= LegEndY) || (StepY < 0 && WalkerY <= LegEndY)) {
        StepY = 0;
    }
    if (StepX != 0 || StepY != 0) {
        return;
    }
    SetUpLeg(RouteIndex);
    ++RouteIndex;
    if (RouteIndex > RouteCapacity - 2) {
        RouteIndex = 0;
    }
    if (RouteIndex > RouteLength) {
        Arrived = 1;
        StepX = 0;
        StepY = 0;
        if (!RouteDrawn) {
            DrawRoute();
        }
    }
}
