// SPDX-FileCopyrightText: The Quendrill developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QtGlobal>

// The values the program starts with, written once: the window's start-up (FormCreate), its
// layout and a state started without a window (StartWithoutWindow) all take them from here.
namespace StartUp {

// The maze (cells) and its picture (pixels). The search window follows from the picture.
inline constexpr qint32 MazeColumns = 32;
inline constexpr qint32 MazeRows = 32;
inline constexpr qint32 MapWidth = 640;
inline constexpr qint32 MapHeight = 480;
inline constexpr qint32 CellSize = 30;

// The search options; a press on the maze starts in the map editor (ClickEditsMap).
inline constexpr bool UseApriori = true;
inline constexpr bool UseLoopElimination = true;

// The walk: pixels per step, and milliseconds between steps. The animation slider at position
// p sets an interval of SlowestAnimationInterval - p, so it starts at position 0.
inline constexpr qint32 MovementSpeed = 4;
inline constexpr int AnimationInterval = 100;
inline constexpr int SlowestAnimationInterval = 100;
// The destination marker before any destination is chosen (pixels).
inline constexpr qint32 TargetX = 60;
inline constexpr qint32 TargetY = 60;
// What MarkerRadius holds until a route is drawn (pixels). It is not the start disc's size:
// DrawRoute sets the radius from the cell size (maze/RouteLook.h) each time before it draws.
inline constexpr qint32 MarkerRadiusBeforeAnyRoute = 20;

// The About page: milliseconds between its frames, and the platform its text names.
inline constexpr int AboutInterval = 100;
inline constexpr const char* PlatformText = "Linux 64-bit";

// The texture catalogue number applied first, for walls and pathways alike.
inline constexpr qint32 TextureIndex = 1;

} // namespace StartUp
