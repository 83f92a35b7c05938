// SPDX-FileCopyrightText: The Quendrill developers
//
// SPDX-License-Identifier: MIT

#include "state/Grid.h"

#include "state/CellValue.h"

#include <algorithm>
#include <stdexcept>
#include <string>

void Grid::CheckSize(qint64 columns, qint64 rows) {
    if (columns < 0 || rows < 0) {
        throw std::invalid_argument("The maze size " + std::to_string(columns) + " x " +
                                    std::to_string(rows) + " is negative.");
    }
    // Both factors are below 2^31, so the product fits in 64 bits.
    if (columns * rows > MaxCells) {
        throw std::length_error("The maze size " + std::to_string(columns) + " x " +
                                std::to_string(rows) + " exceeds the limit of " +
                                std::to_string(MaxCells) + " cells.");
    }
}

void Grid::Resize(int columns, int rows) {
    CheckSize(columns, rows);
    if (columns == columns_ && rows == rows_) {
        return;
    }
    std::vector<qint32, LargeBlockAllocator<qint32>> resized(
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
