// SPDX-FileCopyrightText: The Quendrill developers
//
// SPDX-License-Identifier: MIT

#include "app/TPathFindingMainForm.h"
#include "support/WindowTestCase.h"
#include "widgets/AnchoredPage.h"
#include "widgets/ImageControl.h"
#include "widgets/ImageControlAccessible.h"

#include <QAccessible>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextBlock>
#include <QTimer>

#include <functional>
#include <memory>

namespace {

// The centre of a cell in picture pixels, with cells 30 pixels square: column 2, row 1 gives (75,
// 45).
QPoint CellCentre(int column, int row) {
    return {column * 30 + 15, row * 30 + 15};
}

QString AccessibleText(QObject* object, QAccessible::Text text) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(object);
    return face != nullptr ? face->text(text) : QStringLiteral("<none>");
}

// What the control shows on the screen, in picture pixels.
QImage Shown(ImageControl* image) {
    // grab() renders the control as it is drawn, including any focus frame over the picture.
    // Converting to RGB32 lets its pixels be compared with pixel() and with other converted
    // images, whatever the source format.
    return image->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

// The window used from the keyboard alone, and heard through its accessible interfaces.
class WindowKeyboardTest : public WindowTestCase {
    Q_OBJECT
private:
    // A key as the user types it: to the window, which hands it to the focus or the open menu.
    void Key(Qt::Key key, int times = 1) {
        // Each press is a separate click. It goes to the window handle rather than to a widget, so
        // Qt routes it through the focus or the open popup, as it would a real key.
        for (int i = 0; i < times; ++i) {
            QTest::keyClick(w().windowHandle(), key);
        }
    }

    // Presses Tab until `target` has the focus; false if it never does.
    bool TabTo(QWidget* target) {
        // The bound of 40 presses stops a target that is outside the tab chain from looping
        // forever; the result is then false.
        for (int i = 0; i < 40 && QApplication::focusWidget() != target; ++i) {
            Key(Qt::Key_Tab);
        }
        return QApplication::focusWidget() == target;
    }

    // `at` is in picture pixels, and mouseClick wants logical widget coordinates, so it is divided
    // by the device pixel ratio. At ratio 2 the centre (75, 45) becomes (38, 23) after rounding;
    // at ratio 1 it is unchanged.
    void PressWithMouse(QPoint at, Qt::MouseButton button = Qt::LeftButton) {
        const QPoint logical = (QPointF(at) / w().MazeMapImage->devicePixelRatioF()).toPoint();
        QTest::mouseClick(w().MazeMapImage, button, {}, logical);
    }

    // Whether `menu` is open from the menu bar with its title highlighted and no item yet.
    bool OpenAtTitle(QMenu* menu) {
        // Three things must hold together: the shown popup is this menu, the bar's active action
        // is this menu's own, so it came from the bar, and no item is highlighted yet.
        return QApplication::activePopupWidget() == menu &&
               w().MainMenu1->activeAction() == menu->menuAction() &&
               menu->activeAction() == nullptr;
    }

    bool Activate() {
        // Keys are sent to the window handle, so the window must be active first.
        // qWaitForWindowActive returns false on timeout, and callers wrap this in QVERIFY.
        w().activateWindow();
        return QTest::qWaitForWindowActive(&w());
    }

    // Draws a wall at (2, 1), then finds a route from (1, 1) to (4, 3), from the keyboard or
    // with the mouse, and waits for the red route. Returns the messages shown.
    QStringList DrawAWallAndFindARoute(bool byKeyboard) {
        // Position 99 means a step every millisecond (see theSlidersSayTheirUnits), so the route
        // animation finishes well inside the five-second wait below.
        w().AnimationSpeedTrackBar->setValue(99);
        if (!byKeyboard) {
            // In the map editor the first press draws the wall at (2, 1). After Mode › Quendrill,
            // the next two presses choose the start and then the destination.
            PressWithMouse(CellCentre(2, 1));
            w().MenuQuendrill->trigger();
            PressWithMouse(CellCentre(1, 1));
            PressWithMouse(CellCentre(4, 3));
        } else {
            // The maze must be first in the tab chain. Otherwise a single message takes the place
            // of the list, and the caller's comparison shows it.
            Key(Qt::Key_Tab);
            if (QApplication::focusWidget() != w().MazeMapImage) {
                return {QStringLiteral("the first Tab did not reach the maze")};
            }
            // From (0, 0), two Rights and one Down put the cursor on (2, 1), and Space toggles a
            // wall there.
            Key(Qt::Key_Right, 2);
            Key(Qt::Key_Down);
            Key(Qt::Key_Space);
            // Mode › Quendrill: F10 opens File at its title, Right goes on to Mode's, Down to
            // its first item.
            Key(Qt::Key_F10);
            if (!OpenAtTitle(w().MenuFile)) {
                return {QStringLiteral("F10 did not open the File menu at its title")};
            }
            // Return triggers Quendrill and closes the menu. Keys then go back to the maze, where
            // the cursor is still at (2, 1).
            Key(Qt::Key_Right);
            Key(Qt::Key_Down);
            Key(Qt::Key_Return);
            // Left moves to (1, 1), and Enter, the keypad key, takes it as the start just as Space
            // would.
            Key(Qt::Key_Left);
            Key(Qt::Key_Enter);
            // From (1, 1), three Rights and two Downs reach (4, 3), and Space takes it as the
            // destination.
            Key(Qt::Key_Right, 3);
            Key(Qt::Key_Down, 2);
            Key(Qt::Key_Space);
        }
        // Waits up to 5000 ms for RouteDrawn. On a timeout the returned list holds one message,
        // which cannot match the other run's list.
        if (!QTest::qWaitFor([this] { return w().RouteDrawn; }, 5000)) {
            return {QStringLiteral("no route drawn")};
        }
        return answerer->Take();
    }

private slots:
    // Runs in three stages: the keyboard run, then a texture chosen through the menus, then the
    // same route drawn with the mouse in a new window. The keyboard route's bitmap is kept so that
    // the two pictures can be compared pixel for pixel.
    void theWholeProgramByKeyboardAlone() {
        QVERIFY(Activate());
        const QStringList byKeyboard = DrawAWallAndFindARoute(true);
        // Maze is indexed column first: the wall drawn at column 2, row 1 is Maze[2][1].
        QCOMPARE(w().Maze[2][1], 1);
        QCOMPARE(w().StartColumn, 1);
        QCOMPARE(w().TargetColumn, 4);
        QCOMPARE(w().TargetRow, 3);
        // A copy of the route picture, kept because this window is destroyed below.
        const QImage routeByKeyboard = w().MazeBitmap;

        // The offscreen platform leaves the window inactive when a message box closes, where a
        // window manager would activate it again.
        QVERIFY(Activate());
        // A texture: Options › Texture settings, the Wall tab, the fifth wall texture, OK.
        Key(Qt::Key_F10);
        // From File, two Rights reach Options, and two Downs land on its second item, Texture
        // settings.
        Key(Qt::Key_Right, 2);
        Key(Qt::Key_Down, 2);
        Key(Qt::Key_Return);
        // Triggering the item brings the textures page to the front of the outer page control.
        QCOMPARE(w().MazePageControl->currentWidget(), w().TexturesTabSheet);
        QVERIFY(TabTo(w().PageControl1->tabBar()));
        // Left on the tab bar goes to the tab before the current one, which is the Wall tab.
        Key(Qt::Key_Left);
        QCOMPARE(w().PageControl1->currentWidget(), w().WallTabSheet);
        // Tab from the tab bar enters the page at the first wall image.
        Key(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), w().WallImages[0]);
        // The images form a grid three wide, with index = row × 3 + column. Down takes image 0 to
        // 3, and Right takes 3 to 4.
        Key(Qt::Key_Down);
        Key(Qt::Key_Right);
        QCOMPARE(QApplication::focusWidget(), w().WallImages[4]);
        // Space only marks a pending choice. The pending number counts from 1, so image 4 gives 5.
        Key(Qt::Key_Space);
        QCOMPARE(w().PendingWallTexture, 5);
        // OK applies the pending choice: the index takes 5 and the texture takes image 4's
        // picture.
        QVERIFY(TabTo(w().TexturesOKButton));
        Key(Qt::Key_Space);
        QCOMPARE(w().WallTextureIndex, 5);
        QCOMPARE(w().WallTexture, w().WallImages[4]->Picture());

        // The same with the mouse, in a fresh window: the same messages and the same route.
        window.reset();
        // reset() deletes the old window before the new one is built, so only one main window
        // exists at a time.
        window = std::make_unique<TPathFindingMainForm>();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        const QStringList byMouse = DrawAWallAndFindARoute(false);
        // Both runs must produce the same three messages, ending with the path length, and the
        // same route picture.
        QCOMPARE(byKeyboard, byMouse);
        QCOMPARE(byMouse.size(), 3);
        QVERIFY(byMouse.last().startsWith(QStringLiteral("The path length to the destination")));
        QCOMPARE(routeByKeyboard, w().MazeBitmap);
    }

    // For every focusable, visible control of the main window, the test brings its tabs to the
    // front and focuses it. F10 must then open File at its title, and two Escapes must close
    // everything again.
    void f10OpensTheMenuFromEveryControl() {
        QVERIFY(Activate());
        int tried = 0;
        for (QWidget* control : w().findChildren<QWidget*>()) {
            // The check skips controls that take no focus, controls hidden explicitly, and widgets
            // that are windows of their own, such as the menus.
            if (control->focusPolicy() == Qt::NoFocus || control->isHidden() ||
                control->window() != &w()) {
                continue;
            }
            // Bring its tab, and its inner tab, to the front.
            for (QWidget* page = control; page->parentWidget() != nullptr;
                 page = page->parentWidget()) {
                // A QTabWidget keeps each page inside an inner stacked widget, so the tab widget
                // is the page's grandparent. Walking up from the control makes every such page
                // current, so nested tabs come to the front too.
                if (auto* tabs = qobject_cast<QTabWidget*>(page->parentWidget()->parentWidget())) {
                    tabs->setCurrentWidget(page);
                }
            }
            control->setFocus(Qt::TabFocusReason);
            // setFocus can be refused, for example by a disabled control. Such controls are not
            // counted.
            if (QApplication::focusWidget() != control) {
                continue;
            }
            ++tried;
            Key(Qt::Key_F10);
            QVERIFY2(OpenAtTitle(w().MenuFile), qPrintable(control->objectName()));
            // The first Escape closes the popup and the second leaves the menu bar. Afterwards no
            // popup may remain.
            Key(Qt::Key_Escape);
            Key(Qt::Key_Escape);
            QVERIFY(QApplication::activePopupWidget() == nullptr);
        }
        // The maze, the sliders, the boxes, the tab bars, the memo, the pickers, OK.
        QVERIFY2(tried >= 27, qPrintable(QString::number(tried)));
        // No menu item has a shortcut.
        for (QAction* item : w().MainMenu1->findChildren<QAction*>()) {
            QVERIFY2(item->shortcut().isEmpty(), qPrintable(item->objectName()));
        }
    }

    void arrowKeysInAMenuOpenTheNeighbourAtItsTitle() {
        QVERIFY(Activate());
        QVERIFY(TabTo(w().MazeMapImage));
        // Right from File moves to Mode at its title without highlighting an item, and Down then
        // highlights its first item, Quendrill.
        Key(Qt::Key_F10);
        Key(Qt::Key_Right);
        QVERIFY(OpenAtTitle(w().MenuMode));
        Key(Qt::Key_Down);
        QCOMPARE(w().MenuMode->activeAction(), w().MenuQuendrill);
        // From an item too, and round from the first menu to the last.
        Key(Qt::Key_Left);
        QVERIFY(OpenAtTitle(w().MenuFile));
        // Left from File wraps round to Help, the last menu.
        Key(Qt::Key_Left);
        QVERIFY(OpenAtTitle(w().MenuHelp));
        Key(Qt::Key_Escape);
        Key(Qt::Key_Escape);
        QVERIFY(QApplication::activePopupWidget() == nullptr);
        // Once the menu closes, focus returns to the maze, which had it before F10.
        QCOMPARE(QApplication::focusWidget(), w().MazeMapImage);
    }

    void arrowKeysMoveTheCursorAndThePickerFocus() {
        QVERIFY(Activate());
        QVERIFY(TabTo(w().MazeMapImage));
        // The cursor starts at (0, 0).
        QCOMPARE(w().MazeMapImage->CursorCell(), QPoint(0, 0));
        // It stays on the 21 x 14 cells whose centres the picture shows.
        Key(Qt::Key_Left);
        Key(Qt::Key_Up);
        QCOMPARE(w().MazeMapImage->CursorCell(), QPoint(0, 0));
        // Thirty presses overshoot both limits, so the cursor stops at column 20 and row 13.
        Key(Qt::Key_Right, 30);
        Key(Qt::Key_Down, 30);
        QCOMPARE(w().MazeMapImage->CursorCell(), QPoint(20, 13));
        // And on the maze, when the maze is smaller.
        Grid small(3, 2);
        // Grid(3, 2) has 3 columns and 2 rows. Loading it pulls the cursor from (20, 13) to (2,
        // 1), the maze's last cell.
        w().TakeLoadedMaze(std::move(small));
        w().DrawMaze();
        QCOMPARE(w().MazeMapImage->CursorCell(), QPoint(2, 1));
        // A mouse press moves it to the cell pressed.
        PressWithMouse(CellCentre(1, 0));
        QCOMPARE(w().MazeMapImage->CursorCell(), QPoint(1, 0));
        Key(Qt::Key_Down);
        QCOMPARE(w().MazeMapImage->CursorCell(), QPoint(1, 1));

        // The picker images in their grid order, by Tab and by the arrow keys.
        w().MenuTextureSettings->trigger();
        // The tab order runs through the picker images 0 to 8 in grid order.
        QVERIFY(TabTo(w().PathwayImages[0]));
        for (int i = 1; i < 9; ++i) {
            Key(Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), w().PathwayImages[i]);
        }
        Key(Qt::Key_Right); // the last column: stays
        QCOMPARE(QApplication::focusWidget(), w().PathwayImages[8]);
        // With three columns, Up takes image 8 to 5 and Left takes 5 to 4.
        Key(Qt::Key_Up);
        Key(Qt::Key_Left);
        QCOMPARE(QApplication::focusWidget(), w().PathwayImages[4]);
        // Return chooses like Space does. The pending number is 4 + 1, and the chosen image shows
        // the choice at once.
        Key(Qt::Key_Return);
        QCOMPARE(w().PendingPathwayTexture, 5);
        QCOMPARE(w().ChosenPathwayImage->Picture(), w().PathwayImages[4]->Picture());
        // The focused one shows a frame in the style's colour; the picture is untouched.
        const QImage shown = Shown(w().PathwayImages[4]);
        // The pixel one in from the left edge is where the focus frame is drawn, so on screen it
        // has the palette's highlight colour.
        QCOMPARE(shown.pixel(1, 15),
                 w().PathwayImages[4]->palette().color(QPalette::Highlight).rgb());
        // The picture itself differs at that pixel, so the frame is drawn over the picture, not
        // into it.
        QVERIFY(w().PathwayImages[4]->Picture().pixel(1, 15) != shown.pixel(1, 15));
    }

    void aMouseUserSeesThePictureAndNoCursor() {
        QVERIFY(Activate());
        // Only the rectangle shared by the screen image and the picture is compared, since the
        // control and the picture need not be the same size.
        const auto shownIsPicture = [this] {
            const QImage shown = Shown(w().MazeMapImage);
            const QImage picture = w().MazeMapImage->Picture();
            const QRect both = shown.rect() & picture.rect();
            return shown.copy(both) == picture.copy(both).convertToFormat(QImage::Format_RGB32);
        };
        // The presses move the cursor with the mouse, and afterwards the screen must still show
        // exactly the picture, with no cursor frame.
        PressWithMouse(CellCentre(3, 2));
        PressWithMouse(CellCentre(5, 5));
        QVERIFY(shownIsPicture());

        // The keyboard shows the frame on the screen, never in the picture.
        QVERIFY(TabTo(w().MazeMapImage));
        // The mouse left the cursor at (5, 5), so Right moves it to (6, 5). The pixel (6 × 30 + 1,
        // 5 × 30 + 15) is on the left side of that cell's frame.
        Key(Qt::Key_Right);
        QVERIFY(!shownIsPicture());
        // The frame appears on screen while Picture() stays equal to MazeBitmap.
        QCOMPARE(w().MazeMapImage->Picture(), w().MazeBitmap);
        const QImage withFrame = Shown(w().MazeMapImage);
        QVERIFY(withFrame.pixel(6 * 30 + 1, 5 * 30 + 15) !=
                w().MazeBitmap.pixel(6 * 30 + 1, 5 * 30 + 15));
        // A mouse press hides it again.
        PressWithMouse(CellCentre(7, 7));
        QVERIFY(!w().MazeMapImage->KeyboardFrameShown());
        QVERIFY(shownIsPicture());
    }

    void pickerTakesTheLeftButtonOnly() {
        // The test uses only mouse clicks, so it does not wait for the window to be active.
        w().MenuTextureSettings->trigger();
        w().PageControl1->setCurrentWidget(w().WallTabSheet);
        QTest::mouseClick(w().WallImages[3], Qt::RightButton);
        QTest::mouseClick(w().WallImages[3], Qt::MiddleButton);
        // Right and middle clicks leave the pending choice and the chosen image as they were when
        // the dialog opened.
        QCOMPARE(w().PendingWallTexture, 0);
        QCOMPARE(w().ChosenWallImage->Picture(), w().WallImages[0]->Picture());
        QTest::mouseClick(w().WallImages[3], Qt::LeftButton);
        // A left click on image 3 marks pending texture 4, since the numbers count from 1.
        QCOMPARE(w().PendingWallTexture, 4);
        QCOMPARE(w().ChosenWallImage->Picture(), w().WallImages[3]->Picture());
        // The maze picture still takes any button.
        w().MenuMapEditor->trigger();
        // In the map editor a middle press still toggles the cell, making (2, 2) a wall.
        PressWithMouse(CellCentre(2, 2), Qt::MiddleButton);
        QCOMPARE(w().Maze[2][2], 1);
    }

    void controlsHaveAccessibleNames_data() {
        // Each row pairs an object name with the accessible name expected for that object.
        QTest::addColumn<QString>("object");
        QTest::addColumn<QString>("name");
        QTest::newRow("maze") << "MazeMapImage"
                              << "Maze";
        QTest::newRow("wall 3") << "Wall_3_Image"
                                << "Wall texture 3: forest";
        QTest::newRow("wall 7") << "Wall_7_Image"
                                << "Wall texture 7: mountain";
        QTest::newRow("pathway 2") << "Pathway_2_Image"
                                   << "Pathway texture 2: desert sand";
        QTest::newRow("pathway 9") << "Pathway_9_Image"
                                   << "Pathway texture 9: dark long grass";
        QTest::newRow("chosen wall") << "ChosenWallImage"
                                     << "Chosen wall texture: cobbled road";
        QTest::newRow("chosen pathway") << "ChosenPathwayImage"
                                        << "Chosen pathway texture: grass with tufts";
        QTest::newRow("rabbit") << "MashimaroImage"
                                << "Running rabbit";
        QTest::newRow("movement") << "MovementSpeedTrackBar"
                                  << "Movement speed";
        QTest::newRow("animation") << "AnimationSpeedTrackBar"
                                   << "Animation speed";
        QTest::newRow("check box") << "AprioriCheckBox"
                                   << "Use apriori knowledge about final destination point";
        QTest::newRow("OK") << "TexturesOKButton"
                            << "OK";
        QTest::newRow("label") << "MinLabel"
                               << "Min";
        QTest::newRow("menu item") << "MenuQuendrill"
                                   << "Quendrill";
    }
    void controlsHaveAccessibleNames() {
        QFETCH(QString, object);
        QFETCH(QString, name);
        // Controls and actions alike are looked up by object name.
        QObject* found = w().findChild<QObject*>(object);
        QVERIFY(found != nullptr);
        // An action is not a widget and has no accessible interface of its own here. It is looked
        // for among the accessible children of the Mode menu, and its text must match as well.
        if (auto* action = qobject_cast<QAction*>(found)) {
            // A menu item is heard as a child of its menu.
            QAccessibleInterface* menu = QAccessible::queryAccessibleInterface(w().MenuMode);
            QVERIFY(menu != nullptr);
            QStringList items;
            for (int i = 0; i < menu->childCount(); ++i) {
                items.append(menu->child(i)->text(QAccessible::Name));
            }
            // On failure the message lists the names the menu's children actually have.
            QVERIFY2(items.contains(name), qPrintable(items.join(u',')));
            QCOMPARE(action->text(), name);
            return;
        }
        QCOMPARE(AccessibleText(found, QAccessible::Name), name);
    }

    void everyControlHasAnAccessibleName() {
        // Every control the user can reach or read, all over the window's accessible tree.
        QStringList unnamed;
        // A std::function, rather than a plain lambda, lets the visitor call itself on each child.
        const std::function<void(QAccessibleInterface*)> visit = [&](QAccessibleInterface* face) {
            const QAccessible::Role role = face->role();
            // Roles that only group or frame other controls need no name of their own.
            const bool container = role == QAccessible::Client || role == QAccessible::Pane ||
                                   role == QAccessible::Grouping || role == QAccessible::Window ||
                                   role == QAccessible::PageTabList ||
                                   role == QAccessible::ScrollBar || role == QAccessible::Separator;
            // A control hidden for good (the save buffer) is no control to the user.
            auto* widget = qobject_cast<QWidget*>(face->object());
            // isHidden() is true only for a widget hidden explicitly. Controls on a tab that is
            // not current still count and must have names.
            const bool hidden = widget != nullptr && widget->isHidden();
            if (!container && !hidden && face->text(QAccessible::Name).isEmpty()) {
                // Each unnamed control is listed with its object name and its numeric role, so one
                // failure reports them all.
                unnamed.append(QStringLiteral("%1 (role %2)")
                                   .arg(face->object() ? face->object()->objectName() : QString())
                                   .arg(int(role)));
            }
            for (int i = 0; i < face->childCount(); ++i) {
                visit(face->child(i));
            }
        };
        // The walk starts from the main window's interface and covers every descendant in the
        // accessible tree.
        visit(QAccessible::queryAccessibleInterface(&w()));
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(u'\n')));
    }

    void mazeDescriptionFollowsCursorModeAndCells() {
        QVERIFY(Activate());
        const auto description = [this] {
            return AccessibleText(w().MazeMapImage, QAccessible::Description);
        };
        QCOMPARE(AccessibleText(w().MazeMapImage, QAccessible::Name), QStringLiteral("Maze"));
        // The maze is exposed as a table whose children are its cells.
        QCOMPARE(QAccessible::queryAccessibleInterface(w().MazeMapImage)->role(),
                 QAccessible::Table);
        // The description reads mode, then cell. Before any key the cursor is at (0, 0) and the
        // window is in the map editor.
        QCOMPARE(description(), QStringLiteral("Map editor. Column 0, row 0: free"));
        QVERIFY(TabTo(w().MazeMapImage));
        Key(Qt::Key_Right, 3);
        Key(Qt::Key_Down, 2);
        QCOMPARE(description(), QStringLiteral("Map editor. Column 3, row 2: free"));
        // In the map editor, Space toggles a wall under the cursor.
        Key(Qt::Key_Space);
        QCOMPARE(description(), QStringLiteral("Map editor. Column 3, row 2: wall"));
        // A value other than free or wall is named "blocked" with its number. It is set directly,
        // then redrawn so that the control sees it.
        w().Maze[4][2] = 7;
        w().DrawMaze();
        Key(Qt::Key_Right);
        QCOMPARE(description(), QStringLiteral("Map editor. Column 4, row 2: blocked, value 7"));

        // Choosing Quendrill changes only the mode part of the text. The cursor stays at (4, 2).
        w().MenuQuendrill->trigger();
        QCOMPARE(
            description(),
            QStringLiteral("Route finding: choose the start. Column 4, row 2: blocked, value 7"));
        // Down moves to (4, 3), a free cell. Space takes it as the start, and the prompt turns to
        // the destination.
        Key(Qt::Key_Down);
        Key(Qt::Key_Space);
        QCOMPARE(
            description(),
            QStringLiteral("Route finding: choose the destination. Column 4, row 3: the start"));
        // Left moves to (3, 3), which becomes the destination, and the prompt disappears.
        Key(Qt::Key_Left);
        Key(Qt::Key_Space);
        QCOMPARE(description(), QStringLiteral("Route finding. Column 3, row 3: the destination"));
        // The mouse moves the cursor too.
        PressWithMouse(CellCentre(3, 2));
        QCOMPARE(description(), QStringLiteral("Route finding. Column 3, row 2: wall"));
    }

    void theFocusedCellIsTheCursors() {
        // Orca speaks the cell a focus event names, asking the table for it.
        QVERIFY(Activate());
        // Before the maze has focus, no cell is focused.
        QAccessibleInterface* maze = QAccessible::queryAccessibleInterface(w().MazeMapImage);
        QVERIFY(maze->focusChild() == nullptr);
        QVERIFY(TabTo(w().MazeMapImage));
        Key(Qt::Key_Right, 2);
        Key(Qt::Key_Down);
        QAccessibleInterface* cell = maze->focusChild();
        QVERIFY(cell != nullptr);
        QCOMPARE(cell->text(QAccessible::Name),
                 QStringLiteral("Map editor. Column 2, row 1: free"));
        QVERIFY(cell->state().focused);
        // Cells are numbered row by row, 21 to a row, so column 2, row 1 is 1 × 21 + 2.
        QCOMPARE(maze->indexOfChild(cell), 21 + 2);
        Key(Qt::Key_Space);
        // The name is built anew on each query, so it reports the wall just drawn.
        QCOMPARE(maze->focusChild()->text(QAccessible::Name),
                 QStringLiteral("Map editor. Column 2, row 1: wall"));
        // Another cell is no longer focused.
        QVERIFY(!maze->child(0)->state().focused);
    }

    void theRouteInWords_data() {
        // Each row gives a cell and the words its name should end with for the route in the test
        // below.
        QTest::addColumn<QPoint>("cell");
        QTest::addColumn<QString>("words");
        QTest::newRow("start") << QPoint(3, 0) << "the start";
        QTest::newRow("move 1") << QPoint(2, 0) << "on the route, move 1 of 5";
        QTest::newRow("move 2") << QPoint(2, 1) << "on the route, move 2 of 5";
        QTest::newRow("move 4") << QPoint(0, 1) << "on the route, move 4 of 5";
        QTest::newRow("destination") << QPoint(0, 0) << "the destination";
        QTest::newRow("beside the route") << QPoint(3, 1) << "free";
        QTest::newRow("the wall") << QPoint(1, 0) << "wall";
    }
    void theRouteInWords() {
        // Round a wall at (1, 0), from (3, 0) to (0, 0): five moves.
        QFETCH(QPoint, cell);
        QFETCH(QString, words);
        PressWithMouse(CellCentre(1, 0));
        w().MenuQuendrill->trigger();
        PressWithMouse(CellCentre(3, 0));
        PressWithMouse(CellCentre(0, 0));
        // The last message, the path length, shows the search has finished.
        QCOMPARE(answerer->Take().constLast(),
                 QStringLiteral("The path length to the destination = 5"));
        // The cast is needed to reach IndexOf, which belongs to ImageControlAccessible, not to
        // QAccessibleInterface.
        auto* maze = dynamic_cast<ImageControlAccessible*>(
            QAccessible::queryAccessibleInterface(w().MazeMapImage));
        QVERIFY(maze != nullptr);
        QAccessibleInterface* named = maze->child(maze->IndexOf(cell));
        QVERIFY(named != nullptr);
        QCOMPARE(named->role(), QAccessible::Cell);
        QCOMPARE(named->text(QAccessible::Name),
                 QStringLiteral("Route finding. Column %1, row %2: %3")
                     .arg(cell.x())
                     .arg(cell.y())
                     .arg(words));
        // A new search forgets the route.
        w().MenuQuendrill->trigger();
        // Triggering Quendrill again clears the start, the destination and the move numbers from
        // every cell's name.
        QVERIFY(named->text(QAccessible::Name).startsWith("Route finding: choose the start."));
        QVERIFY(!named->text(QAccessible::Name).contains("the destination"));
        QVERIFY(!named->text(QAccessible::Name).contains("move"));
    }

    void theMazeIsATableOfTheCellsItShows() {
        auto* maze = QAccessible::queryAccessibleInterface(w().MazeMapImage);
        // 21 x 14 cells have their centres in the picture, as the cursor reaches them.
        QCOMPARE(maze->childCount(), 21 * 14);
        QAccessibleInterface* last = maze->child(21 * 14 - 1);
        QCOMPARE(last->text(QAccessible::Name),
                 QStringLiteral("Map editor. Column 20, row 13: free"));
        QCOMPARE(maze->indexOfChild(last), 21 * 14 - 1);
        QCOMPARE(last->parent(), maze);
        // Index 294, one past the last cell, yields no child.
        QVERIFY(maze->child(21 * 14) == nullptr);
        // Where it is on the screen, and found there.
        const QRect where = last->rect();
        // rect() is in logical screen pixels: a 30-pixel cell divided by the device pixel ratio.
        // childAt at its centre finds the same cell again.
        QCOMPARE(where.size(), QSize(30, 30) / w().MazeMapImage->devicePixelRatioF());
        QCOMPARE(maze->childAt(where.center().x(), where.center().y()), last);
    }

    // What a screen reader hears for the cursor's cell: the focused cell's name.
    QString Heard() {
        QAccessibleInterface* cell =
            QAccessible::queryAccessibleInterface(w().MazeMapImage)->focusChild();
        // Gives "<no focus>" when the maze has no focused cell, so a comparison fails readably.
        return cell != nullptr ? cell->text(QAccessible::Name) : QStringLiteral("<no focus>");
    }

    // Coming into the maze says its size; an edge, Home and End are never silent.
    void theSizeAndTheEdgesAreHeard_data() {
        // The modifier is carried in the same int as the key and split apart by the test.
        QTest::addColumn<QList<int>>("keys"); // a key, or a key + Qt::ControlModifier
        QTest::addColumn<QString>("heard");
        // The Control modifier as an int, to be OR-ed into the key values of the rows below.
        const int ctrl = int(Qt::ControlModifier);
        // With no keys, entering the maze appends both sizes: 32 × 32 for the maze and 21 × 14 for
        // the cells shown.
        QTest::newRow("coming in")
            << QList<int>{}
            << "Map editor. Column 0, row 0: free. The maze has 32 columns and 32 "
               "rows; the picture shows 21 columns and 14 rows.";
        // Left at column 0 leaves the cursor in place and appends the edge.
        QTest::newRow("left edge")
            << QList<int>{Qt::Key_Left} << "Map editor. Column 0, row 0: free. Left edge.";
        QTest::newRow("top edge") << QList<int>{Qt::Key_Right, Qt::Key_Up}
                                  << "Map editor. Column 1, row 0: free. Top edge.";
        // End goes to column 20, the last one shown, in the same row, and says nothing more.
        QTest::newRow("End") << QList<int>{Qt::Key_Down, Qt::Key_End}
                             << "Map editor. Column 20, row 1: free";
        // A second End at column 20 names the unshown columns, 21 to 31 of the 32.
        QTest::newRow("End at the last column")
            << QList<int>{Qt::Key_End, Qt::Key_End}
            << "Map editor. Column 20, row 0: free. Last column shown; columns 21 to 31 are "
               "outside the picture.";
        // Ctrl+End goes to (20, 13). Down from the last row shown names rows 14 to 31.
        QTest::newRow("Ctrl+End, Down")
            << QList<int>{Qt::Key_End | ctrl, Qt::Key_Down}
            << "Map editor. Column 20, row 13: free. Last row shown; rows 14 to 31 are outside "
               "the picture.";
        // Home goes to column 0 in the same row.
        QTest::newRow("Home") << QList<int>{Qt::Key_End | ctrl, Qt::Key_Home}
                              << "Map editor. Column 0, row 13: free";
        // Ctrl+Home at (0, 0) cannot move, so both edges are said.
        QTest::newRow("Ctrl+Home twice")
            << QList<int>{Qt::Key_End | ctrl, Qt::Key_Home | ctrl, Qt::Key_Home | ctrl}
            << "Map editor. Column 0, row 0: free. Left edge. Top edge.";
    }
    void theSizeAndTheEdgesAreHeard() {
        QFETCH(QList<int>, keys);
        QFETCH(QString, heard);
        QVERIFY(Activate());
        QVERIFY(TabTo(w().MazeMapImage));
        for (int key : keys) {
            // The Control bit is masked off to give the key and kept alone as the modifier.
            QTest::keyClick(w().windowHandle(), Qt::Key(key & ~int(Qt::ControlModifier)),
                            Qt::KeyboardModifiers(key & int(Qt::ControlModifier)));
        }
        QCOMPARE(Heard(), heard);
        // The picture is the maze's: nothing of this is drawn.
        QCOMPARE(w().MazeMapImage->Picture(), w().MazeBitmap);
    }

    void aSmallMazeSaysItsSizeAndEdges() {
        QVERIFY(Activate());
        w().TakeLoadedMaze(Grid(3, 2));
        w().DrawMaze();
        QVERIFY(TabTo(w().MazeMapImage));
        // The whole 3 × 2 maze fits in the picture, so only its size is said.
        QCOMPARE(Heard(), QStringLiteral("Map editor. Column 0, row 0: free. The maze has 3 "
                                         "columns and 2 rows."));
        // End reaches column 2, the maze's last. Right from there is refused and heard as the
        // right edge.
        Key(Qt::Key_End);
        Key(Qt::Key_Right);
        QCOMPARE(Heard(), QStringLiteral("Map editor. Column 2, row 0: free. Right edge."));
        // The first Down reaches row 1, and the second is refused at the bottom edge.
        Key(Qt::Key_Down, 2);
        QCOMPARE(Heard(), QStringLiteral("Map editor. Column 2, row 1: free. Bottom edge."));
    }

    // A press the program refuses says why; a mouse user still sees nothing happen.
    void aRefusedPressSaysWhy() {
        QVERIFY(Activate());
        // The wall at (1, 0) is set directly and drawn before Quendrill is chosen.
        w().Maze[1][0] = 1;
        w().DrawMaze();
        w().MenuQuendrill->trigger();
        answerer->Take();
        QVERIFY(Activate());
        QVERIFY(TabTo(w().MazeMapImage));
        Key(Qt::Key_Right);
        // Space on the wall is refused, and the reason is added to the cell's name.
        Key(Qt::Key_Space);
        QCOMPARE(Heard(), QStringLiteral("Route finding: choose the start. Column 1, row 0: "
                                         "wall. Not taken: the start must be a free cell."));
        // A move drops the reason; the same refusal again says it again.
        Key(Qt::Key_Left);
        QCOMPARE(Heard(), QStringLiteral("Route finding: choose the start. Column 0, row 0: free"));
        // A mouse press on the same wall is refused just the same and leaves the mode choosing the
        // start.
        PressWithMouse(CellCentre(1, 0));
        QCOMPARE(Heard(), QStringLiteral("Route finding: choose the start. Column 1, row 0: "
                                         "wall. Not taken: the start must be a free cell."));
        QCOMPARE(w().ClickMode, ClickChoosesStart);
        // The cursor is now at (1, 0), so Right moves to (2, 0), which is taken as the start.
        // Activate follows because the window must be active again before the next keys.
        Key(Qt::Key_Right);
        Key(Qt::Key_Space);
        QVERIFY(Activate());
        // Left goes back to the wall at (1, 0), which is refused as a destination.
        Key(Qt::Key_Left);
        Key(Qt::Key_Space);
        QCOMPARE(Heard(), QStringLiteral("Route finding: choose the destination. Column 1, row 0: "
                                         "wall. Not taken: the destination must be a free cell."));
        QCOMPARE(w().ClickMode, ClickChoosesDestination);
        // (0, 0) is taken as the destination. The route (2, 0), (2, 1), (1, 1), (0, 1), (0, 0) has
        // 4 moves.
        Key(Qt::Key_Left);
        Key(Qt::Key_Space);
        QVERIFY(QTest::qWaitFor([this] { return w().RouteDrawn; }, 5000));
        QVERIFY(Activate());
        // With the route drawn, Space has nothing left to choose and says how to begin again.
        Key(Qt::Key_Space);
        QCOMPARE(Heard(), QStringLiteral("Route finding. Column 0, row 0: the destination. Nothing "
                                         "to choose now: for a new route, choose Mode, "
                                         "Quendrill."));
        // The only boxes are the program's own: the refusals show nothing.
        QCOMPARE(answerer->Take(), (QStringList{"Please choose the final destination.",
                                                "The path length to the destination = 4"}));
    }

    // N and P go along the route found, from either end; off the route N goes to its start and
    // P to its destination.
    void theRouteKeysFollowTheRoute() {
        QVERIFY(Activate());
        w().AnimationSpeedTrackBar->setValue(99);
        QVERIFY(TabTo(w().MazeMapImage));
        // Before any route exists, N leaves the cursor where it is and explains.
        Key(Qt::Key_N);
        QCOMPARE(Heard(),
                 QStringLiteral("Map editor. Column 0, row 0: free. No route to follow: "
                                "choose Mode, Quendrill, then a start and a destination."));
        // Round a wall at (1, 0), from (3, 0) to (0, 0): five moves.
        PressWithMouse(CellCentre(1, 0));
        w().MenuQuendrill->trigger();
        PressWithMouse(CellCentre(3, 0));
        PressWithMouse(CellCentre(0, 0));
        QVERIFY(QTest::qWaitFor([this] { return w().RouteDrawn; }, 5000));
        QVERIFY(Activate());
        QVERIFY(TabTo(w().MazeMapImage));
        // The cursor is at (0, 0), and three Downs move it to (0, 3), off the route.
        Key(Qt::Key_Down, 3);
        QStringList heard;
        // From off the route, N goes to the start. Two more N presses reach moves 1 and 2, two P
        // presses come back to the start, and a third P at the start stays and says so.
        for (Qt::Key key : {Qt::Key_N, Qt::Key_N, Qt::Key_N, Qt::Key_P, Qt::Key_P, Qt::Key_P}) {
            Key(key);
            // The mode prefix is removed, so only the cell parts are compared.
            heard.append(Heard().remove(QStringLiteral("Route finding. ")));
        }
        QCOMPARE(
            heard,
            (QStringList{"Column 3, row 0: the start", "Column 2, row 0: on the route, move 1 of 5",
                         "Column 2, row 1: on the route, move 2 of 5",
                         "Column 2, row 0: on the route, move 1 of 5", "Column 3, row 0: the start",
                         "Column 3, row 0: the start. The route begins here."}));
        // From the start (3, 0), three Downs move to (3, 3), off the route, where P goes to the
        // destination.
        Key(Qt::Key_Down, 3);
        Key(Qt::Key_P);
        QCOMPARE(Heard(), QStringLiteral("Route finding. Column 0, row 0: the destination"));
        Key(Qt::Key_N);
        QCOMPARE(Heard(), QStringLiteral("Route finding. Column 0, row 0: the destination. The "
                                         "route ends here."));
        // P from the destination goes back to move 4 at (0, 1). The cursor really moves there and
        // its frame shows.
        Key(Qt::Key_P);
        QCOMPARE(Heard(),
                 QStringLiteral("Route finding. Column 0, row 1: on the route, move 4 of 5"));
        QCOMPARE(w().MazeMapImage->CursorCell(), QPoint(0, 1));
        QVERIFY(w().MazeMapImage->KeyboardFrameShown());
    }

    void theSlidersSayTheirUnits_data() {
        // Each row sets one slider to a position and gives the description expected at that
        // position.
        QTest::addColumn<QString>("slider");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("description");
        QTest::newRow("movement 1") << "MovementSpeedTrackBar" << 1 << "1 pixel a step";
        QTest::newRow("movement 10") << "MovementSpeedTrackBar" << 10 << "10 pixels a step";
        // The three animation rows fit a delay of 100 minus the position, in milliseconds. The
        // unit is singular at 1 for both sliders.
        QTest::newRow("animation 0")
            << "AnimationSpeedTrackBar" << 0 << "a step every 100 milliseconds";
        QTest::newRow("animation 90")
            << "AnimationSpeedTrackBar" << 90 << "a step every 10 milliseconds";
        QTest::newRow("animation 99")
            << "AnimationSpeedTrackBar" << 99 << "a step every millisecond";
    }
    void theSlidersSayTheirUnits() {
        QFETCH(QString, slider);
        QFETCH(int, position);
        QFETCH(QString, description);
        // As the window opens: movement 4, animation 0.
        QCOMPARE(AccessibleText(w().MovementSpeedTrackBar, QAccessible::Description),
                 QStringLiteral("4 pixels a step"));
        QCOMPARE(AccessibleText(w().AnimationSpeedTrackBar, QAccessible::Description),
                 QStringLiteral("a step every 100 milliseconds"));
        auto* control = w().findChild<QSlider*>(slider);
        QVERIFY(control != nullptr);
        control->setValue(position);
        QCOMPARE(AccessibleText(control, QAccessible::Description), description);
        // The name stays fixed whatever the value.
        QCOMPARE(AccessibleText(control, QAccessible::Name),
                 control == w().MovementSpeedTrackBar ? QStringLiteral("Movement speed")
                                                      : QStringLiteral("Animation speed"));
    }

    void aboutOpensAtItsFirstLine() {
        QVERIFY(Activate());
        w().MenuAboutProgram->trigger();
        // The test tabs to the memo so that the cursor and scroll position checked are those the
        // user arrives at.
        QVERIFY(TabTo(w().AboutMemo));
        const QTextCursor cursor = w().AboutMemo->textCursor();
        // The cursor sits at the start of the text, on its first line, and the text is scrolled to
        // the top.
        QCOMPARE(cursor.position(), 0);
        QCOMPARE(cursor.block().text(), QStringLiteral("Quendrill v. 2.0"));
        QCOMPARE(w().AboutMemo->verticalScrollBar()->value(), 0);
    }

    void theChosenTextureIsHeard() {
        // A picker image is one choice of its grid: a radio button, checked when chosen.
        w().MenuTextureSettings->trigger();
        // Reads the checked state from the accessible interface of picker image i.
        const auto checked = [this](int i) {
            return QAccessible::queryAccessibleInterface(w().PathwayImages[i])->state().checked;
        };
        QAccessibleInterface* fifth = QAccessible::queryAccessibleInterface(w().PathwayImages[4]);
        QCOMPARE(fifth->role(), QAccessible::RadioButton);
        QVERIFY(fifth->state().checkable);
        // At first the first pathway image is the one checked.
        QVERIFY(checked(0));
        QVERIFY(!checked(4));
        QVERIFY(TabTo(w().PathwayImages[4]));
        // Space checks image 4 and unchecks image 0, so only one image in the grid is checked. The
        // chosen image's name follows the new texture.
        Key(Qt::Key_Space);
        QVERIFY(checked(4));
        QVERIFY(!checked(0));
        QCOMPARE(AccessibleText(w().ChosenPathwayImage, QAccessible::Name),
                 QStringLiteral("Chosen pathway texture: grass and earth"));
        // The other kind keeps its own choice; a picture that is no choice is a picture.
        QVERIFY(QAccessible::queryAccessibleInterface(w().WallImages[0])->state().checked);
        QCOMPARE(QAccessible::queryAccessibleInterface(w().ChosenPathwayImage)->role(),
                 QAccessible::Graphic);
    }
};

// QTEST_MAIN supplies main(), creating the application object and running every private slot. The
// moc include is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(WindowKeyboardTest)
#include "tst_window_keyboard.moc"
