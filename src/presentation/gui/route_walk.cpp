// SPDX-FileCopyrightText: The Quendrill developers
//
// SPDX-License-Identifier: MIT

#include "app/TPathFindingMainForm.h"

#include "widgets/ImageControl.h"

#include <QPushButton>
#include <QTimer>

void TPathFindingMainForm::AnimationTimerTimer() {
    // Only what the previous tick drew is restored and repainted; the picture shown is still
    // MazeBitmap with this tick's two sprites on it.
    MazeMapImage->RestoreFrom(MazeBitmap);
    const SpriteDraw marker = NextTargetSprite();
    MazeMapImage->DrawFrame(*marker.list, marker.frame, marker.x, marker.y);
    const SpriteDraw walker = NextWalkerSprite();
    MazeMapImage->DrawFrame(*walker.list, walker.frame, walker.x, walker.y);
    MoveWalker();
}

void TPathFindingMainForm::TestingAnimationStartStopButtonClick() {
    if (AnimationTimer->isActive()) {
        AnimationTimer->stop();
    } else {
        AnimationTimer->start();
    }
    TestingAnimationStartStopButton->setText(AnimationTimer->isActive() ? tr("Stop")
                                                                        : tr("Continue"));
}
