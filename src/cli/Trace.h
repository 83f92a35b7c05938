// SPDX-FileCopyrightText: The Quendrill developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "cli/CliSupport.h"

#include <QJsonArray>
#include <QPoint>
#include <QStringList>

// One search, step by step, as `quendrill-maze trace` shows it.
struct TraceRun {
    QJsonArray events;  // every event, in order, as the JSON objects `trace --format json` writes
                        // (no summary)
    SolveReport report; // what `solve` reports for the same file, start, destination, options
    QStringList lines;  // the events as `trace` writes them in text, one a line
};

// Runs the search exactly as `solve` does, on a state whose maze is loaded, with an observer that
// records every event; the state is left as `solve` leaves it.
TraceRun RunTrace(CliState& state, QPoint start, QPoint destination, bool apriori,
                  bool loopElimination);

// `quendrill-maze trace`: the arguments after the command's name; the exit code.
int RunTraceCommand(const QStringList& arguments);
