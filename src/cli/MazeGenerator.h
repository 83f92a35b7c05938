// SPDX-FileCopyrightText: The Quendrill developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "state/Grid.h"

#include <QtGlobal>

// A small generator whose output is fixed by its definition (SplitMix64), so that a seed gives
// the same maze on every machine and with every standard library.
class SeededRandom {
public:
    explicit SeededRandom(quint64 seed) : state_(seed) {}
    quint64 Next();
    // A number from 0 to bound - 1, every one equally likely; bound must be at least 1.
    quint64 Below(quint64 bound);

private:
    quint64 state_;
};

// Limits of a generated maze's size, in cells along each side.
inline constexpr int MinGeneratedSide = 1;
inline constexpr int MaxGeneratedSide = 4096;

// A perfect maze (exactly one way between any two free cells) of columns x rows cells, walls 1
// and free cells 0, made by the recursive backtracker with an explicit stack. Free cells lie at
// even columns and rows, joined through the wall cell between two of them; when a side has an
// even length its last line holds short dead ends off the cells next to it, so that the maze
// reaches every row and column.
Grid GenerateMaze(int columns, int rows, quint64 seed);

// What makes a generated maze rich in loops, for lessons on cutting them out.
struct LoopShape {
    int rooms = 0;  // open rooms of 3 x 3 to 5 x 5 cells, where a route can double back on itself
    int braids = 0; // dead ends joined through their wall to the corridor beyond
    int walls = 0;  // walls between two free cells in line knocked through anywhere
};

// Opens rooms, joins dead ends and knocks walls through in a maze from GenerateMaze, in that
// order, each chosen by `random`. Every free cell stays reachable (cells are only ever opened).
void AddLoops(Grid& maze, const LoopShape& shape, SeededRandom& random);
