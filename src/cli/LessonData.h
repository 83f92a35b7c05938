// SPDX-FileCopyrightText: The Quendrill developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "cli/CliSupport.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <optional>

// One ordering's replay for the lesson page: the search recorded as `trace` records it.
struct LessonRun {
    QJsonObject data;     // {events, summary} as the page reads them
    QByteArray finalPng;  // what the window adds once the rabbit has arrived
    QStringList messages; // what the window showed
    bool found = false;
    qsizetype steps = 0;
};

// The textures, the start and the destination a lesson is made with.
struct LessonSetup {
    Grid maze;
    int wall = 1;
    int pathway = 1;
    QPoint start;
    QPoint destination;
    bool loopElimination = true;
};

// What the page draws on, the same for both orderings.
struct LessonPictures {
    QByteArray mazePng;       // the window's maze picture before the search
    QByteArray targetPng;     // the destination's marker as the window draws it on the click
    QJsonObject picture;      // sizes, and where the marker stands
    QJsonObject cells;        // CellKinds of the maze
    QJsonValue shortestRoute; // ShortestRoute's cells, or null
};

// Runs the window's search on a fresh copy of the maze with directions nearest first
// (`apriori`) or in the fixed order, recording every step; `pictures` receives what the page
// draws on when given.
LessonRun RecordLesson(const LessonSetup& setup, bool apriori, LessonPictures* pictures = nullptr);

// A fewest-moves route from start to destination over the cells the search may enter (the
// breadth-first reference `solve` reports the length of); nothing when there is none.
std::optional<QList<QPoint>> ShortestRoute(const MainWindowState& state, QPoint start,
                                           QPoint destination);

// The search window's cells as the page reads them: one string a row, one mark a cell, and what
// each mark means (`kinds`), so the page applies the core's rule and holds none of its own.
QJsonObject CellKinds(const MainWindowState& state);

// `problem` with the maze file's folder taken out: the page names the file by its name only.
QString WithoutFolder(const QString& problem, const QString& path);
