// SPDX-FileCopyrightText: The Quendrill developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

// The orderings of the four directions the search may try at a cell, one row each. Standard
// types only: the search reads this table wherever it is built.

// The direction table: the four moves, in the order every other table indexes them.
struct DirectionRow {
    std::string_view name; // on the command line, in the JSON and as the page's key
    int dx;
    int dy;
};
inline constexpr std::array<DirectionRow, 4> Directions{{
    {"left", -1, 0},
    {"up", 0, -1},
    {"right", 1, 0},
    {"down", 0, 1},
}};
// The index of a direction by its name, or nothing.
constexpr std::optional<int> DirectionIndex(std::string_view name) {
    for (int d = 0; d < int(Directions.size()); ++d) {
        if (Directions[d].name == name) {
            return d;
        }
    }
    return std::nullopt;
}

// How an ordering orders the four directions at a cell.
enum class OrderRule {
    // By the squared distance from the neighbour to the destination, nearest first; of equal
    // distances the one later in `directions` goes first.
    NearestFirst,
    // The four directions as `directions` lists them, at every cell.
    AsListed,
};

struct Ordering {
    // Its name on the command line and in the JSON; empty for an order the teacher writes,
    // whose name is its four directions (Name()).
    std::string_view name;
    OrderRule rule = OrderRule::AsListed;
    // Indices into Directions: the order tried (AsListed) or scanned (NearestFirst).
    std::array<int, 4> directions{0, 1, 2, 3};
    // Keys of the words a page, trace or sheet uses: why a direction is tried before another
    // ("nearest": it is nearer the destination, or as near and later in `directions`; "listed":
    // it comes first in `directions`), and the rule a sheet states.
    std::string_view reason;
    std::string_view ruleText;

    // "nearest", "fixed", or the teacher's four directions: "down,right,up,left".
    std::string Name() const {
        if (!name.empty()) {
            return std::string(name);
        }
        std::string text;
        for (int d : directions) {
            text += (text.empty() ? "" : ",");
            text += Directions[d].name;
        }
        return text;
    }
};

// The named orderings. The first is the window's with its check box ticked, the second without.
inline constexpr std::array<Ordering, 2> NamedOrderings{{
    {"nearest", OrderRule::NearestFirst, {0, 1, 2, 3}, "nearest", "nearest"},
    {"fixed", OrderRule::AsListed, {0, 1, 2, 3}, "listed", "listed"},
}};
// Every order a teacher writes as four directions is this row with its own directions.
inline constexpr Ordering ListedOrdering{"", OrderRule::AsListed, {0, 1, 2, 3}, "listed", "listed"};

// The ordering the window's check box stands for.
constexpr const Ordering& WindowOrdering(bool useApriori) {
    return NamedOrderings[useApriori ? 0 : 1];
}

// Whether `ordering` is the one the window's check box stands for when ticked: the JSON's
// "apriori".
constexpr bool IsWindowApriori(const Ordering& ordering) {
    return ordering.name == WindowOrdering(true).name;
}

// The ordering a name stands for: a named row's name, or four different directions separated by
// commas ("down,right,up,left"; "left,up,right,down" is `fixed`). Nothing for any other text.
inline std::optional<Ordering> FindOrdering(std::string_view text) {
    for (const Ordering& row : NamedOrderings) {
        if (row.name == text) {
            return row;
        }
    }
    Ordering listed = ListedOrdering;
    unsigned seen = 0;
    for (int k = 0; k < 4; ++k) {
        const std::size_t comma = k < 3 ? text.find(',') : text.size();
        if (comma == std::string_view::npos) {
            return std::nullopt;
        }
        const std::optional<int> d = DirectionIndex(text.substr(0, comma));
        if (!d || (seen & (1u << *d))) {
            return std::nullopt;
        }
        seen |= 1u << *d;
        listed.directions[k] = *d;
        text.remove_prefix(k < 3 ? comma + 1 : comma);
    }
    for (const Ordering& row : NamedOrderings) {
        if (row.rule == OrderRule::AsListed && row.directions == listed.directions) {
            return row;
        }
    }
    return listed;
}

// order[0..3]: the directions in the order `ordering` tries them at (column, row). With a
// distance rule, distance[d] is direction d's squared distance from its neighbour to the
// destination, and the result is true. Squared distances order the moves as the distances do,
// ties included, without a square root; in double, since a destination far outside the window
// would overflow a 32-bit square, and every grid coordinate's square is exact there.
// Forced inline: inlined late, it leaves the search's loop laid out a tenth slower (bench_search).
[[gnu::always_inline]] inline bool OrderDirections(const Ordering& ordering, int column, int row,
                                                   int targetColumn, int targetRow, int order[4],
                                                   double distance[4]) {
    if (ordering.rule == OrderRule::AsListed) {
        for (int m = 0; m < 4; ++m) {
            order[m] = ordering.directions[m];
        }
        return false;
    }
    for (int i = 0; i < 4; ++i) {
        const double dx = double(column) + Directions[i].dx - targetColumn;
        const double dy = double(row) + Directions[i].dy - targetRow;
        distance[i] = dx * dx + dy * dy;
    }
    // Nearest first; of equal distances, the one later in `directions` first. Four entries
    // sorted by five compare-exchanges (a sorting network), without branches to mispredict.
    int place[4];
    for (int m = 0; m < 4; ++m) {
        order[m] = ordering.directions[m];
        place[order[m]] = m;
    }
    const auto exchange = [&](int a, int b) {
        const int first = order[a];
        const int second = order[b];
        const bool swap = distance[second] < distance[first] ||
                          (distance[second] == distance[first] && place[second] > place[first]);
        order[a] = swap ? second : first;
        order[b] = swap ? first : second;
    };
    exchange(0, 1);
    exchange(2, 3);
    exchange(0, 2);
    exchange(1, 3);
    exchange(1, 2);
    return true;
}
