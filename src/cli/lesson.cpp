// SPDX-FileCopyrightText: The Quendrill developers
//
// SPDX-License-Identifier: MIT

#include "cli/Commands.h"
#include "cli/LessonData.h"
#include "cli/LessonPage.h"
#include "maze/TextureCatalogue.h"

#include <QFileInfo>
#include <QJsonArray>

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
               "The page holds the search with both orderings of the directions (the option\n"
               "chooses the one it opens with) and the shortest route; LESSON.html#predict\n"
               "opens it in predict mode, where it asks which cell the search enters next.\n"
               "\n"
               "Options:\n"
               "  -o, --output LESSON.html the page to write; - for standard output\n"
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

// What `lesson` reads from its arguments, checked; or the exit code to end with.
struct LessonRequest {
    QString output;
    QString path;
    bool apriori = true;
    LessonSetup setup;
    QStringList warnings; // the file's problems, naming it without its folder
    Grid maze;
    RouteRequest route; // as read, for the notes on its cells (its maze moved to `maze`)
};

// lesson's start-up: the page's options, the maze file and the route request, read and checked.
Prepared<LessonRequest> StartLesson(const QStringList& arguments) {
    Prepared<PictureRequest> picture =
        StartPictureCommand(QStringLiteral("lesson"), arguments, LessonHelp(),
                            QStringLiteral("LESSON.html"), RouteCells::Required);
    if (!picture) {
        return picture.Exit();
    }
    RouteRequest& route = picture->route;
    LessonRequest lesson;
    lesson.output = picture->output;
    lesson.path = route.path;
    lesson.apriori = route.apriori;
    lesson.setup = {picture->wall, picture->pathway, route.start, route.destination,
                    route.loopElimination};
    lesson.maze = std::move(route.maze.file.grid);
    for (const QString& problem : route.maze.problems) {
        lesson.warnings.append(WithoutFolder(problem, route.path));
    }
    lesson.route = std::move(route);
    return lesson;
}

QString Title(const QString& name, const LessonSetup& setup) {
    return QStringLiteral("Quendrill lesson: %1 from (%2, %3) to (%4, %5)")
        .arg(name)
        .arg(setup.start.x())
        .arg(setup.start.y())
        .arg(setup.destination.x())
        .arg(setup.destination.y());
}

// Everything the page's script reads: the file's name, the maze's size, the start and destination
// ([C, R]), the ordering the options chose ("nearest" or "fixed"), the picture's sizes, the cells'
// kinds, a shortest route (or null), the file's warnings, and for each ordering in `runs` its
// events (CompactEvents), its summary and where the rabbit stands at the end.
QJsonObject PageData(const LessonRequest& lesson, const LessonPictures& pictures,
                     const LessonRun& nearest, const LessonRun& fixed) {
    const LessonSetup& setup = lesson.setup;
    return {
        {QStringLiteral("file"), QFileInfo(lesson.path).fileName()},
        {QStringLiteral("columns"), pictures.columns},
        {QStringLiteral("rows"), pictures.rows},
        {QStringLiteral("from"), CellJson(setup.start)},
        {QStringLiteral("to"), CellJson(setup.destination)},
        {QStringLiteral("ordering"),
         lesson.apriori ? QStringLiteral("nearest") : QStringLiteral("fixed")},
        {QStringLiteral("loopElimination"), setup.loopElimination},
        {QStringLiteral("wall"), QLatin1String(TextureNames(TextureKind::Wall)[setup.wall - 1])},
        {QStringLiteral("pathway"),
         QLatin1String(TextureNames(TextureKind::Pathway)[setup.pathway - 1])},
        {QStringLiteral("picture"), pictures.picture},
        {QStringLiteral("cells"), pictures.cells},
        {QStringLiteral("shortestRoute"), pictures.shortestRoute},
        {QStringLiteral("runs"), QJsonObject{{QStringLiteral("nearest"), nearest.data},
                                             {QStringLiteral("fixed"), fixed.data}}},
        {QStringLiteral("warnings"), QJsonArray::fromStringList(lesson.warnings)},
    };
}

} // namespace

int RunLesson(const QStringList& arguments) {
    Prepared<LessonRequest> started = StartLesson(arguments);
    if (!started) {
        return started.Exit();
    }
    LessonRequest& lesson = *started;
    const LessonRuns runs =
        RecordLessons(std::move(lesson.maze), lesson.setup, lesson.apriori,
                      [&](const MainWindowState& state) { NoteSearchWindow(state, lesson.route); });
    for (const QString& message : runs.chosen.messages) {
        PrintOut(message);
    }
    const LessonRun& nearest = lesson.apriori ? runs.chosen : runs.other;
    const LessonRun& fixed = lesson.apriori ? runs.other : runs.chosen;
    LessonParts parts;
    parts.title = Title(QFileInfo(lesson.path).fileName(), lesson.setup);
    parts.mazePng = runs.pictures.mazePng;
    parts.targetPng = runs.pictures.targetPng;
    parts.rabbitPng = runs.pictures.rabbitPng;
    parts.finalPng = runs.chosen.finalPng;
    parts.otherFinalPng = runs.other.finalPng;
    parts.data = PageData(lesson, runs.pictures, nearest, fixed);

    const QByteArray page = LessonPage(parts);
    const QString shownName = OutputName(lesson.output);
    if (const QString failure = WriteOutputFile(lesson.output, page); !failure.isEmpty()) {
        ReportWriteFailure(lesson.output, failure);
        return ExitProblem;
    }
    PrintOut(QStringLiteral("%1: lesson of %2 steps written (%3 KB)")
                 .arg(shownName)
                 .arg(runs.chosen.steps)
                 .arg((page.size() + 1023) / 1024));
    return runs.chosen.found ? ExitOk : ExitProblem;
}
