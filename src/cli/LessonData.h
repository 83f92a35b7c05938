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
    Ordering ordering;
    QJsonObject data;     // {events, summary, rabbit} as the page reads them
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

// What the page draws on, the same for every ordering.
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

// Every ordering the page holds, on one state loaded as File › Open loads it; the one the page
// opens with (`chosen`, one of `runs`) runs last, as the window would leave it.
struct LessonRuns {
    LessonPictures pictures;
    QList<LessonRun> runs; // in the order the page lists them
    qsizetype chosen = 0;
    const LessonRun& Chosen() const { return runs[chosen]; }
};
// `orderings` in the order the page lists them, without repeats; `chosen` is one of them.
// `loaded` sees the state once the maze is in it, before any search.
LessonRuns RecordLessons(Grid maze, const LessonSetup& setup, const QList<Ordering>& orderings,
                         qsizetype chosen,
                         const std::function<void(const MainWindowState&)>& loaded);

// What the page knows of an ordering: its name, the key of the reason it gives, its directions
// in the order it lists them and, for a rule by distance, the order it takes four equally near
// neighbours in.
QJsonObject OrderingJson(const Ordering& ordering);

// `trace`'s events in the page's short form: one array an event, its step its place in the
// list, each cell tried as the letter of its direction (l, u, r, d), distances apart.
QJsonArray CompactEvents(const QJsonArray& events);

// The search window's cells as the page reads them: one string a row, one mark a cell, and what
// each mark means (`kinds`), so the page applies the core's rule and holds none of its own.
QJsonObject CellKinds(const MainWindowState& state);

// `problem` with the maze file's folder taken out: the page names the file by its name only.
QString WithoutFolder(const QString& problem, const QString& path);
