// SPDX-FileCopyrightText: The Quendrill developers
//
// SPDX-License-Identifier: MIT

#include "cli/MazeGenerator.h"

#include "search/Ordering.h"
#include "state/CellValue.h"

#include <QPoint>

#include <algorithm>
#include <optional>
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

// The walls that part two free cells in line, next to `cell` when given, else anywhere.
std::vector<QPoint> WallsBetweenFreeCells(const Grid& maze, std::optional<QPoint> cell) {
    const auto isFree = [&](int c, int r) {
        return maze.Contains(c, r) && maze[c][r] == Cell::Free;
    };
    const auto joins = [&](int c, int r) {
        return maze.Contains(c, r) && maze[c][r] == Cell::Wall &&
               ((isFree(c - 1, r) && isFree(c + 1, r)) || (isFree(c, r - 1) && isFree(c, r + 1)));
    };
    std::vector<QPoint> walls;
    if (cell) {
        for (QPoint next : {QPoint(-1, 0), QPoint(0, -1), QPoint(1, 0), QPoint(0, 1)}) {
            if (joins(cell->x() + next.x(), cell->y() + next.y())) {
                walls.push_back(*cell + next);
            }
        }
        return walls;
    }
    for (int r = 0; r < maze.Rows(); ++r) {
        for (int c = 0; c < maze.Columns(); ++c) {
            if (joins(c, r)) {
                walls.emplace_back(c, r);
            }
        }
    }
    return walls;
}

void Open(Grid& maze, QPoint cell) {
    maze[cell.x()][cell.y()] = Cell::Free;
}

// A room's side: 3 or 5 cells, from an even column or row, inside a side of `length` cells.
std::pair<int, int> RoomSpan(int length, SeededRandom& random) {
    const int span = std::min(random.Below(2) == 0 ? 2 : 4, (length - 1) / 2 * 2);
    const int first = int(random.Below(quint64((length - 1 - span) / 2 + 1))) * 2;
    return {first, first + span};
}

} // namespace

void AddLoops(Grid& maze, const LoopShape& shape, SeededRandom& random) {
    for (int i = 0; i < shape.rooms; ++i) {
        const auto [left, right] = RoomSpan(maze.Columns(), random);
        const auto [top, bottom] = RoomSpan(maze.Rows(), random);
        for (int r = top; r <= bottom; ++r) {
            for (int c = left; c <= right; ++c) {
                Open(maze, QPoint(c, r));
            }
        }
    }
    std::vector<QPoint> deadEnds;
    for (int r = 0; r < maze.Rows(); ++r) {
        for (int c = 0; c < maze.Columns(); ++c) {
            if (maze[c][r] == Cell::Free && OpenNeighbours(maze, QPoint(c, r)) == 1) {
                deadEnds.emplace_back(c, r);
            }
        }
    }
    for (int i = 0; i < shape.braids && !deadEnds.empty(); ++i) {
        const QPoint end = deadEnds[random.Below(deadEnds.size())];
        std::erase(deadEnds, end);
        const std::vector<QPoint> walls = WallsBetweenFreeCells(maze, end);
        if (OpenNeighbours(maze, end) == 1 && !walls.empty()) {
            Open(maze, walls[random.Below(walls.size())]);
        }
    }
    std::vector<QPoint> walls = WallsBetweenFreeCells(maze, std::nullopt);
    for (int i = 0; i < shape.walls && !walls.empty(); ++i) {
        const std::size_t at = random.Below(walls.size());
        Open(maze, walls[at]);
        walls.erase(walls.begin() + std::ptrdiff_t(at));
    }
}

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
