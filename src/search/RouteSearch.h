// SPDX-FileCopyrightText: The Quendrill developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "search/Ordering.h"
#include "search/SearchObserver.h"
#include "state/Grid.h"

#include <cstdint>
#include <optional>
#include <vector>

// The route search and loop elimination with the fields they read and write, in standard C++
// only: the window's state derives from it, and the lesson page's WebAssembly module builds the
// same code (src/search/wasm). The members are templates over the observer that is told each
// step (search/SearchObserver.h); SearchObserver itself tells nobody and costs nothing. Their
// definitions are in search/RouteSearchSteps.h, for the files that build them.
class RouteSearch {
public:
    RouteSearch() = default;
    virtual ~RouteSearch() = default;
    RouteSearch(const RouteSearch&) = delete;
    RouteSearch& operator=(const RouteSearch&) = delete;

    // Capacity of the route arrays.
    static constexpr int RouteCapacity = 16384;
    // A cell of the route-position table that holds no entry of the route. Entries 0 and 1 are
    // never anyone's later neighbour and are not written there, so 0 is free to mean it.
    static constexpr std::int32_t NotOnRoute = 0;

    // One whole search from the start to the destination on a copy of `Maze`, then loop
    // elimination when it is on and a route was found. Tells the observer the outcome, keeps it
    // in LastOutcome and returns it.
    template <class Observer> SearchOutcome SearchRoute(Observer& observer);
    template <class Observer>
    void SearchFrom(std::int32_t column, std::int32_t row, Observer& observer);
    template <class Observer> void EliminateLoops(Observer& observer);
    // The ordering the search tries the directions in: ChosenOrdering when there is one, else
    // the one the window's UseApriori stands for.
    const Ordering& SearchOrdering() const {
        return ChosenOrdering ? *ChosenOrdering : WindowOrdering(UseApriori);
    }

protected:
    // The route reached the last entry of its arrays, `length`. The window says so and ends; the
    // search goes on without writing past the arrays.
    virtual void RouteArraysFull(std::int32_t /*length*/) {}

private:
    // Makes (column, row) the next route entry and marks it entered.
    template <class Observer>
    void AppendRouteEntry(std::int32_t column, std::int32_t row, Observer& observer);

public:
    // The search window's last column and row (cells), whatever the maze's size: the search.
    std::int32_t MaxColumn = 0;
    std::int32_t MaxRow = 0;

    // The maze and the search's copy (cells, valued as state/CellValue.h says): drawing, search,
    // clicks, files.
    std::int32_t MazeColumns = 0;
    std::int32_t MazeRows = 0;
    Grid Maze;
    Grid SearchGrid;

    // The search's ends, moves (cells), options and outcome: read by FindRoute and SearchFrom.
    std::int32_t StartColumn = 0;
    std::int32_t StartRow = 0;
    std::int32_t TargetColumn = 0;
    std::int32_t TargetRow = 0;
    std::vector<std::int32_t> DirX;
    std::vector<std::int32_t> DirY;
    bool UseApriori = false;
    // An ordering chosen by name (search/Ordering.h), over UseApriori's; the window never sets it.
    std::optional<Ordering> ChosenOrdering;
    bool UseLoopElimination = false;
    bool RouteFound = false;
    // How the last search ended, as data for the command line and the lesson page.
    SearchOutcome LastOutcome = SearchOutcome::NoRoute;

    // The route and its scratch copy (cells), the entry reached: search, walk and DrawRoute.
    std::vector<std::int32_t> RouteX;
    std::vector<std::int32_t> RouteY;
    std::vector<std::int32_t> ScratchX;
    std::vector<std::int32_t> ScratchY;
    std::int32_t RouteLength = 0;
    std::int32_t RouteIndex = 0;
    // Loop elimination's table of a route entry at each cell of the search window and one cell
    // round it: (MaxColumn + 3) x (MaxRow + 3), row by row; all NotOnRoute between passes.
    std::vector<std::int32_t> RoutePositions;
};
