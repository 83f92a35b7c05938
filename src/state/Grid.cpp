// SPDX-FileCopyrightText: The Quendrill developers
//
// SPDX-License-Identifier: MIT

#include "state/Grid.h"

#include "state/CellValue.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace {

// A size the grid refuses. Debian's WebAssembly C++ runtime has no exceptions: the search module
// built with it checks sizes before it asks for a grid, and a refused size there stops it.
template <class Error> [[noreturn]] void Refuse(const std::string& why) {
#if defined(__cpp_exceptions)
    throw Error(why);
#else
    static_cast<void>(why);
    __builtin_trap();
#endif
}

} // namespace

void Grid::CheckSize(std::int64_t columns, std::int64_t rows) {
    if (columns < 0 || rows < 0) {
        Refuse<std::invalid_argument>("The maze size " + std::to_string(columns) + " x " +
                                      std::to_string(rows) + " is negative.");
    }
    // Both factors are below 2^31, so the product fits in 64 bits.
    if (columns * rows > MaxCells) {
        Refuse<std::length_error>("The maze size " + std::to_string(columns) + " x " +
                                  std::to_string(rows) + " exceeds the limit of " +
                                  std::to_string(MaxCells) + " cells.");
    }
}

void Grid::Resize(int columns, int rows) {
    CheckSize(columns, rows);
    if (columns == columns_ && rows == rows_) {
        return;
    }
    std::vector<std::int32_t, LargeBlockAllocator<std::int32_t>> resized(
        std::size_t(columns) * std::size_t(rows), Cell::Free);
    const int keptColumns = std::min(columns, columns_);
    const int keptRows = std::min(rows, rows_);
    for (int r = 0; r < keptRows; ++r) {
        std::copy_n(Row(r), keptColumns, resized.data() + std::ptrdiff_t(r) * columns);
    }
    cells_.swap(resized);
    columns_ = columns;
    rows_ = rows;
}

void Grid::Clear() {
    std::fill(cells_.begin(), cells_.end(), Cell::Free);
}

void Grid::CopyFrom(const Grid& other) {
    columns_ = other.columns_;
    rows_ = other.rows_;
    // Assigning a vector of the same length reuses its storage.
    cells_ = other.cells_;
}
