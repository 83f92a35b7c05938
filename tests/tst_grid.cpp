// SPDX-FileCopyrightText: The Quendrill developers
//
// SPDX-License-Identifier: MIT

#include "state/CellValue.h"
#include "state/Grid.h"

#include <QTest>

#include <stdexcept>

// Each slot builds its own Grid, so no state carries from one test to the next.
class GridTest : public QObject {
    Q_OBJECT
private slots:
    // Grid(3, 2) is three columns by two rows. grid[c][r] names column c, row r, and Row(r)[c]
    // reads the same cell, so grid[2][1] = 7 shows up as Row(1)[2].
    void indexesColumnThenRowOverRowMajorStorage() {
        Grid grid(3, 2);
        grid[2][1] = 7;
        grid[1][0] = 5;
        QCOMPARE(grid.Row(1)[2], 7);
        QCOMPARE(grid.Row(0)[1], 5);
        // A cell that was never written reads 0, so a new grid starts zeroed.
        QCOMPARE(grid[0][1], 0);
    }

    void resizeKeepsOldCellsAndZeroesNewOnes_data() {
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("rows");
        QTest::newRow("grow both") << 5 << 4;
        QTest::newRow("shrink both") << 2 << 1;
        QTest::newRow("wider, fewer rows") << 6 << 2;
        QTest::newRow("narrower, more rows") << 2 << 5;
        // At 0 x 0 the loops below never run, so only the reported shape is checked.
        QTest::newRow("to nothing") << 0 << 0;
    }
    void resizeKeepsOldCellsAndZeroesNewOnes() {
        QFETCH(int, columns);
        QFETCH(int, rows);
        Grid grid(3, 3);
        for (int c = 0; c < 3; ++c) {
            for (int r = 0; r < 3; ++r) {
                grid[c][r] = 10 * c + r + 1;
            }
        }
        grid.Resize(columns, rows);
        QCOMPARE(grid.Columns(), columns);
        QCOMPARE(grid.Rows(), rows);
        for (int c = 0; c < columns; ++c) {
            for (int r = 0; r < rows; ++r) {
                // Old cells hold 10 * c + r + 1, never 0, so a kept cell cannot pass for a zeroed
                // one. For example, (2,1) must still read 22 after growing, and any cell at column
                // 3 or beyond, or row 3 or beyond, must read 0.
                const int expected = c < 3 && r < 3 ? 10 * c + r + 1 : 0;
                QCOMPARE(grid[c][r], expected);
            }
        }
    }

    void refusesBadSizesWithoutTouchingTheGrid_data() {
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("named");
        QTest::newRow("negative columns") << -1 << 5 << "-1 x 5";
        QTest::newRow("negative rows") << 5 << -3 << "5 x -3";
        // 5000 * 5000 = 25000000 is over the limit, and the message must name the limit, 4096 *
        // 4096 = 16777216.
        QTest::newRow("over the limit") << 5000 << 5000 << "16777216";
        // The product wraps in 32-bit arithmetic, yet the refusal must still name the offending
        // size.
        QTest::newRow("product overflows 32 bits") << 2147483647 << 2147483647 << "2147483647";
    }
    void refusesBadSizesWithoutTouchingTheGrid() {
        QFETCH(int, columns);
        QFETCH(int, rows);
        QFETCH(QString, named);
        Grid grid(2, 2);
        grid[1][1] = Cell::Wall;
        try {
            grid.Resize(columns, rows);
            QFAIL("the size was accepted");
        } catch (const std::exception& error) {
            QVERIFY2(QString::fromUtf8(error.what()).contains(named), error.what());
        }
        // A refused Resize must leave both the shape and the contents as they were.
        QCOMPARE(grid.Columns(), 2);
        QCOMPARE(grid[1][1], Cell::Wall);
    }

    void acceptsTheLimitItself() {
        Grid grid;
        grid.Resize(4096, 4096);
        // 4096 * 4096 = 16777216 is exactly Grid::MaxCells, the number the over-the-limit row
        // expects in its message.
        QCOMPARE(qint64(grid.Columns()) * grid.Rows(), Grid::MaxCells);
    }

    void clearAndCopyKeepShape() {
        Grid source(4, 3);
        source[3][2] = Cell::Entered;
        Grid copy(4, 3);
        copy.CopyFrom(source);
        QVERIFY(copy == source);
        // Clear zeroes the cells but keeps 4 x 3, and the copy made before it keeps its own value.
        source.Clear();
        QCOMPARE(source[3][2], Cell::Free);
        QCOMPARE(source.Columns(), 4);
        QCOMPARE(copy[3][2], Cell::Entered);
    }
};

QTEST_APPLESS_MAIN(GridTest)
#include "tst_grid.moc"
