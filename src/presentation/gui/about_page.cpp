// SPDX-FileCopyrightText: The Quendrill developers
//
// SPDX-License-Identifier: MIT

#include "app/TPathFindingMainForm.h"

#include "state/SpriteTable.h"
#include "widgets/ImageControl.h"

#include <QPainter>
#include <QTimer>

void TPathFindingMainForm::PaintAboutFrame(int frame) {
    // The background is the colour the picture was made with, kept in its bottom-left pixel,
    // which no frame ever covers.
    QImage picture = MashimaroImage->Picture();
    picture.fill(picture.pixelColor(0, picture.height() - 1));
    {
        // The picture is the frame's cell.
        QPainter canvas(&picture);
        AboutSprites.Draw(canvas, 0, -SheetOf(Sprite::About).lift, frame);
    }
    MashimaroImage->SetPicture(picture);
}

void TPathFindingMainForm::AboutTimerTimer() {
    PaintAboutFrame(AboutFrame);
    ++AboutFrame;
    if (AboutFrame >= SheetOf(Sprite::About).frames) {
        AboutFrame = 0;
    }
}

void TPathFindingMainForm::AboutTabSheetShow() {
    AboutFrame = 0;
    AboutTimer->start();
}

void TPathFindingMainForm::AboutTabSheetHide() {
    AboutFrame = 0;
    AboutTimer->stop();
}
