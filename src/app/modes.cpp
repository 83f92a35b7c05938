// SPDX-FileCopyrightText: The Quendrill developers
//
// SPDX-License-Identifier: MIT

#include "app/TPathFindingMainForm.h"

#include "state/StartUpValues.h"
#include "widgets/AnchoredPage.h"
#include "widgets/ImageControl.h"

#include <QCheckBox>
#include <QSlider>
#include <QTabWidget>
#include <QTimer>

// Stops any walk and shows the maze page with the plain maze picture. RouteDrawn is cleared so the
// old route is no longer treated as drawn. The mode becomes ClickChoosesStart before
// DescribeMazeCursor runs, because that description names the current mode.
void TPathFindingMainForm::MenuQuendrillClick() {
    AnimationTimer->stop();
    MazePageControl->setCurrentWidget(MazeTabSheet);
    MazeMapImage->SetPicture(MazeBitmap);
    RouteDrawn = false;
    ClickMode = ClickChoosesStart;
    DescribeMazeCursor();
    ShowMessage(tr("Please choose the starting position."));
    MazeMapImage->setCursor(Qt::PointingHandCursor);
}

// Takes the same steps as MenuQuendrillClick but keeps RouteDrawn as it is.
void TPathFindingMainForm::MenuMapEditorClick() {
    AnimationTimer->stop();
    MazePageControl->setCurrentWidget(MazeTabSheet);
    MazeMapImage->SetPicture(MazeBitmap);
    ClickMode = ClickEditsMap;
    // DescribeMazeCursor reads ClickMode, so it must come after the assignment; otherwise the
    // screen reader would hear the previous mode's name.
    DescribeMazeCursor();
    MazeMapImage->setCursor(Qt::PointingHandCursor);
}

void TPathFindingMainForm::MenuProgramSettingsClick() {
    MazePageControl->setCurrentWidget(SettingsTabSheet);
}

void TPathFindingMainForm::MenuTextureSettingsClick() {
    MazePageControl->setCurrentWidget(TexturesTabSheet);
}

void TPathFindingMainForm::MenuAboutProgramClick() {
    MazePageControl->setCurrentWidget(AboutTabSheet);
}

void TPathFindingMainForm::AprioriCheckBoxClick() {
    PathFindingMainForm->UseApriori = AprioriCheckBox->isChecked();
}

void TPathFindingMainForm::EliminatePathLoopsCheckBoxClick() {
    PathFindingMainForm->UseLoopElimination = EliminatePathLoopsCheckBox->isChecked();
}

void TPathFindingMainForm::MovementSpeedTrackBarChange() {
    // The walk reads the speed when it sets up its next leg.
    MovementSpeed = MovementSpeedTrackBar->value();
    DescribeSpeeds();
}

void TPathFindingMainForm::AnimationSpeedTrackBarChange() {
    // setInterval restarts a running timer with the new interval and leaves a stopped one stopped.
    AnimationTimer->setInterval(StartUp::SlowestAnimationInterval -
                                AnimationSpeedTrackBar->value());
    // DescribeSpeeds reads AnimationTimer->interval(), so it must run after setInterval to
    // describe the new speed.
    DescribeSpeeds();
}
