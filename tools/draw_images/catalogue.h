// SPDX-FileCopyrightText: The Quendrill developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "state/SpriteTable.h"

#include <QString>

#include <vector>

namespace draw {

enum class Kind {
    Texture,     // opaque cell texture
    Walker,      // sprite whose feet touch the bottom row
    Sprite,      // sprite with a transparent frame all round the top and sides
    AboutSprite, // sprite whose bottom-left pixel must be transparent
    Icon
};

struct ImageEntry {
    QString path; // relative to the resources folder
    int width;
    int height;
    Kind kind;
};

// Where frame `index` (0-based) of `sprite` is written, relative to the resources folder.
QString spritePath(Sprite sprite, int index);

// Every file the generator writes, with what it must satisfy.
std::vector<ImageEntry> catalogue();

const std::vector<int>& iconSizes();
QString hicolorPath(int size);

// Verifies the files under `resourcesDir`; prints each problem. True when all is well.
bool checkImages(const QString& resourcesDir);

} // namespace draw
