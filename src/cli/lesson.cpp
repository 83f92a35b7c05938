// SPDX-FileCopyrightText: The Quendrill developers
//
// SPDX-License-Identifier: MIT

#include "cli/Commands.h"
#include "cli/LessonData.h"
#include "cli/LessonPage.h"
#include "maze/TextureCatalogue.h"
#include "presentation/Language.h"

#include <QFileInfo>
#include <QJsonArray>

#include <algorithm>
#include <utility>
#include <variant>

namespace {

QString LessonHelp() {
    return QStringLiteral(
               "Usage: quendrill-maze lesson FILE --from C,R --to C,R [--order ORDER]\n"
               "         [--compare ORDER]... [--no-loop-elimination] [--language L] [--wall N]\n"
               "         [--pathway N] -o LESSON.html\n"
               "\n"
               "Runs the window's search as solve does, records every step it takes, and\n"
               "writes one HTML page that replays them over the window's maze picture: which\n"
               "cell is entered next and why, where the search backs out of a dead end, how\n"
               "the route grows and shrinks as a stack, what each pass of loop elimination\n"
               "cuts, and at the end the red route as the window draws it. The page needs no\n"
               "network and no other file; LESSON.html#step=N opens it at step N. The arrow\n"
               "keys step, Space plays and pauses, Home and End go to the first and last step.\n"
               "The page holds the search with each ordering of the directions that --compare\n"
               "names (nearest and fixed unless told; --order chooses the one it opens with)\n"
               "and the shortest route; LESSON.html#predict opens it in predict mode, where it\n"
               "asks which cell the search enters next.\n"
               "\n"
               "Options:\n"
               "  -o, --output LESSON.html the page to write; - for standard output\n"
               "  --from C,R, --to C,R     the start and destination cells (COLUMN,ROW, from 0);\n"
               "                           free cells inside the maze\n") +
           OrderOptionsHelp() +
           QStringLiteral(
               "  --compare ORDER          an ordering the page holds, written as for --order;\n"
               "                           give it once for each (default: nearest and fixed)\n"
               "  --no-loop-elimination    the route is kept as found, loops included\n"
               "  --language L             de, en or es: the page's language (default: the\n"
               "                           locale's where it is one of these, else en)\n"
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
    QString language; // the page's, one of LessonLanguages()
    QString path;
    QList<Ordering> orderings; // the page's, in the order it lists them
    qsizetype chosen = 0;      // the one it opens with
    LessonSetup setup;
    QStringList warnings; // the file's problems, naming it without its folder
    Grid maze;
    RouteRequest route; // as read, for the notes on its cells (its maze moved to `maze`)
};

// The orderings --compare names, in order and without repeats, nearest and fixed when none is
// named; `opened` is added when it is not among them. Or the usage error's reason.
std::variant<QList<Ordering>, QString> ComparedOrderings(const QStringList& names,
                                                         const Ordering& opened) {
    QList<Ordering> orderings;
    const auto add = [&](const Ordering& ordering) {
        if (std::none_of(orderings.begin(), orderings.end(),
                         [&](const Ordering& kept) { return kept.Name() == ordering.Name(); })) {
            orderings.append(ordering);
        }
    };
    for (const QString& name : names) {
        const std::optional<Ordering> ordering = FindOrdering(name.toStdString());
        if (!ordering) {
            return QStringLiteral("--compare must be nearest, fixed or four different directions "
                                  "(left, up, right, down) separated by commas, not \"%1\"")
                .arg(Escaped(name));
        }
        add(*ordering);
    }
    if (names.isEmpty()) {
        for (const Ordering& ordering : NamedOrderings) {
            add(ordering);
        }
    }
    add(opened);
    return orderings;
}

// lesson's start-up: the page's options, the maze file and the route request, read and checked.
Prepared<LessonRequest> StartLesson(const QStringList& arguments) {
    Prepared<PictureRequest> picture = StartPictureCommand(
        QStringLiteral("lesson"), arguments, LessonHelp(), QStringLiteral("LESSON.html"),
        RouteCells::Required, {QStringLiteral("compare"), QStringLiteral("language")});
    if (!picture) {
        return picture.Exit();
    }
    RouteRequest& route = picture->route;
    std::variant<QList<Ordering>, QString> orderings =
        ComparedOrderings(picture->values.value(QStringLiteral("compare")), route.ordering);
    if (const QString* reason = std::get_if<QString>(&orderings)) {
        return UsageError(QStringLiteral("lesson"), *reason);
    }
    const QStringList language = picture->values.value(QStringLiteral("language"));
    if (!language.isEmpty() && !LessonLanguages().contains(language.constLast())) {
        return UsageError(
            QStringLiteral("lesson"),
            QStringLiteral("--language must be one of %1, not \"%2\"")
                .arg(LessonLanguages().join(QStringLiteral(", ")), language.constLast()));
    }
    LessonRequest lesson;
    lesson.language =
        language.isEmpty() ? Locale::Language(LessonLanguages()) : language.constLast();
    lesson.output = picture->output;
    lesson.path = route.path;
    lesson.orderings = std::move(std::get<QList<Ordering>>(orderings));
    for (qsizetype k = 0; k < lesson.orderings.size(); ++k) {
        if (lesson.orderings[k].Name() == route.ordering.Name()) {
            lesson.chosen = k;
        }
    }
    lesson.setup = {picture->wall, picture->pathway, route.start, route.destination,
                    route.loopElimination};
    lesson.maze = std::move(route.maze.file.grid);
    for (const QString& problem : route.maze.problems) {
        lesson.warnings.append(WithoutFolder(problem, route.path));
    }
    lesson.route = std::move(route);
    return lesson;
}

// The file's first bad values as data, for the page to word in its language: line and value
// from 1, the text as the warnings show it, and whether its comma was missing.
QJsonArray BadValuesJson(const MazeFile::ReadResult& file) {
    QJsonArray values;
    for (const MazeFile::BadValue& bad : file.badValues) {
        if (values.size() == MazeFile::BadLinesShownOneByOne) {
            break;
        }
        values.append(QJsonObject{
            {QStringLiteral("line"), bad.line},
            {QStringLiteral("value"), bad.value},
            {QStringLiteral("text"), QString::fromStdString(MazeFile::Escaped(bad.text, 40))},
            {QStringLiteral("missingComma"), bad.missingComma},
        });
    }
    return values;
}

// Everything the page's script reads: the file's name, the maze's size, the start and destination
// ([C, R]), the orderings in the order the page lists them (OrderingJson) and the one the page
// opens with, the picture's sizes, the cells' kinds, a shortest route (or null), the file's
// warnings (in English, as on stderr, and as data: its bad values and how many lines had one),
// and for each ordering by its name its events (CompactEvents), its summary and where
// the rabbit stands at the end.
QJsonObject PageData(const LessonRequest& lesson, const LessonRuns& runs) {
    const LessonSetup& setup = lesson.setup;
    const LessonPictures& pictures = runs.pictures;
    QJsonArray orderings;
    QJsonObject replays;
    for (const LessonRun& run : runs.runs) {
        orderings.append(OrderingJson(run.ordering));
        replays.insert(OrderingName(run.ordering), run.data);
    }
    return {
        {QStringLiteral("file"), QFileInfo(lesson.path).fileName()},
        {QStringLiteral("columns"), pictures.columns},
        {QStringLiteral("rows"), pictures.rows},
        {QStringLiteral("from"), CellJson(setup.start)},
        {QStringLiteral("to"), CellJson(setup.destination)},
        {QStringLiteral("orderings"), orderings},
        {QStringLiteral("ordering"), OrderingName(runs.Chosen().ordering)},
        {QStringLiteral("loopElimination"), setup.loopElimination},
        {QStringLiteral("wall"), QLatin1String(TextureNames(TextureKind::Wall)[setup.wall - 1])},
        {QStringLiteral("pathway"),
         QLatin1String(TextureNames(TextureKind::Pathway)[setup.pathway - 1])},
        {QStringLiteral("picture"), pictures.picture},
        {QStringLiteral("cells"), pictures.cells},
        {QStringLiteral("shortestRoute"), pictures.shortestRoute},
        {QStringLiteral("runs"), replays},
        {QStringLiteral("warnings"), QJsonArray::fromStringList(lesson.warnings)},
        {QStringLiteral("badValues"), BadValuesJson(lesson.route.maze.file)},
        {QStringLiteral("badLineCount"), lesson.route.maze.file.badLineCount},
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
        RecordLessons(std::move(lesson.maze), lesson.setup, lesson.orderings, lesson.chosen,
                      [&](const MainWindowState& state) { NoteSearchWindow(state, lesson.route); });
    const LessonRun& chosen = runs.Chosen();
    for (const QString& message : chosen.messages) {
        PrintOut(message);
    }
    LessonParts parts;
    parts.language = lesson.language;
    parts.file = QFileInfo(lesson.path).fileName();
    parts.from = lesson.setup.start;
    parts.to = lesson.setup.destination;
    parts.mazePng = runs.pictures.mazePng;
    parts.targetPng = runs.pictures.targetPng;
    parts.rabbitPng = runs.pictures.rabbitPng;
    parts.finalPng = chosen.finalPng;
    for (const LessonRun& run : runs.runs) {
        if (&run != &chosen) {
            parts.otherFinalPngs.append({OrderingName(run.ordering), run.finalPng});
        }
    }
    parts.data = PageData(lesson, runs);

    const QByteArray page = LessonPage(parts);
    const QString shownName = OutputName(lesson.output);
    if (const QString failure = WriteOutputFile(lesson.output, page); !failure.isEmpty()) {
        ReportWriteFailure(lesson.output, failure);
        return ExitProblem;
    }
    PrintOut(QStringLiteral("%1: lesson of %2 steps written (%3 KB)")
                 .arg(shownName)
                 .arg(chosen.steps)
                 .arg((page.size() + 1023) / 1024));
    return chosen.found ? ExitOk : ExitProblem;
}
