// SPDX-FileCopyrightText: The Quendrill developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>
#include <QStringList>

class QCoreApplication;

// The window's languages: English as written in the code, and every language with a
// translation built into the program (translations/quendrill_<language>.ts).
namespace Translation {

// The languages the window can speak besides English, e.g. {"de", "es"}.
QStringList Languages();

// The language the user's locale asks for (Locale::Language): "de", "es", or "en" for English
// and for any language without a translation.
QString FromEnvironment();

// Installs the program's translation for `language` and Qt's own (the file dialog's and the
// message boxes' buttons) on `application`; English installs nothing. Returns false if the
// program's translation could not be loaded.
bool Install(QCoreApplication& application, const QString& language);

} // namespace Translation
