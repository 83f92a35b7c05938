// SPDX-FileCopyrightText: The Quendrill developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>

// What a maze cell's value means. A maze file may hold any 32-bit whole number: 0 and 1 are the
// two a user draws, and every other value is kept as it was read, drawn as a free cell and never
// entered by the search.
namespace Cell {

inline constexpr std::int32_t Free = 0;
inline constexpr std::int32_t Wall = 1;

// The mark the search leaves in its own copy of the maze (`SearchGrid`) on every cell it has
// entered. A maze file may hold -1 too; in `Maze` it is just another value the search avoids.
inline constexpr std::int32_t Entered = -1;

// Whether the search may step onto a cell holding `value`: only a free cell it has not entered.
constexpr bool Enterable(std::int32_t value) {
    return value == Free;
}

// Whether a cell is drawn with the wall texture; every other value is drawn as pathway.
constexpr bool IsWall(std::int32_t value) {
    return value == Wall;
}

} // namespace Cell
