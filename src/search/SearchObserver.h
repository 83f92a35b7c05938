// SPDX-FileCopyrightText: The Quendrill developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "search/SearchOutcome.h"

#include <cstdint>

// What the route search and loop elimination report as they work, for whoever shows them step by
// step. This observer does nothing: its empty inline members compile away, so the window's
// search (FindRoute() without an observer) costs what it would cost without them.
struct SearchObserver {
    // The search is called on (column, row), entry `index` of the route. `order` holds the four
    // directions (indices of DirX/DirY) in the order they will be tried there, `distances` each
    // direction's squared distance from its neighbour to the destination when distance ordering
    // is on (nullptr otherwise). At the destination nothing is tried: `order` is nullptr.
    void Entered(std::int32_t, std::int32_t, std::int32_t, const int* /*order*/,
                 const double* /*distances*/) {}
    // (column, row), entry `index`, is the destination.
    void Reached(std::int32_t /*index*/, std::int32_t /*column*/, std::int32_t /*row*/) {}
    // Every direction of (column, row), entry `index`, was tried without reaching the
    // destination; the entry is popped.
    void BackedOut(std::int32_t /*index*/, std::int32_t /*column*/, std::int32_t /*row*/) {}
    // The search ended as `outcome` says, with a route of `length` when found (or the route's
    // length when its arrays are full); the window shows its message.
    void Outcome(SearchOutcome /*outcome*/, std::int32_t /*length*/) {}
    // Loop elimination starts pass `pass` (from 1) on a route of `length`.
    void PassStarted(int /*pass*/, std::int32_t /*length*/) {}
    // In pass `pass`, entry `from` is joined to entry `to`, its nearest later neighbour; entries
    // from + 1 .. to - 1 are dropped. x[from..to] and y[from..to] are those entries.
    void Cut(int, std::int32_t /*from*/, std::int32_t /*to*/, const std::int32_t* /*x*/,
             const std::int32_t* /*y*/) {}
    // Pass `pass` is done; x[0..length] and y[0..length] are the route it leaves.
    void PassEnded(int, std::int32_t /*length*/, const std::int32_t* /*x*/,
                   const std::int32_t* /*y*/) {}
};
