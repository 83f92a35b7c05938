// SPDX-FileCopyrightText: The Quendrill developers
//
// SPDX-License-Identifier: MIT

#include "presentation/Worksheet.h"
#include "cli/Arguments.h"
#include "cli/Commands.h"
#include "cli/MazeGenerator.h"
#include "cli/MazeLoading.h"
#include "cli/Output.h"
#include "cli/SearchRun.h"
#include "maze/MazeFile.h"
#include "presentation/Language.h"
#include "state/CellValue.h"

#include <QFileInfo>

#include <optional>
#include <random>
#include <utility>

namespace {

// Runs the worksheet command: StartWorksheet reads and checks every option and refuses clashing
// outputs before any file is read or written. Then either GenerateSheets makes random mazes and
// keeps those with ends whose search falls in a difficulty Band, or GivenSheets loads the named
// files with the shared --from and --to. Each sheet's answers come from SolveSheet, which runs the
// same Solve as the solve command with a recorder attached. ReportSheets prints one line per
// sheet, and WriteFiles writes the maze files, the sheets' PDF and any key PDF, removing files it
// made new if one write fails. Command names the command in every message.
const QString Command = QStringLiteral("worksheet");

// What the real search must do on a generated sheet's maze: cells entered (the start included),
// dead ends backed out of, the route's moves before loop elimination, and how many moves loop
// elimination cuts from it. A route is always found. Medium and hard mazes get rooms, joined dead
// ends and knocked-through walls, so that the route the search walks doubles back on itself.
struct Band {
    // Matched exactly against --difficulty, so the names are lowercase and must stay distinct.
    QString name;
    // The bounds here and below are inclusive; InBand checks each pair against the report.
    int minEntered, maxEntered;
    int minDeadEnds, maxDeadEnds;
    int minLength, maxLength;
    // The least value of lengthBefore - lengthAfter; 0 for easy, so any route passes that test.
    int minCut;
    // Handed to AddLoops for each generated maze; easy's empty shape is the value-initialised
    // LoopShape.
    LoopShape shape;
};
// Fields in order: name, cells entered, dead ends, route length before loop elimination, least
// cut, loop shape; medium, for example, wants 26..50 cells entered, 6..20 dead ends and a
// 14..30-move route cut by at least 2. These figures also appear in WorksheetHelp's band list.
const Band Bands[] = {
    {QStringLiteral("easy"), 8, 25, 1, 8, 6, 15, 0, {}},
    {QStringLiteral("medium"), 26, 50, 6, 20, 14, 30, 2, MediumLoops},
    {QStringLiteral("hard"), 51, 100, 20, 60, 25, 70, 4, HardLoops},
};

// The help text; its band figures repeat the Bands table, so a change to one needs the same change
// to the other.
QString WorksheetHelp() {
    return QStringLiteral(
               "Usage: quendrill-maze worksheet FILE... --from C,R --to C,R [OPTIONS] -o "
               "SHEETS.pdf\n"
               "       quendrill-maze worksheet --generate N [--columns C] [--rows R] [--seed S]\n"
               "                                [--difficulty easy|medium|hard] [OPTIONS] -o "
               "SHEETS.pdf\n"
               "\n"
               "Writes printable worksheets as a PDF: for each maze a page on which a student "
               "works\n"
               "the window's route search by hand (numbers the first cells it enters, crosses out\n"
               "the dead ends, draws the route walked and after loop elimination, counts its "
               "moves\n"
               "and fills in the stack at the first back-out), and an answer key for each, made "
               "by\n"
               "the window's own search. The keys follow all the students' pages, or go to their\n"
               "own file with --key. A sheet shows the part of the maze the search may enter\n"
               "(columns 0..20, rows 0..13).\n"
               "\n"
               "With --generate, N different mazes are made, each with a start and a\n"
               "destination for which the search's work falls in the difficulty band:\n"
               "  easy     8..25 cells entered, 1..8 dead ends, a route of 6..15 moves\n"
               "  medium   26..50 cells entered, 6..20 dead ends, a route of 14..30 moves that\n"
               "           loop elimination shortens by at least 2\n"
               "  hard     51..100 cells entered, 20..60 dead ends, a route of 25..70 moves that\n"
               "           loop elimination shortens by at least 4\n"
               "(cells entered count the start; moves are before loop elimination). Medium and\n"
               "hard mazes get open rooms, dead ends joined to the corridor beyond and walls\n"
               "knocked through, so that the route walked doubles back on itself. A band a size\n"
               "cannot hold is refused. Each maze is also written beside the PDF as\n"
               "SHEETS-01.txt, SHEETS-02.txt, ... for the window's File > Open; a file of that\n"
               "name that is there already is kept, and nothing is written, unless --force is\n"
               "given.\n"
               "\n"
               "Options:\n"
               "  --from C,R, --to C,R     the start and destination in every FILE (COLUMN,ROW,\n"
               "                           from 0): free cells inside the search window\n"
               "  --generate N             makes N mazes, 1..99\n"
               "  --columns C              their columns, 3..21 (default 21)\n"
               "  --rows R                 their rows, 3..14 (default 14)\n"
               "  --seed S                 a whole number from 0 to 18446744073709551615; without\n"
               "                           it a seed is drawn and printed, so the set can be made\n"
               "                           again\n"
               "  --difficulty D           easy, medium or hard (default medium)\n") +
           OrderOptionsHelp() +
           QStringLiteral(
               "  --no-loop-elimination    the route is kept as found, loops included\n"
               "  --paper P                a4 or letter (default: the locale's paper, LC_PAPER;\n"
               "                           letter where the locale uses it, else a4)\n"
               "  --language L             de, en or es: the sheets' language (default: the\n"
               "                           locale's where it is one of these, else en)\n"
               "  --key KEY.pdf            writes the answer keys to KEY.pdf instead\n"
               "  --force                  lets --generate replace maze files of the same names\n"
               "  -o, --output SHEETS.pdf  the PDF to write; - for standard output (not with\n"
               "                           --generate, whose maze files are named after it)\n"
               "  -h, --help               shows this help\n"
               "\n") +
           ExitCodesHelp() +
           QStringLiteral("For worksheet, 1 also means that no set of mazes in the band could be "
                          "made.\n");
}

// Everything the command line chooses, filled in by ReadRequest and ReadGenerateOptions; the
// defaults here apply only to options that are not read.
struct Request {
    QString output;
    QString keyOutput;
    Paper paper = Paper::A4;
    Ordering ordering = NamedOrderings[0];
    const WorksheetTexts* texts = &EnglishWorksheetTexts();
    bool loopElimination = true;
    QStringList files;
    int generate = 0; // 0: the files are the mazes
    int columns = 0;
    int rows = 0;
    quint64 seed = 0;
    // Points into Bands and is set only when generating; in file mode it stays null and is never
    // read.
    const Band* band = nullptr;
    bool force = false; // generated maze files may replace files of their names
};

// Registers the route options and every worksheet option; all take a value except --force, which
// is a plain flag.
void AddOptions(QCommandLineParser& parser) {
    AddRouteOptions(parser);
    for (const char* name :
         {"generate", "columns", "rows", "seed", "difficulty", "paper", "language", "key"}) {
        parser.addOption(
            QCommandLineOption(QString::fromLatin1(name), QString(), QStringLiteral("VALUE")));
    }
    parser.addOption(QCommandLineOption({QStringLiteral("o"), QStringLiteral("output")}, QString(),
                                        QStringLiteral("FILE")));
    parser.addOption(QCommandLineOption(QStringLiteral("force")));
}

// A whole number from `low` to `high` given for option `name`, or `fallback` when not given.
std::optional<int> Number(const QCommandLineParser& parser, const QString& name, int low, int high,
                          int fallback) {
    // The fallback is returned unchecked, so it may lie outside low..high; --generate's fallback
    // of 0 is never used, because ReadGenerateOptions runs only when --generate is set.
    if (!parser.isSet(name)) {
        return fallback;
    }
    bool ok = false;
    const int value = LastValue(parser, name).toInt(&ok);
    // Text that is not a number and values out of range both give nullopt; with a high of 14,
    // "--rows 15" and "--rows x" are each refused.
    return ok && value >= low && value <= high ? std::optional<int>(value) : std::nullopt;
}

// Reads --generate's options into `request`; the usage error's reason, or nothing.
std::optional<QString> ReadGenerateOptions(const QCommandLineParser& parser, Request& request,
                                           int maxColumns, int maxRows) {
    const std::optional<int> count = Number(parser, QStringLiteral("generate"), 1, 99, 0);
    const std::optional<int> columns =
        Number(parser, QStringLiteral("columns"), 3, maxColumns, maxColumns);
    const std::optional<int> rows = Number(parser, QStringLiteral("rows"), 3, maxRows, maxRows);
    // The count is checked first, so its message wins when several of these options are wrong.
    if (!count) {
        return QStringLiteral("--generate must be a whole number from 1 to 99");
    }
    if (!columns || !rows) {
        return QStringLiteral("--columns must be from 3 to %1 and --rows from 3 to %2 (the search "
                              "window)")
            .arg(maxColumns)
            .arg(maxRows);
    }
    request.generate = *count;
    request.columns = *columns;
    request.rows = *rows;
    // Without --difficulty the band is medium.
    const QString difficulty = parser.isSet(QStringLiteral("difficulty"))
                                   ? LastValue(parser, QStringLiteral("difficulty"))
                                   : QStringLiteral("medium");
    // There is no break; the band names are distinct, so at most one entry matches.
    for (const Band& band : Bands) {
        if (band.name == difficulty) {
            request.band = &band;
        }
    }
    if (!request.band) {
        return QStringLiteral("--difficulty must be easy, medium or hard, not \"%1\"")
            .arg(Escaped(difficulty));
    }
    // A search cannot enter more cells than the maze has, so a size below the band's minimum is
    // refused; a 5 x 5 maze has 25 cells, too few for medium (26) and hard (51).
    if (request.columns * request.rows < request.band->minEntered) {
        return QStringLiteral("a %1 sheet needs a search that enters at least %2 cells, and a "
                              "%3 x %4 maze has %5; give a larger --columns and --rows or an "
                              "easier --difficulty")
            .arg(request.band->name)
            .arg(request.band->minEntered)
            .arg(request.columns)
            .arg(request.rows)
            .arg(request.columns * request.rows);
    }
    if (parser.isSet(QStringLiteral("seed"))) {
        const QString text = LastValue(parser, QStringLiteral("seed"));
        bool ok = false;
        request.seed = text.toULongLong(&ok);
        // A leading sign is refused even when the conversion succeeds, so only unsigned digits are
        // taken.
        if (!ok || text.startsWith(QLatin1Char('-')) || text.startsWith(QLatin1Char('+'))) {
            return QStringLiteral("--seed \"%1\" is not a whole number from 0 to "
                                  "18446744073709551615")
                .arg(Escaped(text));
        }
    } else {
        // Two draws are combined into 64 bits, the first shifted up 32 places; GenerateSheets
        // prints the result so the same set can be asked for again.
        std::random_device device;
        request.seed = (quint64(device()) << 32) ^ quint64(device());
    }
    return std::nullopt;
}

// Checks which options go together and reads the rest; the usage error's reason, or nothing.
std::optional<QString> ReadRequest(const QCommandLineParser& parser, Request& request,
                                   int maxColumns, int maxRows) {
    // These are read before any check, so an unset -o leaves `output` empty and fails the test
    // below.
    request.output = LastValue(parser, QStringLiteral("output"));
    request.keyOutput = LastValue(parser, QStringLiteral("key"));
    request.files = parser.positionalArguments();
    // ReadOrdering gives either the ordering or the reason it was refused.
    const std::variant<Ordering, QString> ordering = ReadOrdering(parser);
    if (const QString* reason = std::get_if<QString>(&ordering)) {
        return *reason;
    }
    request.ordering = std::get<Ordering>(ordering);
    request.loopElimination = !parser.isSet(QStringLiteral("no-loop-elimination"));
    if (request.output.isEmpty()) {
        return QStringLiteral("-o SHEETS.pdf is needed");
    }
    // An explicit --paper wins; otherwise the locale's preference picks letter or a4.
    const QString paper = parser.isSet(QStringLiteral("paper"))
                              ? LastValue(parser, QStringLiteral("paper"))
                          : Locale::UsesLetterPaper() ? QStringLiteral("letter")
                                                      : QStringLiteral("a4");
    if (paper != QLatin1String("a4") && paper != QLatin1String("letter")) {
        return QStringLiteral("--paper must be a4 or letter, not \"%1\"").arg(Escaped(paper));
    }
    request.paper = paper == QLatin1String("letter") ? Paper::Letter : Paper::A4;
    if (parser.isSet(QStringLiteral("language"))) {
        const QString language = LastValue(parser, QStringLiteral("language"));
        // Unknown languages come back as nullptr, which turns into the usage error below.
        request.texts = WorksheetTextsFor(language);
        if (request.texts == nullptr) {
            return QStringLiteral("--language must be one of %1, not \"%2\"")
                .arg(WorksheetLanguages().join(QStringLiteral(", ")), language);
        }
    } else {
        request.texts = WorksheetTextsFor(Locale::Language(WorksheetLanguages()));
    }
    const bool generating = parser.isSet(QStringLiteral("generate"));
    // The two sides are equal when both kinds of maze source are given or neither is: files with
    // --generate gives the "not both" message, and nothing at all gives the other.
    if (generating == !request.files.isEmpty()) {
        return generating ? QStringLiteral("give maze files or --generate, not both")
                          : QStringLiteral("give maze files, or --generate N");
    }
    request.force = parser.isSet(QStringLiteral("force"));
    // Generated maze files are named after the PDF, so writing the PDF to standard output is
    // refused.
    if (generating && IsStandardOutput(request.output)) {
        return QStringLiteral("--generate writes its maze files beside the PDF, named after it: "
                              "give -o a file name, not -");
    }
    if (!generating) {
        // Options that only generation uses are refused in file mode; --from and --to stay,
        // because GivenSheets reads them from the parser for each file.
        for (const char* name : {"columns", "rows", "seed", "difficulty", "force"}) {
            if (parser.isSet(QString::fromLatin1(name))) {
                return QStringLiteral("--%1 goes with --generate").arg(QString::fromLatin1(name));
            }
        }
        return std::nullopt;
    }
    // Generation picks its own ends, so given cells would be ignored and are refused.
    if (parser.isSet(QStringLiteral("from")) || parser.isSet(QStringLiteral("to"))) {
        return QStringLiteral("--generate chooses the start and destination; leave out --from "
                              "and --to");
    }
    return ReadGenerateOptions(parser, request, maxColumns, maxRows);
}

// The part of `maze` the search may enter: the search window's columns and rows.
Grid SearchedPart(const Grid& maze, const MainWindowState& state) {
    // Clips the maze to the cells the search may enter; with MaxColumn 20 and MaxRow 13, a 30 x 20
    // maze gives a 21 x 14 part, while a 10 x 8 maze is copied whole.
    const int columns = std::min(maze.Columns(), state.MaxColumn + 1);
    const int rows = std::min(maze.Rows(), state.MaxRow + 1);
    Grid part(columns, rows);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            // The grid is indexed column first, then row.
            part[c][r] = maze[c][r];
        }
    }
    return part;
}

// The search `solve` runs from `start` to `destination` with the sheet's options.
RouteRequest Ends(QPoint start, QPoint destination, const Request& request) {
    // Only the ends and the search options are set; the maze is not part of the request, because
    // Solve takes it from the state.
    RouteRequest route;
    route.start = start;
    route.destination = destination;
    route.ordering = request.ordering;
    route.loopElimination = request.loopElimination;
    return route;
}

// The one search a sheet's answers come from, run as `solve` runs it, with the recorder watching.
WorksheetSheet SolveSheet(CliState& state, const QString& name, QPoint start, QPoint destination,
                          const Request& request) {
    // Sheet numbers and the route come from the report, while the step-by-step answers the student
    // fills in come from the recorded events through ReadAnswers; both therefore describe one and
    // the same search.
    SearchRecorder recorder(state);
    const SolveReport report = Solve(state, Ends(start, destination, request), &recorder);
    WorksheetSheet sheet;
    sheet.name = name;
    sheet.maze = SearchedPart(state.Maze, state);
    sheet.start = start;
    sheet.destination = destination;
    sheet.ordering = request.ordering;
    sheet.loopElimination = request.loopElimination;
    sheet.answers = ReadAnswers(recorder.events);
    sheet.found = report.found;
    sheet.route = report.route;
    sheet.lengthBefore = report.lengthBefore;
    sheet.lengthAfter = report.lengthAfter;
    sheet.deadEnds = report.deadEnds;
    sheet.shortest = report.shortest;
    return sheet;
}

// True when a route exists and every count lies inside its inclusive range. For medium, a search
// entering 30 cells with 8 dead ends and a route of 20 moves cut to 17 (cut 3) is in band, but cut
// to 19 (cut 1) is not.
bool InBand(const SolveReport& report, const Band& band) {
    return report.found && report.cellsEntered >= band.minEntered &&
           report.cellsEntered <= band.maxEntered && report.deadEnds >= band.minDeadEnds &&
           report.deadEnds <= band.maxDeadEnds && report.lengthBefore >= band.minLength &&
           report.lengthBefore <= band.maxLength &&
           report.lengthBefore - report.lengthAfter >= band.minCut;
}

// A start and destination on the maze in `state` whose search falls in the band, tried at random.
std::optional<std::pair<QPoint, QPoint>> PickEnds(CliState& state, const Request& request,
                                                  SeededRandom& random) {
    // Draws up to 400 random start and destination pairs from the free cells and runs a full Solve
    // for each, keeping the first pair in band. The two ends are drawn independently, so pairs may
    // repeat and a pair with the same cell twice uses up a try. Fewer than two free cells gives
    // nullopt at once.
    constexpr int Tries = 400;
    QList<QPoint> free;
    for (int r = 0; r < state.Maze.Rows(); ++r) {
        for (int c = 0; c < state.Maze.Columns(); ++c) {
            if (state.Maze[c][r] == Cell::Free) {
                free.append(QPoint(c, r));
            }
        }
    }
    for (int i = 0; i < Tries && free.size() > 1; ++i) {
        const QPoint start = free[qsizetype(random.Below(quint64(free.size())))];
        const QPoint destination = free[qsizetype(random.Below(quint64(free.size())))];
        if (start != destination &&
            InBand(Solve(state, Ends(start, destination, request)), *request.band)) {
            return std::pair{start, destination};
        }
    }
    return std::nullopt;
}

// Removes a trailing ".pdf" in any case and adds a two-digit number: "out/Sheets.PDF" with 3 gives
// "out/Sheets-03.txt", and "sheets" with 1 gives "sheets-01.txt".
QString GeneratedName(const Request& request, int number) {
    QString base = request.output;
    if (base.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive)) {
        base.chop(4);
    }
    return QStringLiteral("%1-%2.txt").arg(base).arg(number, 2, 10, QLatin1Char('0'));
}

// A set of sheets and the files to write for it: each maze file's name and bytes.
struct SheetSet {
    // The sheets, in the order they are printed.
    QList<WorksheetSheet> sheets;
    // The name and contents of each generated maze file; this stays empty for given files.
    QList<std::pair<QString, QByteArray>> mazeFiles;
};

// N different mazes in the band, or the exit code when they cannot be made (reported). Their
// maze files are written, beside the PDF, with it.
Prepared<SheetSet> GenerateSheets(const Request& request) {
    // A set stops trying once it has made more than this many mazes for each sheet it holds
    // (and one more): the band is then out of reach on this size, or nearly so. A set in its
    // band at 21 x 14 needs about 1 maze a sheet when easy, 2 when medium and 1.3 when hard.
    constexpr int MazesPerSheet = 20;
    // Every maze, loop and choice of ends draws from this one seeded generator in a fixed order,
    // so reordering these calls changes the set a given seed makes.
    SeededRandom random(request.seed);
    QList<WorksheetSheet> sheets;
    QList<QByteArray> files;
    int attempt = 0;
    // The budget grows with each sheet kept: 20 mazes are allowed before the first sheet, 40 in
    // all once one is kept, and so on; a band that is rarely met therefore runs out of attempts.
    for (; sheets.size() < request.generate && attempt < MazesPerSheet * (sheets.size() + 1);
         ++attempt) {
        Grid maze = GenerateMaze(request.columns, request.rows, random.Next());
        AddLoops(maze, request.band->shape, random);
        const QByteArray bytes = MazeFile::Write(maze);
        CliState state;
        state.TakeMaze(std::move(maze));
        // A maze whose file bytes match one already kept is skipped without searching, so every
        // sheet in a set has a different maze.
        const auto ends = files.contains(bytes) ? std::nullopt : PickEnds(state, request, random);
        if (ends) {
            files.append(bytes);
            // The number is the count after appending, which matches the i + 1 used for the file
            // names below; only the file name, without directories, goes on the sheet.
            const QString name = QFileInfo(GeneratedName(request, int(files.size()))).fileName();
            sheets.append(SolveSheet(state, name, ends->first, ends->second, request));
        }
    }
    // Reaching this point with too few sheets means the attempt budget ran out.
    if (sheets.size() < request.generate) {
        PrintErr(QStringLiteral("quendrill-maze worksheet: %1 %2 x %3 mazes made, and only %4 "
                                "of them had a start and a destination in the %5 band, so %6 "
                                "different ones cannot be made in time; try a larger size or an "
                                "easier difficulty")
                     .arg(attempt)
                     .arg(request.columns)
                     .arg(request.rows)
                     .arg(sheets.size())
                     .arg(request.band->name)
                     .arg(request.generate));
        return ExitProblem;
    }
    // The seed is printed only when the whole set was made.
    PrintOut(QStringLiteral("seed %1").arg(request.seed));
    SheetSet set{sheets, {}};
    // Maze file i is paired with the name numbered i + 1, the same name its sheet shows.
    for (int i = 0; i < files.size(); ++i) {
        set.mazeFiles.append({GeneratedName(request, i + 1), files[i]});
    }
    return set;
}

// The given maze files, each loaded as the window loads it and searched from --from to --to;
// or the exit code when one is refused (reported).
Prepared<SheetSet> GivenSheets(const QCommandLineParser& parser, const Request& request) {
    // Each file is read with the same route options from the parser, so every sheet uses the same
    // --from and --to; the first refused file ends the run.
    QList<WorksheetSheet> sheets;
    for (const QString& path : request.files) {
        Prepared<RouteRequest> route =
            ReadRouteRequest(parser, Command, path, RouteCells::Required);
        if (!route) {
            return route.Exit();
        }
        CliState state;
        // The grid moves into the state, which the search and SearchedPart read from here on.
        state.TakeMaze(std::move(route->maze.file.grid));
        for (QPoint cell : {route->start, route->destination}) {
            // The cells are checked against the search window's limits; with MaxColumn 20, a start
            // of 21,3 is refused as a usage error.
            if (cell.x() > state.MaxColumn || cell.y() > state.MaxRow) {
                return UsageError(Command, QStringLiteral("%1,%2 lies outside the search "
                                                          "window (columns 0..%3, rows 0..%4)")
                                               .arg(cell.x())
                                               .arg(cell.y())
                                               .arg(state.MaxColumn)
                                               .arg(state.MaxRow));
            }
        }
        // The sheet is named after the file without its directory.
        sheets.append(SolveSheet(state, QFileInfo(path).fileName(), route->start,
                                 route->destination, request));
    }
    return SheetSet{sheets, {}};
}

// Prints one summary line per sheet before anything is written. Cells entered are counted from the
// recorded visits, and the route part reads "none", "N moves", or both lengths when loop
// elimination is on.
void ReportSheets(const QList<WorksheetSheet>& sheets) {
    for (int i = 0; i < sheets.size(); ++i) {
        const WorksheetSheet& sheet = sheets[i];
        PrintOut(QStringLiteral("sheet %1: %2 from %3,%4 to %5,%6: %7 cells entered, %8 dead "
                                "ends, route %9")
                     .arg(i + 1)
                     .arg(Escaped(sheet.name))
                     .arg(sheet.start.x())
                     .arg(sheet.start.y())
                     .arg(sheet.destination.x())
                     .arg(sheet.destination.y())
                     .arg(sheet.answers.visits.size())
                     .arg(sheet.deadEnds)
                     .arg(!sheet.found ? QStringLiteral("none")
                          : sheet.loopElimination
                              ? QStringLiteral("%1 moves, %2 after loop elimination")
                                    .arg(sheet.lengthBefore)
                                    .arg(sheet.lengthAfter)
                              : QStringLiteral("%1 moves").arg(sheet.lengthBefore)));
    }
}

// A file of the run, written or to be written.
struct RunFile {
    QString path;
    QByteArray bytes;
    // Maze files are kept unless --force is given; the PDFs always replace an existing file.
    Existing existing = Existing::Replace;
    QString written;                             // what is said once every file is written
    std::optional<std::pair<dev_t, ino_t>> made; // made new by this run
};

// Writes the maze files, the PDF and the keys' PDF through the one file-writing function, and
// says so once all are written; when one cannot be, the files this run made new are removed
// again, so that a failed run leaves nothing new. The exit code.
int WriteFiles(const SheetSet& set, const Request& request) {
    const bool ownKey = !request.keyOutput.isEmpty();
    // Counts pages with the right number: "1 page written" or "5 pages written".
    const auto pages = [](qsizetype count) {
        return (count == 1 ? QStringLiteral("%1 page written") : QStringLiteral("%1 pages written"))
            .arg(count);
    };
    QList<RunFile> files;
    for (const auto& [path, bytes] : set.mazeFiles) {
        // Maze files have no `written` text, so nothing is printed for them at the end.
        files.append({path, bytes, request.force ? Existing::Replace : Existing::Keep, {}, {}});
    }
    const qsizetype count = set.sheets.size();
    // Without --key the keys follow the students' pages in this PDF, so its page count is doubled:
    // five sheets report "10 pages written".
    files.append({request.output,
                  WorksheetPdf(set.sheets, request.paper, true, !ownKey, *request.texts),
                  Existing::Replace,
                  pages(ownKey ? count : 2 * count),
                  {}});
    if (ownKey) {
        files.append({request.keyOutput,
                      WorksheetPdf(set.sheets, request.paper, false, true, *request.texts),
                      Existing::Replace,
                      pages(count),
                      {}});
    }
    for (RunFile& file : files) {
        // Whether the file exists is checked before the write creates it; standard output is never
        // counted as new.
        const bool isNew = !IsStandardOutput(file.path) && !FindPlace(file.path).Exists();
        std::pair<dev_t, ino_t> made{};
        // Empty bytes mean the PDF could not be built, which is handled like a failed write.
        const QString failure = file.bytes.isEmpty()
                                    ? QStringLiteral("the PDF could not be made")
                                    : WriteOutputFile(file.path, file.bytes, file.existing, &made);
        if (!failure.isEmpty()) {
            ReportWriteFailure(file.path, failure);
            // Only files marked as made new by this run are removed, each by its device and inode;
            // the failing file has not been marked yet.
            for (const RunFile& done : files) {
                if (done.made) {
                    RemoveWrittenFile(done.path, *done.made);
                }
            }
            return ExitProblem;
        }
        if (isNew) {
            file.made = made;
        }
    }
    // The messages are printed only once every file has been written, so a failed run prints none
    // of them.
    for (const RunFile& file : files) {
        if (!file.written.isEmpty()) {
            PrintOut(QStringLiteral("%1: %2").arg(OutputName(file.path), file.written));
        }
    }
    return ExitOk;
}

// The outputs of the run, checked by the one rule before anything is read or written.
std::optional<ExitCode> RefuseRunOutputs(const Request& request) {
    // Collects every path the run would write, -o, --key and each generated maze name, so that
    // RefuseOutputs can check them together with the input files before anything happens;
    // generated names are flagged when --force is not given.
    QList<OutputFile> outputs{{QStringLiteral("-o"), request.output}};
    if (!request.keyOutput.isEmpty()) {
        outputs.append({QStringLiteral("--key"), request.keyOutput});
    }
    for (int number = 1; number <= request.generate; ++number) {
        outputs.append({QString(), GeneratedName(request, number), !request.force});
    }
    return RefuseOutputs(Command, outputs, request.files, QStringLiteral("--force"));
}

// What a worksheet command needs: its options read and checked (`parser` keeps the route
// options for the given files); or the exit code to end with at once.
Prepared<Request> StartWorksheet(QCommandLineParser& parser, const QStringList& arguments) {
    // Parses and checks everything in order: options, the request, then the outputs, so a usage
    // error is reported before any output check. `parser` belongs to the caller, because
    // GivenSheets reads route options from it later.
    AddOptions(parser);
    if (const std::optional<ExitCode> done =
            ParseCommandLine(parser, Command, arguments, WorksheetHelp())) {
        return *done;
    }
    Request request;
    // A default CliState is made only to read the window's limits; adding 1 turns the largest
    // index into a count of columns or rows.
    const CliState window;
    if (const std::optional<QString> reason =
            ReadRequest(parser, request, window.MaxColumn + 1, window.MaxRow + 1)) {
        return UsageError(Command, *reason);
    }
    if (const std::optional<ExitCode> refused = RefuseRunOutputs(request)) {
        return *refused;
    }
    // Standard output is reserved when either PDF goes there, so other output does not mix with
    // the PDF bytes.
    if (IsStandardOutput(request.output) || IsStandardOutput(request.keyOutput)) {
        ReserveStandardOutput();
    }
    return request;
}

} // namespace

// Entry point of the worksheet command: checks the request, builds the sheets and writes them; the
// parser lives here so GivenSheets can still read the route options.
int RunWorksheet(const QStringList& arguments) {
    QCommandLineParser parser;
    const Prepared<Request> request = StartWorksheet(parser, arguments);
    if (!request) {
        return request.Exit();
    }
    const Prepared<SheetSet> set =
        request->generate > 0 ? GenerateSheets(*request) : GivenSheets(parser, *request);
    if (!set) {
        return set.Exit();
    }
    // The summary goes to standard output before the files are written.
    ReportSheets(set->sheets);
    return WriteFiles(*set, *request);
}
