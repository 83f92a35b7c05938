// SPDX-FileCopyrightText: The Quendrill developers
//
// SPDX-License-Identifier: MIT

// The lesson page's maze reader: the window's own reader (maze/MazeReader.h), for "Open a maze
// file". The page writes the page's maze (the cells a bad value leaves as they were) and the
// file's bytes into the module's memory, reads, and gets back figures, cells and one text.
//
// The figures, 32-bit each, at quendrill_read_figures():
//   0 refusal    0 none, 1 empty, 2 no comma, 3 not an integer, 4 negative size, 5 too large
//   1 number     which header number a refusal is about: 0 columns, 1 rows
//   2 columns    the header's numbers (also for a refusal of the size)
//   3 rows
//   4 lines      lines in the file
//   5 outcome    0 taken, 1 the number of lines is not rows + 1
//   6 bad lines  lines with a bad value
//   7 line       the first bad value's line, from 1 (the header is line 1)
//   8 value      its place in the row, from 1
//   9 comma      1 when it had no comma after it
// The text at quendrill_read_text() is the refused number's text or the first bad value's,
// escaped as the window shows it, quendrill_read_text_length() bytes of UTF-8.

#include "maze/MazeReader.h"

#include <cstdint>
#include <string>
#include <vector>

namespace {

struct Reading {
    std::vector<char> file;
    Grid current;
    MazeFile::ReadResult result;
    std::int32_t figures[10] = {};
    std::string text;
};

Reading& State() {
    static Reading reading;
    return reading;
}

} // namespace

extern "C" {

// The most bytes a maze file may have, as the window reads it.
[[clang::export_name("quendrill_max_file_bytes")]] double MaxFileBytes() {
    return double(MazeFile::MaxFileBytes);
}

// The most cells a maze may have, as the window reads it.
[[clang::export_name("quendrill_max_maze_cells")]] double MaxMazeCells() {
    return double(Grid::MaxCells);
}

// Room for a file of `length` bytes; where the page writes it.
[[clang::export_name("quendrill_file_room")]] char* FileRoom(std::int32_t length) {
    if (length < 0 || length > MazeFile::MaxFileBytes) {
        return nullptr;
    }
    State().file.assign(std::size_t(length), 0);
    return State().file.data();
}

// The page's maze, `columns` x `rows`, row by row, for the page to fill before a read: the
// cells a bad value leaves keep these values, as in the window.
[[clang::export_name("quendrill_current")]] std::int32_t* Current(std::int32_t columns,
                                                                  std::int32_t rows) {
    if (columns < 1 || rows < 1 || std::int64_t(columns) * rows > Grid::MaxCells) {
        return nullptr;
    }
    State().current = Grid(columns, rows);
    return State().current.Row(0);
}

// Reads the file last written; returns the refusal (figure 0).
[[clang::export_name("quendrill_read")]] std::int32_t Read() {
    Reading& state = State();
    const MazeFile::Refusal refusal = MazeFile::ReadMaze(
        std::string_view(state.file.data(), state.file.size()), state.current, state.result);
    const MazeFile::ReadResult& result = state.result;
    const MazeFile::BadValue* bad = result.badValues.empty() ? nullptr : &result.badValues[0];
    const bool refused = bool(refusal);
    std::int32_t* figures = state.figures;
    figures[0] = std::int32_t(refusal.kind);
    figures[1] = std::int32_t(refusal.number);
    figures[2] = refused ? std::int32_t(refusal.columns) : result.columns;
    figures[3] = refused ? std::int32_t(refusal.rows) : result.rows;
    figures[4] = result.lineCount;
    figures[5] = result.outcome == MazeFile::ReadResult::Outcome::Accepted ? 0 : 1;
    figures[6] = result.badLineCount;
    figures[7] = bad ? bad->line : 0;
    figures[8] = bad ? bad->value : 0;
    figures[9] = bad && bad->missingComma ? 1 : 0;
    state.text = refused ? MazeFile::Escaped(refusal.text, 80)
                 : bad   ? MazeFile::Escaped(bad->text, 40)
                         : std::string();
    state.file.clear();
    state.file.shrink_to_fit();
    return figures[0];
}

[[clang::export_name("quendrill_read_figures")]] const std::int32_t* Figures() {
    return State().figures;
}
[[clang::export_name("quendrill_read_text")]] const char* Text() {
    return State().text.data();
}
[[clang::export_name("quendrill_read_text_length")]] std::int32_t TextLength() {
    return std::int32_t(State().text.size());
}
// The maze read, row by row, `columns` x `rows` of the figures.
[[clang::export_name("quendrill_read_cells")]] const std::int32_t* Cells() {
    return State().result.grid.Columns() > 0 ? State().result.grid.Row(0) : nullptr;
}

} // extern "C"
