// SPDX-FileCopyrightText: The Quendrill developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QtTest>

// The cells a search enters, in order, with each ordering, in an open 3 x 3 room walled round
// (the maze's top left corner), from the room's top left cell (1, 1) to its bottom right (3, 3).
// The search's tests run it on the state, the command line's through solve and trace.
inline const QStringList OrderingRoom{"#####", "#...#", "#...#", "#...#", "#####"};
inline constexpr QPoint OrderingRoomStart{1, 1};
inline constexpr QPoint OrderingRoomDestination{3, 3};

inline void AddOrderingCases() {
    QTest::addColumn<QString>("ordering");
    QTest::addColumn<QList<QPoint>>("entered"); // in the order the search enters them
    const QList<QPoint> fixed{{1, 1}, {2, 1}, {3, 1}, {3, 2}, {2, 2},
                              {1, 2}, {1, 3}, {2, 3}, {3, 3}};
    // (1, 1): right and down are as near; (2, 2): right and down again.
    QTest::newRow("nearest, ties to the later direction")
        << "nearest" << QList<QPoint>{{1, 1}, {1, 2}, {2, 2}, {2, 3}, {3, 3}};
    QTest::newRow("fixed") << "fixed" << fixed;
    QTest::newRow("fixed, written out") << "left,up,right,down" << fixed;
    QTest::newRow("down,right,up,left")
        << "down,right,up,left" << QList<QPoint>{{1, 1}, {1, 2}, {1, 3}, {2, 3}, {3, 3}};
    QTest::newRow("up,left,down,right")
        << "up,left,down,right"
        << QList<QPoint>{{1, 1}, {1, 2}, {1, 3}, {2, 3}, {2, 2}, {2, 1}, {3, 1}, {3, 2}, {3, 3}};
}
