// SPDX-FileCopyrightText: The Quendrill developers
//
// SPDX-License-Identifier: MIT

#include "search/RouteSearchSteps.h"
#include "search/SearchRecorder.h"
#include "state/MainWindowState.h"

void MainWindowState::FindRoute() {
    SearchObserver none;
    FindRoute(none);
}

void MainWindowState::SearchFrom(qint32 column, qint32 row) {
    SearchObserver none;
    SearchFrom(column, row, none);
}

void MainWindowState::EliminateLoops() {
    SearchObserver none;
    EliminateLoops(none);
}

template <class Observer> void MainWindowState::FindRoute(Observer& observer) {
    SearchRoute(observer);
    // The window's message in the user's language; the recorded outcome is data.
    ShowMessage(TranslatedOutcomeMessage(LastOutcome, RouteLength));
    RouteIndex = 1;
    SetUpLeg(0);
    if (RouteLength == 0) {
        StepX = 0; // entry 1 is not part of a route without legs
        StepY = 0;
    }
    WalkerX = RouteX[0] * CellSize;
    WalkerY = RouteY[0] * CellSize;
    Arrived = 0;
}

void MainWindowState::RouteArraysFull(std::int32_t length) {
    ShowMessage(TranslatedOutcomeMessage(SearchOutcome::RouteStoreFull, length));
    RequestTermination();
}

QList<QPoint> MainWindowState::Route(qint32 last) const {
    QList<QPoint> route;
    route.reserve(last + 1);
    for (qint32 i = 0; i <= last; ++i) {
        route.append(QPoint(RouteX[i], RouteY[i]));
    }
    return route;
}

// The window's search, and the one that records every event.
template void MainWindowState::FindRoute(SearchObserver&);
template void MainWindowState::FindRoute(SearchRecorder&);
template void RouteSearch::EliminateLoops(SearchRecorder&);
