// SPDX-FileCopyrightText: The Quendrill developers
//
// SPDX-License-Identifier: MIT

#include "cli/CliSupport.h"
#include "cli/CliTextures.h"
#include "cli/Commands.h"
#include "cli/LessonPage.h"
#include "cli/Trace.h"
#include "maze/FileWriter.h"
#include "state/ImageResources.h"

#include <QBuffer>
#include <QFileInfo>
#include <QJsonArray>
#include <QPainter>

#include <algorithm>
#include <utility>

namespace {

QString LessonHelp() {
    return QStringLiteral(
               "Usage: quendrill-maze lesson FILE --from C,R --to C,R [--no-apriori]\n"
               "         [--no-loop-elimination] [--wall N] [--pathway N] -o LESSON.html\n"
               "\n"
               "Runs the window's search as solve does, records every step it takes, and\n"
               "writes one HTML page that replays them over the window's maze picture: which\n"
               "cell is entered next and why, where the search backs out of a dead end, how\n"
               "the route grows and shrinks as a stack, what each pass of loop elimination\n"
               "cuts, and at the end the red route as the window draws it. The page needs no\n"
               "network and no other file; LESSON.html#step=N opens it at step N. The arrow\n"
               "keys step, Space plays and pauses, Home and End go to the first and last step.\n"
               "\n"
               "Options:\n"
               "  -o, --output LESSON.html the page to write\n"
               "  --from C,R, --to C,R     the start and destination cells (COLUMN,ROW, from 0);\n"
               "                           free cells inside the maze\n"
               "  --no-apriori             the search tries left, up, right, down in turn\n"
               "  --no-loop-elimination    the route is kept as found, loops included\n"
               "  --wall N                 wall texture 1..9 (default 1):\n") +
           CatalogueList(TextureKind::Wall) +
           QStringLiteral("  --pathway N              pathway texture 1..9 (default 1):\n") +
           CatalogueList(TextureKind::Pathway) +
           QStringLiteral("  -h, --help               shows this help\n"
                          "\n") +
           ExitCodesHelp() +
           QStringLiteral(
               "For lesson, 1 also means there is no route (the page is still written).\n");
}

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

QJsonArray CellArray(QPoint cell) {
    return QJsonArray{cell.x(), cell.y()};
}

// The maze's values over the search window, so the page can say why a direction was passed by.
QJsonArray SearchWindowValues(const MainWindowState& state) {
    QJsonArray rows;
    for (int r = 0; r < std::min(state.MazeRows, state.MaxRow + 1); ++r) {
        QJsonArray row;
        for (int c = 0; c < std::min(state.MazeColumns, state.MaxColumn + 1); ++c) {
            row.append(state.Maze[c][r]);
        }
        rows.append(row);
    }
    return rows;
}

QString Subtitle(bool apriori, bool loopElimination, int wall, int pathway, qsizetype steps) {
    return QStringLiteral("%1 \u00b7 loop elimination %2 \u00b7 textures %3 and %4 \u00b7 %5 steps")
        .arg(apriori ? QStringLiteral("directions nearest to the destination first")
                     : QStringLiteral("directions in the fixed order left, up, right, down"))
        .arg(loopElimination ? QStringLiteral("on") : QStringLiteral("off"))
        .arg(QLatin1String(TextureNames(TextureKind::Wall)[wall - 1]))
        .arg(QLatin1String(TextureNames(TextureKind::Pathway)[pathway - 1]))
        .arg(steps);
}

} // namespace

int RunLesson(const QStringList& arguments) {
    const QString command = QStringLiteral("lesson");
    QCommandLineParser parser;
    AddPictureOptions(parser, QStringLiteral("LESSON.html"));
    AddRouteOptions(parser);
    if (!ParseArguments(parser, command, arguments)) {
        return ExitUsage;
    }
    if (parser.isSet(QStringLiteral("help"))) {
        PrintOut(LessonHelp().chopped(1));
        return ExitOk;
    }
    int exitCode = ExitOk;
    const std::optional<QString> file = OneMazeFile(parser, command, exitCode);
    if (!file) {
        return exitCode;
    }
    const QString output = LastValue(parser, QStringLiteral("output"));
    if (output.isEmpty()) {
        return UsageError(command, QStringLiteral("-o LESSON.html is needed"));
    }
    const std::optional<int> wall = TextureNumber(parser, QStringLiteral("wall"));
    const std::optional<int> pathway = TextureNumber(parser, QStringLiteral("pathway"));
    if (!wall || !pathway) {
        return UsageError(command,
                          QStringLiteral("--%1 must be a texture number from 1 to 9")
                              .arg(wall ? QStringLiteral("pathway") : QStringLiteral("wall")));
    }
    // The same reading and checks as solve: the file, --from and --to, the search options.
    std::optional<RouteRequest> request = ReadRouteRequest(parser, command, *file, true, exitCode);
    if (!request) {
        return exitCode;
    }

    CliState state{CatalogueTexture(TextureKind::Wall, *wall),
                   CatalogueTexture(TextureKind::Pathway, *pathway)};
    state.WallTextureIndex = *wall;
    state.PathwayTextureIndex = *pathway;
    state.TakeMaze(std::move(request->maze.file.grid));
    NoteSearchWindow(state, *request);
    const QImage mazePicture = state.MazeBitmap.convertToFormat(QImage::Format_RGB32);
    const TraceRun run = RunTrace(state, request->start, request->destination, request->apriori,
                                  request->loopElimination);
    for (const QString& message : run.report.messages) {
        PrintOut(message);
    }

    QImage scratch;
    state.TargetSprites = LoadSpriteList(Sprite::Target, scratch);
    state.TargetFrame = 0;
    const SpriteDraw marker = state.NextTargetSprite();
    const QString name = QFileInfo(request->path).fileName();
    LessonParts parts;
    parts.title = QStringLiteral("Quendrill lesson: %1 from %2 to %3")
                      .arg(name, CellText(request->start), CellText(request->destination));
    parts.subtitle =
        Subtitle(request->apriori, request->loopElimination, *wall, *pathway, run.events.size());
    parts.mazePng = Png(mazePicture);
    parts.targetPng = Png(marker.list->Frame(marker.frame));
    parts.finalPng = Png(Difference(mazePicture, PictureAtArrival(state)));
    parts.data = QJsonObject{
        {QStringLiteral("file"), name},
        {QStringLiteral("columns"), state.MazeColumns},
        {QStringLiteral("rows"), state.MazeRows},
        {QStringLiteral("from"), CellArray(request->start)},
        {QStringLiteral("to"), CellArray(request->destination)},
        {QStringLiteral("apriori"), request->apriori},
        {QStringLiteral("loopElimination"), request->loopElimination},
        {QStringLiteral("picture"),
         QJsonObject{
             {QStringLiteral("width"), state.MapWidth},
             {QStringLiteral("height"), state.MapHeight},
             {QStringLiteral("cellSize"), state.CellSize},
             {QStringLiteral("searchColumns"), state.MaxColumn + 1},
             {QStringLiteral("searchRows"), state.MaxRow + 1},
             {QStringLiteral("targetOffset"), marker.y - state.TargetY},
         }},
        {QStringLiteral("grid"), SearchWindowValues(state)},
        {QStringLiteral("events"), run.events},
        {QStringLiteral("summary"), SolveJson(*request, state, run.report)},
    };

    const QByteArray page = LessonPage(parts);
    if (const QString failure = WriteWholeFile(output, page); !failure.isEmpty()) {
        PrintErr(QStringLiteral("%1: the lesson cannot be written: %2").arg(output, failure));
        return ExitProblem;
    }
    PrintOut(QStringLiteral("%1: lesson of %2 steps written (%3 KB)")
                 .arg(output)
                 .arg(run.events.size())
                 .arg((page.size() + 1023) / 1024));
    return run.report.found ? ExitOk : ExitProblem;
}
