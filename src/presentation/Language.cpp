// SPDX-FileCopyrightText: The Quendrill developers
//
// SPDX-License-Identifier: MIT

#include "presentation/Language.h"

#include <langinfo.h>
#include <locale.h>

#include <algorithm>

namespace Locale {

namespace {

// The first of the variables that is set, as the C library picks a category's locale.
QString FirstSet(std::initializer_list<const char*> names) {
    for (const char* name : names) {
        const QString value = qEnvironmentVariable(name);
        if (!value.isEmpty()) {
            return value;
        }
    }
    return {};
}

// A locale name's parts: "de_AT.UTF-8@euro" is language "de", territory "AT".
struct LocaleName {
    QString language;
    QString territory;
};

LocaleName Parse(const QString& name) {
    const qsizetype cut = std::min(name.indexOf(u'.') < 0 ? name.size() : name.indexOf(u'.'),
                                   name.indexOf(u'@') < 0 ? name.size() : name.indexOf(u'@'));
    const QString base = name.left(cut);
    const qsizetype split = std::max(base.indexOf(u'_'), base.indexOf(u'-'));
    if (split < 0) {
        return {base.toLower(), QString()};
    }
    return {base.left(split).toLower(), base.mid(split + 1).toUpper()};
}

// The territories whose locales glibc gives Letter paper (its LC_PAPER data), for a locale that
// is not installed on this machine.
const QStringList LetterTerritories = {
    QStringLiteral("US"), QStringLiteral("CA"), QStringLiteral("MX"), QStringLiteral("CL"),
    QStringLiteral("CO"), QStringLiteral("CR"), QStringLiteral("GT"), QStringLiteral("NI"),
    QStringLiteral("PA"), QStringLiteral("PH"), QStringLiteral("PR"), QStringLiteral("SV"),
    QStringLiteral("VE"), QStringLiteral("BO")};

} // namespace

QString Language(const QStringList& known) {
    const QString language = Parse(FirstSet({"LC_ALL", "LC_MESSAGES", "LANG"})).language;
    const bool plain = language.isEmpty() || language == u"c" || language == u"posix";
    if (!plain) {
        for (const QString& wanted :
             qEnvironmentVariable("LANGUAGE").split(u':', Qt::SkipEmptyParts)) {
            const QString preferred = Parse(wanted).language;
            if (preferred == u"en" || known.contains(preferred)) {
                return preferred;
            }
        }
    }
    return known.contains(language) ? language : QStringLiteral("en");
}

bool UsesLetterPaper() {
    const QString name = FirstSet({"LC_ALL", "LC_PAPER", "LANG"});
    if (name.isEmpty()) {
        return false;
    }
    // The installed locale's own paper, where there is one (Letter is 279 mm high, A4 297).
    if (locale_t locale = newlocale(LC_PAPER_MASK, name.toLocal8Bit().constData(), nullptr)) {
        const auto height = reinterpret_cast<quintptr>(nl_langinfo_l(_NL_PAPER_HEIGHT, locale));
        freelocale(locale);
        if (height != 0) {
            return height == 279;
        }
    }
    return LetterTerritories.contains(Parse(name).territory);
}

} // namespace Locale
