// SPDX-FileCopyrightText: The Quendrill developers
//
// SPDX-License-Identifier: MIT

#include "state/CellValue.h"
#include "state/MainWindowState.h"

#include <QPainter>
#include <QRandomGenerator>
#include <QTest>

namespace {

// Three distinct colours let each pixel tell whether a wall texture, a pathway texture or nothing
// at all was drawn there.
const QColor WallColour(40, 60, 200);
const QColor PathwayColour(30, 160, 40);
const QColor White(255, 255, 255);

// Textures are 30 x 30, the cell size the checks below assume (cell c starts at x = c * 30, and a
// pixel's cell is x / 30).
QImage Solid(QColor colour) {
    QImage texture(30, 30, QImage::Format_RGB32);
    texture.fill(colour);
    return texture;
}

// A state as start-up leaves it, drawing with two plain colours so every pixel tells its cell.
struct DrawingState : MainWindowState {
    // Overriding ShowMazeBitmap lets drawing be checked without a window; `shown` counts how often
    // the picture would have been shown.
    DrawingState() { StartWithoutWindow(Solid(WallColour), Solid(PathwayColour)); }
    int shown = 0;
    void ShowMazeBitmap() override { ++shown; }
};

QColor At(const QImage& image, int x, int y) {
    return image.pixelColor(x, y);
}

// The picture drawn the plain way: every cell of the grid, clipped by the painter.
QImage DrawEveryCell(const MainWindowState& state) {
    // This is the reference drawing: it starts from a copy of BlankBitmap so that uncovered areas
    // stay blank, and it draws every cell, letting the painter clip what falls outside. DrawMaze's
    // output must match it pixel for pixel.
    QImage picture = state.BlankBitmap.copy();
    QPainter canvas(&picture);
    for (int r = 0; r < state.MazeRows; ++r) {
        for (int c = 0; c < state.MazeColumns; ++c) {
            canvas.drawImage(QPoint(c * 30, r * 30), Cell::IsWall(state.Maze[c][r])
                                                         ? state.WallTexture
                                                         : state.PathwayTexture);
        }
    }
    return picture;
}

} // namespace

class MazeDrawingTest : public QObject {
    Q_OBJECT
private slots:
    void startUpMazeFillsThePictureWithPathway() {
        DrawingState state;
        // The start-up grid is 32 x 32, but the 640 x 480 picture holds only 640 / 30 = 21.3
        // columns and 480 / 30 = 16 rows. (629, 200) is the last pixel of column 20, and (635, 10)
        // lies in column 21, which is only partly shown.
        QCOMPARE(state.MazeBitmap.size(), QSize(640, 480));
        QCOMPARE(state.Maze.Columns(), 32);
        QCOMPARE(state.SearchGrid.Rows(), 32);
        for (QPoint p : {QPoint(0, 0), QPoint(639, 479), QPoint(629, 200), QPoint(635, 10)}) {
            QCOMPARE(At(state.MazeBitmap, p.x(), p.y()), PathwayColour);
        }
        QVERIFY(state.shown > 0);
    }

    void cellsAreDrawnWhereTheyLieAndClipped_data() {
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("wallPixels");
        // wallPixels for a whole cell is 30 * 30 = 900. Column 21 starts at x = 630, so only x
        // 630..639 are visible, which gives 10 * 30 = 300. Row 15 spans y 450..479, so it is
        // whole. Column 22 starts at x = 660, past the picture.
        QTest::newRow("inside") << 3 << 2 << Cell::Wall << 900;
        QTest::newRow("column 21 shows 10 pixels") << 21 << 0 << Cell::Wall << 300;
        QTest::newRow("row 15 is whole") << 0 << 15 << Cell::Wall << 900;
        QTest::newRow("column 22 leaves no trace") << 22 << 0 << Cell::Wall << 0;
        QTest::newRow("row 16 leaves no trace") << 0 << 16 << Cell::Wall << 0;
        QTest::newRow("far corner leaves no trace") << 31 << 31 << Cell::Wall << 0;
        QTest::newRow("value 2 draws as pathway") << 3 << 2 << 2 << 0;
        QTest::newRow("value -1 draws as pathway") << 3 << 2 << -1 << 0;
    }
    void cellsAreDrawnWhereTheyLieAndClipped() {
        QFETCH(int, column);
        QFETCH(int, row);
        QFETCH(int, value);
        QFETCH(int, wallPixels);
        DrawingState state;
        // After one cell is set and the maze redrawn, every wall-coloured pixel must fall inside
        // that cell, and every other pixel must be pathway.
        state.Maze[column][row] = value;
        state.DrawMaze();
        int counted = 0;
        for (int y = 0; y < 480; ++y) {
            for (int x = 0; x < 640; ++x) {
                const QColor colour = At(state.MazeBitmap, x, y);
                if (colour == WallColour) {
                    ++counted;
                    QCOMPARE(x / 30, column);
                    QCOMPARE(y / 30, row);
                } else {
                    QCOMPARE(colour, PathwayColour);
                }
            }
        }
        QCOMPARE(counted, wallPixels);
    }

    void aSmallGridLeavesTheRestWhite() {
        DrawingState state;
        // A 10 x 4 grid covers only x < 300 and y < 120. The rest must keep the blank picture,
        // which the test expects to be white.
        state.MazeColumns = 10;
        state.MazeRows = 4;
        state.NewMaze();
        QCOMPARE(At(state.MazeBitmap, 299, 119), PathwayColour);
        QCOMPARE(At(state.MazeBitmap, 300, 0), White);
        QCOMPARE(At(state.MazeBitmap, 0, 120), White);
    }

    void skippingHiddenCellsDrawsTheSamePicture_data() {
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("rows");
        QTest::newRow("32 x 32") << 32 << 32;
        QTest::newRow("21 x 16, the picture exactly") << 21 << 16;
        QTest::newRow("22 x 17") << 22 << 17;
        QTest::newRow("7 x 40") << 7 << 40;
        QTest::newRow("300 x 200") << 300 << 200;
    }
    void skippingHiddenCellsDrawsTheSamePicture() {
        QFETCH(int, columns);
        QFETCH(int, rows);
        DrawingState state;
        state.MazeColumns = columns;
        state.MazeRows = rows;
        state.NewMaze();
        // Seeding from the size makes each data row repeatable. bounded(3) gives 0, 1 or 2, so
        // walls mix with the other non-wall values.
        QRandomGenerator random(columns * 1000 + rows);
        for (int c = 0; c < columns; ++c) {
            for (int r = 0; r < rows; ++r) {
                state.Maze[c][r] = random.bounded(3);
            }
        }
        state.DrawMaze();
        QCOMPARE(state.MazeBitmap, DrawEveryCell(state));
    }

    void newMazeKeepsTheSizeAndClearsBothGrids() {
        DrawingState state;
        state.MazeColumns = 25;
        state.MazeRows = 18;
        // Both grids are resized before NewMaze. NewMaze must keep the 25 x 18 size and zero every
        // cell, including the 7 and the Entered mark.
        state.Maze.Resize(25, 18);
        state.SearchGrid.Resize(25, 18);
        state.Maze[24][17] = Cell::Wall;
        state.Maze[0][0] = 7;
        state.SearchGrid[3][3] = Cell::Entered;
        state.NewMaze();
        QCOMPARE(state.Maze.Columns(), 25);
        QCOMPARE(state.Maze.Rows(), 18);
        QCOMPARE(state.SearchGrid.Columns(), 25);
        QVERIFY(state.Maze == Grid(25, 18));
        QVERIFY(state.SearchGrid == Grid(25, 18));
        QCOMPARE(At(state.MazeBitmap, 0, 0), PathwayColour);
    }

    void emptyTexturesLeaveEveryCellWhite() {
        DrawingState state;
        state.Maze[0][0] = Cell::Wall;
        // With null textures, DrawMaze must leave the picture exactly as blank as BlankBitmap.
        state.WallTexture = QImage();
        state.PathwayTexture = QImage();
        state.DrawMaze();
        QCOMPARE(state.MazeBitmap, state.BlankBitmap);
    }

    void aRouteDrawnIntoThePictureIsGoneAfterTheNextDraw() {
        DrawingState state;
        // The red square, painted straight into the picture, stands in for a drawn route. DrawMaze
        // has to start again from blank so that nothing of it survives.
        QPainter(&state.MazeBitmap).fillRect(10, 10, 50, 50, Qt::red);
        state.DrawMaze();
        QCOMPARE(At(state.MazeBitmap, 20, 20), PathwayColour);
    }
};

QTEST_GUILESS_MAIN(MazeDrawingTest)
#include "tst_maze_drawing.moc"
