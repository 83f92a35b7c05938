// SPDX-FileCopyrightText: The Quendrill developers
//
// SPDX-License-Identifier: MIT

#include "search/SearchRecorder.h"

#include "state/MainWindowState.h"

namespace {

// An event about route entry `index`, on (column, row).
SearchEvent CellEvent(SearchEvent::Kind kind, qint32 index, qint32 column, qint32 row) {
    SearchEvent event;
    event.kind = kind;
    event.index = index;
    event.cell = QPoint(column, row);
    return event;
}

} // namespace

SearchRecorder::SearchRecorder(const MainWindowState& state) : state_(state) {}

void SearchRecorder::Entered(qint32 index, qint32 column, qint32 row, const int* order,
                             const double* distances) {
    SearchEvent event = CellEvent(SearchEvent::Kind::Enter, index, column, row);
    // Lets a reader tell a real 0.0 distance from the 0.0 left in each try when no distances came.
    event.withDistances = distances != nullptr;
    // order is nullptr at the destination, so tries stays empty there. Each try's neighbour is the
    // cell plus state_'s DirX[d], DirY[d]: from (3,4) with DirX[d] = 1, DirY[d] = 0 it is (4,4).
    // distances is read at the direction's index d, not at the try's position m.
    for (int m = 0; order && m < 4; ++m) {
        const int d = order[m];
        event.tries.append({d, QPoint(column + state_.DirX[d], row + state_.DirY[d]),
                            distances ? distances[d] : 0.0});
    }
    events.push_back(event);
}

void SearchRecorder::Reached(qint32 index, qint32 column, qint32 row) {
    events.push_back(CellEvent(SearchEvent::Kind::Reached, index, column, row));
}

void SearchRecorder::BackedOut(qint32 index, qint32 column, qint32 row) {
    events.push_back(CellEvent(SearchEvent::Kind::BackOut, index, column, row));
}

void SearchRecorder::Outcome(SearchOutcome outcome, qint32 length) {
    SearchEvent event;
    event.kind = SearchEvent::Kind::Message;
    event.outcome = outcome;
    event.length = length;
    // Always the English message; the window shows its own translated one.
    event.text = OutcomeMessage(outcome, length);
    events.push_back(event);
}

void SearchRecorder::PassStarted(int pass, qint32 length) {
    SearchEvent event;
    event.kind = SearchEvent::Kind::Pass;
    event.pass = pass;
    event.length = length;
    events.push_back(event);
}

void SearchRecorder::Cut(int pass, qint32 from, qint32 to, const qint32* x, const qint32* y) {
    SearchEvent event;
    event.kind = SearchEvent::Kind::Cut;
    event.pass = pass;
    event.from = from;
    event.to = to;
    // Cut comes before the entries are moved down, so x[from..to] and y[from..to] are still in
    // place. The loop keeps the dropped cells only: from 2 and to 6 gives entries 3, 4 and 5.
    event.cell = QPoint(x[from], y[from]);
    event.toCell = QPoint(x[to], y[to]);
    for (qint32 i = from + 1; i < to; ++i) {
        event.cells.append(QPoint(x[i], y[i]));
    }
    events.push_back(event);
}

void SearchRecorder::PassEnded(int pass, qint32 length, const qint32* x, const qint32* y) {
    SearchEvent event;
    event.kind = SearchEvent::Kind::PassEnd;
    event.pass = pass;
    event.length = length;
    // Entries 0..length inclusive, length + 1 cells.
    for (qint32 i = 0; i <= length; ++i) {
        event.cells.append(QPoint(x[i], y[i]));
    }
    events.push_back(event);
}

// Replays at most the first count events, fewer when the list is shorter, so a count of 0 gives an
// empty route. Reached, Message, Pass and Cut leave the route as it is.
QList<QPoint> RouteAfter(const std::vector<SearchEvent>& events, std::size_t count) {
    QList<QPoint> route;
    for (std::size_t i = 0; i < count && i < events.size(); ++i) {
        const SearchEvent& event = events[i];
        switch (event.kind) {
        case SearchEvent::Kind::Enter:
            // Truncating to index first drops any entries left from branches already backed out
            // of, then the cell becomes entry index.
            route.resize(event.index);
            route.append(event.cell);
            break;
        case SearchEvent::Kind::BackOut:
            // The backed-out entry is popped, leaving entries 0..index-1.
            route.resize(event.index);
            break;
        case SearchEvent::Kind::PassEnd:
            route = event.cells;
            break;
        default:
            break;
        }
    }
    return route;
}
