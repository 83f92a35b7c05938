// SPDX-FileCopyrightText: The Quendrill developers
//
// SPDX-License-Identifier: MIT

#pragma once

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

// What each texture shows, in words, for those who hear the catalogue: by number as above.
inline constexpr std::array<const char*, 9> WallTextureWords = {
    "cobbled road", "dungeon stones", "forest", "castle", "hills",
    "jungle",       "mountain",       "snow",   "water"};

inline constexpr std::array<const char*, 9> PathwayTextureWords = {
    "grass with tufts",   "desert sand",     "plain grass",
    "grass with flowers", "grass and earth", "dry grass",
    "grass with daisies", "long grass",      "dark long grass"};

inline constexpr const std::array<const char*, 9>& TextureWords(TextureKind kind) {
    return kind == TextureKind::Wall ? WallTextureWords : PathwayTextureWords;
}

// The catalogue number an applied texture index selects: 1 to 9 as they are, anything else 1.
inline constexpr int CatalogueNumber(int textureIndex) {
    return textureIndex >= 1 && textureIndex <= 9 ? textureIndex : 1;
}
