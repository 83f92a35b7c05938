// SPDX-FileCopyrightText: The Quendrill developers
//
// SPDX-License-Identifier: MIT

#include "app/TPathFindingMainForm.h"

#include "state/CellValue.h"
#include "widgets/ImageControl.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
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
    const char* menuBar = QT_TRANSLATE_NOOP("Speech", "Menu bar");
    const char* maze = QT_TRANSLATE_NOOP("Speech", "Maze");
    const char* tabPages = QT_TRANSLATE_NOOP("Speech", "%1 page");
    const char* wallTexture = QT_TRANSLATE_NOOP("Speech", "Wall texture %1: %2");
    const char* pathwayTexture = QT_TRANSLATE_NOOP("Speech", "Pathway texture %1: %2");
    const char* about = QT_TRANSLATE_NOOP("Speech", "About Quendrill");
    const char* rabbit = QT_TRANSLATE_NOOP("Speech", "Running rabbit");
    const char* mapEditor = QT_TRANSLATE_NOOP("Speech", "Map editor");
    const char* chooseStart = QT_TRANSLATE_NOOP("Speech", "Route finding: choose the start");
    const char* chooseDestination =
        QT_TRANSLATE_NOOP("Speech", "Route finding: choose the destination");
    const char* routeFinding = QT_TRANSLATE_NOOP("Speech", "Route finding");
    const char* mazeCell = QT_TRANSLATE_NOOP("Speech", "%1. Column %2, row %3: %4");
    const char* free = QT_TRANSLATE_NOOP("Speech", "free");
    const char* wall = QT_TRANSLATE_NOOP("Speech", "wall");
    const char* otherValue = QT_TRANSLATE_NOOP("Speech", "blocked, value %1");
    const char* start = QT_TRANSLATE_NOOP("Speech", "the start");
    const char* destination = QT_TRANSLATE_NOOP("Speech", "the destination");
    const char* onRoute = QT_TRANSLATE_NOOP("Speech", "on the route, move %1 of %2");
};
constexpr SpokenTexts Spoken;

QString Text(const char* text) {
    return QCoreApplication::translate("Speech", text);
}

QString TextureText(const char* words) {
    return QCoreApplication::translate("Textures", words);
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

// Opens a menu of the bar as a click on its title does: the title highlighted, no item yet, so
// a screen reader says the menu's name (Orca speaks only the last of several focus changes that
// come at once, and names no popup menu as an item's context); Down goes to the first item.
void OpenAtTitle(QMenuBar* bar, QMenu* menu) {
    bar->setActiveAction(menu->menuAction());
    menu->setActiveAction(nullptr);
    // Qt opens a neighbouring menu by handing the focus, unseen, back to the control behind the
    // menus, and tells screen readers so after the menu's own item: the title is told last.
    QAccessibleEvent title(bar, QAccessible::Focus);
    title.setChild(static_cast<int>(bar->actions().indexOf(menu->menuAction())));
    QAccessible::updateAccessibility(&title);
}

// Left and Right in an open menu go on to the neighbouring menu, which then opens at its title
// as F10 opens File.
class MenuArrows : public QObject {
public:
    MenuArrows(QMenuBar* bar, const QList<QMenu*>& menus) : QObject(bar), bar_(bar) {
        setObjectName(QStringLiteral("MenuArrows"));
        for (QMenu* menu : menus) {
            menu->installEventFilter(this);
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (passing_ || event->type() != QEvent::KeyPress) {
            return false;
        }
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Left && key != Qt::Key_Right) {
            return false;
        }
        // Qt opens the neighbour at its first item (or opens a submenu, or does nothing).
        passing_ = true;
        QCoreApplication::sendEvent(watched, event);
        passing_ = false;
        auto* open = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (open != nullptr && open != watched && bar_->activeAction() == open->menuAction()) {
            OpenAtTitle(bar_, open);
        }
        return true;
    }

private:
    QMenuBar* bar_;
    bool passing_ = false;
};

} // namespace

void TPathFindingMainForm::NameControlsForScreenReaders() {
    // Controls with a caption are read by it; these show pictures or stand beside their label.
    MainMenu1->setAccessibleName(Text(Spoken.menuBar));
    for (QMenu* menu : {MenuFile, MenuMode, MenuOptions, MenuHelp}) {
        menu->setAccessibleName(menu->title());
    }
    new MenuArrows(MainMenu1, {MenuFile, MenuMode, MenuOptions, MenuHelp});
    NamePagesByTab(MazePageControl);
    NamePagesByTab(PageControl1);
    MazeMapImage->setAccessibleName(Text(Spoken.maze));
    MazeMapImage->SetCellNamer([this](QPoint cell) { return MazeCellText(*this, cell); });
    MovementSpeedTrackBar->setAccessibleName(MovementSpeedLabel->text());
    AnimationSpeedTrackBar->setAccessibleName(AnimationSpeedLabel->text());
    for (int i = 0; i < 9; ++i) {
        WallImages[i]->setAccessibleName(
            Text(Spoken.wallTexture).arg(i + 1).arg(TextureText(WallTextureWords[i])));
        PathwayImages[i]->setAccessibleName(
            Text(Spoken.pathwayTexture).arg(i + 1).arg(TextureText(PathwayTextureWords[i])));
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
        OpenAtTitle(MainMenu1, MenuFile);
        return;
    }
    QMainWindow::keyPressEvent(event);
}
