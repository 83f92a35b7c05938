// SPDX-FileCopyrightText: The Quendrill developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

#include <array>

// The animated sprites, one row each. The program loads and draws them from this table, and
// the image generator (tools/draw_images) draws their frames from it, so a sprite's name, frame
// count, size and placement are written here only.
struct SpriteSheet {
    const char* stem; // frame i (0-based) is the built-in image "<stem>_<i + 1>"
    int frames;
    int width;  // pixels
    int height; // pixels
    int lift;   // pixels above its cell's top edge at which a frame's top edge is drawn
};

enum class Sprite { Runner, Arrival, Target, About };

inline constexpr std::array<SpriteSheet, 4> SpriteTable = {{
    // The walker while it runs the route, and once it has arrived.
    {"MASHIMARO_RUNNING_SMALL", 4, 30, 36, 6},
    {"MASHIMARO_SPINNING_SMALL", 9, 30, 42, 13},
    // The destination marker.
    {"CHILI_PEPPER_SPINNING_SMALL", 7, 30, 43, 15},
    // The About page's rabbit, drawn at its picture's top-left corner.
    {"MASHIMARO_RUNNING", 4, 80, 96, 0},
}};

inline constexpr const SpriteSheet& SheetOf(Sprite sprite) {
    return SpriteTable[static_cast<int>(sprite)];
}

// The built-in image name of frame `index` (0-based) of `sheet`.
inline QString SpriteFrameName(const SpriteSheet& sheet, int index) {
    return QStringLiteral("%1_%2").arg(QLatin1String(sheet.stem)).arg(index + 1);
}
