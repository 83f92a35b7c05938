// SPDX-FileCopyrightText: The Quendrill developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "maze/RouteLook.h"

#include <QColor>
#include <QtGlobal>

// How the tests tell a drawn route, derived from the route's own look (maze/RouteLook.h), so that
// a change of colour, width or disc is a change of one line there and of nothing here.
namespace RouteLookCheck {

// The route's colour exactly, as it is drawn into the maze picture.
inline constexpr QRgb Colour = RouteLook::Colour;

// Close to the route's colour, each channel within 55: a picture shown on a scaled screen or
// grabbed from an X server may have its line's edges blended.
inline bool LooksLikeRoute(QRgb pixel) {
    constexpr int Slack = 55;
    return qAbs(qRed(pixel) - qRed(Colour)) < Slack &&
           qAbs(qGreen(pixel) - qGreen(Colour)) < Slack &&
           qAbs(qBlue(pixel) - qBlue(Colour)) < Slack;
}

// Distances in pixels from the lines through the cell centres: every pixel within SurelyOnLine
// has the route's colour, and none beyond AtMostFromLine is touched. A pixel at the pen's edge may
// go either way, since the line is antialiased or not as the painter likes.
inline constexpr double SurelyOnLine = RouteLook::PenWidth / 2.0 - 1;
inline constexpr double AtMostFromLine = RouteLook::PenWidth / 2.0 + 1;

// The same for the distance from the start cell's centre: the disc, outlined by the pen. Its
// radius is written down here as the documented "a quarter of the cell" (rounded down to whole
// pixels), not read from the look under test, so that a wrong radius there shows.
constexpr double StartDiscRadius(int cellSize) {
    return cellSize / 4;
}
constexpr double SurelyOnDisc(int cellSize) {
    return StartDiscRadius(cellSize) - 1.0;
}
constexpr double AtMostFromStart(int cellSize) {
    return StartDiscRadius(cellSize) + RouteLook::PenWidth / 2.0 + 1;
}

} // namespace RouteLookCheck
