// SPDX-FileCopyrightText: The Quendrill developers
//
// SPDX-License-Identifier: MIT

#include "search/SearchObserver.h"
#include "search/SearchRecorder.h"
#include "state/MainWindowState.h"

#include <algorithm>
#include <limits>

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
        SearchGrid[StartColumn][StartRow] = -1;
        SearchFrom(StartColumn, StartRow, observer);
    }
    RouteLength = RouteIndex;
    if (RouteFound && UseLoopElimination) {
        EliminateLoops(observer);
    }
    const QString outcome =
        RouteFound
            ? QStringLiteral("The path length to the destination = ") + QString::number(RouteLength)
            : QStringLiteral("The path to the destination does not exist.");
    observer.Message(outcome);
    ShowMessage(outcome);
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
void MainWindowState::SearchFrom(qint32 column, qint32 row, Observer& observer) {
    if (column == TargetColumn && row == TargetRow) {
        RouteFound = true;
        observer.Entered(RouteIndex, column, row, nullptr, nullptr);
        observer.Reached(RouteIndex, column, row);
        return;
    }

    // Move order: the direction table itself, or nearest to the destination first. The scan
    // takes the last of equal distances, so ties go to the higher direction index.
    int order[4] = {0, 1, 2, 3};
    double distance[4];
    if (UseApriori) {
        // Squared distances put the moves in the same order as the distances, ties included,
        // without a square root. In double, since a destination far outside the window would
        // overflow a 32-bit square; every grid coordinate's square is exact there.
        for (int i = 0; i < 4; ++i) {
            const double dx = double(column) + DirX[i] - TargetColumn;
            const double dy = double(row) + DirY[i] - TargetRow;
            distance[i] = dx * dx + dy * dy;
        }
        bool chosen[4] = {false, false, false, false};
        for (int& pick : order) {
            double minimum = std::numeric_limits<double>::max();
            for (int i = 0; i < 4; ++i) {
                if (!chosen[i] && distance[i] <= minimum) {
                    minimum = distance[i];
                    pick = i;
                }
            }
            chosen[pick] = true;
        }
    }
    observer.Entered(RouteIndex, column, row, order, UseApriori ? distance : nullptr);

    for (int m = 0; m < 4 && !RouteFound; ++m) {
        const qint32 nextColumn = column + DirX[order[m]];
        const qint32 nextRow = row + DirY[order[m]];
        // Outside the search window, or outside a grid smaller than it, is as good as a wall.
        if (nextColumn < 0 || nextColumn > MaxColumn || nextRow < 0 || nextRow > MaxRow ||
            !SearchGrid.Contains(nextColumn, nextRow) || SearchGrid[nextColumn][nextRow] != 0) {
            continue;
        }
        if (RouteIndex + 1 >= RouteCapacity) {
            continue; // no entry beyond the arrays' last is ever written
        }
        ++RouteIndex;
        if (RouteIndex == RouteCapacity - 1) {
            const QString full =
                QStringLiteral("Error: path length exceeded 16384 (size of the memory array).");
            observer.Message(full);
            ShowMessage(full);
            RequestTermination();
        }
        RouteX[RouteIndex] = nextColumn;
        RouteY[RouteIndex] = nextRow;
        SearchGrid[nextColumn][nextRow] = -1;
        SearchFrom(nextColumn, nextRow, observer);
        if (!RouteFound) {
            --RouteIndex;
        }
    }
    if (!RouteFound) {
        observer.BackedOut(RouteIndex, column, row);
    }
}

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
    qint32* const table = RoutePositions.data();
    const qint32 lastColumn = MaxColumn;
    const qint32 lastRow = MaxRow;
    const qint32 stride = lastColumn + 3;
    const auto cellOf = [stride](qint32 column, qint32 row) {
        return (row + 1) * stride + column + 1;
    };
    const auto inWindow = [lastColumn, lastRow](qint32 column, qint32 row) {
        return quint32(column) <= quint32(lastColumn) && quint32(row) <= quint32(lastRow);
    };
    const auto entryAt = [&](qint32 column, qint32 row) {
        const bool inTable =
            column >= -1 && column <= lastColumn + 1 && row >= -1 && row <= lastRow + 1;
        return inTable ? table[cellOf(column, row)] : NotOnRoute;
    };
    // The smallest entry of four, NotOnRoute (0) if all are: as unsigned numbers, 0 - 1 comes
    // after every entry.
    const auto smallest = [](qint32 a, qint32 b, qint32 c, qint32 d) {
        return qint32(1u + std::min(std::min(quint32(a) - 1u, quint32(b) - 1u),
                                    std::min(quint32(c) - 1u, quint32(d) - 1u)));
    };

    int length = RouteLength;
    int pass = 0;
    bool cut;
    do {
        observer.PassStarted(++pass, length);
        cut = false;
        for (int j = length; j >= 0; --j) {
            if (j + 2 <= length && inWindow(x[j + 2], y[j + 2])) {
                table[cellOf(x[j + 2], y[j + 2])] = j + 2;
            }
            if (inWindow(x[j], y[j])) {
                const qint32 cell = cellOf(x[j], y[j]);
                nearest[j] = smallest(table[cell - 1], table[cell - stride], table[cell + 1],
                                      table[cell + stride]);
            } else {
                nearest[j] = smallest(entryAt(x[j] - 1, y[j]), entryAt(x[j], y[j] - 1),
                                      entryAt(x[j] + 1, y[j]), entryAt(x[j], y[j] + 1));
            }
            cut |= nearest[j] != NotOnRoute;
        }
        std::fill(RoutePositions.begin(), RoutePositions.end(), NotOnRoute); // a memset
        if (cut) {
            // The kept entries move down in place: entry j goes to n <= j, after j's own reading.
            int n = 0;
            for (int j = 0; j <= length; ++n) {
                const int next = nearest[j] != NotOnRoute ? nearest[j] : j + 1;
                if (next > j + 1) {
                    observer.Cut(pass, j, next, x, y); // entries j..next are still in place
                }
                x[n] = x[j];
                y[n] = y[j];
                j = next;
            }
            length = n - 1;
        }
        observer.PassEnded(pass, length, x, y);
    } while (cut);
    RouteLength = length;
}

// The window's search, and the one that records every event.
template void MainWindowState::FindRoute(SearchObserver&);
template void MainWindowState::FindRoute(SearchRecorder&);
template void MainWindowState::EliminateLoops(SearchRecorder&);
