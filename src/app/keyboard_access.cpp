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
#include <QStackedWidget>
#include <QTabWidget>

namespace {

// Everything a screen reader says that no caption shows.
struct SpokenTexts {
    const char* menuBar = "Menu bar";
    const char* maze = "Maze";
    const char* tabPages = "%1 page";
    const char* wallTexture = "Wall texture %1: %2";
    const char* pathwayTexture = "Pathway texture %1: %2";
    const char* about = "About Quendrill";
    const char* rabbit = "Running rabbit";
    const char* mapEditor = "Map editor";
    const char* chooseStart = "Route finding: choose the start";
    const char* chooseDestination = "Route finding: choose the destination";
    const char* routeFinding = "Route finding";
    const char* mazeCell = "%1. Column %2, row %3: %4";
    const char* free = "free";
    const char* wall = "wall";
    const char* otherValue = "blocked, value %1";
    const char* start = "the start";
    const char* destination = "the destination";
    const char* onRoute = "on the route, move %1 of %2";
};
constexpr SpokenTexts Spoken;

QString Text(const char* text) {
    return QString::fromUtf8(text);
}

QString ModeText(qint32 clickMode) {
    switch (clickMode) {
    case ClickEditsMap:
        return Text(Spoken.mapEditor);
    case ClickChoosesStart:
        return Text(Spoken.chooseStart);
    case ClickChoosesDestination:
        return Text(Spoken.chooseDestination);
    default:
        return Text(Spoken.routeFinding);
    }
}

QString ValueText(qint32 value) {
    if (value == Cell::Free) {
        return Text(Spoken.free);
    }
    return Cell::IsWall(value) ? Text(Spoken.wall) : Text(Spoken.otherValue).arg(value);
}

// What a cell is to someone who follows the route: its end, its place on the route, or its
// value. The start counts from its choice, the destination and the route from the search on.
QString CellText(const MainWindowState& state, QPoint cell) {
    const bool searched = state.ClickMode == ClickDoesNothing;
    if ((searched || state.ClickMode == ClickChoosesDestination) &&
        cell == QPoint(state.StartColumn, state.StartRow)) {
        return Text(Spoken.start);
    }
    if (searched && cell == QPoint(state.TargetColumn, state.TargetRow)) {
        return Text(Spoken.destination);
    }
    if (searched && state.RouteFound) {
        for (int move = 1; move < state.RouteLength; ++move) {
            if (cell == QPoint(state.RouteX[move], state.RouteY[move])) {
                return Text(Spoken.onRoute).arg(move).arg(state.RouteLength);
            }
        }
    }
    return state.Maze.Contains(cell.x(), cell.y()) ? ValueText(state.Maze[cell.x()][cell.y()])
                                                   : QString();
}

QString MazeCellText(const MainWindowState& state, QPoint cell) {
    return Text(Spoken.mazeCell)
        .arg(ModeText(state.ClickMode))
        .arg(cell.x())
        .arg(cell.y())
        .arg(CellText(state, cell));
}

// A tab control's pages are heard by the tab in front, not as an unnamed pane.
void NamePagesByTab(QTabWidget* tabs) {
    auto* pages = tabs->findChild<QStackedWidget*>(QString(), Qt::FindDirectChildrenOnly);
    const auto name = [tabs, pages] {
        pages->setAccessibleName(Text(Spoken.tabPages).arg(tabs->tabText(tabs->currentIndex())));
    };
    name();
    QObject::connect(tabs, &QTabWidget::currentChanged, pages, name);
}

} // namespace

void TPathFindingMainForm::NameControlsForScreenReaders() {
    // Controls with a caption are read by it; these show pictures or stand beside their label.
    MainMenu1->setAccessibleName(Text(Spoken.menuBar));
    for (QMenu* menu : {MenuFile, MenuMode, MenuOptions, MenuHelp}) {
        menu->setAccessibleName(menu->title());
    }
    NamePagesByTab(MazePageControl);
    NamePagesByTab(PageControl1);
    MazeMapImage->setAccessibleName(Text(Spoken.maze));
    MazeMapImage->SetCellNamer([this](QPoint cell) { return MazeCellText(*this, cell); });
    MovementSpeedTrackBar->setAccessibleName(MovementSpeedLabel->text());
    AnimationSpeedTrackBar->setAccessibleName(AnimationSpeedLabel->text());
    for (int i = 0; i < 9; ++i) {
        WallImages[i]->setAccessibleName(
            Text(Spoken.wallTexture).arg(i + 1).arg(Text(WallTextureWords[i])));
        PathwayImages[i]->setAccessibleName(
            Text(Spoken.pathwayTexture).arg(i + 1).arg(Text(PathwayTextureWords[i])));
    }
    ShowChosenTexture(TextureKind::Wall);
    ShowChosenTexture(TextureKind::Pathway);
    AboutMemo->setAccessibleName(Text(Spoken.about));
    MashimaroImage->setAccessibleName(Text(Spoken.rabbit));
}

void TPathFindingMainForm::DescribeMazeCursor() {
    const QString description = MazeCellText(*this, MazeMapImage->CursorCell());
    if (MazeMapImage->accessibleDescription() != description) {
        MazeMapImage->setAccessibleDescription(description);
    }
    MazeMapImage->AnnounceCursor();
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
