// SPDX-FileCopyrightText: The Quendrill developers
//
// SPDX-License-Identifier: MIT

#include "presentation/AboutText.h"

#include <QCoreApplication>

// Returns ten lines in a fixed order, with blank strings as spacers: the version title, the three
// sentences about path finding and the search, the web address under its invitation, and the build
// line. Every translated line uses the "AboutText" context, so translations must be filed under
// that context.
QStringList AboutLines(const QString& version, const QString& platform, const QString& buildDate,
                       int buildHour, int buildMinute) {
    // The precision in "%.*d" pads with leading zeros to at least two digits: hour 9 and minute 5
    // become "09" and "05", while 123 stays "123".
    const auto twoDigits = [](int value) { return QString::asprintf("%.*d", 2, value); };
    // The build line fills %1 to %4 in one arg() call, so a platform or date that itself contains
    // "%2" is left as it is.
    return {
        QCoreApplication::translate("AboutText", "Quendrill v. %1").arg(version),
        QString(),
        QCoreApplication::translate(
            "AboutText", "Path finding algorithms are used for robotic navigation, route "
                         "optimization and other applications."),
        QCoreApplication::translate("AboutText", "The program demonstrates Quendrill."),
        QCoreApplication::translate(
            "AboutText", "It uses Depth-First Search algorithm with Backtracking and has two "
                         "optional heuristic optimizations: 1) Least Square Method for direction "
                         "estimation at every search tree node and 2) elimination of small loops."),
        QString(),
        QCoreApplication::translate("AboutText",
                                    "For latest version and more information please visit:"),
        QString::fromLatin1(QuendrillWebAddress),
        QString(),
        QCoreApplication::translate("AboutText",
                                    "Quendrill compiled for %1, compilation date: %2, time: %3:%4")
            .arg(platform, buildDate, twoDigits(buildHour), twoDigits(buildMinute)),
    };
}
