// SPDX-FileCopyrightText: The Quendrill developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "search/SearchOutcome.h"

#include <QString>

// The outcome's name in the command line's JSON and the lesson page's data: "found", "no route",
// "route store full".
QString OutcomeName(SearchOutcome outcome);

// The window's message for the outcome in English, as the command line prints it and its JSON's
// "message" holds; `length` is the route's length when found.
QString OutcomeMessage(SearchOutcome outcome, qint32 length);

// The same message in the window's language (English where there is no translation).
QString TranslatedOutcomeMessage(SearchOutcome outcome, qint32 length);
