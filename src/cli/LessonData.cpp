// SPDX-FileCopyrightText: The Quendrill developers
//
// SPDX-License-Identifier: MIT

#include "cli/LessonData.h"

#include "state/CellValue.h"
#include "state/ImageResources.h"

#include <QBuffer>
#include <QFileInfo>
#include <QHash>
#include <QPainter>

#include <algorithm>
#include <utility>

namespace {

// The buffer writes straight into `bytes`, so once save returns they hold the whole PNG file.
QByteArray Png(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // A picture in a palette is mostly transparent here: the quickest compression costs about
    // a kilobyte and halves the time.
    image.save(&buffer, "PNG", image.format() == QImage::Format_Indexed8 ? 70 : -1);
    return bytes;
}

// The route as the window draws it once the rabbit has arrived, by the window's own function;
// the marker and the rabbit the page draws on top, from their own pictures.
QImage PictureWithRoute(CliState& state) {
    // The bitmap is copied before DrawRoute and put back after the conversion, so every later
    // ordering starts from the maze without this route.
    const QImage before = state.MazeBitmap;
    state.DrawRoute();
    QImage drawn = state.MazeBitmap.convertToFormat(QImage::Format_RGB32);
    state.MazeBitmap = before;
    return drawn;
}

// Where the rabbit stands once it has arrived, as one tick of the window draws it: on the
// route's last entry, the destination, or the start with no route.
SpriteDraw RabbitAtArrival(CliState& state) {
    state.Arrived = 1;
    state.WalkerFrame = 0;
    // Route cells become pixels by CellSize: cell (3, 5) with a cell size of 16 puts the rabbit at
    // (48, 80).
    state.WalkerX = state.RouteX[state.RouteLength] * state.CellSize;
    state.WalkerY = state.RouteY[state.RouteLength] * state.CellSize;
    return state.NextWalkerSprite();
}

// `image` with its colours in a palette when it has few enough (the red route has one), every
// pixel kept: such a picture is compressed many times faster.
QImage Paletted(const QImage& image) {
    // Colours get palette slots in the order they first appear. The image must have 32 bits a
    // pixel, since each scan line is read as QRgb values.
    QHash<QRgb, int> index;
    QList<QRgb> colours;
    QImage paletted(image.size(), QImage::Format_Indexed8);
    for (int y = 0; y < image.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        uchar* out = paletted.scanLine(y);
        for (int x = 0; x < image.width(); ++x) {
            auto found = index.constFind(in[x]);
            if (found == index.constEnd()) {
                // A 257th colour cannot fit an 8-bit index, so all the work is dropped and the
                // input is returned unchanged.
                if (colours.size() == 256) {
                    return image;
                }
                found = index.insert(in[x], int(colours.size()));
                colours.append(in[x]);
            }
            out[x] = uchar(*found);
        }
    }
    // The table is set only after the scan, once every colour found is known.
    paletted.setColorTable(colours);
    return paletted;
}

// The pixels of `after` that differ from `before`, on a transparent picture: drawn over
// `before` it gives `after` exactly, and it costs little in the page.
QImage Difference(const QImage& before, const QImage& after) {
    // Both pictures are converted to RGB32 so that pixels compare as whole QRgb words whatever
    // their source format. `before` must be at least as large as `after`, since its rows are read
    // at `after`'s size.
    const QImage a = before.convertToFormat(QImage::Format_RGB32);
    const QImage b = after.convertToFormat(QImage::Format_RGB32);
    QImage overlay(b.size(), QImage::Format_ARGB32);
    // Pixels left unchanged stay fully transparent, so drawn over `before` they show it through.
    overlay.fill(Qt::transparent);
    for (int y = 0; y < b.height(); ++y) {
        const auto* was = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* now = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        auto* out = reinterpret_cast<QRgb*>(overlay.scanLine(y));
        for (int x = 0; x < b.width(); ++x) {
            if (was[x] != now[x]) {
                // Each changed pixel is forced opaque so that it fully covers `before` there.
                out[x] = now[x] | 0xFF000000u;
            }
        }
    }
    // A route overlay usually holds only transparent and a few colours, so the palette form is
    // usually what comes back.
    return Paletted(overlay);
}

// A missing list becomes JSON null, not an empty array.
QJsonValue CellsOrNull(const std::optional<QList<QPoint>>& cells) {
    if (!cells) {
        return QJsonValue::Null;
    }
    return CellsJson(*cells);
}

QJsonValue LengthOrNull(bool known, int length) {
    return known ? QJsonValue(length) : QJsonValue::Null;
}

// What the page's summary gives for one ordering.
QJsonObject SummaryJson(const SolveReport& report) {
    // outcomeLength is given only for a Found outcome, while route, lengthBefore and lengthAfter
    // follow the separate `found` flag; the other fields are null otherwise.
    return {
        {QStringLiteral("outcome"), OutcomeName(report.outcome)},
        {QStringLiteral("outcomeLength"),
         LengthOrNull(report.outcome == SearchOutcome::Found, report.outcomeLength)},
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
    // Resetting the frame makes NextTargetSprite give the marker's first frame, as on the click.
    state.TargetFrame = 0;
    const SpriteDraw marker = state.NextTargetSprite();
    pictures.mazePng = Png(mazePicture);
    pictures.targetPng = Png(marker.list->Frame(marker.frame));
    // searchColumns and searchRows are the last indices plus one. targetOffset is the marker's
    // vertical shift from its cell: a marker drawn at y 40 for TargetY 48 gives -8.
    pictures.picture = {
        {QStringLiteral("width"), state.MapWidth},
        {QStringLiteral("height"), state.MapHeight},
        {QStringLiteral("cellSize"), state.CellSize},
        {QStringLiteral("searchColumns"), state.MaxColumn + 1},
        {QStringLiteral("searchRows"), state.MaxRow + 1},
        {QStringLiteral("targetOffset"), marker.y - state.TargetY},
    };
    pictures.rabbitPng = Png(state.ArrivalSprites.Frame(0));
    pictures.cells = CellKinds(state);
    pictures.columns = state.MazeColumns;
    pictures.rows = state.MazeRows;
    // The shortest route goes from the state's start to its target, and is null when ShortestRoute
    // finds none.
    pictures.shortestRoute =
        CellsOrNull(ShortestRoute(state, QPoint(state.StartColumn, state.StartRow),
                                  QPoint(state.TargetColumn, state.TargetRow)));
}

} // namespace

namespace {

// One ordering on a state whose maze is loaded; the maze picture is left as it was.
LessonRun RecordOrdering(CliState& state, const LessonSetup& setup, const Ordering& ordering,
                         const QImage& mazePicture) {
    RouteRequest request;
    request.start = setup.start;
    request.destination = setup.destination;
    request.ordering = ordering;
    request.loopElimination = setup.loopElimination;
    // Trace runs the same search `solve` runs and leaves the state as `solve` leaves it, which
    // PictureWithRoute and RabbitAtArrival then read.
    const TraceRun trace = Trace(state, request);
    LessonRun run;
    run.ordering = ordering;
    run.messages = trace.report.messages;
    run.found = trace.report.found;
    // steps counts the recorded events, summary included in none of them.
    run.steps = trace.events.size();
    run.data = {{QStringLiteral("events"), CompactEvents(trace.events)},
                {QStringLiteral("summary"), SummaryJson(trace.report)}};
    // The final picture holds only the pixels the route changed against the picture taken before
    // any search. It is taken before the rabbit is placed.
    run.finalPng = Png(Difference(mazePicture, PictureWithRoute(state)));
    const SpriteDraw rabbit = RabbitAtArrival(state);
    // The rabbit's sprite position is stored in pixels, as [x, y].
    run.data.insert(QStringLiteral("rabbit"), QJsonArray{rabbit.x, rabbit.y});
    return run;
}

} // namespace

LessonRuns RecordLessons(Grid maze, const LessonSetup& setup, const QList<Ordering>& orderings,
                         qsizetype chosen,
                         const std::function<void(const MainWindowState&)>& loaded) {
    // The catalogue numbers pick the textures and are also stored as the state's texture indices.
    CliState state{CatalogueTexture(TextureKind::Wall, setup.wall),
                   CatalogueTexture(TextureKind::Pathway, setup.pathway)};
    state.WallTextureIndex = setup.wall;
    state.PathwayTextureIndex = setup.pathway;
    state.TakeMaze(std::move(maze));
    // `loaded` sees the state right after TakeMaze, before any sprite list is loaded or any search
    // runs.
    loaded(state);
    // This snapshot, taken before any search, is the base for every ordering's Difference and the
    // picture NotePictures writes.
    const QImage mazePicture = state.MazeBitmap.convertToFormat(QImage::Format_RGB32);
    QImage scratch;
    state.TargetSprites = LoadSpriteList(Sprite::Target, scratch);
    state.ArrivalSprites = LoadSpriteList(Sprite::Arrival, scratch);
    LessonRuns runs;
    // Each run is stored at its ordering's index, and `chosen` must be a valid index into
    // `orderings`.
    runs.runs.resize(orderings.size());
    runs.chosen = chosen;
    // Every other ordering runs first and the chosen one last, so the state is left as the chosen
    // run leaves it. With three orderings and chosen 1, the order is 0, 2, then 1.
    for (qsizetype k = 0; k < orderings.size(); ++k) {
        if (k != chosen) {
            runs.runs[k] = RecordOrdering(state, setup, orderings[k], mazePicture);
        }
    }
    runs.runs[chosen] = RecordOrdering(state, setup, orderings[chosen], mazePicture);
    // The marker as the window draws it on the click, on the maze picture without the route.
    NotePictures(state, mazePicture, runs.pictures);
    return runs;
}

QJsonObject OrderingJson(const Ordering& ordering) {
    // The length is passed explicitly because a string_view need not end in a null character.
    const auto text = [](std::string_view key) {
        return QString::fromLatin1(key.data(), qsizetype(key.size()));
    };
    // Turns four direction indices into their names, in the order given.
    const auto names = [&](const int* directions) {
        QJsonArray list;
        for (int k = 0; k < 4; ++k) {
            list.append(text(Directions[directions[k]].name));
        }
        return list;
    };
    QJsonObject json{
        {QStringLiteral("name"), OrderingName(ordering)},
        {QStringLiteral("reason"), text(ordering.reason)},
        {QStringLiteral("directions"), names(ordering.directions.data())},
    };
    // Four neighbours all one cell from the destination: the search's own order for a tie.
    int order[4];
    double distance[4];
    // "ties" is added only when OrderDirections returns true; otherwise the object holds only
    // name, reason and directions.
    if (OrderDirections(ordering, 0, 0, 0, 0, order, distance)) {
        json.insert(QStringLiteral("ties"), names(order));
    }
    return json;
}

QJsonObject CellKinds(const MainWindowState& state) {
    QJsonArray rows;
    // The rows are clipped to the smaller of the maze and the search window: a 30-column maze with
    // MaxColumn 19 gives 20 marks a row.
    const int columns = std::min(state.MazeColumns, state.MaxColumn + 1);
    for (int r = 0; r < std::min(state.MazeRows, state.MaxRow + 1); ++r) {
        QString row(columns, QLatin1Char('.'));
        for (int c = 0; c < columns; ++c) {
            const qint32 value = state.Maze[c][r];
            // Maze is indexed column first. Enterable is tested before IsWall, so '#' marks only
            // non-enterable walls, and '+' marks every other non-enterable cell.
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

namespace {

// Pairs flatten in order: [[1, 2], [3, 4]] becomes [1, 2, 3, 4].
QJsonArray FlatCells(const QJsonArray& cells) {
    QJsonArray flat;
    for (const QJsonValue& cell : cells) {
        flat.append(cell[0]);
        flat.append(cell[1]);
    }
    return flat;
}

// Each try adds the first character of its direction's name. Only tries whose d2 is a number add a
// distance, so distances need not line up with the letters.
QJsonArray CompactEnter(const QJsonObject& event) {
    QString directions;
    QJsonArray distances;
    for (const QJsonValue& attempt : event[QLatin1String("tries")].toArray()) {
        directions += attempt[QLatin1String("direction")].toString().at(0);
        if (attempt[QLatin1String("d2")].isDouble()) {
            distances.append(attempt[QLatin1String("d2")]);
        }
    }
    const QJsonArray cell = event[QLatin1String("cell")].toArray();
    // The result is ["e", index, column, row, letters], followed by the distance array only when
    // at least one try had one.
    QJsonArray compact{QStringLiteral("e"), event[QLatin1String("index")], cell[0], cell[1],
                       directions};
    if (!distances.isEmpty()) {
        compact.append(distances);
    }
    return compact;
}

// Each kind's tag: "reached" and "backOut" become "r" and "b" through their first letter,
// "message" becomes "m", "pass" becomes "p" and "cut" becomes "c"; every other kind falls through
// to "P" with its flattened route.
QJsonArray CompactEvent(const QJsonObject& event) {
    const QString kind = event[QLatin1String("event")].toString();
    const auto field = [&](const char* name) { return event[QLatin1String(name)]; };
    // Each cell as its two numbers, in place.
    const auto withCells = [&](QJsonArray compact, std::initializer_list<const char*> names) {
        for (const char* name : names) {
            compact.append(field(name)[0]);
            compact.append(field(name)[1]);
        }
        return compact;
    };
    if (kind == QLatin1String("enter")) {
        return CompactEnter(event);
    }
    if (kind == QLatin1String("reached") || kind == QLatin1String("backOut")) {
        return withCells({kind.left(1), field("index")}, {"cell"});
    }
    if (kind == QLatin1String("message")) {
        return {QStringLiteral("m"), field("outcome"), field("length")};
    }
    if (kind == QLatin1String("pass")) {
        return {QStringLiteral("p"), field("pass"), field("length")};
    }
    if (kind == QLatin1String("cut")) {
        QJsonArray compact =
            withCells({QStringLiteral("c"), field("pass"), field("from"), field("to")},
                      {"fromCell", "toCell"});
        compact.append(FlatCells(field("dropped").toArray()));
        return compact;
    }
    return {QStringLiteral("P"), field("pass"), field("length"),
            FlatCells(field("route").toArray())};
}

} // namespace

// Events stay in order, one compact array each, so an event's position in the list is its step.
QJsonArray CompactEvents(const QJsonArray& events) {
    QJsonArray compact;
    for (const QJsonValue& event : events) {
        compact.append(CompactEvent(event.toObject()));
    }
    return compact;
}

// A path that is already a bare file name leaves `problem` unchanged. Otherwise, a leading escaped
// path is swapped for the escaped file name: if Escaped changes neither, "mazes/a.txt: bad row"
// becomes "a.txt: bad row".
QString WithoutFolder(const QString& problem, const QString& path) {
    // The problem names the file as the terminal shows it: escaped.
    const QString shown = Escaped(path);
    const QString name = Escaped(QFileInfo(path).fileName());
    if (name != shown && problem.startsWith(shown)) {
        return name + problem.mid(shown.size());
    }
    return problem;
}
