// SPDX-FileCopyrightText: The Quendrill developers
//
// SPDX-License-Identifier: MIT

#include "cli/CliTextures.h"

#include "cli/CliSupport.h"
#include "state/ImageResources.h"

// Adds -o/--output, whose value name is the caller's `outputName`, and --wall and --pathway, each
// taking a number N; none of the three has a description.
void AddPictureOptions(QCommandLineParser& parser, const QString& outputName) {
    parser.addOption(
        QCommandLineOption({QStringLiteral("o"), QStringLiteral("output")}, QString(), outputName));
    parser.addOption(QCommandLineOption(QStringLiteral("wall"), QString(), QStringLiteral("N")));
    parser.addOption(QCommandLineOption(QStringLiteral("pathway"), QString(), QStringLiteral("N")));
}

// An option left unset gives texture 1. A set option uses its last value, and a value that is not
// an integer from 1 to 9 gives nullopt.
std::optional<int> TextureNumber(const QCommandLineParser& parser, const QString& name) {
    if (!parser.isSet(name)) {
        return 1;
    }
    bool ok = false;
    const int number = LastValue(parser, name).toInt(&ok);
    if (!ok || number < 1 || number > 9) {
        return std::nullopt;
    }
    return number;
}

QImage CatalogueTexture(TextureKind kind, int number) {
    // TextureNames is indexed from zero, so the 1-based catalogue number is lowered by one.
    return LoadTextureResource(QLatin1String(TextureNames(kind)[CatalogueNumber(number) - 1]));
}

QString CatalogueList(TextureKind kind) {
    // Entries of the form "N name," are packed into lines of at most 52 characters, each line
    // indented by 27 spaces; the ninth entry has no comma. For example, a 45-character line and a
    // 7-character entry need 45 + 1 + 7 = 53, so the line is written first.
    constexpr qsizetype width = 52;
    const QString indent(27, QLatin1Char(' '));
    QString text;
    QString line;
    for (int i = 0; i < 9; ++i) {
        const QString entry =
            QStringLiteral("%1 %2").arg(i + 1).arg(QLatin1String(TextureNames(kind)[i])) +
            (i < 8 ? QStringLiteral(",") : QString());
        // A line is written out only when it is non-empty, so an entry longer than the width still
        // gets a line of its own.
        if (!line.isEmpty() && line.size() + 1 + entry.size() > width) {
            text += indent + line + QLatin1Char('\n');
            line.clear();
        }
        line += (line.isEmpty() ? QString() : QStringLiteral(" ")) + entry;
    }
    return text + indent + line + QLatin1Char('\n');
}
