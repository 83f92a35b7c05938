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
#include <QPointer>
#include <QSlider>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTimer>

#include <functional>
#include <utility>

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
    // Said after the cell when the focus comes into the maze.
    const char* mazeSize = QT_TRANSLATE_NOOP("Speech", "The maze has %1 columns and %2 rows.");
    const char* partShown = QT_TRANSLATE_NOOP(
        "Speech", "The maze has %1 columns and %2 rows; the picture shows %3 columns and "
                  "%4 rows.");
    // Said after the cell when a key finds no cell further that way.
    const char* leftEdge = QT_TRANSLATE_NOOP("Speech", "Left edge.");
    const char* topEdge = QT_TRANSLATE_NOOP("Speech", "Top edge.");
    const char* rightEdge = QT_TRANSLATE_NOOP("Speech", "Right edge.");
    const char* bottomEdge = QT_TRANSLATE_NOOP("Speech", "Bottom edge.");
    const char* columnsHidden =
        QT_TRANSLATE_NOOP("Speech", "Last column shown; columns %1 to %2 are outside the picture.");
    const char* rowsHidden =
        QT_TRANSLATE_NOOP("Speech", "Last row shown; rows %1 to %2 are outside the picture.");
    // Said after the cell when a press is refused.
    const char* startRefused =
        QT_TRANSLATE_NOOP("Speech", "Not taken: the start must be a free cell.");
    const char* destinationRefused =
        QT_TRANSLATE_NOOP("Speech", "Not taken: the destination must be a free cell.");
    const char* routeChosen = QT_TRANSLATE_NOOP(
        "Speech", "Nothing to choose now: for a new route, choose Mode, Quendrill.");
    // Said after the cell for the keys that follow the route, N and P.
    const char* noRouteYet = QT_TRANSLATE_NOOP(
        "Speech", "No route to follow: choose Mode, Quendrill, then a start and a "
                  "destination.");
    const char* noRouteFound = QT_TRANSLATE_NOOP("Speech", "No route to follow: none was found.");
    const char* routeEnd = QT_TRANSLATE_NOOP("Speech", "The route ends here.");
    const char* routeBegins = QT_TRANSLATE_NOOP("Speech", "The route begins here.");
    // What each slider's position means.
    const char* movementSpeed = QT_TRANSLATE_NOOP("Speech", "%1 pixels a step");
    const char* movementSpeedOne = QT_TRANSLATE_NOOP("Speech", "1 pixel a step");
    const char* animationSpeed = QT_TRANSLATE_NOOP("Speech", "a step every %1 milliseconds");
    const char* animationSpeedOne = QT_TRANSLATE_NOOP("Speech", "a step every millisecond");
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

// The Mode menu's two items as a screen reader meets them: "checked" is the mode now on, for the
// check marks the menu shows stay once set and would say it of both. Everything else is what
// Qt says of any menu item.
class ModeItemAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    ModeItemAccessible(QAction* item, QMenu* menu, std::function<bool()> on)
        : item_(item), menu_(menu), on_(std::move(on)) {}

    bool isValid() const override { return !item_.isNull() && !menu_.isNull(); }
    QObject* object() const override { return item_.data(); }
    QWindow* window() const override {
        return menu_.isNull() ? nullptr : menu_->window()->windowHandle();
    }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(menu_.data());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text kind) const override {
        return kind == QAccessible::Name && isValid() ? item_->text().remove(u'&') : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!isValid()) {
            return {};
        }
        const QRect local = menu_->actionGeometry(item_.data());
        return {menu_->mapToGlobal(local.topLeft()), local.size()};
    }
    QAccessible::Role role() const override { return QAccessible::MenuItem; }
    QAccessible::State state() const override {
        QAccessible::State state;
        if (!isValid()) {
            state.invalid = true;
            return state;
        }
        state.invisible = !menu_->isVisible() || !item_->isVisible();
        state.focused = menu_->activeAction() == item_.data();
        state.disabled = !item_->isEnabled();
        state.checkable = true;
        state.checked = on_();
        return state;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& action) override {
        if (action == pressAction() && isValid() && item_->isEnabled()) {
            item_->trigger();
        }
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QPointer<QAction> item_;
    QPointer<QMenu> menu_;
    std::function<bool()> on_;
};

QAccessibleInterface* ModeItemFactory(const QString& className, QObject* object) {
    TPathFindingMainForm* form = PathFindingMainForm;
    if (className != QLatin1String("QAction") || form == nullptr) {
        return nullptr;
    }
    if (object == form->MenuMapEditor) {
        return new ModeItemAccessible(form->MenuMapEditor, form->MenuMode,
                                      [form] { return form->ClickMode == ClickEditsMap; });
    }
    if (object == form->MenuQuendrill) {
        return new ModeItemAccessible(form->MenuQuendrill, form->MenuMode,
                                      [form] { return form->ClickMode != ClickEditsMap; });
    }
    return nullptr;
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
    static const bool modeItemsInstalled = [] {
        QAccessible::installFactory(ModeItemFactory);
        return true;
    }();
    Q_UNUSED(modeItemsInstalled);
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
    connect(MazeMapImage, &ImageControl::FocusEntered, this,
            [this] { MazeMapImage->SetCursorNote(MazeSizeText()); });
    connect(MazeMapImage, &ImageControl::CursorStopped, this, [this](QPoint step) {
        MazeMapImage->SetCursorNote(EdgeText(step));
        MazeMapImage->AnnounceCursor();
    });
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

QString TPathFindingMainForm::MazeSizeText() const {
    const QSize shown = MazeMapImage->CursorCells();
    if (shown == QSize(MazeColumns, MazeRows)) {
        return Text(Spoken.mazeSize).arg(MazeColumns).arg(MazeRows);
    }
    return Text(Spoken.partShown)
        .arg(MazeColumns)
        .arg(MazeRows)
        .arg(shown.width())
        .arg(shown.height());
}

QString TPathFindingMainForm::EdgeText(QPoint step) const {
    const QSize shown = MazeMapImage->CursorCells();
    QStringList edges;
    if (step.x() < 0) {
        edges.append(Text(Spoken.leftEdge));
    }
    if (step.y() < 0) {
        edges.append(Text(Spoken.topEdge));
    }
    if (step.x() > 0) {
        edges.append(shown.width() < MazeColumns
                         ? Text(Spoken.columnsHidden).arg(shown.width()).arg(MazeColumns - 1)
                         : Text(Spoken.rightEdge));
    }
    if (step.y() > 0) {
        edges.append(shown.height() < MazeRows
                         ? Text(Spoken.rowsHidden).arg(shown.height()).arg(MazeRows - 1)
                         : Text(Spoken.bottomEdge));
    }
    return edges.join(u' ');
}

void TPathFindingMainForm::ExplainRefusedPress() {
    const char* reason = ClickMode == ClickChoosesStart         ? Spoken.startRefused
                         : ClickMode == ClickChoosesDestination ? Spoken.destinationRefused
                                                                : Spoken.routeChosen;
    MazeMapImage->SetCursorNote(Text(reason));
    MazeMapImage->AnnounceCursor();
}

void TPathFindingMainForm::FollowRoute(int way) {
    const QPoint cursor = MazeMapImage->CursorCell();
    if (ClickMode != ClickDoesNothing || !RouteFound) {
        MazeMapImage->SetCursorNote(
            Text(ClickMode == ClickDoesNothing ? Spoken.noRouteFound : Spoken.noRouteYet));
        MazeMapImage->AnnounceCursor();
        return;
    }
    // From a cell off the route, the next cell is the start and the previous the destination.
    const QList<QPoint> route = Route();
    const qsizetype here = route.indexOf(cursor);
    const qsizetype to = here < 0 ? (way > 0 ? 0 : route.size() - 1) : here + way;
    if (to < 0 || to >= route.size()) {
        MazeMapImage->SetCursorNote(Text(way > 0 ? Spoken.routeEnd : Spoken.routeBegins));
        MazeMapImage->AnnounceCursor();
        return;
    }
    MazeMapImage->MoveCursorByKeyboard(route[to]);
}

void TPathFindingMainForm::DescribeSpeeds() {
    const int pixels = MovementSpeedTrackBar->value();
    MovementSpeedTrackBar->setAccessibleDescription(
        pixels == 1 ? Text(Spoken.movementSpeedOne) : Text(Spoken.movementSpeed).arg(pixels));
    const int interval = AnimationTimer->interval();
    AnimationSpeedTrackBar->setAccessibleDescription(
        interval == 1 ? Text(Spoken.animationSpeedOne) : Text(Spoken.animationSpeed).arg(interval));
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
    // N and P on the maze go to the next and the previous cell of the route found.
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (plain && QApplication::focusWidget() == MazeMapImage &&
        (event->key() == Qt::Key_N || event->key() == Qt::Key_P)) {
        FollowRoute(event->key() == Qt::Key_N ? 1 : -1);
        return;
    }
    QMainWindow::keyPressEvent(event);
}
