// SPDX-FileCopyrightText: The Quendrill developers
//
// SPDX-License-Identifier: MIT

#include "icon.h"

#include "common.h"

#include <QLinearGradient>
#include <QPainterPath>

#include <array>
#include <vector>

namespace draw {

namespace {

// The grid is kCells by kCells; it sets both the carving loops and the drawing pitch below (196 /
// kCells pixels per cell).
constexpr int kCells = 6;

// Only passages to the right and downwards are stored. A step left or up is recorded on the
// neighbour, so each shared wall has exactly one flag.
struct Maze {
    // open[y][x][d]: passage from cell (x, y) towards d = 0 right, 1 down.
    std::array<std::array<std::array<bool, 2>, kCells>, kCells> open{};
};

// Depth-first carving with a fixed seed: always the same maze.
Maze carve() {
    Maze m;
    std::array<std::array<bool, kCells>, kCells> seen{};
    Rng rng(0x1C0);
    std::vector<std::pair<int, int>> stack{{0, 0}};
    seen[0][0] = true;
    while (!stack.empty()) {
        auto [x, y] = stack.back();
        std::vector<std::pair<int, int>> next;
        const int dx[] = {1, -1, 0, 0}, dy[] = {0, 0, 1, -1};
        for (int d = 0; d < 4; ++d) {
            const int nx = x + dx[d], ny = y + dy[d];
            if (nx >= 0 && ny >= 0 && nx < kCells && ny < kCells && !seen[ny][nx])
                next.emplace_back(nx, ny);
        }
        // At a dead end the walk backtracks by popping. The loop ends only when the stack is
        // empty, by which point every cell of the connected grid has been seen.
        if (next.empty()) {
            stack.pop_back();
            continue;
        }
        // The random draw is used to index next, so it must land in [0, next.size()). next is
        // never empty here.
        auto [nx, ny] = next[static_cast<size_t>(rng.below(static_cast<int>(next.size())))];
        // A horizontal step sets the right flag of the left cell of the pair. A vertical step sets
        // the down flag of the upper cell. For example, stepping from (3, 2) to (2, 2) sets
        // open[2][2][0].
        if (nx != x)
            m.open[y][std::min(x, nx)][0] = true;
        else
            m.open[std::min(y, ny)][x][1] = true;
        seen[ny][nx] = true;
        stack.emplace_back(nx, ny);
    }
    return m;
}

} // namespace

QImage drawIcon() {
    const Maze maze = carve();
    QImage img(256, 256, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);

    const QRectF plate(6, 6, 244, 244);
    QLinearGradient g(0, plate.top(), 0, plate.bottom());
    g.setColorAt(0, QColor(178, 228, 124));
    g.setColorAt(1, QColor(138, 202, 92));
    p.setPen(QPen(QColor(28, 92, 36), 8));
    p.setBrush(g);
    p.drawRoundedRect(plate, 44, 44);

    // With kCells = 6 the pitch is about 32.67 pixels, so node(6, ·) lands at 226, inside the
    // plate edge at 250.
    const double left = 30, top = 30, pitch = 196.0 / kCells;
    auto node = [&](int x, int y) { return QPointF(left + x * pitch, top + y * pitch); };
    QPen wall(QColor(30, 104, 40), 17);
    wall.setCapStyle(Qt::RoundCap);
    QPainterPath walls;
    auto segment = [&](QPointF a, QPointF b) {
        walls.moveTo(a);
        walls.lineTo(b);
    };
    // Outer wall with the entrance top-left and the exit bottom-right.
    segment(node(1, 0), node(kCells, 0));
    segment(node(0, kCells), node(kCells - 1, kCells));
    segment(node(0, 0), node(0, kCells));
    segment(node(kCells, 0), node(kCells, kCells));
    for (int y = 0; y < kCells; ++y) {
        for (int x = 0; x < kCells; ++x) {
            // The border is skipped here because the four segments above draw it. An interior wall
            // is drawn wherever no passage was carved.
            if (x + 1 < kCells && !maze.open[y][x][0])
                segment(node(x + 1, y), node(x + 1, y + 1));
            if (y + 1 < kCells && !maze.open[y][x][1])
                segment(node(x, y + 1), node(x + 1, y + 1));
        }
    }
    p.setBrush(Qt::NoBrush);
    // A soft drop shadow lifts the walls off the floor.
    QPen shadow(QColor(20, 70, 24, 80), 17);
    shadow.setCapStyle(Qt::RoundCap);
    p.setPen(shadow);
    // The shadow is the same path shifted by (3, 4) and drawn first, so the walls painted
    // afterwards cover it. Translating back restores the origin for the real walls.
    p.translate(3, 4);
    p.drawPath(walls);
    p.translate(-3, -4);
    p.setPen(wall);
    p.drawPath(walls);
    p.end();
    // Painting happens in the premultiplied format, and the caller receives a plain ARGB32 copy.
    return img.convertToFormat(QImage::Format_ARGB32);
}

} // namespace draw
