// SPDX-FileCopyrightText: The Quendrill developers
//
// SPDX-License-Identifier: MIT

#include "app/Translation.h"

#include "presentation/Language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

namespace Translation {

namespace {

// The compiled translations are built into the program under this folder.
const QString Folder = QStringLiteral(":/i18n");

} // namespace

QStringList Languages() {
    QStringList languages;
    const QStringList files =
        QDir(Folder).entryList({QStringLiteral("quendrill_*.qm")}, QDir::Files, QDir::Name);
    for (const QString& file : files) {
        languages.append(file.mid(10, file.size() - 13));
    }
    return languages;
}

QString FromEnvironment() {
    return Locale::Language(Languages());
}

bool Install(QCoreApplication& application, const QString& language) {
    if (language == u"en") {
        return true;
    }
    auto* own = new QTranslator(&application);
    if (!own->load(QStringLiteral("quendrill_") + language, Folder)) {
        delete own;
        return false;
    }
    QCoreApplication::installTranslator(own);
    // Qt's texts come from Debian's Qt translations; without them its buttons stay English.
    auto* qt = new QTranslator(&application);
    if (qt->load(QStringLiteral("qtbase_") + language,
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt);
    } else {
        delete qt;
    }
    return true;
}

} // namespace Translation
