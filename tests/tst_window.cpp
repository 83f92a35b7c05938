// SPDX-FileCopyrightText: The Quendrill developers
//
// SPDX-License-Identifier: MIT

#include "app/TPathFindingMainForm.h"
#include "state/CellValue.h"
#include "state/ImageResources.h"
#include "support/RouteLookCheck.h"
#include "support/WindowTestCase.h"
#include "widgets/AnchoredPage.h"
#include "widgets/ImageControl.h"

#include <QAction>
#include <QCheckBox>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

// Cuts one cell out of a maze picture, with cells 30 pixels square; for example, column 2, row 3
// is the 30x30 block at pixel (60, 90). Several tests compare such a block with a texture to see
// what was drawn there.
QImage CellPicture(const QImage& picture, int column, int row) {
    return picture.copy(column * 30, row * 30, 30, 30);
}

// Loads a texture by its resource name; the tests use it as the expected picture of a cell or a
// preview.
QImage Texture(const char* name) {
    return LoadTextureResource(QString::fromLatin1(name));
}

// Gives the pixel at the middle of a cell in picture coordinates; for example, (4, 3) gives (135,
// 105). Pass the result to Press, not straight to QTest, because Press does the scaling.
QPoint CellCentre(int column, int row) {
    return {column * 30 + 15, row * 30 + 15};
}

} // namespace

// The private slots run as test functions one after another, each against the window the fixture
// provides. The message texts collected by answerer are taken with Take, and most tests end by
// expecting no message left over.
class WindowTest : public WindowTestCase {
    Q_OBJECT
private:
    // A press at picture pixel `at`: the control's own coordinates are smaller by the screen's
    // scale factor, since the picture keeps its pixel size.
    void Press(QPoint at, Qt::MouseButton button = Qt::LeftButton,
               Qt::KeyboardModifiers modifiers = {}) {
        // QPointF::toPoint rounds to the nearest pixel. At a device pixel ratio of 2, picture
        // pixel (135, 105) becomes (67.5, 52.5) and then (68, 53). At ratio 1 the point is
        // unchanged.
        const QPoint logical = (QPointF(at) / w().MazeMapImage->devicePixelRatioF()).toPoint();
        // The release follows the press at the same point, so the control sees a whole click. The
        // handlers under test act on the press.
        QTest::mousePress(w().MazeMapImage, button, modifiers, logical);
        QTest::mouseRelease(w().MazeMapImage, button, modifiers, logical);
    }

private slots:
    // One row per object name, so a missing name fails alone under its own row. The list holds
    // actions, menus and timers as well as widgets.
    void everyComponentCarriesItsName_data() {
        QTest::addColumn<QString>("name");
        const char* names[] = {"MazePageControl",
                               "MazeTabSheet",
                               "SettingsTabSheet",
                               "TexturesTabSheet",
                               "AboutTabSheet",
                               "MazeMapImage",
                               "TestingAnimationStartStopButton",
                               "AprioriCheckBox",
                               "EliminatePathLoopsCheckBox",
                               "MovementSpeedLabel",
                               "MovementSpeedTrackBar",
                               "MinLabel",
                               "AnimationSpeedLabel",
                               "MaxLabel",
                               "AnimationSpeedTrackBar",
                               "PageControl1",
                               "WallTabSheet",
                               "PathwayTabSheet",
                               "Wall_1_Image",
                               "Wall_9_Image",
                               "Pathway_1_Image",
                               "Pathway_9_Image",
                               "PathwayTextureLabel",
                               "WallTextureLabel",
                               "ChosenPathwayImage",
                               "ChosenWallImage",
                               "TexturesOKButton",
                               "AboutMemo",
                               "MashimaroImage",
                               "AnimationTimer",
                               "AboutTimer",
                               "SaveBuffer",
                               "MainMenu1",
                               "MenuFile",
                               "MenuNew",
                               "MenuOpen",
                               "MenuSave",
                               "MenuExit",
                               "MenuMode",
                               "MenuQuendrill",
                               "MenuMapEditor",
                               "MenuOptions",
                               "MenuProgramSettings",
                               "MenuTextureSettings",
                               "MenuHelp",
                               "MenuAboutProgram"};
        for (const char* name : names) {
            QTest::newRow(name) << QString::fromLatin1(name);
        }
    }
    void everyComponentCarriesItsName() {
        QFETCH(QString, name);
        // findChild<QObject*> is used instead of a widget type because timers and menu actions are
        // not widgets. Without a child path it searches the whole tree below the window.
        QVERIFY(w().findChild<QObject*>(name) != nullptr);
    }

    void startsAsLaidOut() {
        QCOMPARE(w().objectName(), QStringLiteral("PathFindingMainForm"));
        QCOMPARE(w().windowTitle(), QStringLiteral("Quendrill"));
        QCOMPARE(PathFindingMainForm, &w());
        QCOMPARE(w().centralWidget()->size(), QSize(634, 444));
        // The expected device pixel ratio is the whole-number value of QT_SCALE_FACTOR, or 1 when
        // it is unset. This lets the same test run under a scaled screen.
        const int scale = qEnvironmentVariableIsSet("QT_SCALE_FACTOR")
                              ? qEnvironmentVariableIntValue("QT_SCALE_FACTOR")
                              : 1;
        QCOMPARE(w().MazeMapImage->devicePixelRatioF(), qreal(scale));
        QCOMPARE(w().MazePageControl->currentWidget(), w().MazeTabSheet);
        QCOMPARE(w().PageControl1->currentWidget(), w().PathwayTabSheet);
        QVERIFY(!w().TestingAnimationStartStopButton->isVisible());
        QCOMPARE(w().TestingAnimationStartStopButton->text(), QStringLiteral("Start"));
        QVERIFY(!w().AnimationTimer->isActive());
        QVERIFY(!w().AboutTimer->isActive());
        QCOMPARE(w().AnimationTimer->interval(), 100);
        QCOMPARE(w().MazeMapImage->cursor().shape(), Qt::PointingHandCursor);
        // Picker arrays are zero-based while textures are numbered from 1, hence "3 - 1" for wall
        // texture 3.
        QCOMPARE(w().WallImages[3 - 1]->geometry(), QRect(152, 24, 30, 30));
        QCOMPARE(w().PathwayImages[4 - 1]->geometry(), QRect(40, 72, 30, 30));
        QCOMPARE(w().PathwayImages[9 - 1]->cursor().shape(), Qt::PointingHandCursor);
    }

    void startsWithItsSettings() {
        QCOMPARE(w().VersionText, QStringLiteral("2.0"));
        QCOMPARE(w().PlatformText, QStringLiteral("Linux 64-bit"));
        QCOMPARE(w().ClickMode, ClickEditsMap);
        QVERIFY(w().UseApriori);
        QVERIFY(w().UseLoopElimination);
        QVERIFY(w().AprioriCheckBox->isChecked());
        QVERIFY(w().EliminatePathLoopsCheckBox->isChecked());
        QCOMPARE(w().MovementSpeed, 4);
        QCOMPARE(w().MovementSpeedTrackBar->value(), 4);
        QCOMPARE(w().AnimationSpeedTrackBar->value(), 0);
        QCOMPARE(w().MaxColumn, 20);
        QCOMPARE(w().MaxRow, 13);
        QCOMPARE(w().MazeColumns, 32);
        QCOMPARE(w().MazeRows, 32);
        QCOMPARE(w().StepX, 4);
        QCOMPARE(w().TargetX, 60);
        QCOMPARE(w().MarkerRadius, 20);
        QCOMPARE(int(w().RouteX.size()), 16384);
        QCOMPARE(int(w().ScratchY.size()), 16384);
        QCOMPARE(w().WallTextureIndex, 0);
        QCOMPARE(w().PathwayTextureIndex, 0);
        QCOMPARE(w().RunnerSprites.Count(), 4);
        QCOMPARE(w().ArrivalSprites.Count(), 9);
        QCOMPARE(w().TargetSprites.Count(), 7);
        QCOMPARE(w().AboutSprites.Count(), 4);
    }

    // The 640x480 bitmap holds cell (20, 15) as its last full cell, at pixels 600..630 by
    // 450..480. Both corners must show pathway texture one.
    void startsWithAnEmptyMazeInTextureOne() {
        QCOMPARE(w().MazeBitmap.size(), QSize(640, 480));
        QCOMPARE(CellPicture(w().MazeBitmap, 0, 0), Texture("GRASSLAND_1"));
        QCOMPARE(CellPicture(w().MazeBitmap, 20, 15), Texture("GRASSLAND_1"));
        QCOMPARE(w().MazeMapImage->Picture(), w().MazeBitmap);
        QCOMPARE(w().ChosenWallImage->Picture(), Texture("ROAD"));
        QCOMPARE(w().ChosenPathwayImage->Picture(), Texture("GRASSLAND_1"));
        // The window starts in map-edit mode, so a press on a free cell makes it a wall. Only that
        // cell is redrawn with the wall texture. Maze is indexed [column][row].
        Press(CellCentre(2, 3));
        QCOMPARE(w().Maze[2][3], Cell::Wall);
        QCOMPARE(CellPicture(w().MazeBitmap, 2, 3), Texture("ROAD"));
    }

    void anyTextureIndexOutsideTheCatalogueMeansTextureOne_data() {
        QTest::addColumn<int>("index");
        // Index 0 is also the starting value. The test expects 0, 10 and -1 alike to fall back to
        // ROAD and GRASSLAND_1.
        QTest::newRow("0") << 0;
        QTest::newRow("10") << 10;
        QTest::newRow("-1") << -1;
    }
    void anyTextureIndexOutsideTheCatalogueMeansTextureOne() {
        QFETCH(int, index);
        w().WallTextureIndex = index;
        w().PathwayTextureIndex = index;
        w().ApplyTextures();
        QCOMPARE(w().WallTexture, Texture("ROAD"));
        QCOMPARE(w().PathwayTexture, Texture("GRASSLAND_1"));
    }

    void pickerAppliesOnlyOnOK() {
        w().MenuTextureSettings->trigger();
        w().PageControl1->setCurrentWidget(w().WallTabSheet);
        w().Maze[0][0] = Cell::Wall;
        // Two clicks on the wall tab leave only the last, 7, pending. The previews change at once
        // while the maze keeps its textures.
        QTest::mouseClick(w().WallImages[4 - 1], Qt::LeftButton);
        QTest::mouseClick(w().WallImages[7 - 1], Qt::LeftButton);
        w().PageControl1->setCurrentWidget(w().PathwayTabSheet);
        QTest::mouseClick(w().PathwayImages[5 - 1], Qt::LeftButton);
        QCOMPARE(w().PendingWallTexture, 7);
        QCOMPARE(w().PendingPathwayTexture, 5);
        QCOMPARE(w().ChosenWallImage->Picture(), Texture("MOUNTAIN"));
        QCOMPARE(w().ChosenPathwayImage->Picture(), Texture("GRASSLAND_4"));
        // Not applied yet, also not after another tab was in front.
        w().MenuProgramSettings->trigger();
        QCOMPARE(w().WallTextureIndex, 0);
        QCOMPARE(w().WallTexture, Texture("ROAD"));

        // OK copies the pending numbers into the live indices and redraws the whole maze. Cell (0,
        // 0) was made a wall beforehand so that both new textures can be seen, wall at (0, 0) and
        // pathway at (1, 0).
        QTest::mouseClick(w().TexturesOKButton, Qt::LeftButton);
        QCOMPARE(w().WallTextureIndex, 7);
        QCOMPARE(w().PathwayTextureIndex, 5);
        QCOMPARE(CellPicture(w().MazeBitmap, 0, 0), Texture("MOUNTAIN"));
        QCOMPARE(CellPicture(w().MazeBitmap, 1, 0), Texture("GRASSLAND_4"));
        QCOMPARE(w().MazePageControl->currentWidget(), w().SettingsTabSheet);
        QVERIFY(answerer->texts.isEmpty());
    }

    void aboutPageAnimatesOnlyWhileInFront() {
        const QStringList lines = w().AboutMemo->toPlainText().split(u'\n');
        QCOMPARE(lines.size(), 10);
        QCOMPARE(lines.first(), QStringLiteral("Quendrill v. 2.0"));
        QVERIFY(lines.last().startsWith(
            QStringLiteral("Quendrill compiled for Linux 64-bit, compilation date: ")));

        const QImage background = w().MashimaroImage->Picture();
        // Pixel (0, 95), on the bottom row of the 80x96 picture, is taken as the plain background
        // colour. framePicture paints a sprite frame over a fill of that colour to build the
        // expected image.
        const QRgb plain = background.pixel(0, 95);
        const auto framePicture = [&](int frame) {
            QImage expected(80, 96, QImage::Format_ARGB32_Premultiplied);
            expected.fill(plain);
            QPainter canvas(&expected);
            w().AboutSprites.Draw(canvas, 0, 0, frame);
            return expected;
        };
        QCOMPARE(background, framePicture(0));

        w().MenuAboutProgram->trigger();
        QVERIFY(w().AboutTimer->isActive());
        QCOMPARE(w().AboutFrame, 0);
        // Each tick draws the current frame and then advances modulo 4. Tick 0 shows frame 0 and
        // leaves AboutFrame at 1; tick 5 shows frame 1 and leaves 2.
        for (int tick = 0; tick < 6; ++tick) {
            w().AboutTimerTimer();
            QCOMPARE(w().MashimaroImage->Picture(), framePicture(tick % 4));
            QCOMPARE(w().AboutFrame, (tick + 1) % 4);
        }
        // Leaving the page stops the timer and resets the counter to 0. The picture keeps the last
        // frame drawn, frame 1.
        w().MenuProgramSettings->trigger();
        QVERIFY(!w().AboutTimer->isActive());
        QCOMPARE(w().AboutFrame, 0);
        QCOMPARE(w().MashimaroImage->Picture(), framePicture(1));
        w().MazePageControl->setCurrentWidget(w().AboutTabSheet);
        QVERIFY(w().AboutTimer->isActive());
        // QTRY_COMPARE spins the event loop until a real timer tick redraws frame 0.
        QTRY_COMPARE(w().MashimaroImage->Picture(), framePicture(0));
    }

    void findsAndWalksARouteFromTheMenuToTheRedLine() {
        // The tested values fit an interval of 100 minus the slider value: 0 gives 100, 40 gives
        // 60, 99 gives 1. The fastest setting keeps the walk below the five-second wait.
        w().AnimationSpeedTrackBar->setValue(99);
        QCOMPARE(w().AnimationTimer->interval(), 1);
        w().MenuQuendrill->trigger();
        QCOMPARE(answerer->titles, QStringList{"Quendrill"});
        QCOMPARE(answerer->Take(), QStringList{"Please choose the starting position."});
        QCOMPARE(w().ClickMode, ClickChoosesStart);

        Press(CellCentre(1, 1));
        QCOMPARE(answerer->Take(), QStringList{"Please choose the final destination."});
        QCOMPARE(w().ClickMode, ClickChoosesDestination);
        // Choosing a start draws a marker on the shown picture only, so it now differs from
        // MazeBitmap.
        QVERIFY(w().MazeMapImage->Picture() != w().MazeBitmap);

        // Any button and modifier choose the destination. On the empty maze the reported length 5
        // equals the 3 columns plus 2 rows between (1, 1) and (4, 3).
        Press(CellCentre(4, 3), Qt::RightButton, Qt::ShiftModifier);
        QCOMPARE(answerer->Take(), QStringList{"The path length to the destination = 5"});
        QCOMPARE(w().ClickMode, ClickDoesNothing);
        QCOMPARE(w().MazeMapImage->cursor().shape(), Qt::ArrowCursor);
        QVERIFY(w().AnimationTimer->isActive());

        QTRY_VERIFY_WITH_TIMEOUT(w().RouteDrawn, 5000);
        QVERIFY(w().Arrived == 1);
        const QImage& shown = w().MazeMapImage->Picture();
        // The route holds RouteLength + 1 cells, from index 0 to RouteLength inclusive. Every one
        // must carry the route look in MazeBitmap.
        for (int i = 0; i <= w().RouteLength; ++i) {
            const QPoint centre = CellCentre(w().RouteX[i], w().RouteY[i]);
            QVERIFY(RouteLookCheck::LooksLikeRoute(w().MazeBitmap.pixel(centre)));
        }
        const int onDisc = int(RouteLookCheck::SurelyOnDisc(30));
        // The start marker is checked on the shown picture, a sure distance from the cell centre
        // inside a 30-pixel disc.
        QVERIFY(RouteLookCheck::LooksLikeRoute(shown.pixel(CellCentre(1, 1) + QPoint(0, onDisc))));
        QVERIFY(!RouteLookCheck::LooksLikeRoute(w().MazeBitmap.pixel(CellCentre(8, 8))));
        QVERIFY(answerer->texts.isEmpty());
    }

    void pressesThatAreRefusedChangeNothing() {
        w().Maze[5][5] = Cell::Wall;
        w().DrawMaze();
        w().MenuQuendrill->trigger();
        answerer->Take();
        const QImage before = w().MazeMapImage->Picture();
        Press(CellCentre(5, 5)); // a wall
        // With 32 columns the grid ends at pixel 960, so x = 990 lies beyond it.
        Press({33 * 30, 10});    // outside the grid
        QCOMPARE(w().ClickMode, ClickChoosesStart);
        QCOMPARE(w().MazeMapImage->Picture(), before);
        Press(CellCentre(0, 0));
        answerer->Take();
        // The wall at (5, 5) is refused as a destination: the mode stays and no walk starts.
        // TargetColumn already holds 5 all the same.
        Press(CellCentre(5, 5));
        QCOMPARE(w().ClickMode, ClickChoosesDestination);
        QCOMPARE(w().TargetColumn, 5); // taken before the test
        QVERIFY(!w().AnimationTimer->isActive());
        QVERIFY(answerer->texts.isEmpty());

        // The start itself as destination: a route of length 0.
        Press(CellCentre(0, 0), Qt::MiddleButton, Qt::ControlModifier);
        QCOMPARE(answerer->Take(), QStringList{"The path length to the destination = 0"});
        QCOMPARE(w().MazeMapImage->cursor().shape(), Qt::ArrowCursor);
        // Choosing route finding again: the hand cursor comes only once the message is closed.
        Qt::CursorShape whileAsking = Qt::BlankCursor;
        answerer->onMessage = [&](const QString&) {
            whileAsking = w().MazeMapImage->cursor().shape();
        };
        w().MenuQuendrill->trigger();
        QCOMPARE(whileAsking, Qt::ArrowCursor);
        QCOMPARE(w().MazeMapImage->cursor().shape(), Qt::PointingHandCursor);
        answerer->onMessage = nullptr;
        answerer->Take();
        Press(CellCentre(0, 0));
        answerer->Take();
        Press(CellCentre(0, 0));
        answerer->Take();
        // Idle: presses do nothing until a mode is chosen again.
        w().AnimationTimer->stop();
        const QImage idle = w().MazeMapImage->Picture();
        Press(CellCentre(7, 7));
        QCOMPARE(w().Maze[7][7], Cell::Free);
        QCOMPARE(w().MazeMapImage->Picture(), idle);
        QVERIFY(answerer->texts.isEmpty());
    }

    void aDestinationOutsideTheSearchWindowHasNoRoute() {
        w().MenuQuendrill->trigger();
        Press(CellCentre(20, 0));
        answerer->Take();
        // Called directly, with picture coordinates and no scaling. x = 635 gives column 21, one
        // past the start column 20. The test expects this to leave no route and to clear StepX to
        // 0.
        w().MazeMapImageMouseDown(Qt::LeftButton, {}, 21 * 30 + 5, 5);
        QCOMPARE(answerer->Take(), QStringList{"The path to the destination does not exist."});
        QCOMPARE(w().RouteLength, 0);
        QCOMPARE(w().StepX, 0);
    }

    void mapEditorTogglesAndModeSwitchesClearSprites() {
        // A value that is neither wall nor free is turned into a wall by the first press, and back
        // to free by the second.
        w().Maze[3][3] = 7;
        Press(CellCentre(3, 3));
        QCOMPARE(w().Maze[3][3], Cell::Wall);
        Press(CellCentre(3, 3));
        QCOMPARE(w().Maze[3][3], Cell::Free);
        // Integer division would truncate -5 / 30 to column 0, yet cell (0, 0) must stay free. A
        // negative pixel is therefore refused rather than mapped to the first column.
        w().MazeMapImageMouseDown(Qt::LeftButton, {}, -5, 10);
        QCOMPARE(w().Maze[0][0], Cell::Free);

        w().MenuQuendrill->trigger();
        Press(CellCentre(1, 0));
        answerer->Take();
        // Switching back to the editor removes the start marker, so the shown picture equals
        // MazeBitmap again.
        w().MenuMapEditor->trigger();
        QCOMPARE(w().ClickMode, ClickEditsMap);
        QCOMPARE(w().MazeMapImage->Picture(), w().MazeBitmap);
        QVERIFY(answerer->texts.isEmpty());
    }

    void settingsReachTheState() {
        w().AprioriCheckBox->setChecked(false);
        QVERIFY(!w().UseApriori);
        w().EliminatePathLoopsCheckBox->setChecked(false);
        QVERIFY(!w().UseLoopElimination);
        w().MovementSpeedTrackBar->setValue(10);
        QCOMPARE(w().MovementSpeed, 10);
        // Moving the speed slider changes MovementSpeed only; StepX keeps its value of 4.
        QCOMPARE(w().StepX, 4);
        w().AnimationTimer->start();
        w().AnimationSpeedTrackBar->setValue(40);
        QCOMPARE(w().AnimationTimer->interval(), 60);
        QVERIFY(w().AnimationTimer->isActive());
        w().AnimationTimer->stop();
        w().AnimationSpeedTrackBar->setValue(0);
        QVERIFY(!w().AnimationTimer->isActive());
    }

    void hiddenButtonTogglesTheWalk() {
        // The hidden button toggles the walk timer. Its caption goes from Start to Stop, and then
        // to Continue once stopped.
        w().TestingAnimationStartStopButtonClick();
        QVERIFY(w().AnimationTimer->isActive());
        QCOMPARE(w().TestingAnimationStartStopButton->text(), QStringLiteral("Stop"));
        w().TestingAnimationStartStopButtonClick();
        QVERIFY(!w().AnimationTimer->isActive());
        QCOMPARE(w().TestingAnimationStartStopButton->text(), QStringLiteral("Continue"));
    }

    void closingStopsBothTimers() {
        w().AnimationTimer->start();
        w().MenuAboutProgram->trigger();
        // Exit hides the window and stops the about timer started just before, as well as the walk
        // timer.
        w().MenuExit->trigger();
        QVERIFY(!w().isVisible());
        QVERIFY(!w().AnimationTimer->isActive());
        QVERIFY(!w().AboutTimer->isActive());
    }

    void okButtonKeepsItsLaidOutSizeUnlessItsCaptionNeedsMore() {
        // The style would make every captioned push button at least 80 wide; "OK" needs less.
        QVERIFY(w().TexturesOKButton->sizeHint().width() > 65);
        // The button keeps its laid-out 65x33 although its size hint is wider.
        QCOMPARE(w().TexturesOKButton->size(), QSize(65, 33));

        // A caption wider than the laid-out width widens its button to what the style asks for
        // it, and no more.
        AnchoredPage page(QSize(300, 100));
        auto* wide = page.Place(new QPushButton(QStringLiteral("A caption much wider than 65")),
                                QRect(10, 10, 65, 33));
        QVERIFY(wide->sizeHint().width() > 80);
        // A caption wider than its rectangle widens the button to exactly its size hint. The
        // laid-out height of 33 stays.
        QCOMPARE(wide->size(), QSize(wide->sizeHint().width(), 33));
    }
};

// QTEST_MAIN builds the application and runs each private slot in turn, each _data slot first
// supplying rows to its test. The .moc include is required because the Q_OBJECT class is declared
// in this .cpp file.
QTEST_MAIN(WindowTest)
#include "tst_window.moc"
