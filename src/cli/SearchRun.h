// SPDX-FileCopyrightText: The Quendrill developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "cli/Arguments.h"
#include "search/SearchRecorder.h"
#include "state/Grid.h"
#include "state/MainWindowState.h"
#include "state/RecordingState.h"

#include <QList>
#include <QPoint>
#include <QStringList>

#include <optional>

// Running the window's search without a window, and what solve, trace, render and lesson say
// about it.

// A state without a window that keeps the messages it would have shown.
class CliState : public RecordingState {
public:
    using RecordingState::RecordingState;

    // Replaces the maze with a loaded grid exactly as File › Open does, and draws it.
    void TakeMaze(Grid grid);
    // One FindRoute with the given options; the messages it showed are kept in `messages`, and
    // every step is reported to `recorder` when there is one.
    void Search(QPoint start, QPoint destination, const Ordering& ordering, bool loopElimination,
                SearchRecorder* recorder = nullptr);
    // Cells the last search entered (its marks on free cells), the start included.
    int CellsEntered() const;
};

// Notes on stderr for a start or destination outside the part of the maze the search may enter.
void NoteSearchWindow(const MainWindowState& state, const RouteRequest& request);

// A fewest-moves route from start to destination over the cells the search may enter (inside
// the search window and the maze, value free), by breadth-first search, start and destination
// included; nothing when unreachable. Its length is the shortest possible for comparison.
// FindShortestRoute (search/ShortestRoute.h) finds it, as the lesson page's module does.
std::optional<QList<QPoint>> ShortestRoute(const MainWindowState& state, QPoint start,
                                           QPoint destination);
std::optional<int> ShortestLength(const MainWindowState& state, QPoint start, QPoint destination);

// Everything `solve` reports about one start and destination. The search is run twice, without
// and with loop elimination, so that both lengths are known; the core stays untouched.
struct SolveReport {
    QStringList messages; // what the window would show, for the options chosen
    SearchOutcome outcome = SearchOutcome::NoRoute; // how that search ended
    int outcomeLength = 0; // the route's length its message gives, when found
    bool found = false;
    QList<QPoint> route; // the route of the options chosen
    int cellsEntered = 0;
    int deadEnds = 0;
    int lengthBefore = 0; // route length without loop elimination
    int lengthAfter = 0;  // route length with loop elimination
    std::optional<int> shortest;
};
// Runs the searches the request asks for on `state`; the run with the options chosen is the
// last one, so the state is left as the window would leave it. That run reports its steps to
// `recorder`, if given.
SolveReport Solve(CliState& state, const RouteRequest& request, SearchRecorder* recorder = nullptr);
