// SPDX-FileCopyrightText: The Quendrill developers
//
// SPDX-License-Identifier: MIT

#pragma once

// The names lesson.cpp still uses, from before the shared pieces were split by their jobs
// (output.h, arguments.h, maze_loading.h, search_run.h). Remove once it calls the new ones.

#include "cli/Commands.h"
#include "cli/arguments.h"
#include "cli/maze_loading.h"
#include "cli/output.h"
#include "cli/search_run.h"

#include <optional>

inline std::optional<QString> OneMazeFile(const QCommandLineParser& parser, const QString& command,
                                          int& exitCode) {
    const Prepared<QString> file = OneMazeFile(parser, command);
    exitCode = file.Exit();
    return file ? std::optional<QString>(*file) : std::nullopt;
}

// Also refuses an -o that names the maze file itself.
inline std::optional<RouteRequest> ReadRouteRequest(const QCommandLineParser& parser,
                                                    const QString& command, const QString& path,
                                                    bool required, int& exitCode) {
    if (const std::optional<ExitCode> refused =
            RefuseOutputOverInput(command, LastValue(parser, QStringLiteral("output")), path)) {
        exitCode = *refused;
        return std::nullopt;
    }
    Prepared<RouteRequest> request = ReadRouteRequest(
        parser, command, path, required ? RouteCells::Required : RouteCells::Optional);
    exitCode = request.Exit();
    return request ? std::optional<RouteRequest>(std::move(*request)) : std::nullopt;
}

inline TraceRun RunTrace(CliState& state, QPoint start, QPoint destination, bool apriori,
                         bool loopElimination) {
    RouteRequest request;
    request.start = start;
    request.destination = destination;
    request.apriori = apriori;
    request.loopElimination = loopElimination;
    return Trace(state, request);
}
