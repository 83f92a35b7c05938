// SPDX-FileCopyrightText: The Quendrill developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "search/SearchObserver.h"

#include <QList>
#include <QPoint>
#include <QString>

#include <vector>

class MainWindowState;

// One thing the search or loop elimination did, as SearchRecorder keeps it.
struct SearchEvent {
    enum class Kind { Enter, Reached, BackOut, Message, Pass, Cut, PassEnd };
    // A direction tried on entering a cell: its index in the direction table, the neighbour, and
    // the neighbour's squared distance to the destination (with distance ordering only).
    struct Try {
        int direction = 0;
        QPoint cell;
        double distance = 0;
    };

    Kind kind = Kind::Enter;
    qint32 index = 0; // Enter, Reached, BackOut: the route entry
    QPoint cell;      // Enter, Reached, BackOut; Cut: the entry joined from
    QList<Try> tries; // Enter: in the order tried; empty at the destination
    bool withDistances = false;
    QString text;                                   // Message: the window's message, in English
    SearchOutcome outcome = SearchOutcome::NoRoute; // Message
    int pass = 0;                                   // Pass, Cut, PassEnd
    qint32 length = 0; // Pass, PassEnd: the route's length; Message: when found
    qint32 from = 0;   // Cut: entry `from` is joined to entry `to`
    qint32 to = 0;
    QPoint toCell;       // Cut
    QList<QPoint> cells; // Cut: the cells dropped; PassEnd: the route
};

// An observer that keeps every event, in order.
class SearchRecorder : public SearchObserver {
public:
    // The state whose direction table names the neighbours.
    explicit SearchRecorder(const MainWindowState& state);

    void Entered(qint32 index, qint32 column, qint32 row, const int* order,
                 const double* distances);
    void Reached(qint32 index, qint32 column, qint32 row);
    void BackedOut(qint32 index, qint32 column, qint32 row);
    void Outcome(SearchOutcome outcome, qint32 length);
    void PassStarted(int pass, qint32 length);
    void Cut(int pass, qint32 from, qint32 to, const qint32* x, const qint32* y);
    void PassEnded(int pass, qint32 length, const qint32* x, const qint32* y);

    std::vector<SearchEvent> events;

private:
    const MainWindowState& state_;
};

// The route as the events up to and including `count` leave it: an Enter at entry I makes it
// entries 0..I-1 and the cell, a BackOut at entry I entries 0..I-1, a PassEnd its route.
QList<QPoint> RouteAfter(const std::vector<SearchEvent>& events, std::size_t count);
