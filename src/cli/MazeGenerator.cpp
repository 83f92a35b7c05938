// SPDX-FileCopyrightText: The Quendrill developers
//
// SPDX-License-Identifier: MIT

#include "cli/MazeGenerator.h"

#include "search/Ordering.h"
#include "state/CellValue.h"

#include <QPoint>

#include <algorithm>
#include <utility>
#include <vector>

quint64 SeededRandom::Next() {
    quint64 z = (state_ += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

quint64 SeededRandom::Below(quint64 bound) {
    // Numbers past the last whole multiple of bound are drawn again, so none is favoured.
    const quint64 limit = ~quint64(0) - (~quint64(0) % bound + 1) % bound;
    quint64 value;
    do {
        value = Next();
    } while (value > limit);
    return value % bound;
}

namespace {

// The number of open neighbours of a cell.
int OpenNeighbours(const Grid& maze, QPoint cell) {
    int open = 0;
    for (const DirectionRow& direction : Directions) {
        const int c = cell.x() + direction.dx;
        const int r = cell.y() + direction.dy;
        open += maze.Contains(c, r) && maze[c][r] == Cell::Free;
    }
    return open;
}

// An even side leaves its last line outside the lattice of even coordinates. Its cells are opened,
// in random order, wherever one touches exactly one open cell: each grows the tree by a leaf, so
// the maze stays perfect and reaches its last row and column.
void OpenLastLines(Grid& maze, SeededRandom& random) {
    const int columns = maze.Columns();
    const int rows = maze.Rows();
    std::vector<QPoint> cells;
    if (rows % 2 == 0) {
        for (int c = 0; c < columns; ++c) {
            cells.emplace_back(c, rows - 1);
        }
    }
    if (columns % 2 == 0) {
        for (int r = 0; r < rows - (rows % 2 == 0); ++r) {
            cells.emplace_back(columns - 1, r);
        }
    }
    for (std::size_t i = cells.size(); i > 1; --i) {
        std::swap(cells[i - 1], cells[random.Below(i)]);
    }
    bool opened = true;
    while (opened) {
        opened = false;
        for (QPoint cell : cells) {
            if (maze[cell.x()][cell.y()] == Cell::Wall && OpenNeighbours(maze, cell) == 1) {
                maze[cell.x()][cell.y()] = Cell::Free;
                opened = true;
            }
        }
    }
}

} // namespace

Grid GenerateMaze(int columns, int rows, quint64 seed) {
    Grid maze(columns, rows);
    for (int r = 0; r < rows; ++r) {
        std::fill_n(maze.Row(r), columns, Cell::Wall);
    }
    SeededRandom random(seed);
    static constexpr int StepX[4] = {-2, 0, 2, 0};
    static constexpr int StepY[4] = {0, -2, 0, 2};

    // A cell at even coordinates still a wall has not been visited: the carving opens only
    // such cells and the odd cells between them.
    std::vector<QPoint> stack{QPoint(0, 0)};
    maze[0][0] = Cell::Free;
    while (!stack.empty()) {
        const QPoint cell = stack.back();
        QPoint choices[4];
        int count = 0;
        for (int d = 0; d < 4; ++d) {
            const QPoint next(cell.x() + StepX[d], cell.y() + StepY[d]);
            if (maze.Contains(next.x(), next.y()) && maze[next.x()][next.y()] == Cell::Wall) {
                choices[count++] = next;
            }
        }
        if (count == 0) {
            stack.pop_back();
            continue;
        }
        const QPoint next = choices[random.Below(quint64(count))];
        maze[(cell.x() + next.x()) / 2][(cell.y() + next.y()) / 2] = Cell::Free;
        maze[next.x()][next.y()] = Cell::Free;
        stack.push_back(next);
    }
    OpenLastLines(maze, random);
    return maze;
}
