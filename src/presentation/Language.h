// SPDX-FileCopyrightText: The Quendrill developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>
#include <QStringList>

// What the user's locale asks for, read from the environment as the C library reads it.
namespace Locale {

// The language of the user's messages among `known` (e.g. {"de", "es"}): from LANGUAGE (a
// colon-separated list of preferences, honoured unless the locale is C or POSIX), then LC_ALL,
// LC_MESSAGES and LANG, in gettext's order. "en" for English and for any language not known.
QString Language(const QStringList& known);

// Whether the locale's paper (LC_ALL, LC_PAPER, LANG) is US Letter rather than A4.
bool UsesLetterPaper();

} // namespace Locale
