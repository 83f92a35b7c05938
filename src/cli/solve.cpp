// SPDX-FileCopyrightText: The Quendrill developers
//
// SPDX-License-Identifier: MIT

#include "cli/Commands.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

#include <utility>

namespace {

// Runs the solve command: StartRouteCommand reads the options, loads one maze file and hands the
// maze to a new CliState, and RunSolve then runs Solve once on that state. The resulting
// SolveReport is printed either as one compact JSON object built by SolveJson or as text lines by
// PrintSolveText. Trace also uses StartRouteCommand, SolveJson and PrintSolveText, so their fields
// and wording are common to both commands. The exit code is ExitOk only when a route was found and
// ExitProblem otherwise, after any exit code the option and file checks hand back.
QString SolveHelp() {
    return QStringLiteral(
               "Usage: quendrill-maze solve FILE --from C,R --to C,R [--order ORDER]\n"
               "                            [--no-loop-elimination] [--format text|json]\n"
               "\n"
               "Loads FILE as the window's File > Open does and runs the window's own search\n"
               "from the start cell to the destination cell (COLUMN,ROW, counted from 0). Both\n"
               "must lie inside the maze on a free cell (value 0), as the window's clicks\n"
               "require. A file with bad values still loads, as in the window; its problems are\n"
               "warnings on stderr. The search only enters columns 0..20 and rows 0..13 (the\n"
               "search window).\n"
               "\n"
               "Shown, for the options chosen:\n"
               "  the window's message: \"The path length to the destination = N\" or\n"
               "      \"The path to the destination does not exist.\"\n"
               "  route                the route's cells, start to destination\n"
               "  cells entered        cells the search stepped onto, the start included\n"
               "  dead ends            entered cells the search backed out of: every entered\n"
               "                       cell not on the route found, so\n"
               "                       entered - (length before loop elimination + 1);\n"
               "                       with no route, every entered cell\n"
               "  length before / after loop elimination\n"
               "                       the route's length without and with loop elimination\n"
               "                       (both are computed; the options choose the one reported)\n"
               "  shortest possible    the fewest moves over the same cells, found by\n"
               "                       breadth-first search; the program does NOT walk this\n"
               "\n"
               "Options:\n"
               "  --from C,R               the start cell\n"
               "  --to C,R                 the destination cell\n") +
           OrderOptionsHelp() +
           QStringLiteral(
               "  --no-loop-elimination    reports the route as found, without cutting loops\n"
               "  --format text|json       the output's form (default text). JSON is one object:\n"
               "      file, columns, rows       the file and the maze's size\n"
               "      from, to                  [column, row]\n"
               "      order                     the ordering used, as --order names it\n"
               "      apriori, loopElimination  the options used (true/false); apriori is\n"
               "                                whether the ordering is nearest\n"
               "      message                   the window's message, in English\n"
               "      outcome                   \"found\", \"no route\" or \"route store full\"\n"
               "      found                     whether a route exists\n"
               "      length                    the route's length as reported, null if none\n"
               "      route                     [[column, row], ...], empty if none\n"
               "      cellsEntered, deadEnds    as above\n"
               "      lengthBeforeLoopElimination, lengthAfterLoopElimination  null if none\n"
               "      shortestLength            breadth-first search, null if unreachable\n"
               "      warnings                  the file's problems, as on stderr\n"
               "  -h, --help               shows this help\n"
               "\n") +
           ExitCodesHelp() +
           QStringLiteral(
               "For solve, 1 means that the file is refused or that there is no route.\n");
}

// Gives JSON null when `present` is false and ignores `value` then, so a report without a route
// shows null rather than a number that means nothing; OrNull(false, 0) is null and OrNull(true, 7)
// is 7.
QJsonValue OrNull(bool present, int value) {
    return present ? QJsonValue(value) : QJsonValue();
}

// Joins each cell's CellText with " -> ", from the first entry of `route` to the last; an empty
// route gives an empty string, but PrintSolveText calls this only when a route was found.
QString RouteText(const QList<QPoint>& route) {
    QStringList cells;
    for (QPoint cell : route) {
        cells.append(CellText(cell));
    }
    return cells.join(QStringLiteral(" -> "));
}

} // namespace

// Builds the single object of solve --format json, which trace also takes as its summary line.
// Each key is listed in the help, and the route-dependent numbers turn null through OrNull when no
// route was found. Several messages are joined with newlines into one string. The warnings come
// from the maze's load problems, so a file with bad values still gives a full object.
QJsonObject SolveJson(const RouteRequest& request, const MainWindowState& state,
                      const SolveReport& report) {
    // Picks the length the options report while still emitting both lengths below; with
    // lengthBefore 12, lengthAfter 8 and loop elimination on, "length" is 8, and with
    // --no-loop-elimination it is 12.
    const int reportedLength = request.loopElimination ? report.lengthAfter : report.lengthBefore;
    // For shortestLength, value_or(0) only keeps the call well formed, because OrNull drops the 0
    // whenever the optional is empty.
    return QJsonObject{
        {QStringLiteral("file"), request.path},
        {QStringLiteral("columns"), state.MazeColumns},
        {QStringLiteral("rows"), state.MazeRows},
        {QStringLiteral("from"), CellJson(request.start)},
        {QStringLiteral("to"), CellJson(request.destination)},
        {QStringLiteral("order"), OrderingName(request.ordering)},
        {QStringLiteral("apriori"), IsWindowApriori(request.ordering)},
        {QStringLiteral("loopElimination"), request.loopElimination},
        {QStringLiteral("message"), report.messages.join(QLatin1Char('\n'))},
        {QStringLiteral("outcome"), OutcomeName(report.outcome)},
        {QStringLiteral("found"), report.found},
        {QStringLiteral("length"), OrNull(report.found, reportedLength)},
        {QStringLiteral("route"), CellsJson(report.route)},
        {QStringLiteral("cellsEntered"), report.cellsEntered},
        {QStringLiteral("deadEnds"), report.deadEnds},
        {QStringLiteral("lengthBeforeLoopElimination"), OrNull(report.found, report.lengthBefore)},
        {QStringLiteral("lengthAfterLoopElimination"), OrNull(report.found, report.lengthAfter)},
        {QStringLiteral("shortestLength"),
         OrNull(report.shortest.has_value(), report.shortest.value_or(0))},
        {QStringLiteral("warnings"), QJsonArray::fromStringList(request.maze.problems)},
    };
}

// Prints the text form: the window's messages first, then the route or "none", the counts, both
// lengths when a route exists, and the breadth-first shortest length or "none". `loopElimination`
// only decides which length line carries the " (reported)" mark.
void PrintSolveText(const SolveReport& report, bool loopElimination) {
    for (const QString& message : report.messages) {
        PrintOut(message);
    }
    PrintOut(QStringLiteral("route: ") +
             (report.found ? RouteText(report.route) : QStringLiteral("none")));
    PrintOut(QStringLiteral("cells entered: %1 (the start included)").arg(report.cellsEntered));
    PrintOut(QStringLiteral("dead ends backed out of: %1").arg(report.deadEnds));
    // Without a route the lengths mean nothing, so both lines are left out, matching the nulls of
    // the JSON form.
    if (report.found) {
        // Only one of the two lines gets this suffix; with loop elimination off the output reads
        // "length before loop elimination: 12 (reported)" and the after line has no mark.
        const QString used = QStringLiteral(" (reported)");
        PrintOut(QStringLiteral("length before loop elimination: %1%2")
                     .arg(report.lengthBefore)
                     .arg(loopElimination ? QString() : used));
        PrintOut(QStringLiteral("length after loop elimination: %1%2")
                     .arg(report.lengthAfter)
                     .arg(loopElimination ? used : QString()));
    }
    PrintOut(
        QStringLiteral("shortest possible length: %1 (breadth-first search; not what "
                       "the program walks)")
            .arg(report.shortest ? QString::number(*report.shortest) : QStringLiteral("none")));
}

// Does the startup that solve and trace share, in a fixed order: parse, check --format, take
// exactly one maze file, then read the route request with --from and --to required. Each step that
// fails returns its exit code through the Prepared instead of a RouteCommand. On success the
// request, the chosen format and a freshly made CliState holding the maze are bundled together.
Prepared<RouteCommand> StartRouteCommand(const QString& command, const QStringList& arguments,
                                         const QString& help) {
    QCommandLineParser parser;
    AddRouteOptions(parser);
    parser.addOption(QCommandLineOption(QStringLiteral("format"), QString(),
                                        QStringLiteral("text|json"), QStringLiteral("text")));
    // An exit code here means the command line alone ends the run, for example after help or a bad
    // option.
    if (const std::optional<ExitCode> done = ParseCommandLine(parser, command, arguments, help)) {
        return *done;
    }
    // The option was added with "text" as its default value, so leaving out --format passes the
    // check below.
    const QString format = LastValue(parser, QStringLiteral("format"));
    // The comparison is exact and case-sensitive, so "JSON" or "Text" is refused as a usage error.
    if (format != QLatin1String("text") && format != QLatin1String("json")) {
        return UsageError(
            command,
            QStringLiteral("--format must be text or json, not \"%1\"").arg(Escaped(format)));
    }
    // A Prepared tests false when it carries an exit code instead of a value, and Exit() passes
    // that code on.
    const Prepared<QString> file = OneMazeFile(parser, command);
    if (!file) {
        return file.Exit();
    }
    // RouteCells::Required makes --from and --to mandatory for these commands.
    Prepared<RouteRequest> request = ReadRouteRequest(parser, command, *file, RouteCells::Required);
    if (!request) {
        return request.Exit();
    }
    // The RouteCommand owns its CliState through a unique_ptr and takes the request by move, so
    // `request` is not used after this point.
    RouteCommand started{std::move(*request),
                         format == QLatin1String("json") ? OutputFormat::Json : OutputFormat::Text,
                         std::make_unique<CliState>()};
    // The search needs no textures; the picture is not shown.
    started.state->TakeMaze(std::move(started.request.maze.file.grid));
    // Runs once the state holds the maze; the grid has just been moved out of the request, so
    // later code reads the maze from the state, not from `request.maze`.
    NoteSearchWindow(*started.state, started.request);
    return started;
}

// Entry point of the solve command; it returns the process exit code.
int RunSolve(const QStringList& arguments) {
    Prepared<RouteCommand> started =
        StartRouteCommand(QStringLiteral("solve"), arguments, SolveHelp());
    if (!started) {
        return started.Exit();
    }
    const RouteRequest& request = started->request;
    // Runs without a recorder, unlike Trace, because only the final report is printed.
    const SolveReport report = Solve(*started->state, request);
    if (started->format == OutputFormat::Json) {
        // Compact formatting puts the whole object on one line of standard output.
        PrintOut(QString::fromUtf8(QJsonDocument(SolveJson(request, *started->state, report))
                                       .toJson(QJsonDocument::Compact)));
    } else {
        PrintSolveText(report, request.loopElimination);
    }
    // No route counts as a problem, so scripts can test the exit code alone.
    return report.found ? ExitOk : ExitProblem;
}
