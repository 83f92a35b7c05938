// SPDX-FileCopyrightText: The Quendrill developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QColor>

// How a found route is drawn on the maze picture, in the window, in `render` and on the lesson
// page's end picture: a red line from cell centre to cell centre with round caps and joins, and
// a filled red disc on the start cell.
namespace RouteLook {

inline constexpr QRgb Colour = 0xffff0000; // opaque red
inline constexpr int PenWidth = 4;         // pixels

// The start disc's radius for cells of `cellSize` pixels: a quarter of the cell.
constexpr int DiscRadius(int cellSize) {
    return cellSize / 2 / 2;
}

} // namespace RouteLook
