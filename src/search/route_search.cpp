// SPDX-FileCopyrightText: The Quendrill developers
//
// SPDX-License-Identifier: MIT

#include "search/SearchObserver.h"
#include "search/SearchRecorder.h"
#include "state/CellValue.h"
#include "state/MainWindowState.h"

#include <algorithm>

void MainWindowState::FindRoute() {
    SearchObserver none;
    FindRoute(none);
}

void MainWindowState::SearchFrom(qint32 column, qint32 row) {
    SearchObserver none;
    SearchFrom(column, row, none);
}

void MainWindowState::EliminateLoops() {
    SearchObserver none;
    EliminateLoops(none);
}

template <class Observer> void MainWindowState::FindRoute(Observer& observer) {
    SearchGrid.CopyFrom(Maze);
    RouteFound = false;
    RouteIndex = 0;
    RouteX[0] = StartColumn;
    RouteY[0] = StartRow;
    // A start outside the grid (a failed load can shrink the grid under a chosen start) is
    // never searched from: there is no cell there to mark or to leave.
    if (SearchGrid.Contains(StartColumn, StartRow)) {
        SearchGrid[StartColumn][StartRow] = Cell::Entered;
        SearchFrom(StartColumn, StartRow, observer);
    }
    RouteLength = RouteIndex;
    if (RouteFound && UseLoopElimination) {
        EliminateLoops(observer);
    }
    LastOutcome = RouteFound ? SearchOutcome::Found : SearchOutcome::NoRoute;
    observer.Outcome(LastOutcome, RouteLength);
    // The window's message in the user's language; the recorded outcome is data.
    ShowMessage(TranslatedOutcomeMessage(LastOutcome, RouteLength));
    RouteIndex = 1;
    SetUpLeg(0);
    if (RouteLength == 0) {
        StepX = 0; // entry 1 is not part of a route without legs
        StepY = 0;
    }
    WalkerX = RouteX[0] * CellSize;
    WalkerY = RouteY[0] * CellSize;
    Arrived = 0;
}

QList<QPoint> MainWindowState::Route(qint32 last) const {
    QList<QPoint> route;
    route.reserve(last + 1);
    for (qint32 i = 0; i <= last; ++i) {
        route.append(QPoint(RouteX[i], RouteY[i]));
    }
    return route;
}

template <class Observer>
void MainWindowState::AppendRouteEntry(qint32 column, qint32 row, Observer& observer) {
    ++RouteIndex;
    if (RouteIndex == RouteCapacity - 1) {
        LastOutcome = SearchOutcome::RouteStoreFull;
        observer.Outcome(LastOutcome, RouteIndex);
        ShowMessage(TranslatedOutcomeMessage(LastOutcome, RouteIndex));
        RequestTermination();
    }
    RouteX[RouteIndex] = column;
    RouteY[RouteIndex] = row;
    SearchGrid[column][row] = Cell::Entered;
}

template <class Observer>
void MainWindowState::SearchFrom(qint32 column, qint32 row, Observer& observer) {
    if (column == TargetColumn && row == TargetRow) {
        RouteFound = true;
        observer.Entered(RouteIndex, column, row, nullptr, nullptr);
        observer.Reached(RouteIndex, column, row);
        return;
    }

    // Move order: as the ordering's row says (search/Ordering.h).
    int order[4];
    double distance[4];
    const bool byDistance =
        OrderDirections(SearchOrdering(), column, row, TargetColumn, TargetRow, order, distance);
    observer.Entered(RouteIndex, column, row, order, byDistance ? distance : nullptr);

    for (int m = 0; m < 4 && !RouteFound; ++m) {
        const qint32 nextColumn = column + DirX[order[m]];
        const qint32 nextRow = row + DirY[order[m]];
        // Outside the search window, or outside a grid smaller than it, is as good as a wall.
        if (nextColumn < 0 || nextColumn > MaxColumn || nextRow < 0 || nextRow > MaxRow ||
            !SearchGrid.Contains(nextColumn, nextRow) ||
            !Cell::Enterable(SearchGrid[nextColumn][nextRow])) {
            continue;
        }
        if (RouteIndex + 1 >= RouteCapacity) {
            continue; // no entry beyond the arrays' last is ever written
        }
        AppendRouteEntry(nextColumn, nextRow, observer);
        SearchFrom(nextColumn, nextRow, observer);
        if (!RouteFound) {
            --RouteIndex;
        }
    }
    if (!RouteFound) {
        observer.BackedOut(RouteIndex, column, row);
    }
}

namespace {

// Loop elimination's table of a route entry at each cell of the search window and one cell round
// it (MainWindowState::RoutePositions), with the window's bounds.
class EntryTable {
public:
    EntryTable(qint32* table, qint32 lastColumn, qint32 lastRow)
        : table_(table), lastColumn_(lastColumn), lastRow_(lastRow), stride_(lastColumn + 3) {}

    bool InWindow(qint32 column, qint32 row) const {
        return quint32(column) <= quint32(lastColumn_) && quint32(row) <= quint32(lastRow_);
    }
    // The table cell of a cell in the window (or one cell round it).
    qint32& At(qint32 column, qint32 row) const { return table_[(row + 1) * stride_ + column + 1]; }
    // The entry at a cell anywhere: NotOnRoute outside the table.
    qint32 EntryAt(qint32 column, qint32 row) const {
        const bool inTable =
            column >= -1 && column <= lastColumn_ + 1 && row >= -1 && row <= lastRow_ + 1;
        return inTable ? At(column, row) : MainWindowState::NotOnRoute;
    }
    // The smallest entry in the four cells next to one in the window.
    qint32 NearestAround(qint32 column, qint32 row) const {
        const qint32* const cell = &At(column, row);
        return Smallest(cell[-1], cell[-stride_], cell[1], cell[stride_]);
    }
    // The same for a cell that may lie outside the window.
    qint32 NearestAroundAnywhere(qint32 column, qint32 row) const {
        return Smallest(EntryAt(column - 1, row), EntryAt(column, row - 1),
                        EntryAt(column + 1, row), EntryAt(column, row + 1));
    }

private:
    // The smallest entry of four, NotOnRoute (0) if all are: as unsigned numbers, 0 - 1 comes
    // after every entry.
    static qint32 Smallest(qint32 a, qint32 b, qint32 c, qint32 d) {
        const auto lower = [](quint32 p, quint32 q) { return p < q ? p : q; };
        return qint32(1u + lower(lower(quint32(a) - 1u, quint32(b) - 1u),
                                 lower(quint32(c) - 1u, quint32(d) - 1u)));
    }

    qint32* table_;
    qint32 lastColumn_;
    qint32 lastRow_;
    qint32 stride_;
};

// Writes each entry's nearest later neighbour into nearest[0..length] (NotOnRoute where it has
// none), walking back from the route's end and entering entry j + 2 in the table before entry j
// reads it. Returns whether any entry has one. Leaves the table to be cleared.
// The table comes by value, so that its bounds stay in registers while its cells are written;
// forced inline, as SearchFrom's OrderDirections.
[[gnu::always_inline]] inline bool FindNearestLaterNeighbours(const qint32* x, const qint32* y,
                                                              qint32 length, qint32* nearest,
                                                              const EntryTable table) {
    bool cut = false;
    for (qint32 j = length; j >= 0; --j) {
        if (j + 2 <= length && table.InWindow(x[j + 2], y[j + 2])) {
            table.At(x[j + 2], y[j + 2]) = j + 2;
        }
        nearest[j] = table.InWindow(x[j], y[j]) ? table.NearestAround(x[j], y[j])
                                                : table.NearestAroundAnywhere(x[j], y[j]);
        cut |= nearest[j] != MainWindowState::NotOnRoute;
    }
    return cut;
}

// Follows the nearest later neighbours from entry 0, reporting each cut, and moves the kept
// entries down in place: entry j goes to n <= j, after j's own reading. Returns the new length.
template <class Observer>
qint32 JoinNearestNeighbours(int pass, qint32 length, qint32* x, qint32* y, const qint32* nearest,
                             Observer& observer) {
    qint32 n = 0;
    for (qint32 j = 0; j <= length; ++n) {
        const qint32 next = nearest[j] != MainWindowState::NotOnRoute ? nearest[j] : j + 1;
        if (next > j + 1) {
            observer.Cut(pass, j, next, x, y); // entries j..next are still in place
        }
        x[n] = x[j];
        y[n] = y[j];
        j = next;
    }
    return n - 1;
}

} // namespace

template <class Observer> void MainWindowState::EliminateLoops(Observer& observer) {
    // A pass keeps entry 0 and joins each kept entry j to its nearest later neighbour: the first
    // entry k >= j + 2 one cell away from it, dropping the entries between. The pass first finds
    // every entry's nearest later neighbour, walking back from the route's end with a table of
    // the first entry at or after j + 2 in each cell: the smallest entry in the four cells next
    // to entry j's is its nearest later neighbour. It then follows them from entry 0; entries
    // dropped on the way lie before j and are never taken.
    //
    // The table covers the search window and one cell round it. Every entry but the start lies
    // in the window (the search enters nothing else), so its neighbours are read without a
    // bounds check; the start may lie outside, and is never anyone's later neighbour.
    qint32* const x = RouteX.data();
    qint32* const y = RouteY.data();
    qint32* const nearest = ScratchX.data();
    const EntryTable table(RoutePositions.data(), MaxColumn, MaxRow);

    qint32 length = RouteLength;
    int pass = 0;
    bool cut;
    do {
        observer.PassStarted(++pass, length);
        cut = FindNearestLaterNeighbours(x, y, length, nearest, table);
        std::fill(RoutePositions.begin(), RoutePositions.end(), NotOnRoute); // a memset
        if (cut) {
            length = JoinNearestNeighbours(pass, length, x, y, nearest, observer);
        }
        observer.PassEnded(pass, length, x, y);
    } while (cut);
    RouteLength = length;
}

// The window's search, and the one that records every event.
template void MainWindowState::FindRoute(SearchObserver&);
template void MainWindowState::FindRoute(SearchRecorder&);
template void MainWindowState::EliminateLoops(SearchRecorder&);
