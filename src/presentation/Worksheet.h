// SPDX-FileCopyrightText: The Quendrill developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "search/Ordering.h"
#include "search/SearchRecorder.h"
#include "state/Grid.h"

#include <QByteArray>
#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

// Printable worksheets: for each maze a page on which a student works the route search by hand,
// and an answer key drawn by the same code from what the real search did.

// What one search did, as a key shows it; read from the search's recorded events.
struct SearchAnswers {
    QList<QPoint> visits;    // the cells in the order the search entered them, the start first
    QList<QPoint> backedOut; // the cells the search backed out of
    QList<QPoint> firstBackOutStack; // the route entries, bottom first, as the first back-out
                                     // starts; empty when the search never backs out
    QList<QPoint> walked; // the route as the search reached D, before loop elimination; empty
                          // when it never does
};
SearchAnswers ReadAnswers(const std::vector<SearchEvent>& events);

// One sheet: the maze as far as the search may enter it, and the search's answers.
struct WorksheetSheet {
    QString name; // the maze file's name, shown on the key
    Grid maze;
    QPoint start;
    QPoint destination;
    Ordering ordering = NamedOrderings[0];
    bool loopElimination = true;
    SearchAnswers answers;
    bool found = false;
    QList<QPoint> route; // the route the search settles on (after loop elimination when on)
    int lengthBefore = 0;
    int lengthAfter = 0;
    int deadEnds = 0;
    std::optional<int> shortest; // the fewest moves possible, by breadth-first search
};

// Every text the sheets show. A translation is one more of these tables.
struct WorksheetTexts {
    QString documentTitle; // the PDF's title
    QString title;         // %1: the sheet's number
    QString keyTitle;      // %1: the sheet's number, %2: the maze file's name
    QString nameLine;      // the student's name and the date
    QString rulesMoves;    // how the search moves
    // The order of directions, by the ordering's rule text key (search/Ordering.h): "nearest",
    // nearest first; "listed", %1 the four directions in the order tried.
    QString rulesApriori;
    QString rulesFixed;
    std::array<QString, 4> directions; // left, up, right, down, as search/Ordering.h lists them
    QString rulesBackOut;              // backing out of a dead end
    QString rulesStack;                // what the stack is
    QString rulesLoops;                // loop elimination, when on
    QString tasksHeading;
    QString answersHeading;
    QString itemLabel;     // %1: a task's number
    QString keyFirstLabel; // the key's first answer serves the first two tasks
    QString taskNumbers;   // %1: how many numbers to write at most, the same on every sheet
    QString taskCross;
    QString taskRoute;     // without loop elimination
    QString taskRoutes;    // with it: the route walked and the route after
    QString taskRouteNone; // the same task, fair to a search that may not reach D
    QString taskLengths;   // with loop elimination
    QString taskLength;    // without it
    QString taskStack;
    QString stackBox;        // %1, %2: a cell's column and row in the stack table
    QString keyEntered;      // %1: cells entered
    QString keyDeadEnds;     // %1: dead ends
    QString keyNumbered;     // %1: the numbers task 1 asks for, ringed on the key
    QString keyRoute;        // the route is drawn
    QString keyRoutes;       // the route walked and the route after loop elimination are drawn
    QString keyNoRoute;      // the search does not reach D
    QString keyLengths;      // %1 before, %2 after loop elimination
    QString keyLength;       // %1: the route's length, without loop elimination
    QString keyShortest;     // %1: the fewest moves possible
    QString keyNoShortest;   // no route at all exists
    QString keyStack;        // the stack at the first back-out
    QString keyNoBackOut;    // the search never backs out
    QString startMark;       // "S"
    QString destinationMark; // "D"
};
// Every field of the table, to go through a table's texts one by one.
inline constexpr QString WorksheetTexts::*WorksheetTextFields[] = {
    &WorksheetTexts::documentTitle,   &WorksheetTexts::title,
    &WorksheetTexts::keyTitle,        &WorksheetTexts::nameLine,
    &WorksheetTexts::rulesMoves,      &WorksheetTexts::rulesApriori,
    &WorksheetTexts::rulesFixed,      &WorksheetTexts::rulesBackOut,
    &WorksheetTexts::rulesStack,      &WorksheetTexts::rulesLoops,
    &WorksheetTexts::tasksHeading,    &WorksheetTexts::answersHeading,
    &WorksheetTexts::itemLabel,       &WorksheetTexts::keyFirstLabel,
    &WorksheetTexts::taskNumbers,     &WorksheetTexts::taskCross,
    &WorksheetTexts::taskRoute,       &WorksheetTexts::taskRoutes,
    &WorksheetTexts::taskRouteNone,   &WorksheetTexts::taskLengths,
    &WorksheetTexts::taskLength,      &WorksheetTexts::taskStack,
    &WorksheetTexts::stackBox,        &WorksheetTexts::keyEntered,
    &WorksheetTexts::keyDeadEnds,     &WorksheetTexts::keyNumbered,
    &WorksheetTexts::keyRoute,        &WorksheetTexts::keyRoutes,
    &WorksheetTexts::keyNoRoute,      &WorksheetTexts::keyLengths,
    &WorksheetTexts::keyLength,       &WorksheetTexts::keyShortest,
    &WorksheetTexts::keyNoShortest,   &WorksheetTexts::keyStack,
    &WorksheetTexts::keyNoBackOut,    &WorksheetTexts::startMark,
    &WorksheetTexts::destinationMark,
};
const WorksheetTexts& EnglishWorksheetTexts();
const WorksheetTexts& GermanWorksheetTexts();
const WorksheetTexts& SpanishWorksheetTexts();
// The table for a language: "en", "de" or "es"; nullptr for any other.
const WorksheetTexts* WorksheetTextsFor(const QString& language);
// The languages with a table, English first.
QStringList WorksheetLanguages();

enum class Paper { A4, Letter };

// A PDF of one page per sheet: the students' pages if `students`, then the answer keys if `keys`.
// Its bytes; empty when Qt could not make it.
QByteArray WorksheetPdf(const QList<WorksheetSheet>& sheets, Paper paper, bool students, bool keys,
                        const WorksheetTexts& texts = EnglishWorksheetTexts());
