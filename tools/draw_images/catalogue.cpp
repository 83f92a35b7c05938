// SPDX-FileCopyrightText: The Quendrill developers
//
// SPDX-License-Identifier: MIT

#include "catalogue.h"

#include "maze/TextureCatalogue.h"

#include <QFileInfo>
#include <QImage>

#include <cstdio>
#include <utility>

namespace draw {

// The file name is whatever SpriteFrameName gives for the sheet of `sprite` and frame `index`, and
// catalogue() lists sprite frames through this same function, so the path checked is the path
// built here.
QString spritePath(Sprite sprite, int index) {
    return QStringLiteral("images/%1.png").arg(SpriteFrameName(SheetOf(sprite), index));
}

// The list is rebuilt on each call, in a fixed order: wall and pathway textures at 30 x 30, then
// every frame of each sprite sheet at the sheet's size, then the main icon and the hicolor icons.
std::vector<ImageEntry> catalogue() {
    std::vector<ImageEntry> list;
    for (TextureKind kind : {TextureKind::Wall, TextureKind::Pathway})
        for (const char* name : TextureNames(kind))
            list.push_back(
                {QStringLiteral("images/%1.png").arg(QLatin1String(name)), 30, 30, Kind::Texture});
    // The kind paired with each sprite decides which border rules checkImages applies to all
    // frames of that sheet.
    const std::pair<Sprite, Kind> sprites[] = {{Sprite::Runner, Kind::Walker},
                                               {Sprite::Arrival, Kind::Walker},
                                               {Sprite::Target, Kind::Sprite},
                                               {Sprite::About, Kind::AboutSprite}};
    // A sheet contributes one entry per frame, so a sheet with `frames` of 0 adds nothing.
    for (const auto& [sprite, kind] : sprites) {
        const SpriteSheet& sheet = SheetOf(sprite);
        for (int i = 0; i < sheet.frames; ++i)
            list.push_back({spritePath(sprite, i), sheet.width, sheet.height, kind});
    }
    // The main icon and the 256 hicolor icon are separate entries with separate paths, though both
    // are 256 x 256.
    list.push_back({QStringLiteral("icons/MAINICON.png"), 256, 256, Kind::Icon});
    for (int size : iconSizes())
        list.push_back({hicolorPath(size), size, size, Kind::Icon});
    return list;
}

// Built once on first call; callers share the same vector by reference.
const std::vector<int>& iconSizes() {
    static const std::vector<int> sizes{16, 32, 48, 64, 128, 256};
    return sizes;
}

// Both %1 markers take the same argument, so 48 gives "icons/hicolor/48x48/apps/...".
QString hicolorPath(int size) {
    return QStringLiteral("icons/hicolor/%1x%1/apps/org.quendrill.Quendrill.png").arg(size);
}

namespace {

// True only when every pixel of row y has alpha 0; expects an image that carries alpha, since a
// format without alpha reads 255 everywhere.
bool rowClear(const QImage& img, int y) {
    for (int x = 0; x < img.width(); ++x)
        if (qAlpha(img.pixel(x, y)) != 0)
            return false;
    return true;
}

// Rows 0 to lastRow inclusive are checked, so passing h - 1 covers the whole column.
bool columnClear(const QImage& img, int x, int lastRow) {
    for (int y = 0; y <= lastRow; ++y)
        if (qAlpha(img.pixel(x, y)) != 0)
            return false;
    return true;
}

} // namespace

// Every entry is checked and every problem printed rather than stopping at the first, so one image
// can add several failures.
bool checkImages(const QString& resourcesDir) {
    int failures = 0;
    auto fail = [&](const ImageEntry& entry, const char* what) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(entry.path), what);
        ++failures;
    };
    for (const ImageEntry& entry : catalogue()) {
        const QString file = resourcesDir + QLatin1Char('/') + entry.path;
        if (!QFileInfo::exists(file)) {
            fail(entry, "missing");
            continue;
        }
        QImage raw(file);
        if (raw.isNull()) {
            fail(entry, "not a readable image");
            continue;
        }
        // A size mismatch skips the remaining rules because their pixel coordinates assume the
        // listed size.
        if (raw.width() != entry.width || raw.height() != entry.height) {
            fail(entry, "wrong size");
            continue;
        }
        // Converting to ARGB32 lets qAlpha read real alpha whatever format the file was stored in.
        const QImage img = raw.convertToFormat(QImage::Format_ARGB32);
        const int w = img.width(), h = img.height();
        const int lastRow = h - 1;

        // Textures only need every pixel fully opaque and skip all the border rules below.
        if (entry.kind == Kind::Texture) {
            bool opaque = true;
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x)
                    opaque = opaque && qAlpha(img.pixel(x, y)) == 255;
            if (!opaque)
                fail(entry, "texture is not fully opaque");
            continue;
        }
        // Checked on `raw` because the converted copy always has an alpha channel.
        if (!raw.hasAlphaChannel()) {
            fail(entry, "no alpha channel");
            continue;
        }
        if (qAlpha(img.pixel(0, 0)) || qAlpha(img.pixel(w - 1, 0)) ||
            qAlpha(img.pixel(0, lastRow)) || qAlpha(img.pixel(w - 1, lastRow)))
            fail(entry, "a corner pixel is not transparent");
        // Icons stop after the corner test.
        if (entry.kind == Kind::Icon)
            continue;

        int solid = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                solid += qAlpha(img.pixel(x, y)) == 255;
        // At least a tenth of the pixels must be fully opaque; for 30 x 30 that is 90, with
        // integer division rounding down.
        if (solid < w * h / 10)
            fail(entry, "hardly anything drawn");
        if (!rowClear(img, 0) || !columnClear(img, 0, lastRow) || !columnClear(img, w - 1, lastRow))
            fail(entry, "figure touches the top or side border");
        // Walkers must touch the bottom row, plain sprites must not, and about sprites only need
        // their bottom-left pixel clear.
        if (entry.kind == Kind::Walker && rowClear(img, lastRow))
            fail(entry, "feet do not reach the bottom row");
        if (entry.kind == Kind::Sprite && !rowClear(img, lastRow))
            fail(entry, "figure touches the bottom border");
        if (entry.kind == Kind::AboutSprite && qAlpha(img.pixel(0, lastRow)) != 0)
            fail(entry, "bottom-left pixel is not transparent");
    }
    if (failures == 0)
        std::printf("All %zu images are in order.\n", catalogue().size());
    return failures == 0;
}

} // namespace draw
