// SPDX-FileCopyrightText: The Quendrill developers
//
// SPDX-License-Identifier: MIT

#include "cli/LessonPage.h"

#include <QCryptographicHash>
#include <QFile>
#include <QHash>
#include <QJsonDocument>

#include <stdexcept>

namespace {

QByteArray PageFile(const char* name) {
    QFile file(QStringLiteral(":/lesson/%1").arg(QLatin1String(name)));
    if (!file.open(QIODevice::ReadOnly)) {
        throw std::runtime_error(std::string("the built-in lesson page part ") + name +
                                 " is missing");
    }
    return file.readAll();
}

// The page's script, in files by job, joined in this order into the one inline script. It
// replays the events that the program's own search recorded; nothing in it searches or cuts
// loops. Everything shown at step N is derived from events 1..N, so stepping back is as exact as
// stepping forward. A student may be asked to predict each decision first; an answer never
// changes the replay, and nothing is stored or sent anywhere. The parts share one closure, so
// no name leaks into the page.
constexpr const char* ScriptParts[] = {"texts",   "replay",  "words",    "panel",
                                       "drawing", "predict", "controls", "interface"};

QByteArray PageScript() {
    QByteArray script = "\n\"use strict\";\n(function () {\n";
    for (const char* part : ScriptParts) {
        script += PageFile((std::string("script/") + part + ".js").c_str());
        script += '\n';
    }
    script += "})();\n";
    return script;
}

// Replaces every @NAME@ of `page` whose NAME is in `values`, in one pass, so that nothing
// inserted is ever looked at again.
QByteArray Fill(const QByteArray& page, const QHash<QByteArray, QByteArray>& values) {
    QByteArray out;
    qsizetype size = page.size();
    for (const QByteArray& value : values) {
        size += value.size();
    }
    out.reserve(size);
    qsizetype from = 0;
    while (from < page.size()) {
        const qsizetype open = page.indexOf('@', from);
        const qsizetype close = open < 0 ? -1 : page.indexOf('@', open + 1);
        if (close < 0) {
            break;
        }
        const auto found = values.constFind(page.mid(open + 1, close - open - 1));
        if (found == values.constEnd()) {
            out.append(page.constData() + from, open + 1 - from);
            from = open + 1;
            continue;
        }
        out.append(page.constData() + from, open - from);
        out.append(*found);
        from = close + 1;
    }
    out.append(page.constData() + from, page.size() - from);
    return out;
}

// A Content-Security-Policy source that allows an inline element with exactly these contents.
QByteArray ContentHash(const QByteArray& contents) {
    return "'sha256-" + QCryptographicHash::hash(contents, QCryptographicHash::Sha256).toBase64() +
           "'";
}

} // namespace

QByteArray ScriptSafeJson(const QByteArray& json) {
    QByteArray safe = json;
    return safe.replace("<", "\\u003c");
}

QByteArray LessonPage(const LessonParts& parts) {
    const QByteArray data =
        ScriptSafeJson(QJsonDocument(parts.data).toJson(QJsonDocument::Compact));
    // The elements' exact contents, so that the policy can allow them, and nothing else, by hash.
    const QByteArray style = '\n' + PageFile("lesson.css") + '\n';
    const QByteArray script = PageScript();
    return Fill(PageFile("lesson.html"), {
                                             {"TITLE", parts.title.toHtmlEscaped().toUtf8()},
                                             {"STYLE", style},
                                             {"SCRIPT", script},
                                             {"STYLE_HASH", ContentHash(style)},
                                             {"SCRIPT_HASH", ContentHash(script)},
                                             {"MAZE_PNG", parts.mazePng.toBase64()},
                                             {"FINAL_PNG", parts.finalPng.toBase64()},
                                             {"OTHER_FINAL_PNG", parts.otherFinalPng.toBase64()},
                                             {"TARGET_PNG", parts.targetPng.toBase64()},
                                             {"RABBIT_PNG", parts.rabbitPng.toBase64()},
                                             {"DATA", data},
                                         });
}
