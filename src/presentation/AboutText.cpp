// SPDX-FileCopyrightText: The Quendrill developers
//
// SPDX-License-Identifier: MIT

#include "presentation/AboutText.h"

QStringList AboutLines(const QString& version, const QString& platform, const QString& buildDate,
                       int buildHour, int buildMinute) {
    const auto twoDigits = [](int value) { return QString::asprintf("%.*d", 2, value); };
    return {
        QStringLiteral("Quendrill v. ") + version,
        QString(),
        QStringLiteral("Path finding algorithms are used for robotic navigation, route "
                       "optimization and other applications."),
        QStringLiteral("The program demonstrates Quendrill."),
        QStringLiteral("It uses Depth-First Search algorithm with Backtracking and has two "
                       "optional heuristic optimizations: 1) Least Square Method for direction "
                       "estimation at every search tree node and 2) elimination of small loops."),
        QString(),
        QStringLiteral("For latest version and more information please visit:"),
        QString::fromLatin1(QuendrillWebAddress),
        QString(),
        QStringLiteral("Quendrill compiled for ") + platform +
            QStringLiteral(", compilation date: ") + buildDate + QStringLiteral(", time: ") +
            twoDigits(buildHour) + QStringLiteral(":") + twoDigits(buildMinute),
    };
}
