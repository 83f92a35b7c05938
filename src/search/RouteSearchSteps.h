// SPDX-FileCopyrightText: The Quendrill developers
//
// SPDX-License-Identifier: MIT

#pragma once

// RouteSearch's steps, for the files that build the search for an observer: the program's
// (search/route_search.cpp) and the lesson page's module (search/wasm/search_module.cpp).

#include "search/RouteSearch.h"
#include "state/CellValue.h"

#include <algorithm>
#include <cstdint>
#include <limits>

template <class Observer> SearchOutcome RouteSearch::SearchRoute(Observer& observer) {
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
    return LastOutcome;
}

template <class Observer>
inline void RouteSearch::AppendRouteEntry(std::int32_t column, std::int32_t row,
                                          Observer& observer) {
    ++RouteIndex;
    if (RouteIndex == RouteCapacity - 1) {
        LastOutcome = SearchOutcome::RouteStoreFull;
        observer.Outcome(LastOutcome, RouteIndex);
        RouteArraysFull(RouteIndex);
    }
    RouteX[RouteIndex] = column;
    RouteY[RouteIndex] = row;
    SearchGrid[column][row] = Cell::Entered;
}

template <class Observer>
inline void RouteSearch::SearchFrom(std::int32_t column, std::int32_t row, Observer& observer) {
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
        const std::int32_t nextColumn = column + DirX[order[m]];
        const std::int32_t nextRow = row + DirY[order[m]];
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

namespace search_detail {

// Loop elimination's table of a route entry at each cell of the search window and one cell round
// it (RouteSearch::RoutePositions), with the window's bounds.
class EntryTable {
public:
    EntryTable(std::int32_t* table, std::int32_t lastColumn, std::int32_t lastRow)
        : table_(table), lastColumn_(lastColumn), lastRow_(lastRow), stride_(lastColumn + 3) {}

    bool InWindow(std::int32_t column, std::int32_t row) const {
        return std::uint32_t(column) <= std::uint32_t(lastColumn_) &&
               std::uint32_t(row) <= std::uint32_t(lastRow_);
    }
    // The table cell of a cell in the window (or one cell round it).
    std::int32_t& At(std::int32_t column, std::int32_t row) const {
        return table_[(row + 1) * stride_ + column + 1];
    }
    // The entry at a cell anywhere: NotOnRoute outside the table.
    std::int32_t EntryAt(std::int32_t column, std::int32_t row) const {
        const bool inTable =
            column >= -1 && column <= lastColumn_ + 1 && row >= -1 && row <= lastRow_ + 1;
        return inTable ? At(column, row) : RouteSearch::NotOnRoute;
    }
    // The smallest entry in the four cells next to one in the window.
    std::int32_t NearestAround(std::int32_t column, std::int32_t row) const {
        const std::int32_t* const cell = &At(column, row);
        return Smallest(cell[-1], cell[-stride_], cell[1], cell[stride_]);
    }
    // The same for a cell that may lie outside the window.
    std::int32_t NearestAroundAnywhere(std::int32_t column, std::int32_t row) const {
        return Smallest(EntryAt(column - 1, row), EntryAt(column, row - 1),
                        EntryAt(column + 1, row), EntryAt(column, row + 1));
    }

private:
    // The smallest entry of four, NotOnRoute (0) if all are: as unsigned numbers, 0 - 1 comes
    // after every entry.
    static std::int32_t Smallest(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d) {
        const auto lower = [](std::uint32_t p, std::uint32_t q) { return p < q ? p : q; };
        return std::int32_t(1u + lower(lower(std::uint32_t(a) - 1u, std::uint32_t(b) - 1u),
                                       lower(std::uint32_t(c) - 1u, std::uint32_t(d) - 1u)));
    }

    std::int32_t* table_;
    std::int32_t lastColumn_;
    std::int32_t lastRow_;
    std::int32_t stride_;
};

// Writes each entry's nearest later neighbour into nearest[0..length] (NotOnRoute where it has
// none), walking back from the route's end and entering entry j + 2 in the table before entry j
// reads it. Returns whether any entry has one. Leaves the table to be cleared.
// The table comes by value, so that its bounds stay in registers while its cells are written;
// forced inline, as SearchFrom's OrderDirections.
[[gnu::always_inline]] inline bool
FindNearestLaterNeighbours(const std::int32_t* x, const std::int32_t* y, std::int32_t length,
                           std::int32_t* nearest, const EntryTable table) {
    bool cut = false;
    for (std::int32_t j = length; j >= 0; --j) {
        if (j + 2 <= length && table.InWindow(x[j + 2], y[j + 2])) {
            table.At(x[j + 2], y[j + 2]) = j + 2;
        }
        nearest[j] = table.InWindow(x[j], y[j]) ? table.NearestAround(x[j], y[j])
                                                : table.NearestAroundAnywhere(x[j], y[j]);
        cut |= nearest[j] != RouteSearch::NotOnRoute;
    }
    return cut;
}

// Follows the nearest later neighbours from entry 0, reporting each cut, and moves the kept
// entries down in place: entry j goes to n <= j, after j's own reading. Returns the new length.
template <class Observer>
inline std::int32_t JoinNearestNeighbours(int pass, std::int32_t length, std::int32_t* x,
                                          std::int32_t* y, const std::int32_t* nearest,
                                          Observer& observer) {
    std::int32_t n = 0;
    for (std::int32_t j = 0; j <= length; ++n) {
        const std::int32_t next = nearest[j] != RouteSearch::NotOnRoute ? nearest[j] : j + 1;
        if (next > j + 1) {
            observer.Cut(pass, j, next, x, y); // entries j..next are still in place
        }
        x[n] = x[j];
        y[n] = y[j];
        j = next;
    }
    return n - 1;
}

} // namespace search_detail

template <class Observer> inline void RouteSearch::EliminateLoops(Observer& observer) {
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
    std::int32_t* const x = RouteX.data();
    std::int32_t* const y = RouteY.data();
    std::int32_t* const nearest = ScratchX.data();
    const search_detail::EntryTable table(RoutePositions.data(), MaxColumn, MaxRow);

    std::int32_t length = RouteLength;
    int pass = 0;
    bool cut;
    do {
        observer.PassStarted(++pass, length);
        cut = search_detail::FindNearestLaterNeighbours(x, y, length, nearest, table);
        std::fill(RoutePositions.begin(), RoutePositions.end(), NotOnRoute); // a memset
        if (cut) {
            length = search_detail::JoinNearestNeighbours(pass, length, x, y, nearest, observer);
        }
        observer.PassEnded(pass, length, x, y);
    } while (cut);
    RouteLength = length;
}
