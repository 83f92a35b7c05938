// SPDX-FileCopyrightText: The Quendrill developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "search/Ordering.h"
#include "state/CellValue.h"
#include "state/Grid.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// A fewest-moves route, by breadth-first search: the yardstick the command line, the worksheets
// and the lesson page hold the depth-first search's route against. Standard C++ only, so that the
// lesson page's module (src/search/wasm) finds the same route on a maze a student changed.

struct GridCell {
    std::int32_t column = 0;
    std::int32_t row = 0;
    friend bool operator==(const GridCell&, const GridCell&) = default;
};

// A fewest-moves route from `start` to `destination` over the cells the search may step onto:
// inside the search window (columns 0..maxColumn, rows 0..maxRow) and the maze, enterable. The
// start is where the search stands, whatever it holds. Start and destination included; empty
// when either lies outside the maze or the destination cannot be reached.
//
// Of several fewest-moves routes it is always the same one: each cell's neighbours are visited in
// the order of the direction table (search/Ordering.h), and a cell keeps the first move that
// reached it. Worksheets and pages written before depend on that choice.
inline std::vector<GridCell> FindShortestRoute(const Grid& maze, std::int32_t maxColumn,
                                               std::int32_t maxRow, GridCell start,
                                               GridCell destination) {
    if (!maze.Contains(start.column, start.row) ||
        !maze.Contains(destination.column, destination.row)) {
        return {};
    }
    const auto enterable = [&](std::int32_t c, std::int32_t r) {
        return c >= 0 && c <= maxColumn && r >= 0 && r <= maxRow && maze.Contains(c, r) &&
               Cell::Enterable(maze[c][r]);
    };
    const auto at = [&](GridCell cell) {
        return std::size_t(cell.row) * std::size_t(maze.Columns()) + std::size_t(cell.column);
    };
    // Each cell reached keeps the direction it was reached by, plus one; 0 is not yet reached.
    constexpr std::uint8_t Origin = Directions.size() + 1;
    std::vector<std::uint8_t> cameBy(std::size_t(maze.Columns()) * std::size_t(maze.Rows()), 0);
    cameBy[at(start)] = Origin;
    // Every cell enters the queue once: `next` is the front, the cells before it are done.
    std::vector<GridCell> queue{start};
    for (std::size_t next = 0; next < queue.size() && cameBy[at(destination)] == 0; ++next) {
        const GridCell cell = queue[next];
        for (std::size_t d = 0; d < Directions.size(); ++d) {
            const GridCell neighbour{cell.column + Directions[d].dx, cell.row + Directions[d].dy};
            if (enterable(neighbour.column, neighbour.row) && cameBy[at(neighbour)] == 0) {
                cameBy[at(neighbour)] = std::uint8_t(d + 1);
                queue.push_back(neighbour);
            }
        }
    }
    if (cameBy[at(destination)] == 0) {
        return {};
    }
    // Back from the destination along the moves that reached each cell, then turned round.
    std::vector<GridCell> route{destination};
    for (GridCell cell = destination; cell != start;) {
        const DirectionRow& move = Directions[cameBy[at(cell)] - 1];
        cell = {cell.column - move.dx, cell.row - move.dy};
        route.push_back(cell);
    }
    return {route.rbegin(), route.rend()};
}
