// SPDX-FileCopyrightText: The Quendrill developers
//
// SPDX-License-Identifier: MIT

#include "state/ImageResources.h"

#include <stdexcept>

namespace {
// A missing or undecodable resource gives a null image; the error names what the caller asked for,
// not the resource path.
QImage Load(const QString& path, const QString& name) {
    QImage image(path);
    if (image.isNull()) {
        throw std::runtime_error("The built-in image \"" + name.toStdString() +
                                 "\" cannot be loaded.");
    }
    return image;
}
} // namespace

QImage LoadImageResource(const QString& name) {
    // The name picks the file: "ROAD" loads :/images/ROAD.png.
    return Load(QStringLiteral(":/images/%1.png").arg(name), name);
}

QImage LoadTextureResource(const QString& name) {
    // RGB32 drops any alpha, so a texture always draws opaque.
    return LoadImageResource(name).convertToFormat(QImage::Format_RGB32);
}

ImageList LoadSpriteList(Sprite sprite, QImage& scratch) {
    const SpriteSheet& sheet = SheetOf(sprite);
    ImageList list(QSize(sheet.width, sheet.height));
    for (int i = 0; i < sheet.frames; ++i) {
        // Append converts and copies the frame; a frame not of the sheet's size throws there, and
        // the half-filled list is dropped.
        scratch = LoadImageResource(SpriteFrameName(sheet, i));
        list.Append(scratch);
    }
    return list;
}

QImage LoadIconResource() {
    return Load(QStringLiteral(":/icons/MAINICON.png"), QStringLiteral("MAINICON"));
}
