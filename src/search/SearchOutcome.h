// SPDX-FileCopyrightText: The Quendrill developers
//
// SPDX-License-Identifier: MIT

#pragma once

// How a search ended, as data: each surface words it in its own language (search/OutcomeWords.h
// for the program's). Standard C++ only: the lesson page's search module reports it too.
enum class SearchOutcome {
    Found,          // a route to the destination, of the length given
    NoRoute,        // the search backed out of the start
    RouteStoreFull, // the route outgrew the route arrays; the program ends
};
