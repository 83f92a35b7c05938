// SPDX-FileCopyrightText: The Quendrill developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QPair>
#include <QPoint>
#include <QString>
#include <QStringList>

// What one lesson page shows. The page itself (lesson/lesson.html, .css, .js, built into the
// program) replays `data.events` over the pictures; everything is inlined, so the page opens
// with no network and no other file.
struct LessonParts {
    QString language = QStringLiteral("en"); // one of LessonLanguages()
    QString file;                            // the maze file's name, for the title
    QPoint from;                             // the start and destination, for the title
    QPoint to;
    QByteArray mazePng;  // the window's maze picture before the search
    QByteArray finalPng; // what the window adds once the rabbit has arrived (transparent
                         // elsewhere), with the ordering the options chose
    // The same for each other ordering the page holds, by its name.
    QList<QPair<QString, QByteArray>> otherFinalPngs;
    QByteArray targetPng; // the destination's marker as the window draws it on the click
    QByteArray rabbitPng; // the rabbit as it stands once arrived
    QJsonObject data;     // the maze, the options, both orderings' events and summaries
};

// The languages the page can be written in: each has its table of texts
// (lesson/script/texts.js for English, lesson/script/texts.<language>.js for the others).
QStringList LessonLanguages();

// The whole page as one self-contained HTML file.
QByteArray LessonPage(const LessonParts& parts);

// `json` made safe inside an HTML <script> element: every "<" is written as \u003c, which
// means the same in JSON (it can only occur inside strings) but can never close the element.
QByteArray ScriptSafeJson(const QByteArray& json);
