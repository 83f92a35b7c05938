// SPDX-FileCopyrightText: The Quendrill developers
//
// SPDX-License-Identifier: MIT

#include "cli/LessonPage.h"

#include <QCryptographicHash>
#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>

#include <stdexcept>
#include <string_view>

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
// no name leaks into the page. The first part is the table of texts in the page's language.
constexpr const char* ScriptParts[] = {"texts", "search",  "replay",     "words",
                                       "panel", "drawing", "predict",    "controls",
                                       "edit",  "files",   "challenges", "interface"};

// The search module as the page carries it: zlib-packed (qCompress's stream without its length
// in front), which the browser unpacks itself; it packs to under half its size.
QByteArray PackedModule() {
    return qCompress(PageFile("search.wasm"), 9).sliced(4);
}

QByteArray TableFile(const QString& language) {
    const QString name = language == u"en" ? QStringLiteral("script/texts.js")
                                           : QStringLiteral("script/texts.%1.js").arg(language);
    return PageFile(name.toUtf8().constData());
}

QByteArray PageScript(const QByteArray& table) {
    QByteArray script = "\n\"use strict\";\n(function () {\n";
    for (const char* part : ScriptParts) {
        script += part == std::string_view("texts")
                      ? table
                      : PageFile((std::string("script/") + part + ".js").c_str());
        script += '\n';
    }
    script += "})();\n";
    return script;
}

// A text of the table that the page shows before its script runs, written in the table as
// `key: "..."` or as string literals joined by +, one entry ending with a comma at a line's end.
QString TableText(const QByteArray& table, const char* key) {
    static const QRegularExpression literal(QStringLiteral(R"("(?:[^"\\]|\\.)*")"));
    const QString text = QString::fromUtf8(table);
    const QRegularExpressionMatch entry =
        QRegularExpression(QStringLiteral(R"(\n\s*%1:\s*((?:"(?:[^"\\]|\\.)*"\s*\+?\s*)+),\n)")
                               .arg(QLatin1String(key)))
            .match(text);
    if (!entry.hasMatch()) {
        throw std::runtime_error(std::string("the lesson page's table has no ") + key);
    }
    QString joined;
    for (const QRegularExpressionMatch& part : literal.globalMatch(entry.captured(1))) {
        // A JavaScript string in double quotes, as the tables write them, is JSON.
        joined +=
            QJsonDocument::fromJson("[" + part.captured().toUtf8() + "]").array().at(0).toString();
    }
    return joined;
}

QString TitleFrom(const QByteArray& table, const LessonParts& parts) {
    const QString cell = TableText(table, "cellPattern");
    return TableText(table, "pageTitle")
        .arg(parts.file, cell.arg(parts.from.x()).arg(parts.from.y()),
             cell.arg(parts.to.x()).arg(parts.to.y()));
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

// An image element for each other ordering's final picture, found by its ordering's name.
QByteArray OtherFinalImages(const LessonParts& parts) {
    QByteArray images;
    for (const auto& [name, png] : parts.otherFinalPngs) {
        const QByteArray escaped = name.toHtmlEscaped().toUtf8();
        images += "<img id=\"final-image-" + escaped + "\" data-ordering=\"" + escaped +
                  "\" alt=\"\" src=\"data:image/png;base64," + png.toBase64() + "\">\n  ";
    }
    return images;
}

} // namespace

QByteArray ScriptSafeJson(const QByteArray& json) {
    QByteArray safe = json;
    return safe.replace("<", "\\u003c");
}

QStringList LessonLanguages() {
    return {QStringLiteral("de"), QStringLiteral("en"), QStringLiteral("es")};
}

QByteArray LessonPage(const LessonParts& parts) {
    const QByteArray data =
        ScriptSafeJson(QJsonDocument(parts.data).toJson(QJsonDocument::Compact));
    const QByteArray table = TableFile(parts.language);
    const auto html = [](const QString& text) { return text.toHtmlEscaped().toUtf8(); };
    // The elements' exact contents, so that the policy can allow them, and nothing else, by hash.
    const QByteArray style = '\n' + PageFile("lesson.css") + '\n';
    const QByteArray script = PageScript(table);
    return Fill(PageFile("lesson.html"), {
                                             {"LANGUAGE", html(parts.language)},
                                             {"NOSCRIPT", html(TableText(table, "noscript"))},
                                             {"MAZE_ALT", html(TableText(table, "mazeAlt"))},
                                             {"TITLE", html(TitleFrom(table, parts))},
                                             {"STYLE", style},
                                             {"SCRIPT", script},
                                             {"STYLE_HASH", ContentHash(style)},
                                             {"SCRIPT_HASH", ContentHash(script)},
                                             {"MAZE_PNG", parts.mazePng.toBase64()},
                                             {"FINAL_PNG", parts.finalPng.toBase64()},
                                             {"OTHER_FINAL_IMAGES", OtherFinalImages(parts)},
                                             {"TARGET_PNG", parts.targetPng.toBase64()},
                                             {"RABBIT_PNG", parts.rabbitPng.toBase64()},
                                             {"DATA", data},
                                             {"SEARCH_MODULE", PackedModule().toBase64()},
                                         });
}
