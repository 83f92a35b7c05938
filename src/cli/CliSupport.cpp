// SPDX-FileCopyrightText: The Quendrill developers
//
// SPDX-License-Identifier: MIT

#include "cli/CliSupport.h"

#include "state/StartUpValues.h"

#include <QByteArray>
#include <QStringDecoder>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <deque>
#include <utility>
#include <vector>

namespace {

// The first failed write to stdout or stderr: its stream and errno.
std::FILE* failedStream = nullptr;
// Stays 0 until Print records a failure, and only the first failure is kept, because Print writes
// here only while failedStream is still null.
int failedError = 0;

// Writes the text as UTF-8 with a newline added, then flushes at once. A short fwrite or a failing
// fflush is recorded only if nothing failed before, so a later error never hides the first one.
// Nothing is printed about the failure here; FinishOutput reports it. An errno of 0 is replaced by
// EIO, so the report always names an error.
void Print(std::FILE* stream, const QString& text) {
    QByteArray bytes = text.toUtf8();
    bytes.append('\n');
    const bool written = std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stream) ==
                         std::size_t(bytes.size());
    // Line by line, so that stdout and stderr sent to one file keep their order.
    if ((std::fflush(stream) != 0 || !written) && failedStream == nullptr) {
        failedStream = stream;
        failedError = errno != 0 ? errno : EIO;
    }
}

// A bad value's text as it can be shown on one line: control characters escaped, long text cut.
QString Shown(const std::string& text) {
    // At most 40 UTF-16 units of the decoded text are kept, so a character outside the BMP counts
    // as two. For example, a 50-character value shows its first 40 and then "...". Tab becomes \t,
    // a quote or backslash gets a backslash before it, and other control characters and DEL become
    // \xHH, so the value stays on one line inside its quotes.
    constexpr qsizetype shownChars = 40;
    const QString decoded = QString::fromUtf8(text.data(), qsizetype(text.size()));
    QString shown;
    for (QChar ch : decoded.left(shownChars)) {
        if (ch == u'\t') {
            shown += QStringLiteral("\\t");
        } else if (ch == u'"' || ch == u'\\') {
            shown += u'\\';
            shown += ch;
        } else if (ch.unicode() < 0x20 || ch.unicode() == 0x7F) {
            // Width 2, base 16, zero-padded: a newline (0x0A) shows as \x0a.
            shown += QStringLiteral("\\x%1").arg(ch.unicode(), 2, 16, QLatin1Char('0'));
        } else {
            shown += ch;
        }
    }
    if (decoded.size() > shownChars) {
        shown += QStringLiteral("...");
    }
    return shown;
}

// Three messages, each starting with "path:line: value N". A missing comma with no text means the
// line ended before the value. A missing comma with text quotes that text and says no comma
// follows it. Any other bad value is quoted as not a valid integer.
QString DescribeBadValue(const QString& path, const MazeFile::BadValue& bad) {
    const QString where = QStringLiteral("%1:%2: value %3").arg(path).arg(bad.line).arg(bad.value);
    if (bad.missingComma && bad.text.empty()) {
        return where + QStringLiteral(" is missing: the line ends before it");
    }
    const QString quoted = QStringLiteral(" (\"%1\")").arg(Shown(bad.text));
    if (bad.missingComma) {
        return where + quoted + QStringLiteral(" has no comma after it");
    }
    return where + quoted + QStringLiteral(" is not a valid integer");
}

// Singular only for exactly 1: "1 line", but "0 lines" and "2 lines".
QString Lines(qint64 count) {
    return QString::number(count) +
           (count == 1 ? QStringLiteral(" line") : QStringLiteral(" lines"));
}

} // namespace

// Goes through Print, so a failed write is remembered for FinishOutput rather than reported on the
// spot.
void PrintOut(const QString& text) {
    Print(stdout, text);
}

void PrintErr(const QString& text) {
    Print(stderr, text);
}

// Meant to be called last, after all output. With no recorded failure the exit code passes through
// unchanged. Otherwise the failure is reported once, and a success code becomes ExitProblem while
// any other code is kept, so a usage error still ends as a usage error.
int FinishOutput(int exitCode) {
    if (failedStream == nullptr) {
        return exitCode;
    }
    // Said once, on stderr unless that is what failed; then there is only the exit code.
    const char* name = failedStream == stdout ? "standard output" : "standard error";
    // Uses fprintf directly rather than PrintErr, so failedStream and failedError stay as they
    // were recorded.
    std::fprintf(stderr, "quendrill-maze: cannot write to %s: %s\n", name,
                 std::strerror(failedError));
    std::fflush(stderr);
    return exitCode == ExitOk ? ExitProblem : exitCode;
}

// A stateless decoder runs over the whole NUL-terminated text, so an invalid or unfinished
// sequence sets the error flag. The decoded string is kept only to run the decoder.
bool IsUtf8(const char* text) {
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    [[maybe_unused]] const QString decoded = decoder(QByteArrayView(text));
    return !decoder.hasError();
}

// Works byte by byte, with no decoding. Bytes below 0x20, bytes 0x7F and above, the quote and the
// backslash become \xHH, and the rest is copied as Latin-1. For example, the bytes a, 0xC3, b show
// as a\xc3b. Unlike Shown, a quote here becomes \x22 rather than \".
QString EscapedBytes(const char* text) {
    QString shown;
    for (const char* p = text; *p; ++p) {
        const auto byte = static_cast<unsigned char>(*p);
        if (byte < 0x20 || byte >= 0x7F || *p == '"' || *p == '\\') {
            shown += QStringLiteral("\\x%1").arg(byte, 2, 16, QLatin1Char('0'));
        } else {
            shown += QLatin1Char(*p);
        }
    }
    return shown;
}

// Prints two lines on stderr, the reason and then the help hint. It always returns ExitUsage, so
// callers can return its result directly.
int UsageError(const QString& command, const QString& reason) {
    PrintErr(QStringLiteral("quendrill-maze %1: %2").arg(command, reason));
    PrintErr(QStringLiteral("Try 'quendrill-maze %1 --help'.").arg(command));
    return ExitUsage;
}

// Exactly one positional argument is accepted; none and two or more get different reasons.
// exitCode is set only on failure, so the caller must not read it when a file is returned.
std::optional<QString> OneMazeFile(const QCommandLineParser& parser, const QString& command,
                                   int& exitCode) {
    const QStringList files = parser.positionalArguments();
    if (files.size() != 1) {
        exitCode = UsageError(command, files.isEmpty() ? QStringLiteral("no maze file given")
                                                       : QStringLiteral("give one maze file only"));
        return std::nullopt;
    }
    return files.constFirst();
}

bool ParseArguments(QCommandLineParser& parser, const QString& command,
                    const QStringList& arguments) {
    // Makes "-help" the same as "--help" instead of a cluster of single-letter options.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOption(QCommandLineOption({QStringLiteral("h"), QStringLiteral("help")},
                                        QStringLiteral("Shows this help.")));
    // The parser takes the first argument as the program's name.
    if (!parser.parse(QStringList{QStringLiteral("quendrill-maze")} + arguments)) {
        // Unknown options and an option missing its value fail here, and the parser's own error
        // text becomes the reason.
        UsageError(command, parser.errorText());
        return false;
    }
    return true;
}

// Returns an empty QString when the option was not given, so absence and an empty value look the
// same here; isSet tells them apart.
QString LastValue(const QCommandLineParser& parser, const QString& name) {
    const QStringList values = parser.values(name);
    return values.isEmpty() ? QString() : values.constLast();
}

// Sets maze.verdict by case: Refused when reading throws, Corrupted when the line count disagrees
// with the header, otherwise Accepted or WithBadValues by the number of bad lines. Bad values go
// to badValueReport when one is given, or into maze.problems otherwise.
LoadedMaze LoadMaze(const QString& path,
                    const std::function<void(const QString&)>& badValueReport) {
    LoadedMaze maze;
    // Captures maze by reference, so the problems it appends land in the object returned.
    const auto report = [&](const MazeFile::BadValue& bad) {
        const QString problem = DescribeBadValue(path, bad);
        if (badValueReport) {
            badValueReport(problem);
        } else {
            maze.problems.append(problem);
        }
    };
    try {
        // The window right after start-up holds an all-0 maze of its start-up size.
        maze.file = MazeFile::Read(MazeFile::ReadFileBytes(path),
                                   Grid(StartUp::MazeColumns, StartUp::MazeRows), report);
    } catch (const MazeFile::Error& error) {
        maze.verdict = LoadedMaze::Verdict::Refused;
        maze.refusal = QString::fromUtf8(error.what());
        maze.problems.append(path + QStringLiteral(": ") + maze.refusal);
        return maze;
    }
    // The expected line count is the header plus one line per row. For example, a header of 3 rows
    // expects 4 lines, so a 5-line file reads "has 5 lines, but its header says 3 rows (4 lines)".
    if (maze.file.outcome == MazeFile::ReadResult::Outcome::RowCountMismatch) {
        maze.verdict = LoadedMaze::Verdict::Corrupted;
        maze.problems.append(QStringLiteral("%1: the file has %2, but its header says %3 rows "
                                            "(%4); the window refuses it as corrupted")
                                 .arg(path, Lines(maze.file.lineCount))
                                 .arg(maze.file.rows)
                                 .arg(Lines(qint64(maze.file.rows) + 1)));
        return maze;
    }
    maze.verdict = maze.file.badLineCount == 0 ? LoadedMaze::Verdict::Accepted
                                               : LoadedMaze::Verdict::WithBadValues;
    return maze;
}

qint64 CountCells(const Grid& grid, qint32 value) {
    qint64 count = 0;
    for (int r = 0; r < grid.Rows(); ++r) {
        const qint32* row = grid.Row(r);
        for (int c = 0; c < grid.Columns(); ++c) {
            count += row[c] == value;
        }
    }
    return count;
}

qint64 CountOtherBlocked(const Grid& grid) {
    // Counts every cell whose value is neither 0 nor 1, working in qint64 so columns times rows
    // cannot overflow. For example, a 10x10 grid with 70 zeros and 20 ones has 10 others.
    return qint64(grid.Columns()) * grid.Rows() - CountCells(grid, 0) - CountCells(grid, 1);
}

// Loads the grid before drawing, so the drawing shows the new maze.
void CliState::TakeMaze(Grid grid) {
    TakeLoadedMaze(std::move(grid));
    DrawMaze();
}

// Copies the request into the state fields FindRoute reads. The target's pixel position is its
// cell times CellSize; with a CellSize of 20, target column 3 gives TargetX 60. Messages are
// cleared first, so they belong to this search alone. With a recorder, the recording form of
// FindRoute runs.
void CliState::Search(QPoint start, QPoint destination, bool apriori, bool loopElimination,
                      SearchRecorder* recorder) {
    UseApriori = apriori;
    UseLoopElimination = loopElimination;
    StartColumn = start.x();
    StartRow = start.y();
    TargetColumn = destination.x();
    TargetRow = destination.y();
    TargetX = TargetColumn * CellSize;
    TargetY = TargetRow * CellSize;
    messages.clear();
    if (recorder) {
        FindRoute(*recorder);
    } else {
        FindRoute();
    }
}

int CliState::CellsEntered() const {
    // A cell the file itself holds -1 in is blocked, never entered: only free cells count.
    int entered = 0;
    for (int r = 0; r < Maze.Rows(); ++r) {
        for (int c = 0; c < Maze.Columns(); ++c) {
            // Both grids are indexed column first, then row.
            entered += Maze[c][r] == 0 && SearchGrid[c][r] == -1;
        }
    }
    return entered;
}

// Requires exactly one comma and two parts that convert to int. For example, "3,7" gives column 3,
// row 7, while "3", "3,7,1" and "3,x" give nothing. Negative numbers parse here and are refused
// later by CellRefusal.
std::optional<QPoint> ParseCell(const QString& text) {
    const QStringList parts = text.split(QLatin1Char(','));
    if (parts.size() != 2) {
        return std::nullopt;
    }
    bool columnOk = false;
    bool rowOk = false;
    const int column = parts[0].toInt(&columnOk);
    const int row = parts[1].toInt(&rowOk);
    if (!columnOk || !rowOk) {
        return std::nullopt;
    }
    return QPoint(column, row);
}

QString CellText(QPoint cell) {
    return QStringLiteral("%1,%2").arg(cell.x()).arg(cell.y());
}

// Contains is checked before indexing, so the value is always read inside the grid. The ranges
// shown are 0..Columns-1 and 0..Rows-1; a 20x10 maze says columns 0..19, rows 0..9. Any nonzero
// value is refused.
std::optional<QString> CellRefusal(const Grid& maze, QPoint cell, const QString& role) {
    if (!maze.Contains(cell.x(), cell.y())) {
        return QStringLiteral("the %1 %2 is outside the maze (columns 0..%3, rows 0..%4)")
            .arg(role, CellText(cell))
            .arg(maze.Columns() - 1)
            .arg(maze.Rows() - 1);
    }
    const qint32 value = maze[cell.x()][cell.y()];
    if (value != 0) {
        return QStringLiteral("the %1 %2 is not a free cell (its value is %3)")
            .arg(role, CellText(cell))
            .arg(value);
    }
    return std::nullopt;
}

std::optional<QString> SearchWindowNote(const MainWindowState& state, QPoint cell,
                                        const QString& role) {
    // Checks only the upper bounds MaxColumn and MaxRow. The result is a note printed by the
    // caller, never a refusal.
    if (cell.x() <= state.MaxColumn && cell.y() <= state.MaxRow) {
        return std::nullopt;
    }
    return QStringLiteral("note: the %1 %2 lies outside the search window (columns 0..%3, rows "
                          "0..%4); the search never moves beyond it")
        .arg(role, CellText(cell))
        .arg(state.MaxColumn)
        .arg(state.MaxRow);
}

// Breadth-first search over the four offsets in DirX and DirY, with the same step rule as the
// search, so its result can be compared with the route found. The destination's distance is
// returned on its first reach, which breadth-first order makes the fewest moves. Returns nothing
// when the start is outside the maze or the destination is never reached.
std::optional<int> ShortestLength(const MainWindowState& state, QPoint start, QPoint destination) {
    const Grid& maze = state.Maze;
    if (!maze.Contains(start.x(), start.y())) {
        return std::nullopt;
    }
    if (start == destination) {
        return 0;
    }
    // The same cells the search may step onto: inside the window and the maze, value 0.
    const auto enterable = [&](int c, int r) {
        return c >= 0 && c <= state.MaxColumn && r >= 0 && r <= state.MaxRow &&
               maze.Contains(c, r) && maze[c][r] == 0;
    };
    // For example, the start holds 1 and its neighbours 2, so reaching the destination with 5
    // means 4 moves.
    Grid distance(maze.Columns(), maze.Rows()); // moves + 1; 0 is not yet reached
    distance[start.x()][start.y()] = 1;
    std::deque<QPoint> queue{start};
    while (!queue.empty()) {
        const QPoint cell = queue.front();
        queue.pop_front();
        for (int d = 0; d < 4; ++d) {
            const int c = cell.x() + state.DirX[d];
            const int r = cell.y() + state.DirY[d];
            if (!enterable(c, r) || distance[c][r] != 0) {
                continue;
            }
            distance[c][r] = distance[cell.x()][cell.y()] + 1;
            if (QPoint(c, r) == destination) {
                return distance[c][r] - 1;
            }
            queue.push_back(QPoint(c, r));
        }
    }
    return std::nullopt;
}

// The state keeps only the last run, so messages, found, route and entered cells all come from the
// run with the chosen setting. lengthBefore comes from the run without elimination and lengthAfter
// from the run with it.
SolveReport Solve(CliState& state, QPoint start, QPoint destination, bool apriori,
                  bool loopElimination, SearchRecorder* recorder) {
    SolveReport report;
    // The other setting first, the chosen one last. Elimination runs only after the search, so
    // both runs enter the same cells.
    for (bool eliminate : {!loopElimination, loopElimination}) {
        state.Search(start, destination, apriori, eliminate,
                     eliminate == loopElimination ? recorder : nullptr);
        (eliminate ? report.lengthAfter : report.lengthBefore) = state.RouteLength;
    }
    report.messages = state.messages;
    report.found = state.RouteFound;
    report.cellsEntered = state.CellsEntered();
    // The route length counts moves, so the route holds lengthBefore + 1 cells. For example, 30
    // entered cells and a 12-move route give 30 - 13 = 17 dead ends.
    if (report.found) {
        report.route = state.Route();
        // Every entered cell off the route the search found was backed out of.
        report.deadEnds = report.cellsEntered - (report.lengthBefore + 1);
    } else {
        // Without a route the search backed out of every cell it entered, the start included.
        report.deadEnds = report.cellsEntered;
    }
    report.shortest = ShortestLength(state, start, destination);
    return report;
}

// --from and --to take a C,R value; the two --no- options are flags that ReadRouteRequest reads
// with isSet.
void AddRouteOptions(QCommandLineParser& parser) {
    parser.addOption(QCommandLineOption(QStringLiteral("from"), QString(), QStringLiteral("C,R")));
    parser.addOption(QCommandLineOption(QStringLiteral("to"), QString(), QStringLiteral("C,R")));
    parser.addOption(QCommandLineOption(QStringLiteral("no-apriori")));
    parser.addOption(QCommandLineOption(QStringLiteral("no-loop-elimination")));
}

namespace {

// Loads `path`: warnings on stderr for bad values, and the exit code when the window would load
// nothing.
std::optional<LoadedMaze> LoadForRoute(const QString& path, int& exitCode) {
    // When the maze does not load, its problems are printed as they are and the exit is
    // ExitProblem. When it loads, the same list is printed as warnings and the command goes on.
    LoadedMaze maze = LoadMaze(path);
    if (!maze.Loads()) {
        for (const QString& problem : maze.problems) {
            PrintErr(problem);
        }
        exitCode = ExitProblem;
        return std::nullopt;
    }
    for (const QString& problem : maze.problems) {
        PrintErr(QStringLiteral("warning: ") + problem);
    }
    return maze;
}

// Reads --from and --to, given together, and checks them against the maze.
bool ReadRoutePoints(const QCommandLineParser& parser, const QString& command,
                     RouteRequest& request, int& exitCode) {
    // Both cells are parsed before either is checked against the maze, so a malformed --to is
    // reported before an unusable --from. The binding copies the pointer, so writing through cell
    // fills the request.
    for (auto [name, cell] : {std::pair{QStringLiteral("from"), &request.start},
                              std::pair{QStringLiteral("to"), &request.destination}}) {
        const QString text = LastValue(parser, name);
        const std::optional<QPoint> parsed = ParseCell(text);
        if (!parsed) {
            exitCode = UsageError(command, QStringLiteral("--%1 \"%2\" is not a cell; write it "
                                                          "as COLUMN,ROW, e.g. 0,2")
                                               .arg(name, text));
            return false;
        }
        *cell = *parsed;
    }
    for (auto [role, cell] : {std::pair{QStringLiteral("start"), request.start},
                              std::pair{QStringLiteral("destination"), request.destination}}) {
        if (const std::optional<QString> refusal =
                CellRefusal(request.maze.file.grid, cell, role)) {
            exitCode = UsageError(command, *refusal);
            return false;
        }
    }
    return true;
}

} // namespace

// Checks run in this order: missing --from or --to when required (before the file is read), the
// flags, the maze load, one of --from and --to without the other, then the cells. So a lone --from
// is reported only after the maze has loaded.
std::optional<RouteRequest> ReadRouteRequest(const QCommandLineParser& parser,
                                             const QString& command, const QString& path,
                                             bool required, int& exitCode) {
    const bool hasFrom = parser.isSet(QStringLiteral("from"));
    const bool hasTo = parser.isSet(QStringLiteral("to"));
    if (required && !(hasFrom && hasTo)) {
        exitCode = UsageError(command, QStringLiteral("--from and --to are needed"));
        return std::nullopt;
    }
    RouteRequest request;
    request.path = path;
    request.apriori = !parser.isSet(QStringLiteral("no-apriori"));
    request.loopElimination = !parser.isSet(QStringLiteral("no-loop-elimination"));
    std::optional<LoadedMaze> maze = LoadForRoute(path, exitCode);
    if (!maze) {
        return std::nullopt;
    }
    request.maze = std::move(*maze);
    if (hasFrom != hasTo) {
        exitCode = UsageError(command, QStringLiteral("--from and --to go together"));
        return std::nullopt;
    }
    // False means neither cell was given, and start and destination keep their defaults.
    request.withRoute = hasFrom && hasTo;
    if (request.withRoute && !ReadRoutePoints(parser, command, request, exitCode)) {
        return std::nullopt;
    }
    return request;
}

// Only notes on stderr, so nothing here changes the exit code. It reads start and destination
// whatever withRoute holds.
void NoteSearchWindow(const MainWindowState& state, const RouteRequest& request) {
    for (auto [role, cell] : {std::pair{QStringLiteral("start"), request.start},
                              std::pair{QStringLiteral("destination"), request.destination}}) {
        if (const std::optional<QString> note = SearchWindowNote(state, cell, role)) {
            PrintErr(*note);
        }
    }
}
