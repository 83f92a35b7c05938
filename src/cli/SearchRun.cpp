// SPDX-FileCopyrightText: The Quendrill developers
//
// SPDX-License-Identifier: MIT

#include "cli/SearchRun.h"

#include "search/ShortestRoute.h"
#include "state/CellValue.h"

#include <utility>
#include <vector>

namespace {

// A note when `cell` lies outside the part of the maze the search may enter.
std::optional<QString> SearchWindowNote(const MainWindowState& state, QPoint cell,
                                        const QString& role) {
    if (cell.x() <= state.MaxColumn && cell.y() <= state.MaxRow) {
        return std::nullopt;
    }
    return QStringLiteral("note: the %1 %2 lies outside the search window (columns 0..%3, rows "
                          "0..%4); the search never moves beyond it")
        .arg(role, CellText(cell))
        .arg(state.MaxColumn)
        .arg(state.MaxRow);
}

} // namespace

void CliState::TakeMaze(Grid grid) {
    TakeLoadedMaze(std::move(grid));
    DrawMaze();
}

void CliState::Search(QPoint start, QPoint destination, const Ordering& ordering,
                      bool loopElimination, SearchRecorder* recorder) {
    ChosenOrdering = ordering;
    UseLoopElimination = loopElimination;
    StartColumn = start.x();
    StartRow = start.y();
    TargetColumn = destination.x();
    TargetRow = destination.y();
    TargetX = TargetColumn * CellSize;
    TargetY = TargetRow * CellSize;
    messages.clear();
    if (recorder) {
        FindRoute(*recorder);
    } else {
        FindRoute();
    }
}

int CliState::CellsEntered() const {
    // A cell the file itself holds the search's mark in is blocked, never entered: only free
    // cells count.
    int entered = 0;
    for (int r = 0; r < Maze.Rows(); ++r) {
        for (int c = 0; c < Maze.Columns(); ++c) {
            entered += Maze[c][r] == Cell::Free && SearchGrid[c][r] == Cell::Entered;
        }
    }
    return entered;
}

void NoteSearchWindow(const MainWindowState& state, const RouteRequest& request) {
    for (auto [role, cell] : {std::pair{QStringLiteral("start"), request.start},
                              std::pair{QStringLiteral("destination"), request.destination}}) {
        if (const std::optional<QString> note = SearchWindowNote(state, cell, role)) {
            PrintErr(*note);
        }
    }
}

std::optional<QList<QPoint>> ShortestRoute(const MainWindowState& state, QPoint start,
                                           QPoint destination) {
    const std::vector<GridCell> cells =
        FindShortestRoute(state.Maze, state.MaxColumn, state.MaxRow, {start.x(), start.y()},
                          {destination.x(), destination.y()});
    if (cells.empty()) {
        return std::nullopt;
    }
    QList<QPoint> route;
    route.reserve(qsizetype(cells.size()));
    for (const GridCell& cell : cells) {
        route.append(QPoint(cell.column, cell.row));
    }
    return route;
}

std::optional<int> ShortestLength(const MainWindowState& state, QPoint start, QPoint destination) {
    const std::optional<QList<QPoint>> route = ShortestRoute(state, start, destination);
    return route ? std::optional<int>(int(route->size()) - 1) : std::nullopt;
}

SolveReport Solve(CliState& state, const RouteRequest& request, SearchRecorder* recorder) {
    SolveReport report;
    // The other setting first, the chosen one last. Elimination runs only after the search, so
    // both runs enter the same cells.
    for (bool eliminate : {!request.loopElimination, request.loopElimination}) {
        state.Search(request.start, request.destination, request.ordering, eliminate,
                     eliminate == request.loopElimination ? recorder : nullptr);
        (eliminate ? report.lengthAfter : report.lengthBefore) = state.RouteLength;
    }
    report.messages = state.messages;
    report.outcome = state.LastOutcome;
    report.outcomeLength = state.RouteLength;
    report.found = state.RouteFound;
    report.cellsEntered = state.CellsEntered();
    if (report.found) {
        report.route = state.Route();
        // Every entered cell off the route the search found was backed out of.
        report.deadEnds = report.cellsEntered - (report.lengthBefore + 1);
    } else {
        // Without a route the search backed out of every cell it entered, the start included.
        report.deadEnds = report.cellsEntered;
    }
    report.shortest = ShortestLength(state, request.start, request.destination);
    return report;
}
