// SPDX-FileCopyrightText: The Quendrill developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "cli/Commands.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// One ordering's replay for the lesson page: the search recorded as `trace` records it.
struct LessonRun {
    QJsonObject data;     // {events, summary} as the page reads them
    QByteArray finalPng;  // the red route the window adds once the rabbit has arrived
    QStringList messages; // what the window showed
    bool found = false;
    qsizetype steps = 0;
};

// The textures, start and destination a lesson is made with.
struct LessonSetup {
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
    QByteArray rabbitPng;     // the rabbit as it stands once arrived
    QJsonObject picture;      // sizes, and where the marker stands
    QJsonObject cells;        // CellKinds of the maze
    QJsonValue shortestRoute; // ShortestRoute's cells, or null
    int columns = 0;          // the maze's size
    int rows = 0;
};

// Both orderings of the directions, nearest first (`apriori`) and fixed, on one state loaded as
// File › Open loads it; the one the options chose runs last, as the window would leave it.
struct LessonRuns {
    LessonPictures pictures;
    LessonRun chosen;
    LessonRun other;
};
// `loaded` sees the state once the maze is in it, before any search.
LessonRuns RecordLessons(Grid maze, const LessonSetup& setup, bool apriori,
                         const std::function<void(const MainWindowState&)>& loaded);

// `trace`'s events in the page's short form: one array an event, its step its place in the
// list, each cell tried as the letter of its direction (l, u, r, d), distances apart.
QJsonArray CompactEvents(const QJsonArray& events);

// The search window's cells as the page reads them: one string a row, one mark a cell, and what
// each mark means (`kinds`), so the page applies the core's rule and holds none of its own.
QJsonObject CellKinds(const MainWindowState& state);

// `problem` with the maze file's folder taken out: the page names the file by its name only.
QString WithoutFolder(const QString& problem, const QString& path);
