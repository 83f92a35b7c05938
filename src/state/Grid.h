// SPDX-FileCopyrightText: The Quendrill developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "state/LargeBlockAllocator.h"

#include <cstdint>

#include <cstddef>
#include <vector>

// A maze grid of 32-bit cells, indexed grid[column][row] like the maze itself, stored row by row
// so that reading and writing a maze file (one line per row) walks memory in order.
class Grid {
public:
    // One column of the grid: grid[c] yields it, grid[c][r] the cell.
    template <typename Cell> class ColumnView {
    public:
        ColumnView(Cell* first, std::ptrdiff_t stride) : first_(first), stride_(stride) {}
        Cell& operator[](int row) const { return first_[row * stride_]; }

    private:
        Cell* first_;
        std::ptrdiff_t stride_;
    };

    // The largest grid a maze may have; beyond it a grid is refused before any memory is taken.
    static constexpr std::int64_t MaxCells = 16'777'216;

    Grid() = default;
    Grid(int columns, int rows) { Resize(columns, rows); }

    int Columns() const { return columns_; }
    int Rows() const { return rows_; }
    bool Contains(int column, int row) const {
        return column >= 0 && row >= 0 && column < columns_ && row < rows_;
    }

    ColumnView<std::int32_t> operator[](int column) { return {cells_.data() + column, columns_}; }
    ColumnView<const std::int32_t> operator[](int column) const {
        return {cells_.data() + column, columns_};
    }

    // Row r as a contiguous run of Columns() cells.
    std::int32_t* Row(int row) { return cells_.data() + std::ptrdiff_t(row) * columns_; }
    const std::int32_t* Row(int row) const {
        return cells_.data() + std::ptrdiff_t(row) * columns_;
    }

    // Cells inside both the old and the new size keep their values; new cells are free.
    // Throws std::invalid_argument for a negative size and std::length_error beyond MaxCells.
    void Resize(int columns, int rows);

    // Frees every cell, keeping the size.
    void Clear();

    // Copies another grid of the same shape without allocating; reshapes (and allocates) otherwise.
    void CopyFrom(const Grid& other);

    // Checks a size against the limits without allocating anything.
    static void CheckSize(std::int64_t columns, std::int64_t rows);

    friend bool operator==(const Grid&, const Grid&) = default;

private:
    int columns_ = 0;
    int rows_ = 0;
    std::vector<std::int32_t, LargeBlockAllocator<std::int32_t>> cells_;
};
