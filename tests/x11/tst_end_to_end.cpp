// SPDX-FileCopyrightText: The Quendrill developers
//
// SPDX-License-Identifier: MIT

// The program as a user drives it, in a real X server: walls drawn with the mouse, the route found
// through the menus, the walk watched to its end, the maze saved and opened again, and File › Exit.
#include "app/TPathFindingMainForm.h"
#include "state/CellValue.h"
#include "state/ImageResources.h"
#include "support/MessageBoxAnswerer.h"
#include "support/RouteLookCheck.h"
#include "widgets/ImageControl.h"

#include <QAction>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>

class EndToEndTest : public QObject {
    Q_OBJECT
private:
    MessageBoxAnswerer answerer;
    TPathFindingMainForm window;
    QTemporaryDir folder;

    // Opens `menu` from the menu bar and clicks `item` in it, with the mouse.
    void ChooseFromMenu(QMenu* menu, QAction* item) {
        QMenuBar* bar = window.menuBar();
        QTest::mouseClick(bar, Qt::LeftButton, {},
                          bar->actionGeometry(menu->menuAction()).center());
        QTRY_VERIFY(menu->isVisible());
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
    }

    void PressCell(int column, int row) {
        QTest::mouseClick(window.MazeMapImage, Qt::LeftButton, {},
                          QPoint(column * 30 + 15, row * 30 + 15));
    }

    // The window as it is on the screen.
    QImage Grab() { return window.grab().toImage().convertToFormat(QImage::Format_RGB32); }

    QPoint OnScreen(int column, int row, QPoint offset = {15, 15}) {
        return window.MazeMapImage->mapTo(&window, QPoint(column * 30, row * 30) + offset);
    }

    // The next file dialog gets `name` typed into it in the test folder, then OK.
    void TypeFileName(const QString& name) {
        const QString directory = folder.path();
        answerer.fileDialogAnswer = [directory, name](QDialog* dialog) {
            auto* fileDialog = static_cast<QFileDialog*>(dialog);
            fileDialog->setDirectory(directory);
            fileDialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(name);
            dialog->accept();
        };
    }

private slots:
    void initTestCase() {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }

    void drawsWallsFindsAndWalksARoute() {
        // A wall across the direct way from (1,1) to (5,1).
        for (int row = 0; row <= 3; ++row) {
            PressCell(3, row);
        }
        QCOMPARE(window.Maze[3][2], Cell::Wall);
        const QImage road = LoadTextureResource(QStringLiteral("ROAD"));
        QTRY_COMPARE(Grab().copy(QRect(OnScreen(3, 2, {0, 0}), QSize(30, 30))), road);

        window.AnimationSpeedTrackBar->setValue(95);
        ChooseFromMenu(window.MenuMode, window.MenuQuendrill);
        QTRY_COMPARE(answerer.texts, QStringList{"Please choose the starting position."});
        answerer.Take();
        PressCell(1, 1);
        QTRY_COMPARE(answerer.texts, QStringList{"Please choose the final destination."});
        answerer.Take();
        PressCell(5, 1);
        QTRY_COMPARE(answerer.texts.size(), 1);
        QCOMPARE(answerer.Take().first(), QStringLiteral("The path length to the destination = ") +
                                              QString::number(window.RouteLength));
        QVERIFY(window.RouteLength >= 10); // around the wall

        QTRY_VERIFY_WITH_TIMEOUT(window.Arrived == 1, 10000);
        QTest::qWait(200); // a few more ticks, so the screen shows the finished walk
        const QImage shown = Grab();
        if (const QByteArray path = qgetenv("QUENDRILL_SCREENSHOT"); !path.isEmpty()) {
            shown.save(QString::fromLocal8Bit(path));
        }
        // The red line runs through the centre of every cell of the route, around the wall.
        for (int i = 0; i <= window.RouteLength; ++i) {
            const int column = window.RouteX[i];
            const int row = window.RouteY[i];
            if (column == window.TargetColumn && row == window.TargetRow) {
                continue; // under the sprites
            }
            QVERIFY2(RouteLookCheck::LooksLikeRoute(shown.pixel(OnScreen(column, row))),
                     qPrintable(QStringLiteral("cell %1,%2").arg(column).arg(row)));
        }
        QVERIFY(RouteLookCheck::LooksLikeRoute(shown.pixel(OnScreen(3, 4))));
        QVERIFY(!RouteLookCheck::LooksLikeRoute(shown.pixel(OnScreen(8, 8))));
        QVERIFY(answerer.texts.isEmpty());
    }

    void savesAndOpensTheMazeAgain() {
        TypeFileName(QStringLiteral("lesson.maze"));
        ChooseFromMenu(window.MenuFile, window.MenuSave);
        const QString saved = folder.filePath(QStringLiteral("lesson.txt"));
        QTRY_VERIFY(QFile::exists(saved));
        QFile file(saved);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QByteArray expected("32,32,\n");
        for (int row = 0; row < 32; ++row) {
            for (int column = 0; column < 32; ++column) {
                expected += column == 3 && row <= 3 ? "1," : "0,";
            }
            expected += '\n';
        }
        QCOMPARE(file.readAll(), expected);

        ChooseFromMenu(window.MenuMode, window.MenuMapEditor);
        ChooseFromMenu(window.MenuFile, window.MenuNew);
        QTRY_COMPARE(window.Maze[3][2], Cell::Free);
        TypeFileName(QStringLiteral("lesson.txt"));
        ChooseFromMenu(window.MenuFile, window.MenuOpen);
        QTRY_COMPARE(answerer.texts, QStringList{"Please choose the starting position."});
        answerer.Take();
        QCOMPARE(window.Maze[3][2], Cell::Wall);
        QVERIFY(window.MenuQuendrill->isChecked());
        QVERIFY(window.MenuMapEditor->isChecked());
    }

    void exitsFromTheFileMenu() {
        ChooseFromMenu(window.MenuFile, window.MenuExit);
        QTRY_VERIFY(!window.isVisible());
        QVERIFY(!window.AnimationTimer->isActive());
        QVERIFY(answerer.texts.isEmpty());
    }
};

QTEST_MAIN(EndToEndTest)
#include "tst_end_to_end.moc"
