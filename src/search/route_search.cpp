#include "state/MainWindowState.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

void MainWindowState::FindRoute() {
    SearchGrid.CopyFrom(Maze);
    RouteFound = false;
    RouteIndex = 0;
    RouteX[0] = StartColumn;
    RouteY[0] = StartRow;
    // A start outside the grid (a failed load can shrink the grid under a chosen start) is
    // never searched from: there is no cell there to mark or to leave.
    if (SearchGrid.Contains(StartColumn, StartRow)) {
        SearchGrid[StartColumn][StartRow] = -1;
        SearchFrom(StartColumn, StartRow);
    }
    RouteLength = RouteIndex;
    if (RouteFound) {
        if (UseLoopElimination) {
            EliminateLoops();
        }
        ShowMessage(QStringLiteral("The path length to the destination = ") +
                    QString::number(RouteLength));
    } else {
        ShowMessage(QStringLiteral("The path to the destination does not exist."));
    }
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

void MainWindowState::SearchFrom(qint32 column, qint32 row) {
    if (column == TargetColumn && row == TargetRow) {
        RouteFound = true;
        return;
    }

    // Move order: the direction table itself, or nearest to the destination first. The scan
    // takes the last of equal distances, so ties go to the higher direction index.
    int order[4] = {0, 1, 2, 3};
    if (UseApriori) {
        // Squared distances put the moves in the same order as the distances, ties included,
        // without a square root. In double, since a destination far outside the window would
        // overflow a 32-bit square; every grid coordinate's square is exact there.
        double distance[4];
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
            ShowMessage(
                QStringLiteral("Error: path length exceeded 16384 (size of the memory array)."));
            RequestTermination();
        }
        RouteX[RouteIndex] = nextColumn;
        RouteY[RouteIndex] = nextRow;
        SearchGrid[nextColumn][nextRow] = -1;
        SearchFrom(nextColumn, nextRow);
        if (!RouteFound) {
            --RouteIndex;
        }
    }
}

void MainWindowState::EliminateLoops() {
    // Entry k is a neighbour of entry j when the two lie one cell apart. Consecutive entries are
    // one step apart, so if entry k lies d cells from entry j, the next d - 2 entries lie more
    // than one cell from it: the scan for the nearest later neighbour skips them.
    const auto distance = [this](int j, int k) {
        return std::abs(RouteX[k] - RouteX[j]) + std::abs(RouteY[k] - RouteY[j]);
    };

    qint32 lengthBefore;
    do {
        lengthBefore = RouteLength;
        int n = 0;
        for (int j = 0; j <= RouteLength; ++n) {
            ScratchX[n] = RouteX[j];
            ScratchY[n] = RouteY[j];
            int cut = j + 1; // without a cut the next entry follows
            for (int k = j + 2; k <= RouteLength;) {
                const qint32 apart = distance(j, k);
                if (apart == 1) {
                    cut = k;
                    break;
                }
                k += std::max(1, apart - 1);
            }
            j = cut;
        }
        RouteLength = n - 1;
        std::copy_n(ScratchX.begin(), n, RouteX.begin());
        std::copy_n(ScratchY.begin(), n, RouteY.begin());
    } while (RouteLength != lengthBefore);
}
