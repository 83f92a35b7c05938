// SPDX-FileCopyrightText: The Quendrill developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QDate>
#include <QStringList>

// What the About page says: ten lines, from the version, the platform and the build's date and
// time ("2025/01/03", 9, 5).
QStringList AboutLines(const QString& version, const QString& platform, const QString& buildDate,
                       int buildHour, int buildMinute);

// The address at which the program is published.
inline constexpr const char* QuendrillWebAddress = "https://quendrill.org/";
