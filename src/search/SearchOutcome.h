// SPDX-FileCopyrightText: The Quendrill developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

// How a search ended, as data: each surface words it in its own language.
enum class SearchOutcome {
    Found,          // a route to the destination, of the length given
    NoRoute,        // the search backed out of the start
    RouteStoreFull, // the route outgrew the route arrays; the program ends
};

// The outcome's name in the command line's JSON and the lesson page's data: "found", "no route",
// "route store full".
QString OutcomeName(SearchOutcome outcome);

// The window's message for the outcome in English, as the command line prints it and its JSON's
// "message" holds; `length` is the route's length when found.
QString OutcomeMessage(SearchOutcome outcome, qint32 length);

// The same message in the window's language (English where there is no translation).
QString TranslatedOutcomeMessage(SearchOutcome outcome, qint32 length);
