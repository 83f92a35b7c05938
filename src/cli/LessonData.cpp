// SPDX-FileCopyrightText: The Quendrill developers
//
// SPDX-License-Identifier: MIT

#include "cli/LessonData.h"

#include "cli/CliTextures.h"
#include "cli/Trace.h"
#include "state/CellValue.h"
#include "state/ImageResources.h"

#include <QBuffer>
#include <QFileInfo>
#include <QPainter>

#include <algorithm>
#include <deque>

namespace {

QByteArray Png(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// What the window shows once the rabbit has arrived, drawn by the window's own functions: the
// route in red, then the destination's marker and the rabbit on top, as one tick draws them.
QImage PictureAtArrival(CliState& state) {
    state.DrawRoute();
    QImage scratch;
    state.ArrivalSprites = LoadSpriteList(Sprite::Arrival, scratch);
    state.Arrived = 1;
    state.WalkerFrame = 0;
    state.TargetFrame = 0;
    // The rabbit stops on the route's last entry: the destination, or the start with no route.
    state.WalkerX = state.RouteX[state.RouteLength] * state.CellSize;
    state.WalkerY = state.RouteY[state.RouteLength] * state.CellSize;
    QImage shown = state.MazeBitmap.convertToFormat(QImage::Format_RGB32);
    QPainter painter(&shown);
    for (const SpriteDraw& sprite : {state.NextTargetSprite(), state.NextWalkerSprite()}) {
        sprite.list->Draw(painter, sprite.x, sprite.y, sprite.frame);
    }
    return shown;
}

// The pixels of `after` that differ from `before`, on a transparent picture: drawn over
// `before` it gives `after` exactly, and it costs little in the page.
QImage Difference(const QImage& before, const QImage& after) {
    const QImage a = before.convertToFormat(QImage::Format_RGB32);
    const QImage b = after.convertToFormat(QImage::Format_RGB32);
    QImage overlay(b.size(), QImage::Format_ARGB32);
    overlay.fill(Qt::transparent);
    for (int y = 0; y < b.height(); ++y) {
        const auto* was = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* now = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        auto* out = reinterpret_cast<QRgb*>(overlay.scanLine(y));
        for (int x = 0; x < b.width(); ++x) {
            if (was[x] != now[x]) {
                out[x] = now[x] | 0xFF000000u;
            }
        }
    }
    return overlay;
}

QJsonArray CellJson(QPoint cell) {
    return QJsonArray{cell.x(), cell.y()};
}

QJsonValue CellsOrNull(const std::optional<QList<QPoint>>& cells) {
    if (!cells) {
        return QJsonValue::Null;
    }
    QJsonArray array;
    for (QPoint cell : *cells) {
        array.append(CellJson(cell));
    }
    return array;
}

QJsonValue LengthOrNull(bool known, int length) {
    return known ? QJsonValue(length) : QJsonValue::Null;
}

// What the page's summary gives for one ordering.
QJsonObject SummaryJson(const SolveReport& report) {
    return {
        {QStringLiteral("message"), report.messages.join(QLatin1Char('\n'))},
        {QStringLiteral("found"), report.found},
        {QStringLiteral("route"),
         CellsOrNull(report.found ? std::optional(report.route) : std::nullopt)},
        {QStringLiteral("cellsEntered"), report.cellsEntered},
        {QStringLiteral("deadEnds"), report.deadEnds},
        {QStringLiteral("lengthBefore"), LengthOrNull(report.found, report.lengthBefore)},
        {QStringLiteral("lengthAfter"), LengthOrNull(report.found, report.lengthAfter)},
    };
}

void NotePictures(CliState& state, const QImage& mazePicture, LessonPictures& pictures) {
    state.TargetFrame = 0;
    const SpriteDraw marker = state.NextTargetSprite();
    pictures.mazePng = Png(mazePicture);
    pictures.targetPng = Png(marker.list->Frame(marker.frame));
    pictures.picture = {
        {QStringLiteral("width"), state.MapWidth},
        {QStringLiteral("height"), state.MapHeight},
        {QStringLiteral("cellSize"), state.CellSize},
        {QStringLiteral("searchColumns"), state.MaxColumn + 1},
        {QStringLiteral("searchRows"), state.MaxRow + 1},
        {QStringLiteral("targetOffset"), marker.y - state.TargetY},
    };
    pictures.cells = CellKinds(state);
    pictures.shortestRoute =
        CellsOrNull(ShortestRoute(state, QPoint(state.StartColumn, state.StartRow),
                                  QPoint(state.TargetColumn, state.TargetRow)));
}

} // namespace

LessonRun RecordLesson(const LessonSetup& setup, bool apriori, LessonPictures* pictures) {
    CliState state{CatalogueTexture(TextureKind::Wall, setup.wall),
                   CatalogueTexture(TextureKind::Pathway, setup.pathway)};
    state.WallTextureIndex = setup.wall;
    state.PathwayTextureIndex = setup.pathway;
    state.TakeMaze(setup.maze);
    const QImage mazePicture = state.MazeBitmap.convertToFormat(QImage::Format_RGB32);
    const TraceRun trace =
        RunTrace(state, setup.start, setup.destination, apriori, setup.loopElimination);
    QImage scratch;
    state.TargetSprites = LoadSpriteList(Sprite::Target, scratch);
    LessonRun run;
    run.messages = trace.report.messages;
    run.found = trace.report.found;
    run.steps = trace.events.size();
    run.data = {{QStringLiteral("events"), trace.events},
                {QStringLiteral("summary"), SummaryJson(trace.report)}};
    if (pictures) {
        // The marker is drawn on the maze picture, not on the one with the route.
        NotePictures(state, mazePicture, *pictures);
    }
    run.finalPng = Png(Difference(mazePicture, PictureAtArrival(state)));
    return run;
}

std::optional<QList<QPoint>> ShortestRoute(const MainWindowState& state, QPoint start,
                                           QPoint destination) {
    const Grid& maze = state.Maze;
    const auto enterable = [&](int c, int r) {
        return c >= 0 && c <= state.MaxColumn && r >= 0 && r <= state.MaxRow &&
               maze.Contains(c, r) && Cell::Enterable(maze[c][r]);
    };
    if (!enterable(start.x(), start.y())) {
        return std::nullopt;
    }
    // Each cell reached keeps the direction it was reached by, plus one; 0 is not yet reached.
    Grid cameBy(maze.Columns(), maze.Rows());
    cameBy[start.x()][start.y()] = 5;
    std::deque<QPoint> queue{start};
    while (!queue.empty() && cameBy[destination.x()][destination.y()] == 0) {
        const QPoint cell = queue.front();
        queue.pop_front();
        for (int d = 0; d < 4; ++d) {
            const QPoint next(cell.x() + state.DirX[d], cell.y() + state.DirY[d]);
            if (enterable(next.x(), next.y()) && cameBy[next.x()][next.y()] == 0) {
                cameBy[next.x()][next.y()] = d + 1;
                queue.push_back(next);
            }
        }
    }
    if (!maze.Contains(destination.x(), destination.y()) ||
        cameBy[destination.x()][destination.y()] == 0) {
        return std::nullopt;
    }
    QList<QPoint> route{destination};
    for (QPoint cell = destination; cell != start;) {
        const int d = cameBy[cell.x()][cell.y()] - 1;
        cell -= QPoint(state.DirX[d], state.DirY[d]);
        route.prepend(cell);
    }
    return route;
}

QJsonObject CellKinds(const MainWindowState& state) {
    QJsonArray rows;
    const int columns = std::min(state.MazeColumns, state.MaxColumn + 1);
    for (int r = 0; r < std::min(state.MazeRows, state.MaxRow + 1); ++r) {
        QString row(columns, QLatin1Char('.'));
        for (int c = 0; c < columns; ++c) {
            const qint32 value = state.Maze[c][r];
            row[c] = Cell::Enterable(value) ? QLatin1Char('.')
                     : Cell::IsWall(value)  ? QLatin1Char('#')
                                            : QLatin1Char('+');
        }
        rows.append(row);
    }
    const auto kind = [](const char* name, bool enterable) {
        return QJsonObject{{QStringLiteral("name"), QLatin1String(name)},
                           {QStringLiteral("enterable"), enterable}};
    };
    return {{QStringLiteral("rows"), rows},
            {QStringLiteral("kinds"), QJsonObject{{QStringLiteral("."), kind("free", true)},
                                                  {QStringLiteral("#"), kind("wall", false)},
                                                  {QStringLiteral("+"), kind("blocked", false)}}}};
}

QString WithoutFolder(const QString& problem, const QString& path) {
    const QString name = QFileInfo(path).fileName();
    if (name != path && problem.startsWith(path)) {
        return name + problem.mid(path.size());
    }
    return problem;
}
