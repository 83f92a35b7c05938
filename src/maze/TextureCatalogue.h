// SPDX-FileCopyrightText: The Quendrill developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QtGlobal>

#include <array>

// The built-in textures, by catalogue number 1 to 9 (index 0 is number 1).
enum class TextureKind { Wall, Pathway };

inline constexpr std::array<const char*, 9> WallTextureNames = {
    "ROAD", "DUNGEON", "FOREST", "CASTLE", "HILLS", "JUNGLE", "MOUNTAIN", "SNOW", "WATER"};

inline constexpr std::array<const char*, 9> PathwayTextureNames = {
    "GRASSLAND_1", "DESERT",      "GRASSLAND_2", "GRASSLAND_3", "GRASSLAND_4",
    "GRASSLAND_5", "GRASSLAND_6", "GRASSLAND_7", "GRASSLAND_8"};

inline constexpr const std::array<const char*, 9>& TextureNames(TextureKind kind) {
    return kind == TextureKind::Wall ? WallTextureNames : PathwayTextureNames;
}

// What each texture shows, in words, for those who hear the catalogue: by number as above,
// translated in the context "Textures".
inline constexpr std::array<const char*, 9> WallTextureWords = {
    QT_TRANSLATE_NOOP("Textures", "cobbled road"), QT_TRANSLATE_NOOP("Textures", "dungeon stones"),
    QT_TRANSLATE_NOOP("Textures", "forest"),       QT_TRANSLATE_NOOP("Textures", "castle"),
    QT_TRANSLATE_NOOP("Textures", "hills"),        QT_TRANSLATE_NOOP("Textures", "jungle"),
    QT_TRANSLATE_NOOP("Textures", "mountain"),     QT_TRANSLATE_NOOP("Textures", "snow"),
    QT_TRANSLATE_NOOP("Textures", "water")};

inline constexpr std::array<const char*, 9> PathwayTextureWords = {
    QT_TRANSLATE_NOOP("Textures", "grass with tufts"),
    QT_TRANSLATE_NOOP("Textures", "desert sand"),
    QT_TRANSLATE_NOOP("Textures", "plain grass"),
    QT_TRANSLATE_NOOP("Textures", "grass with flowers"),
    QT_TRANSLATE_NOOP("Textures", "grass and earth"),
    QT_TRANSLATE_NOOP("Textures", "dry grass"),
    QT_TRANSLATE_NOOP("Textures", "grass with daisies"),
    QT_TRANSLATE_NOOP("Textures", "long grass"),
    QT_TRANSLATE_NOOP("Textures", "dark long grass")};

inline constexpr const std::array<const char*, 9>& TextureWords(TextureKind kind) {
    return kind == TextureKind::Wall ? WallTextureWords : PathwayTextureWords;
}

// The catalogue number an applied texture index selects: 1 to 9 as they are, anything else 1.
inline constexpr int CatalogueNumber(int textureIndex) {
    return textureIndex >= 1 && textureIndex <= 9 ? textureIndex : 1;
}
