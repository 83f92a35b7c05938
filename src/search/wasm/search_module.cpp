// SPDX-FileCopyrightText: The Quendrill developers
//
// SPDX-License-Identifier: MIT

// The lesson page's search: RouteSearch's search and loop elimination, built for WebAssembly with
// nothing around them. The page writes a maze into the module's memory, runs the search and reads
// back every step as a list of 32-bit words, which it turns into the events `lesson` records.
//
// The words, one event after another:
//   enter    0 index column row count withDistances  direction x count  [distance x count]
//   reached  1 index column row
//   backOut  2 index column row
//   outcome  3 outcome length   (outcome: 0 found, 1 no route, 2 route store full)
//   pass     4 pass length
//   cut      5 pass from to  fromColumn fromRow toColumn toRow  count  (column row) x count
//   passEnd  6 pass length  count  (column row) x count
// A direction is an index into the direction table, which quendrill_direction_x/_y give.
//
// quendrill_shortest finds a fewest-moves route on the same maze, as `lesson` does for the
// teacher's (see the end of this file).

#include "search/RouteSearchSteps.h"
#include "search/ShortestRoute.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The most cells the search window may have: the search goes one call deeper for each cell of
// the route, and the module's stack (1 MiB) holds this many with room to spare. The window's
// own search window has 21 x 14 = 294.
constexpr std::int32_t MaxSearchCells = 1024;

// Keeps every step as words (see above).
class WordRecorder : public SearchObserver {
public:
    explicit WordRecorder(std::vector<std::int32_t>& words) : words_(words) {}

    void Entered(std::int32_t index, std::int32_t column, std::int32_t row, const int* order,
                 const double* distances) {
        const int count = order ? 4 : 0;
        words_.insert(words_.end(), {0, index, column, row, count, distances ? 1 : 0});
        for (int m = 0; m < count; ++m) {
            words_.push_back(order[m]);
        }
        for (int m = 0; distances && m < count; ++m) {
            words_.push_back(std::int32_t(distances[order[m]]));
        }
    }
    void Reached(std::int32_t index, std::int32_t column, std::int32_t row) {
        words_.insert(words_.end(), {1, index, column, row});
    }
    void BackedOut(std::int32_t index, std::int32_t column, std::int32_t row) {
        words_.insert(words_.end(), {2, index, column, row});
    }
    void Outcome(SearchOutcome outcome, std::int32_t length) {
        words_.insert(words_.end(), {3, static_cast<std::int32_t>(outcome), length});
    }
    void PassStarted(int pass, std::int32_t length) {
        words_.insert(words_.end(), {4, pass, length});
    }
    void Cut(int pass, std::int32_t from, std::int32_t to, const std::int32_t* x,
             const std::int32_t* y) {
        words_.insert(words_.end(),
                      {5, pass, from, to, x[from], y[from], x[to], y[to], to - from - 1});
        Cells(from + 1, to - 1, x, y);
    }
    void PassEnded(int pass, std::int32_t length, const std::int32_t* x, const std::int32_t* y) {
        words_.insert(words_.end(), {6, pass, length, length + 1});
        Cells(0, length, x, y);
    }

private:
    void Cells(std::int32_t first, std::int32_t last, const std::int32_t* x,
               const std::int32_t* y) {
        for (std::int32_t i = first; i <= last; ++i) {
            words_.insert(words_.end(), {x[i], y[i]});
        }
    }

    std::vector<std::int32_t>& words_;
};

RouteSearch& State() {
    static RouteSearch state;
    return state;
}

// Room for an ordering's name: "nearest", "fixed" or four directions ("down,right,up,left").
constexpr std::int32_t TextRoom = 64;
char text[TextRoom];

std::vector<std::int32_t>& Words() {
    static std::vector<std::int32_t> words;
    return words;
}

} // namespace

extern "C" {

// The direction table's moves (search/Ordering.h).
[[clang::export_name("quendrill_direction_x")]] std::int32_t DirectionX(std::int32_t direction) {
    return Directions[direction & 3].dx;
}
[[clang::export_name("quendrill_direction_y")]] std::int32_t DirectionY(std::int32_t direction) {
    return Directions[direction & 3].dy;
}

// Where the page writes an ordering's name (ASCII) before a search, and how much room it has.
[[clang::export_name("quendrill_text")]] char* TextAt() {
    return text;
}
[[clang::export_name("quendrill_text_room")]] std::int32_t TextRoomLeft() {
    return TextRoom;
}

// The most cells a search window may have here.
[[clang::export_name("quendrill_max_search_cells")]] std::int32_t MaxCells() {
    return MaxSearchCells;
}

// Makes the maze `columns` x `rows` cells inside a search window of `searchColumns` x
// `searchRows`, all free, and returns where its cells lie (row by row, 32 bits each) for the
// page to fill; 0 when the window has more cells than the search can go deep, or the maze is
// larger than the window.
[[clang::export_name("quendrill_maze")]] std::int32_t* NewMaze(std::int32_t columns,
                                                               std::int32_t rows,
                                                               std::int32_t searchColumns,
                                                               std::int32_t searchRows) {
    if (searchColumns < 1 || searchRows < 1 || searchColumns * searchRows > MaxSearchCells ||
        columns < 1 || rows < 1 || columns > searchColumns || rows > searchRows) {
        return nullptr;
    }
    RouteSearch& state = State();
    state.MaxColumn = searchColumns - 1;
    state.MaxRow = searchRows - 1;
    state.MazeColumns = columns;
    state.MazeRows = rows;
    state.Maze = Grid(columns, rows);
    state.SearchGrid = Grid(columns, rows);
    state.DirX.clear();
    state.DirY.clear();
    for (const DirectionRow& direction : Directions) {
        state.DirX.push_back(direction.dx);
        state.DirY.push_back(direction.dy);
    }
    for (auto* array : {&state.RouteX, &state.RouteY, &state.ScratchX, &state.ScratchY}) {
        array->assign(RouteSearch::RouteCapacity, 0);
    }
    state.RoutePositions.assign(std::size_t(searchColumns + 2) * std::size_t(searchRows + 2),
                                RouteSearch::NotOnRoute);
    return state.Maze.Row(0);
}

// Runs the search on the maze last made and filled, with the ordering whose name is the first
// `orderingLength` characters at quendrill_text(), and returns how many words it wrote; they lie
// at quendrill_words(). -1 when there is no maze, -2 when there is no such ordering.
[[clang::export_name("quendrill_search")]] std::int32_t
Search(std::int32_t startColumn, std::int32_t startRow, std::int32_t targetColumn,
       std::int32_t targetRow, std::int32_t orderingLength, std::int32_t loopElimination) {
    RouteSearch& state = State();
    if (state.Maze.Columns() == 0) {
        return -1;
    }
    const std::optional<Ordering> ordering =
        orderingLength >= 0 && orderingLength <= TextRoom
            ? FindOrdering(std::string_view(text, std::size_t(orderingLength)))
            : std::nullopt;
    if (!ordering) {
        return -2;
    }
    state.ChosenOrdering = ordering;
    state.StartColumn = startColumn;
    state.StartRow = startRow;
    state.TargetColumn = targetColumn;
    state.TargetRow = targetRow;
    state.UseLoopElimination = loopElimination != 0;
    std::vector<std::int32_t>& words = Words();
    words.clear();
    WordRecorder recorder(words);
    state.SearchRoute(recorder);
    return std::int32_t(words.size());
}

[[clang::export_name("quendrill_words")]] const std::int32_t* WordsAt() {
    return Words().data();
}

} // extern "C"

// ---- A fewest-moves route on the same maze ----

namespace {

std::vector<std::int32_t>& ShortestCells() {
    static std::vector<std::int32_t> cells;
    return cells;
}

} // namespace

extern "C" {

// A fewest-moves route from the start to the destination on the maze last made and filled,
// inside its search window (search/ShortestRoute.h): returns how many cells it has, start and
// destination included, 0 when there is none, -1 when there is no maze. Its cells lie at
// quendrill_shortest_cells(), column and row, one after another.
[[clang::export_name("quendrill_shortest")]] std::int32_t Shortest(std::int32_t startColumn,
                                                                   std::int32_t startRow,
                                                                   std::int32_t targetColumn,
                                                                   std::int32_t targetRow) {
    const RouteSearch& state = State();
    if (state.Maze.Columns() == 0) {
        return -1;
    }
    std::vector<std::int32_t>& words = ShortestCells();
    words.clear();
    for (const GridCell& cell :
         FindShortestRoute(state.Maze, state.MaxColumn, state.MaxRow, {startColumn, startRow},
                           {targetColumn, targetRow})) {
        words.insert(words.end(), {cell.column, cell.row});
    }
    return std::int32_t(words.size() / 2);
}

[[clang::export_name("quendrill_shortest_cells")]] const std::int32_t* ShortestCellsAt() {
    return ShortestCells().data();
}

} // extern "C"
