#include "app/TPathFindingMainForm.h"

#include "widgets/ImageControl.h"

#include <QPainter>
#include <QTimer>

void TPathFindingMainForm::PaintAboutFrame(int frame) {
    // The background is the colour the picture was made with, kept in its bottom-left pixel,
    // which no frame ever covers.
    QImage picture = MashimaroImage->Picture();
    picture.fill(picture.pixelColor(0, picture.height() - 1));
    {
        QPainter canvas(&picture);
        AboutSprites.Draw(canvas, 0, 0, frame);
    }
    MashimaroImage->SetPicture(picture);
}

void TPathFindingMainForm::AboutTimerTimer() {
    PaintAboutFrame(AboutFrame);
    ++AboutFrame;
    if (AboutFrame > 3) {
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
