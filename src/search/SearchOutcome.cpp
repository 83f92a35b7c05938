// SPDX-FileCopyrightText: The Quendrill developers
//
// SPDX-License-Identifier: MIT

#include "search/OutcomeWords.h"

#include <QCoreApplication>

namespace {

// The messages, marked for the window's translations and kept in English here.
constexpr const char* Messages[] = {
    QT_TRANSLATE_NOOP("RouteSearch", "The path length to the destination = %1"),
    QT_TRANSLATE_NOOP("RouteSearch", "The path to the destination does not exist."),
    QT_TRANSLATE_NOOP("RouteSearch",
                      "Error: path length exceeded 16384 (size of the memory array)."),
};

// Indexes Messages by the enum's value, so the array must stay in SearchOutcome's order: Found 0,
// NoRoute 1, RouteStoreFull 2.
const char* MessageOf(SearchOutcome outcome) {
    return Messages[static_cast<int>(outcome)];
}

} // namespace

// There is no default case; the empty string after the switch is returned only for a value outside
// the three enumerators.
QString OutcomeName(SearchOutcome outcome) {
    switch (outcome) {
    case SearchOutcome::Found:
        return QStringLiteral("found");
    case SearchOutcome::NoRoute:
        return QStringLiteral("no route");
    case SearchOutcome::RouteStoreFull:
        return QStringLiteral("route store full");
    }
    return {};
}

QString OutcomeMessage(SearchOutcome outcome, qint32 length) {
    const QString text = QString::fromLatin1(MessageOf(outcome));
    // Only Found's text holds %1: Found with length 12 gives "The path length to the destination =
    // 12".
    return outcome == SearchOutcome::Found ? text.arg(length) : text;
}

QString TranslatedOutcomeMessage(SearchOutcome outcome, qint32 length) {
    // Looked up under the same "RouteSearch" context the texts were marked with; %1 is filled
    // after translation, so a translation may place it anywhere.
    const QString text = QCoreApplication::translate("RouteSearch", MessageOf(outcome));
    return outcome == SearchOutcome::Found ? text.arg(length) : text;
}
