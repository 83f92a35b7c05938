// SPDX-FileCopyrightText: The Quendrill developers
//
// SPDX-License-Identifier: MIT

// The route search: move order, bounds, loop elimination, the reported outcome and the walk it
// prepares, and properties that must hold on many random mazes.

#include "search/SearchRecorder.h"
#include "state/CellValue.h"
#include "state/RecordingState.h"
#include "support/AsciiMaze.h"
#include "support/OrderingCases.h"

#include <QList>
#include <QPoint>
#include <QtTest>

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <random>

namespace {

// The window the search may use: columns 0..20, rows 0..13 of the maze.
constexpr int LastColumn = 20;
constexpr int LastRow = 13;

const QString FoundPrefix = QStringLiteral("The path length to the destination = ");
const QString NotFoundText = QStringLiteral("The path to the destination does not exist.");

// A state without a window that keeps what it was asked to show.
class SearchState : public RecordingState {
public:
    void SetMazeSize(int columns, int rows) {
        MazeColumns = columns;
        MazeRows = rows;
        Maze.Resize(columns, rows);
        SearchGrid.Resize(columns, rows);
        Maze.Clear();
        SearchGrid.Clear();
    }

    void Run(QPoint start, QPoint destination) {
        StartColumn = start.x();
        StartRow = start.y();
        TargetColumn = destination.x();
        TargetRow = destination.y();
        FindRoute();
    }

    void SetRoute(const QList<QPoint>& route) {
        for (int i = 0; i < route.size(); ++i) {
            RouteX[i] = route[i].x();
            RouteY[i] = route[i].y();
        }
        RouteLength = int(route.size()) - 1;
    }
};

// A drawing whose first `top` rows are free.
QStringList Below(int top, const QStringList& rows) {
    return QStringList(top, QString()) + rows;
}

bool InWindow(QPoint p) {
    return p.x() >= 0 && p.x() <= LastColumn && p.y() >= 0 && p.y() <= LastRow;
}

bool InGrid(const Grid& grid, QPoint p) {
    return p.x() >= 0 && p.y() >= 0 && p.x() < grid.Columns() && p.y() < grid.Rows();
}

bool Adjacent(QPoint a, QPoint b) {
    return std::abs(a.x() - b.x()) + std::abs(a.y() - b.y()) == 1;
}

QPoint Offset(QChar direction) {
    switch (direction.unicode()) {
    case 'L':
        return {-1, 0};
    case 'U':
        return {0, -1};
    case 'R':
        return {1, 0};
    default:
        return {0, 1};
    }
}

// Cells reachable from `start` through free cells inside the window and the grid, with their
// distance in steps; -1 for the rest. Reference for what the search must be able to find.
QList<int> FloodDistances(const Grid& maze, QPoint start) {
    QList<int> distance(maze.Columns() * maze.Rows(), -1);
    auto at = [&](QPoint p) -> int& { return distance[p.y() * maze.Columns() + p.x()]; };
    std::deque<QPoint> queue;
    if (InGrid(maze, start)) {
        at(start) = 0;
        queue.push_back(start);
    }
    while (!queue.empty()) {
        const QPoint p = queue.front();
        queue.pop_front();
        for (QChar d : QStringLiteral("LURD")) {
            const QPoint n = p + Offset(d);
            if (InWindow(n) && InGrid(maze, n) && maze[n.x()][n.y()] == Cell::Free && at(n) < 0) {
                at(n) = at(p) + 1;
                queue.push_back(n);
            }
        }
    }
    return distance;
}

// A cut as the plain scan makes it: in pass `pass`, entry `from` joined to entry `to` of the
// arrays as they stood when the pass began, dropping `dropped` (entries from + 1 .. to - 1).
struct PlainCut {
    int pass = 0;
    int from = 0;
    int to = 0;
    QPoint fromCell;
    QPoint toCell;
    QList<QPoint> dropped;
};

// The route arrays after loop elimination by a plain scan for each kept entry's nearest later
// neighbour: `entries` holds the arrays from entry 0 on, `length` the route's length. Each pass
// writes its kept entries over the first ones, as the program does.
struct PlainScan {
    QList<QPoint> entries;
    int length = 0;
    int passes = 0;
    QList<QList<QPoint>> routes; // the route after each pass, the last one's without a cut
    QList<PlainCut> cuts;        // in the order made
};

PlainScan EliminateByPlainScan(const QList<QPoint>& route) {
    PlainScan scan{route, int(route.size()) - 1, 0, {}, {}};
    for (;;) {
        ++scan.passes;
        QList<QPoint> kept;
        for (int j = 0; j <= scan.length;) {
            kept.append(scan.entries[j]);
            int next = j + 1;
            for (int k = j + 2; k <= scan.length; ++k) {
                if (Adjacent(scan.entries[j], scan.entries[k])) {
                    next = k;
                    break;
                }
            }
            if (next > j + 1) {
                scan.cuts.append({scan.passes, j, next, scan.entries[j], scan.entries[next],
                                  scan.entries.mid(j + 1, next - j - 1)});
            }
            j = next;
        }
        scan.routes.append(kept);
        if (kept.size() == scan.length + 1) {
            return scan;
        }
        for (int i = 0; i < kept.size(); ++i) {
            scan.entries[i] = kept[i];
        }
        scan.length = int(kept.size()) - 1;
    }
}

QString RouteText(const QList<QPoint>& route) {
    QStringList cells;
    for (QPoint p : route) {
        cells.append(QStringLiteral("(%1,%2)").arg(p.x()).arg(p.y()));
    }
    return cells.join(QLatin1Char(' '));
}

QString CutText(int pass, int from, int to, QPoint fromCell, QPoint toCell,
                const QList<QPoint>& dropped) {
    return QStringLiteral("pass %1: %2 (%3,%4) to %5 (%6,%7), dropping %8")
        .arg(pass)
        .arg(from)
        .arg(fromCell.x())
        .arg(fromCell.y())
        .arg(to)
        .arg(toCell.x())
        .arg(toCell.y())
        .arg(RouteText(dropped));
}

// The cuts the elimination reported, field by field, against the plain scan's, in order.
void CheckCuts(const std::vector<SearchEvent>& events, const PlainScan& scan,
               const QByteArray& where) {
    QStringList reported;
    for (const SearchEvent& event : events) {
        if (event.kind == SearchEvent::Kind::Cut) {
            reported.append(
                CutText(event.pass, event.from, event.to, event.cell, event.toCell, event.cells));
        }
    }
    QStringList made;
    for (const PlainCut& cut : scan.cuts) {
        made.append(CutText(cut.pass, cut.from, cut.to, cut.fromCell, cut.toCell, cut.dropped));
    }
    const QString none = QStringLiteral("none");
    for (qsizetype i = 0; i < std::max(reported.size(), made.size()); ++i) {
        const QString got = i < reported.size() ? reported[i] : none;
        const QString wanted = i < made.size() ? made[i] : none;
        QVERIFY2(got == wanted, where + "\ncut " + QByteArray::number(i) + " reported as " +
                                    got.toUtf8() + ", the plain scan made " + wanted.toUtf8());
    }
}

// Whether some pass of the plain scan made two cuts or more.
bool TwoCutsInOnePass(const PlainScan& scan) {
    for (qsizetype i = 1; i < scan.cuts.size(); ++i) {
        if (scan.cuts[i].pass == scan.cuts[i - 1].pass) {
            return true;
        }
    }
    return false;
}

} // namespace

class SearchTest : public QObject {
    Q_OBJECT

private slots:
    void startValues();
    void moveOrder_data();
    void moveOrder();
    void orderings_data();
    void orderings();
    void outcome_data();
    void outcome();
    void walkSetUp_data();
    void walkSetUp();
    void exhaustiveSearchStaysInside_data();
    void exhaustiveSearchStaysInside();
    void eliminateLoops_data();
    void eliminateLoops();
    void eliminationMatchesThePlainScan_data();
    void eliminationMatchesThePlainScan();
    void randomMazes_data();
    void randomMazes();
};

void SearchTest::startValues() {
    // The bounds and the direction table every other case here relies on.
    SearchState state;
    QCOMPARE(state.MaxColumn, LastColumn);
    QCOMPARE(state.MaxRow, LastRow);
    QCOMPARE(state.Maze.Columns(), 32);
    QCOMPARE(state.Maze.Rows(), 32);
    QCOMPARE(state.DirX, (std::vector<qint32>{-1, 0, 1, 0}));
    QCOMPARE(state.DirY, (std::vector<qint32>{0, -1, 0, 1}));
    QVERIFY(state.UseApriori);
    QVERIFY(state.UseLoopElimination);
    QCOMPARE(int(state.RouteX.size()), MainWindowState::RouteCapacity);
    QCOMPARE(int(state.ScratchY.size()), MainWindowState::RouteCapacity);
}

void SearchTest::moveOrder_data() {
    QTest::addColumn<QPoint>("cell");
    QTest::addColumn<QPoint>("destination");
    QTest::addColumn<bool>("apriori");
    QTest::addColumn<QString>("order"); // L, U, R, D: the moves in the order they are tried

    QTest::newRow("towards up-right") << QPoint(3, 4) << QPoint(6, 2) << true << "RUDL";
    QTest::newRow("corner, diagonal ties") << QPoint(0, 0) << QPoint(2, 2) << true << "DRUL";
    QTest::newRow("straight down, side tie") << QPoint(5, 5) << QPoint(5, 9) << true << "DRLU";
    QTest::newRow("straight right, side tie") << QPoint(5, 5) << QPoint(9, 5) << true << "RDUL";
    QTest::newRow("straight up") << QPoint(10, 7) << QPoint(10, 0) << true << "URLD";
    QTest::newRow("towards down-left") << QPoint(10, 7) << QPoint(2, 12) << true << "LDUR";
    QTest::newRow("window corner") << QPoint(20, 13) << QPoint(0, 0) << true << "LUDR";
    QTest::newRow("table order") << QPoint(3, 4) << QPoint(6, 2) << false << "LURD";
    QTest::newRow("table order, window corner")
        << QPoint(20, 13) << QPoint(0, 0) << false << "LURD";
    QTest::newRow("table order, grid corner") << QPoint(0, 0) << QPoint(2, 2) << false << "LURD";
}

void SearchTest::moveOrder() {
    QFETCH(QPoint, cell);
    QFETCH(QPoint, destination);
    QFETCH(bool, apriori);
    QFETCH(QString, order);

    // Walling off the first `blocked` moves of the order makes the search take the next one
    // that leads into the window, which shows every position of the order in turn.
    for (int blocked = 0; blocked < 4; ++blocked) {
        SearchState state;
        state.UseApriori = apriori;
        state.UseLoopElimination = false; // a cut could replace the first step
        for (int i = 0; i < blocked; ++i) {
            const QPoint wall = cell + Offset(order[i]);
            if (InGrid(state.Maze, wall)) {
                state.Maze[wall.x()][wall.y()] = Cell::Wall;
            }
        }
        state.Run(cell, destination);

        int expected = blocked;
        while (expected < 4 && !InWindow(cell + Offset(order[expected]))) {
            ++expected;
        }
        const QByteArray context = QByteArray("walled off: ") + QByteArray::number(blocked);
        if (expected == 4) {
            QVERIFY2(!state.RouteFound, context);
            QCOMPARE(state.messages, QStringList{NotFoundText});
        } else {
            QVERIFY2(state.RouteFound, context);
            QCOMPARE(QPoint(state.RouteX[1], state.RouteY[1]), cell + Offset(order[expected]));
        }
    }
}

void SearchTest::orderings_data() {
    AddOrderingCases();
}

void SearchTest::orderings() {
    QFETCH(QString, ordering);
    QFETCH(QList<QPoint>, entered);

    SearchState state;
    state.UseApriori = ordering != QStringLiteral("nearest"); // the chosen ordering wins
    state.ChosenOrdering = FindOrdering(ordering.toStdString());
    QVERIFY(state.ChosenOrdering);
    // The fixed order written out is the named row.
    QCOMPARE(QString::fromStdString(state.ChosenOrdering->Name()),
             ordering == QStringLiteral("left,up,right,down") ? QStringLiteral("fixed") : ordering);
    state.Maze = AsciiMaze(OrderingRoom, 32, 32);
    SearchRecorder recorder(state);
    state.StartColumn = OrderingRoomStart.x();
    state.StartRow = OrderingRoomStart.y();
    state.TargetColumn = OrderingRoomDestination.x();
    state.TargetRow = OrderingRoomDestination.y();
    state.FindRoute(recorder);

    QList<QPoint> cells;
    for (const SearchEvent& event : recorder.events) {
        if (event.kind == SearchEvent::Kind::Enter) {
            cells.append(event.cell);
            // Distances are reported exactly when the ordering goes by them.
            QCOMPARE(event.withDistances && !event.tries.isEmpty(),
                     ordering == QStringLiteral("nearest") && event.cell != QPoint(3, 3));
        }
    }
    QCOMPARE(cells, entered);
    QVERIFY(state.RouteFound);
}

void SearchTest::outcome_data() {
    QTest::addColumn<QStringList>("maze"); // in the top left of the 32 x 32 maze
    QTest::addColumn<int>("wallValue");    // the value of its '#' cells
    QTest::addColumn<QPoint>("start");
    QTest::addColumn<QPoint>("destination");
    QTest::addColumn<bool>("apriori");
    QTest::addColumn<bool>("elimination");
    QTest::addColumn<bool>("found");
    QTest::addColumn<int>("length");
    QTest::addColumn<QList<QPoint>>("route"); // checked when not empty

    const QStringList none;
    const QStringList bend{"..#"};
    // Across the rows of the window at row 6, up to column 19 or 20.
    const QStringList barrierTo19 = Below(6, {"####################."});
    const QStringList barrierTo20 = Below(6, {"#####################"});
    const QStringList barrierOfTwos = Below(6, {"222222222222222222222"});

    QTest::newRow("start is the destination") << none << Cell::Wall << QPoint(4, 4) << QPoint(4, 4)
                                              << true << true << true << 0 << QList<QPoint>{{4, 4}};
    QTest::newRow("start is the destination, on a wall")
        << Below(4, {"....#"}) << Cell::Wall << QPoint(4, 4) << QPoint(4, 4) << true << true << true
        << 0 << QList<QPoint>{{4, 4}};
    QTest::newRow("neighbour") << none << Cell::Wall << QPoint(4, 4) << QPoint(5, 4) << true << true
                               << true << 1 << QList<QPoint>{{4, 4}, {5, 4}};
    QTest::newRow("bend, table order")
        << bend << Cell::Wall << QPoint(0, 0) << QPoint(0, 2) << false << false << true << 4
        << QList<QPoint>{{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 2}};
    QTest::newRow("bend, table order, loops cut")
        << bend << Cell::Wall << QPoint(0, 0) << QPoint(0, 2) << false << true << true << 2
        << QList<QPoint>{{0, 0}, {0, 1}, {0, 2}};
    // clang-format off
    QTest::newRow("destination walled in")
        << Below(4, {".....#",
                     "....#.#",
                     ".....#"})
        << Cell::Wall << QPoint(0, 0) << QPoint(5, 5) << true << true << false << 0
        << QList<QPoint>{};
    // clang-format on
    QTest::newRow("destination is a wall")
        << Below(5, {".....#"}) << Cell::Wall << QPoint(0, 0) << QPoint(5, 5) << true << true
        << false << 0 << QList<QPoint>{};
    QTest::newRow("destination beyond the last column")
        << none << Cell::Wall << QPoint(19, 0) << QPoint(21, 0) << true << true << false << 0
        << QList<QPoint>{};
    QTest::newRow("destination below the last row")
        << none << Cell::Wall << QPoint(0, 12) << QPoint(0, 14) << true << true << false << 0
        << QList<QPoint>{};
    QTest::newRow("destination in the window's last cell")
        << none << Cell::Wall << QPoint(0, 0) << QPoint(20, 13) << true << true << true << 33
        << QList<QPoint>{};
    // A barrier across rows or columns of the window: the only way round it is through its
    // last column or row, or through the cells beyond them.
    QTest::newRow("way round through column 20")
        << barrierTo19 << Cell::Wall << QPoint(19, 5) << QPoint(19, 7) << true << true << true << 4
        << QList<QPoint>{{19, 5}, {20, 5}, {20, 6}, {20, 7}, {19, 7}};
    QTest::newRow("way round only through column 21")
        << barrierTo20 << Cell::Wall << QPoint(19, 5) << QPoint(19, 7) << true << true << false << 0
        << QList<QPoint>{};
    QTest::newRow("way round through row 13")
        << QStringList(13, QStringLiteral("..........#")) << Cell::Wall << QPoint(9, 12)
        << QPoint(11, 12) << true << true << true << 4
        << QList<QPoint>{{9, 12}, {9, 13}, {10, 13}, {11, 13}, {11, 12}};
    QTest::newRow("way round only through row 14")
        << QStringList(14, QStringLiteral("..........#")) << Cell::Wall << QPoint(9, 12)
        << QPoint(11, 12) << true << true << false << 0 << QList<QPoint>{};
    QTest::newRow("cells of value 2 block")
        << barrierOfTwos << Cell::Wall << QPoint(3, 3) << QPoint(3, 9) << true << true << false << 0
        << QList<QPoint>{};
    QTest::newRow("cells of value -1 block") << barrierTo20 << -1 << QPoint(3, 3) << QPoint(3, 9)
                                             << true << true << false << 0 << QList<QPoint>{};
    // Far enough that squaring the distance would not fit 32 bits.
    QTest::newRow("destination far beyond the window")
        << none << Cell::Wall << QPoint(3, 3) << QPoint(100000, -70000) << true << true << false
        << 0 << QList<QPoint>{};
    QTest::newRow("start beyond the last column, inside the grid")
        << none << Cell::Wall << QPoint(25, 3) << QPoint(20, 3) << true << true << false << 0
        << QList<QPoint>{};
    QTest::newRow("start left of the grid") << none << Cell::Wall << QPoint(-1, 0) << QPoint(0, 0)
                                            << true << true << false << 0 << QList<QPoint>{};
    QTest::newRow("start below the grid") << none << Cell::Wall << QPoint(3, 32) << QPoint(3, 13)
                                          << true << true << false << 0 << QList<QPoint>{};
}

namespace {

// The maze is only read; the search grid differs from it only by marks on free cells of the
// window, and on the start.
void CheckOnlyMarksChanged(const SearchState& state, const Grid& mazeBefore, QPoint start) {
    QVERIFY(state.Maze == mazeBefore);
    QCOMPARE(state.SearchGrid.Columns(), mazeBefore.Columns());
    QCOMPARE(state.SearchGrid.Rows(), mazeBefore.Rows());
    for (int c = 0; c < mazeBefore.Columns(); ++c) {
        for (int r = 0; r < mazeBefore.Rows(); ++r) {
            const QPoint p(c, r);
            if (state.SearchGrid[c][r] == mazeBefore[c][r]) {
                continue;
            }
            QVERIFY2(state.SearchGrid[c][r] == Cell::Entered &&
                         (p == start || (InWindow(p) && mazeBefore[c][r] == Cell::Free)),
                     qPrintable(QStringLiteral("cell (%1,%2) changed to %3")
                                    .arg(c)
                                    .arg(r)
                                    .arg(state.SearchGrid[c][r])));
        }
    }
}

// A route found runs from the start to the destination in steps of one cell.
void CheckRouteSteps(const QList<QPoint>& route, QPoint destination) {
    QCOMPARE(route.constLast(), destination);
    for (int i = 1; i < route.size(); ++i) {
        QVERIFY2(Adjacent(route[i - 1], route[i]), qPrintable(RouteText(route)));
    }
}

} // namespace

void SearchTest::outcome() {
    QFETCH(QStringList, maze);
    QFETCH(int, wallValue);
    QFETCH(QPoint, start);
    QFETCH(QPoint, destination);
    QFETCH(bool, apriori);
    QFETCH(bool, elimination);
    QFETCH(bool, found);
    QFETCH(int, length);
    QFETCH(QList<QPoint>, route);

    SearchState state;
    state.UseApriori = apriori;
    state.UseLoopElimination = elimination;
    state.Maze = AsciiMaze(maze, 32, 32, wallValue);
    const Grid mazeBefore = state.Maze;
    state.Run(start, destination);

    QCOMPARE(state.RouteFound, found);
    QCOMPARE(state.RouteLength, length);
    QCOMPARE(state.messages,
             QStringList{found ? FoundPrefix + QString::number(length) : NotFoundText});
    QCOMPARE(state.terminations, 0);
    QCOMPARE(QPoint(state.RouteX[0], state.RouteY[0]), start);
    if (!route.isEmpty()) {
        QCOMPARE(state.Route(), route);
    }
    if (found) {
        CheckRouteSteps(state.Route(), destination);
        if (QTest::currentTestFailed()) {
            return;
        }
    }
    CheckOnlyMarksChanged(state, mazeBefore, start);
}

void SearchTest::walkSetUp_data() {
    QTest::addColumn<QStringList>("maze"); // in the top left of the 32 x 32 maze
    QTest::addColumn<QPoint>("start");
    QTest::addColumn<QPoint>("destination");
    QTest::addColumn<bool>("apriori");
    QTest::addColumn<bool>("elimination");
    QTest::addColumn<int>("speed");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QPoint>("step");
    QTest::addColumn<QPoint>("legEnd"); // checked for a route with legs

    const QStringList none;
    const QStringList bend{"..#"};
    // clang-format off
    const QStringList walledIn = Below(8, {"............#",
                                           "...........#.#",
                                           "............#"});
    // clang-format on

    QTest::newRow("right") << none << QPoint(4, 4) << QPoint(5, 4) << true << true << 4 << true
                           << QPoint(4, 0) << QPoint(150, 120);
    QTest::newRow("left") << none << QPoint(4, 4) << QPoint(3, 4) << true << true << 7 << true
                          << QPoint(-7, 0) << QPoint(90, 120);
    QTest::newRow("up") << none << QPoint(4, 4) << QPoint(4, 3) << true << true << 3 << true
                        << QPoint(0, -3) << QPoint(120, 90);
    QTest::newRow("down, far") << none << QPoint(4, 4) << QPoint(4, 11) << true << true << 10
                               << true << QPoint(0, 10) << QPoint(120, 150);
    QTest::newRow("first leg after the cut") << bend << QPoint(0, 0) << QPoint(0, 2) << false
                                             << true << 4 << true << QPoint(0, 4) << QPoint(0, 30);
    QTest::newRow("first leg without the cut")
        << bend << QPoint(0, 0) << QPoint(0, 2) << false << false << 4 << true << QPoint(4, 0)
        << QPoint(30, 0);
    QTest::newRow("start is the destination") << none << QPoint(6, 2) << QPoint(6, 2) << true
                                              << true << 4 << true << QPoint(0, 0) << QPoint();
    // The search leaves a neighbour of the start in entry 1; a route without legs must not
    // step towards it.
    QTest::newRow("no route") << walledIn << QPoint(6, 2) << QPoint(12, 9) << true << true << 4
                              << false << QPoint(0, 0) << QPoint();
}

void SearchTest::walkSetUp() {
    QFETCH(QStringList, maze);
    QFETCH(QPoint, start);
    QFETCH(QPoint, destination);
    QFETCH(bool, apriori);
    QFETCH(bool, elimination);
    QFETCH(int, speed);
    QFETCH(bool, found);
    QFETCH(QPoint, step);
    QFETCH(QPoint, legEnd);

    SearchState state;
    state.UseApriori = apriori;
    state.UseLoopElimination = elimination;
    state.MovementSpeed = speed;
    state.Maze = AsciiMaze(maze, 32, 32);
    // Left-overs of an earlier walk, all to be replaced.
    state.RouteIndex = 77;
    state.Arrived = 1;
    state.StepX = 123;
    state.StepY = -123;
    state.WalkerX = 999;
    state.WalkerY = 999;
    state.Run(start, destination);

    QCOMPARE(state.RouteFound, found);
    QCOMPARE(state.RouteIndex, 1);
    QCOMPARE(state.Arrived, 0);
    QCOMPARE(QPoint(state.StepX, state.StepY), step);
    QCOMPARE(QPoint(state.WalkerX, state.WalkerY), start * 30);
    QCOMPARE(QPoint(state.LegEndX, state.LegEndY), QPoint(state.RouteX[1], state.RouteY[1]) * 30);
    if (state.RouteLength > 0) {
        QCOMPARE(QPoint(state.LegEndX, state.LegEndY), legEnd);
    }
    if (!found) {
        QVERIFY(Adjacent(QPoint(state.RouteX[1], state.RouteY[1]), start));
    }
}

void SearchTest::exhaustiveSearchStaysInside_data() {
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QPoint>("destination"); // never reachable
    QTest::addColumn<bool>("apriori");

    QTest::newRow("32 x 32, table order") << 32 << 32 << QPoint(21, 0) << false;
    QTest::newRow("32 x 32, nearest first") << 32 << 32 << QPoint(21, 0) << true;
    QTest::newRow("32 x 32, below the window") << 32 << 32 << QPoint(20, 14) << true;
    QTest::newRow("window size") << 21 << 14 << QPoint(21, 13) << true;
    QTest::newRow("one more than the window") << 22 << 15 << QPoint(20, 14) << false;
    // Column 5 of a 5-column grid would be cell (0, 1) if read unchecked.
    QTest::newRow("5 x 4, column after the last") << 5 << 4 << QPoint(5, 0) << true;
    QTest::newRow("5 x 4, row after the last") << 5 << 4 << QPoint(0, 4) << true;
    QTest::newRow("5 x 4, table order") << 5 << 4 << QPoint(5, 3) << false;
    QTest::newRow("single cell") << 1 << Cell::Wall << QPoint(1, 0) << true;
    QTest::newRow("wide and flat") << 40 << 3 << QPoint(3, 3) << true;
    QTest::newRow("narrow and tall") << 3 << 40 << QPoint(3, 3) << false;
}

void SearchTest::exhaustiveSearchStaysInside() {
    QFETCH(int, columns);
    QFETCH(int, rows);
    QFETCH(QPoint, destination);
    QFETCH(bool, apriori);

    SearchState state;
    state.UseApriori = apriori;
    state.SetMazeSize(columns, rows);
    state.Run(QPoint(0, 0), destination);

    QVERIFY(!state.RouteFound);
    QCOMPARE(state.RouteLength, 0);
    QCOMPARE(state.messages, QStringList{NotFoundText});
    // With no route the search enters every reachable cell: all of the window that the grid
    // has, and nothing else.
    QCOMPARE(state.SearchGrid.Columns(), columns);
    QCOMPARE(state.SearchGrid.Rows(), rows);
    for (int c = 0; c < columns; ++c) {
        for (int r = 0; r < rows; ++r) {
            QCOMPARE(state.SearchGrid[c][r], InWindow(QPoint(c, r)) ? Cell::Entered : Cell::Free);
        }
    }
}

void SearchTest::eliminateLoops_data() {
    QTest::addColumn<QList<QPoint>>("route");
    QTest::addColumn<int>("length");
    // The route arrays from entry 0 up to the first route's length: each pass writes only its
    // own entries, so what lies above the final length tells what the earlier passes left.
    QTest::addColumn<QList<QPoint>>("entries");

    QTest::newRow("four passes") << QList<QPoint>{{1, 1}, {2, 1}, {2, 0}, {1, 0},
                                                  {0, 0}, {0, 1}, {0, 2}, {1, 2}}
                                 << 1 << QList<QPoint>{{1, 1}, {1, 2}, {0, 2}, {1, 2},
                                                       {0, 2}, {1, 2}, {0, 2}, {1, 2}};
    QTest::newRow("u-turn") << QList<QPoint>{{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 2}} << 2
                            << QList<QPoint>{{0, 0}, {0, 1}, {0, 2}, {0, 1}, {0, 2}};
    // (1,1) neighbours entries 3 and 5; the first pass cuts to the nearer one.
    QTest::newRow("nearest cut first")
        << QList<QPoint>{{1, 1}, {1, 0}, {2, 0}, {2, 1}, {2, 2}, {1, 2}, {1, 3}} << 2
        << QList<QPoint>{{1, 1}, {1, 2}, {1, 3}, {1, 2}, {1, 3}, {1, 2}, {1, 3}};
    // Two u-turns: the first pass cuts 0-3 and 4-7, entry 4 having moved down to 2 by then.
    QTest::newRow("two cuts in one pass")
        << QList<QPoint>{{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 2}, {1, 2}, {1, 3}, {0, 3}, {0, 4}}
        << 4
        << QList<QPoint>{{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}, {1, 2}, {1, 3}, {0, 3}, {0, 4}};
    QTest::newRow("cut to the last entry") << QList<QPoint>{{2, 2}, {2, 1}, {1, 1}, {1, 2}} << 1
                                           << QList<QPoint>{{2, 2}, {1, 2}, {1, 1}, {1, 2}};
    QTest::newRow("straight") << QList<QPoint>{{0, 0}, {1, 0}, {2, 0}, {3, 0}} << 3
                              << QList<QPoint>{{0, 0}, {1, 0}, {2, 0}, {3, 0}};
    QTest::newRow("staircase") << QList<QPoint>{{0, 0}, {1, 0}, {1, 1}, {2, 1}, {2, 2}} << 4
                               << QList<QPoint>{{0, 0}, {1, 0}, {1, 1}, {2, 1}, {2, 2}};
    QTest::newRow("single cell") << QList<QPoint>{{7, 7}} << 0 << QList<QPoint>{{7, 7}};
    QTest::newRow("one step") << QList<QPoint>{{7, 7}, {7, 8}} << 1
                              << QList<QPoint>{{7, 7}, {7, 8}};
    // Only a neighbour is a shortcut; coming back to the same cell is not.
    QTest::newRow("return to the same cell")
        << QList<QPoint>{{0, 0}, {1, 0}, {0, 0}} << 2 << QList<QPoint>{{0, 0}, {1, 0}, {0, 0}};
    QTest::newRow("return, then a neighbour") << QList<QPoint>{{0, 0}, {1, 0}, {0, 0}, {0, 1}} << 1
                                              << QList<QPoint>{{0, 0}, {0, 1}, {0, 0}, {0, 1}};
}

void SearchTest::eliminateLoops() {
    QFETCH(QList<QPoint>, route);
    QFETCH(int, length);
    QFETCH(QList<QPoint>, entries);

    SearchState state;
    state.SetRoute(route);
    // Entries beyond the route are never touched.
    const QPoint beyond(-5, 99);
    for (int i = int(route.size()); i < int(route.size()) + 3; ++i) {
        state.RouteX[i] = beyond.x();
        state.RouteY[i] = beyond.y();
    }
    state.EliminateLoops();

    QCOMPARE(state.RouteLength, length);
    QCOMPARE(state.Route(int(route.size()) - 1), entries);
    const PlainScan scan = EliminateByPlainScan(route);
    QCOMPARE(state.RouteLength, scan.length);
    QCOMPARE(state.Route(int(route.size()) - 1), scan.entries);
    // The same elimination, reporting its cuts.
    SearchState reporting;
    reporting.SetRoute(route);
    SearchRecorder recorder(reporting);
    reporting.EliminateLoops(recorder);
    CheckCuts(recorder.events, scan, qPrintable(RouteText(route)));
    for (int i = int(route.size()); i < int(route.size()) + 3; ++i) {
        QCOMPARE(QPoint(state.RouteX[i], state.RouteY[i]), beyond);
    }
    QVERIFY(state.messages.isEmpty());

    // A second call finds nothing left to cut.
    const QList<QPoint> once = state.Route();
    state.EliminateLoops();
    QCOMPARE(state.Route(), once);
}

void SearchTest::eliminationMatchesThePlainScan_data() {
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<bool>("selfAvoiding"); // otherwise a walk that may come back to a cell
    QTest::addColumn<QPoint>("start");      // (-1, -1): anywhere in the window

    QTest::newRow("walks that come back") << 11u << false << QPoint(-1, -1);
    QTest::newRow("self-avoiding walks") << 12u << true << QPoint(-1, -1);
    // A start one step outside the window, as a start in column 21 or row 14 can be.
    QTest::newRow("start right of the window") << 13u << true << QPoint(LastColumn + 1, 6);
    QTest::newRow("start below the window") << 14u << true << QPoint(9, LastRow + 1);
    QTest::newRow("start in the window's corner") << 15u << false << QPoint(LastColumn, LastRow);
}

void SearchTest::eliminationMatchesThePlainScan() {
    QFETCH(quint32, seed);
    QFETCH(bool, selfAvoiding);
    QFETCH(QPoint, start);

    std::mt19937 random(seed);
    auto below = [&random](int n) { return int(random() % quint32(n)); };
    SearchState state;
    int cutRoutes = 0;
    int severalPasses = 0;
    int twoCutPasses = 0; // walks with a pass of two cuts or more, where an entry has moved
    for (int walk = 0; walk < 400; ++walk) {
        QList<QPoint> route{start.x() < 0 ? QPoint(below(LastColumn + 1), below(LastRow + 1))
                                          : start};
        const int steps = 1 + below(walk % 4 == 0 ? 300 : 40);
        for (int i = 0; i < steps; ++i) {
            QList<QPoint> choices;
            for (QChar d : QStringLiteral("LURD")) {
                const QPoint next = route.constLast() + Offset(d);
                if (InWindow(next) && (!selfAvoiding || !route.contains(next))) {
                    choices.append(next);
                }
            }
            if (choices.isEmpty()) {
                break;
            }
            route.append(choices[below(int(choices.size()))]);
        }
        state.SetRoute(route);
        SearchRecorder recorder(state);
        state.EliminateLoops(recorder);

        const PlainScan scan = EliminateByPlainScan(route);
        const QByteArray where = qPrintable(RouteText(route));
        QVERIFY2(state.RouteLength == scan.length, where);
        QVERIFY2(state.Route(int(route.size()) - 1) == scan.entries, where);
        // Pass by pass, as the elimination reports them.
        QList<QList<QPoint>> passRoutes;
        for (const SearchEvent& event : recorder.events) {
            if (event.kind == SearchEvent::Kind::PassEnd) {
                passRoutes.append(event.cells);
            }
        }
        QVERIFY2(passRoutes == scan.routes, where);
        CheckCuts(recorder.events, scan, where);
        if (QTest::currentTestFailed()) {
            return;
        }
        cutRoutes += scan.length < route.size() - 1;
        severalPasses += scan.passes > 2;
        twoCutPasses += TwoCutsInOnePass(scan);
    }
    // Routes from the search itself, loops left in, on random mazes.
    for (int maze = 0; maze < 200; ++maze) {
        state.SetMazeSize(32, 32);
        for (int c = 0; c <= LastColumn; ++c) {
            for (int r = 0; r <= LastRow; ++r) {
                state.Maze[c][r] = below(100) < 25 ? Cell::Wall : Cell::Free;
            }
        }
        const QPoint from(below(LastColumn + 1), below(LastRow + 1));
        const QPoint to(below(LastColumn + 1), below(LastRow + 1));
        state.Maze[from.x()][from.y()] = Cell::Free;
        state.UseApriori = maze % 2 == 0;
        state.UseLoopElimination = false;
        state.Run(from, to);
        const QList<QPoint> route = state.Route();
        SearchRecorder recorder(state);
        state.EliminateLoops(recorder);
        const PlainScan scan = EliminateByPlainScan(route);
        const QByteArray where = qPrintable(RouteText(route));
        QVERIFY2(state.Route(int(route.size()) - 1) == scan.entries, where);
        QCOMPARE(state.RouteLength, scan.length);
        CheckCuts(recorder.events, scan, where);
        if (QTest::currentTestFailed()) {
            return;
        }
    }
    // The walks are long and winding enough to need cuts, cuts in more than one pass, and
    // passes that cut twice or more.
    QVERIFY(cutRoutes > 100);
    QVERIFY(severalPasses > 10);
    QVERIFY(twoCutPasses > 10);
}

void SearchTest::randomMazes_data() {
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<bool>("apriori");
    QTest::addColumn<bool>("randomSize"); // otherwise 32 x 32
    QTest::addColumn<int>("wallPercent");

    QTest::newRow("32 x 32, nearest first") << 1u << true << false << 30;
    QTest::newRow("32 x 32, table order") << 2u << false << false << 30;
    QTest::newRow("32 x 32, nearest first, sparse walls") << 3u << true << false << 15;
    QTest::newRow("32 x 32, table order, dense walls") << 4u << false << false << 40;
    QTest::newRow("any size, nearest first") << 5u << true << true << 30;
    QTest::newRow("any size, table order") << 6u << false << true << 30;
}

namespace {

// The outcome of a search on a random maze against the flood's distances from the start.
void CheckRandomOutcome(const SearchState& state, const Grid& maze, QPoint start,
                        QPoint destination, const QList<int>& distance, const QByteArray& where) {
    auto distanceTo = [&](QPoint p) { return distance[p.y() * maze.Columns() + p.x()]; };
    const bool reachable = distanceTo(destination) >= 0;
    QVERIFY2(state.RouteFound == reachable, where);
    QCOMPARE(state.messages.size(), 1);
    QCOMPARE(state.messages.constFirst(),
             reachable ? FoundPrefix + QString::number(state.RouteLength) : NotFoundText);

    const QList<QPoint> route = state.Route();
    if (!reachable) {
        QVERIFY2(state.RouteLength == 0 && route.constFirst() == start, where);
        return;
    }
    QVERIFY2(route.constFirst() == start && route.constLast() == destination, where);
    QVERIFY2(state.RouteLength >= distanceTo(destination), where);
    for (int i = 0; i < route.size(); ++i) {
        const QPoint p = route[i];
        QVERIFY2(InWindow(p) && InGrid(maze, p) && maze[p.x()][p.y()] == Cell::Free, where);
        QVERIFY2(i == 0 || Adjacent(route[i - 1], p), where);
        for (int k = i + 1; k < route.size(); ++k) {
            QVERIFY2(route[k] != p, where);
        }
    }
}

// Marks only on reachable cells; without a route, on every one of them.
void CheckMarksOnReachableCells(const SearchState& state, const Grid& maze, bool reachable,
                                const QList<int>& distance, const QByteArray& where) {
    for (int c = 0; c < maze.Columns(); ++c) {
        for (int r = 0; r < maze.Rows(); ++r) {
            const qint32 value = state.SearchGrid[c][r];
            const bool reached = distance[r * maze.Columns() + c] >= 0;
            if (value == Cell::Entered) {
                QVERIFY2(reached, where);
            } else {
                QVERIFY2(value == maze[c][r] && (reachable || !reached), where);
            }
        }
    }
}

// The walk is ready for its first leg.
void CheckWalkReady(const SearchState& state, QPoint start) {
    const QList<QPoint> route = state.Route();
    QCOMPARE(state.RouteIndex, 1);
    QCOMPARE(state.Arrived, 0);
    QCOMPARE(QPoint(state.WalkerX, state.WalkerY), start * 30);
    const QPoint firstStep = state.RouteLength >= 1 ? route[1] - route[0] : QPoint();
    QCOMPARE(QPoint(state.StepX, state.StepY), firstStep * state.MovementSpeed);
}

// Cutting loops keeps a part of the raw route, in its order, and leaves no shortcut.
void CheckCutKeepsPartOfRoute(const QList<QPoint>& rawRoute, const QList<QPoint>& cutRoute,
                              const QByteArray& where) {
    int next = 0;
    for (QPoint p : cutRoute) {
        while (next < rawRoute.size() && rawRoute[next] != p) {
            ++next;
        }
        QVERIFY2(next < rawRoute.size(), where);
    }
    for (int i = 0; i < cutRoute.size(); ++i) {
        for (int k = i + 2; k < cutRoute.size(); ++k) {
            QVERIFY2(!Adjacent(cutRoute[i], cutRoute[k]), where);
        }
    }
}

} // namespace

void SearchTest::randomMazes() {
    QFETCH(quint32, seed);
    QFETCH(bool, apriori);
    QFETCH(bool, randomSize);
    QFETCH(int, wallPercent);

    std::mt19937 random(seed);
    auto below = [&random](int n) { return int(random() % quint32(n)); };
    constexpr int mazes = 500;
    int foundCount = 0;
    int cutCount = 0;

    // The raw search and the one with loops cut run on the same mazes, one after the other, so
    // each search also starts from what the previous one left.
    SearchState raw;
    SearchState cut;
    raw.UseLoopElimination = false;
    for (int m = 0; m < mazes; ++m) {
        for (SearchState* state : {&raw, &cut}) {
            state->UseApriori = apriori;
            state->MovementSpeed = 1 + m % 10;
            state->messages.clear();
        }
        const int columns = randomSize ? 1 + below(26) : 32;
        const int rows = randomSize ? 1 + below(18) : 32;
        raw.SetMazeSize(columns, rows);
        for (int c = 0; c < columns; ++c) {
            for (int r = 0; r < rows; ++r) {
                raw.Maze[c][r] = below(100) < wallPercent ? Cell::Wall : Cell::Free;
            }
        }
        const int usableColumns = std::min(columns, LastColumn + 1);
        const int usableRows = std::min(rows, LastRow + 1);
        const QPoint start(below(usableColumns), below(usableRows));
        const QPoint destination(below(usableColumns), below(usableRows));
        raw.Maze[start.x()][start.y()] = Cell::Free;
        raw.Maze[destination.x()][destination.y()] = Cell::Free;
        cut.SetMazeSize(columns, rows);
        cut.Maze = raw.Maze;
        const Grid maze = raw.Maze;

        raw.Run(start, destination);
        cut.Run(start, destination);

        const QList<int> distance = FloodDistances(maze, start);
        auto distanceTo = [&](QPoint p) { return distance[p.y() * columns + p.x()]; };
        const bool reachable = distanceTo(destination) >= 0;
        const QByteArray where = QStringLiteral("maze %1 (%2 x %3), (%4,%5) to (%6,%7)")
                                     .arg(m)
                                     .arg(columns)
                                     .arg(rows)
                                     .arg(start.x())
                                     .arg(start.y())
                                     .arg(destination.x())
                                     .arg(destination.y())
                                     .toUtf8();

        for (SearchState* state : {&raw, &cut}) {
            CheckRandomOutcome(*state, maze, start, destination, distance, where);
            CheckMarksOnReachableCells(*state, maze, reachable, distance, where);
            CheckWalkReady(*state, start);
            if (QTest::currentTestFailed()) {
                return;
            }
        }

        if (reachable) {
            ++foundCount;
            CheckCutKeepsPartOfRoute(raw.Route(), cut.Route(), where);
            if (QTest::currentTestFailed()) {
                return;
            }
            cutCount += cut.RouteLength < raw.RouteLength ? 1 : 0;
        }
        QVERIFY2(raw.SearchGrid == cut.SearchGrid, where);

        // Searching again from the same fields gives the same outcome.
        const QList<QPoint> first = cut.Route();
        const Grid firstMarks = cut.SearchGrid;
        cut.FindRoute();
        QCOMPARE(cut.Route(), first);
        QVERIFY2(cut.SearchGrid == firstMarks, where);
        QCOMPARE(cut.messages.size(), 2);
        QCOMPARE(cut.messages[1], cut.messages[0]);
    }
    // The mazes are mixed enough to exercise both outcomes and the cutting.
    QVERIFY(foundCount > mazes / 10);
    QVERIFY(foundCount < mazes);
    if (!apriori) {
        QVERIFY(cutCount > 0);
    }
}

QTEST_GUILESS_MAIN(SearchTest)
#include "tst_search.moc"
