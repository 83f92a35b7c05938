// SPDX-FileCopyrightText: The Quendrill developers
//
// SPDX-License-Identifier: MIT

#include "app/TPathFindingMainForm.h"

#include "state/CellValue.h"
#include "widgets/ImageControl.h"

#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QSlider>

namespace {

QString ModeText(qint32 clickMode) {
    switch (clickMode) {
    case ClickEditsMap:
        return QStringLiteral("Map editor");
    case ClickChoosesStart:
        return QStringLiteral("Route finding: choose the start");
    case ClickChoosesDestination:
        return QStringLiteral("Route finding: choose the destination");
    default:
        return QStringLiteral("Route finding");
    }
}

QString CellText(qint32 value) {
    switch (value) {
    case Cell::Free:
        return QStringLiteral("free");
    case Cell::Wall:
        return QStringLiteral("wall");
    default:
        return QStringLiteral("blocked, value %1").arg(value);
    }
}

} // namespace

void TPathFindingMainForm::NameControlsForScreenReaders() {
    // Controls with a caption are read by it; these show pictures or stand beside their label.
    MainMenu1->setAccessibleName(QStringLiteral("Menu bar"));
    for (QMenu* menu : {MenuFile, MenuMode, MenuOptions, MenuHelp}) {
        menu->setAccessibleName(menu->title());
    }
    MazeMapImage->setAccessibleName(QStringLiteral("Maze"));
    MovementSpeedTrackBar->setAccessibleName(MovementSpeedLabel->text());
    AnimationSpeedTrackBar->setAccessibleName(AnimationSpeedLabel->text());
    for (int i = 0; i < 9; ++i) {
        WallImages[i]->setAccessibleName(QStringLiteral("Wall texture %1").arg(i + 1));
        PathwayImages[i]->setAccessibleName(QStringLiteral("Pathway texture %1").arg(i + 1));
    }
    ChosenWallImage->setAccessibleName(QStringLiteral("Chosen wall texture"));
    ChosenPathwayImage->setAccessibleName(QStringLiteral("Chosen pathway texture"));
    AboutMemo->setAccessibleName(QStringLiteral("About Quendrill"));
    MashimaroImage->setAccessibleName(QStringLiteral("Running rabbit"));
}

void TPathFindingMainForm::DescribeMazeCursor() {
    const QPoint cell = MazeMapImage->CursorCell();
    const QString cellText =
        Maze.Contains(cell.x(), cell.y()) ? CellText(Maze[cell.x()][cell.y()]) : QString();
    const QString description = QStringLiteral("%1. Column %2, row %3: %4")
                                    .arg(ModeText(ClickMode))
                                    .arg(cell.x())
                                    .arg(cell.y())
                                    .arg(cellText);
    if (MazeMapImage->accessibleDescription() != description) {
        MazeMapImage->setAccessibleDescription(description);
    }
}

void TPathFindingMainForm::keyPressEvent(QKeyEvent* event) {
    // F10 opens the menu bar where desktop users look for it, whichever control has the focus;
    // the menu items themselves keep no shortcuts.
    if (event->key() == Qt::Key_F10 && event->modifiers() == Qt::NoModifier) {
        // Opened as the arrow keys open the others: on its first item.
        MainMenu1->setActiveAction(MenuFile->menuAction());
        MenuFile->setActiveAction(MenuFile->actions().constFirst());
        return;
    }
    QMainWindow::keyPressEvent(event);
}
