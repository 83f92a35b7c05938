// SPDX-FileCopyrightText: The Quendrill developers
//
// SPDX-License-Identifier: MIT

#include "cli/SearchRun.h"

#include "state/CellValue.h"

#include <deque>
#include <utility>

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
    const Grid& maze = state.Maze;
    if (!maze.Contains(start.x(), start.y()) || !maze.Contains(destination.x(), destination.y())) {
        return std::nullopt;
    }
    // The same cells the search may step onto: inside the window and the maze, enterable. The
    // start is where the search stands, wherever that is.
    const auto enterable = [&](int c, int r) {
        return c >= 0 && c <= state.MaxColumn && r >= 0 && r <= state.MaxRow &&
               maze.Contains(c, r) && Cell::Enterable(maze[c][r]);
    };
    // Each cell reached keeps the direction it was reached by, plus one; 0 is not yet reached.
    constexpr qint32 Origin = 5;
    Grid cameBy(maze.Columns(), maze.Rows());
    cameBy[start.x()][start.y()] = Origin;
    std::deque<QPoint> queue{start};
    while (!queue.empty() && cameBy[destination.x()][destination.y()] == 0) {
        const QPoint cell = queue.front();
        queue.pop_front();
        for (int d = 0; d < 4; ++d) {
            const QPoint next(cell.x() + state.DirX[d], cell.y() + state.DirY[d]);
            if (enterable(next.x(), next.y()) && cameBy[next.x()][next.y()] == 0) {
                cameBy[next.x()][next.y()] = d + 1;
                queue.push_back(next);
            }
        }
    }
    if (cameBy[destination.x()][destination.y()] == 0) {
        return std::nullopt;
    }
    QList<QPoint> route{destination};
    for (QPoint cell = destination; cell != start;) {
        const int d = cameBy[cell.x()][cell.y()] - 1;
        cell -= QPoint(state.DirX[d], state.DirY[d]);
        route.prepend(cell);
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
