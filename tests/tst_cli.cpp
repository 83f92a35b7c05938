// SPDX-FileCopyrightText: The Quendrill developers
//
// SPDX-License-Identifier: MIT

// quendrill-maze, run as a process: its verdicts, routes and pictures against the core's own
// reader, search and drawing on the same mazes.

#include "cli/Commands.h"
#include "maze/MazeFile.h"
#include "presentation/AboutText.h"
#include "presentation/VersionInfo.h"
#include "state/ImageResources.h"
#include "state/RecordingState.h"
#include "support/AsciiMaze.h"
#include "support/CliProcess.h"
#include "support/OrderingCases.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QPoint>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <cstring>
#include <deque>
#include <optional>
#include <random>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

// Lets a Grid travel through QTest data columns and QFETCH, which the maze-driven rows below rely
// on.
Q_DECLARE_METATYPE(Grid)

namespace {

// This is the fixture folder, set at build time. The trailing slash lets a file name be appended
// directly, as in DataDir + "example_lf.txt".
const QString DataDir = QStringLiteral(QUENDRILL_TEST_DATA "/maze_files/");

using Run = CliRun;

// Runs quendrill-maze with `arguments`, its outputs thrown away: its exit code (-1 when it did
// not exit) and the most memory it held, in KiB.
std::pair<int, long> RunForMemory(const QStringList& arguments) {
    // argv[0] is the program's own path, and each argument is encoded with the file system's
    // encoding. The byte arrays stay in `bytes`, so the pointers handed to execv remain valid
    // until the exec.
    QList<QByteArray> bytes{QByteArray(QUENDRILL_MAZE_BIN)};
    for (const QString& argument : arguments) {
        bytes << QFile::encodeName(argument);
    }
    std::vector<char*> argv;
    for (QByteArray& argument : bytes) {
        argv.push_back(argument.data());
    }
    // execv needs the argument list to end with a null pointer.
    argv.push_back(nullptr);
    // Uses fork and wait4 instead of QProcess, because wait4 reports the child's resource usage
    // and, with it, its peak memory.
    const pid_t child = fork();
    if (child == 0) {
        // In the child, both outputs go to /dev/null so no pipe can fill up. The child exits 127
        // if execv fails, as a shell does for a command it cannot run.
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, STDOUT_FILENO);
        dup2(null, STDERR_FILENO);
        execv(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    // Blocks until this child ends. A failed fork (child < 0) or a failed wait gives {-1, 0}.
    if (child < 0 || wait4(child, &status, 0, &usage) != child) {
        return {-1, 0};
    }
    // A process ended by a signal has no exit status and counts as -1. ru_maxrss is the peak
    // resident size, which Linux gives in KiB.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, usage.ru_maxrss};
}

// RunCli under a file size limit, with SIGXFSZ ignored as a shell's `trap '' XFSZ` does, so
// that a write beyond the limit fails instead of ending the process.
Run RunCliWithSizeLimit(const QStringList& arguments, qint64 limitBytes) {
    // Runs in the child before exec. The soft and hard limits are both set, so the program cannot
    // raise its own.
    return RunCli(arguments, [limitBytes] {
        const rlimit limit{rlim_t(limitBytes), rlim_t(limitBytes)};
        setrlimit(RLIMIT_FSIZE, &limit);
        // Past RLIMIT_FSIZE the kernel sends SIGXFSZ, which by default ends the process. With the
        // signal ignored, the write fails with EFBIG instead, and the program lives to report it.
        signal(SIGXFSZ, SIG_IGN);
    });
}

// SkipEmptyParts drops blank lines and the empty piece after a final newline, so "a\nb\n" gives
// {"a", "b"}.
QStringList Lines(const QString& text) {
    return text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// The worked example: an open 32 x 32 maze with one wall at (2, 0).
Grid OpenMazeWithWall() {
    // The one drawn row puts the wall in column 2 of row 0, and the given size of 32 x 32 leaves
    // every other cell free.
    return AsciiMaze({"..#"}, 32, 32);
}

// A pocket above the start that the fixed move order (left, up, right, down) explores first,
// and a detour at the right that loop elimination cuts.
Grid PocketMaze() {
    // A maze of three rows of five cells, with walls at (2, 0), (1, 1) and (2, 1). The searches
    // here run from (0, 2) at the bottom left to (4, 2) at the bottom right.
    return AsciiMaze({"..#..", //
                      ".##..", "....."});
}

// Column 0 and column 2 with a wall between them.
Grid SplitMaze() {
    // Column 1 is a wall in every row, so no cell of column 0 reaches column 2.
    return AsciiMaze({".#.", //
                      ".#.", ".#."});
}

// A state without a window holding `grid` as File › Open leaves it, keeping its messages.
class TestState : public RecordingState {
public:
    using RecordingState::RecordingState;
    // Takes the same two steps as opening a file, so the state's maze picture (MazeBitmap) is the
    // one the window would show, and render's output can be compared with it.
    void Open(const Grid& grid) {
        TakeLoadedMaze(grid);
        DrawMaze();
    }
    // Sets the public options and cells that FindRoute reads, then runs it. The outcome is left in
    // RouteFound, Route(), RouteLength and messages.
    void Search(QPoint from, QPoint to, bool apriori, bool loopElimination) {
        UseApriori = apriori;
        UseLoopElimination = loopElimination;
        StartColumn = from.x();
        StartRow = from.y();
        TargetColumn = to.x();
        TargetRow = to.y();
        FindRoute();
    }
};

// Writes a cell in the "x,y" form that the command line takes for --from and --to: QPoint(20, 13)
// gives "20,13".
QString Cell(QPoint p) {
    return QStringLiteral("%1,%2").arg(p.x()).arg(p.y());
}

// Each cell becomes a two-number array, the form of the JSON "route": the cells (0, 0) and (0, 1)
// give [[0,0],[0,1]].
QJsonArray JsonRoute(const QList<QPoint>& cells) {
    QJsonArray route;
    for (QPoint p : cells) {
        route.append(QJsonArray{p.x(), p.y()});
    }
    return route;
}

// The comparison's bool adds 1 for each event of the given kind.
int CountEvents(const QList<QJsonObject>& events, const char* kind) {
    int count = 0;
    for (const QJsonObject& event : events) {
        count += event[QStringLiteral("event")].toString() == QLatin1String(kind);
    }
    return count;
}

// Turns a JSON pair [x, y] into a QPoint.
QPoint CellOf(const QJsonValue& value) {
    const QJsonArray cell = value.toArray();
    return QPoint(cell[0].toInt(), cell[1].toInt());
}

// The events against the search `state` ran: numbered from 1; the route they leave (built as
// the lesson builds it) is the one FindRoute leaves; the messages are those it showed; the
// directions are tried in table order, or by squared distance.
void CheckTraceEvents(const QList<QJsonObject>& events, const TestState& state, bool apriori) {
    // Holds the search's stack as the events rebuild it: an enter cuts the route back to its index
    // and appends a cell, and a back out drops the last entry.
    QList<QPoint> route;
    QList<QPoint> passStart; // the route as the current pass of loop elimination found it
    QList<QPoint> kept;      // the same without the cells the pass's cuts dropped so far
    int lastTo = 0;
    QStringList messages;
    for (int i = 0; i < events.size(); ++i) {
        const QJsonObject& event = events[i];
        // Steps must count up from 1 with no gap, so a lost or repeated event shows here.
        QCOMPARE(event[QStringLiteral("step")].toInt(), i + 1);
        const QString kind = event[QStringLiteral("event")].toString();
        const int index = event[QStringLiteral("index")].toInt();
        if (kind == QLatin1String("enter")) {
            // The index is the entry's depth. An index above the route's size would leave a gap,
            // so it is refused before the route is cut back to that many entries.
            QVERIFY(index <= route.size());
            route = route.mid(0, index);
            route.append(CellOf(event[QStringLiteral("cell")]));
            const QJsonArray tries = event[QStringLiteral("tries")].toArray();
            // Every entered cell lists four tries, except the destination, which is entered with
            // none.
            QVERIFY(tries.size() == 4 ||
                    (tries.isEmpty() &&
                     route.constLast() == QPoint(state.TargetColumn, state.TargetRow)));
            for (int t = 0; t < tries.size(); ++t) {
                const QJsonObject attempt = tries[t].toObject();
                // "d2" appears exactly when nearest-first is on. The tries are then sorted by
                // non-decreasing squared distance; otherwise they come in the fixed order left,
                // up, right, down.
                QCOMPARE(attempt.contains(QStringLiteral("d2")), apriori);
                if (apriori && t > 0) {
                    QVERIFY(attempt[QStringLiteral("d2")].toInteger() >=
                            tries[t - 1].toObject()[QStringLiteral("d2")].toInteger());
                } else if (!apriori) {
                    QCOMPARE(attempt[QStringLiteral("direction")].toString(),
                             QStringList({"left", "up", "right", "down"})[t]);
                }
            }
        } else if (kind == QLatin1String("backOut")) {
            // Only the last entry can be backed out of.
            QCOMPARE(index, route.size() - 1);
            route = route.mid(0, index);
        } else if (kind == QLatin1String("pass")) {
            // A pass takes a snapshot of the route. The cut indexes refer to this snapshot, and
            // kept starts as a copy of it.
            passStart = route;
            kept = route;
            lastTo = 0;
        } else if (kind == QLatin1String("cut")) {
            // Entries of the route as the pass found it: `from` joins its neighbour `to`, and
            // the entries between them, in order, are dropped; cuts do not overlap.
            const int from = event[QStringLiteral("from")].toInt();
            const int to = event[QStringLiteral("to")].toInt();
            // Cuts come in order and do not overlap: each starts at or after the previous one's
            // end, drops at least one entry, and ends inside the route. After a cut 0–9, lastTo is
            // 9, so a following cut 10–19 passes.
            QVERIFY(lastTo <= from && from + 1 < to && to < passStart.size());
            const QPoint fromCell = CellOf(event[QStringLiteral("fromCell")]);
            const QPoint toCell = CellOf(event[QStringLiteral("toCell")]);
            QCOMPARE(fromCell, passStart[from]);
            QCOMPARE(toCell, passStart[to]);
            // The two joined cells are neighbours, so the shortened route still moves one cell at
            // a time.
            QCOMPARE((fromCell - toCell).manhattanLength(), 1);
            QList<QPoint> dropped;
            for (const QJsonValue& cell : event[QStringLiteral("dropped")].toArray()) {
                dropped.append(CellOf(cell));
            }
            // The dropped cells are entries from + 1 to to - 1 of the snapshot: a cut from 3 to 8
            // drops entries 4 to 7, four cells.
            QCOMPARE(dropped, passStart.mid(from + 1, to - from - 1));
            // Cells are marked rather than removed, so kept keeps the snapshot's numbering for the
            // pass's later cuts. The marks go at passEnd.
            for (int i = to - 1; i > from; --i) {
                kept[i] = QPoint(-1, -1);
            }
            lastTo = to;
        } else if (kind == QLatin1String("passEnd")) {
            // The route that passEnd reports becomes the rebuilt route, which later enter events
            // and the final comparison then use.
            route.clear();
            for (const QJsonValue& cell : event[QStringLiteral("route")].toArray()) {
                route.append(CellOf(cell));
            }
            // The route after the pass is the one before it without the cells its cuts dropped.
            kept.removeAll(QPoint(-1, -1));
            QCOMPARE(route, kept);
        } else if (kind == QLatin1String("message")) {
            messages.append(event[QStringLiteral("text")].toString());
        }
    }
    // A search without a route must leave nothing on the rebuilt route.
    QCOMPARE(route, state.RouteFound ? state.Route() : QList<QPoint>());
    // The message events must match, in order, the messages the state showed.
    QCOMPARE(messages, state.messages);
}

// Free cells (value 0) reachable from the first free cell, 4-neighbourhood, and all free cells.
std::pair<int, int> ReachableAndFree(const Grid& grid) {
    // A grid of the same size serves as the visited flags.
    Grid seen(grid.Columns(), grid.Rows());
    std::optional<QPoint> first;
    int free = 0;
    for (int r = 0; r < grid.Rows(); ++r) {
        for (int c = 0; c < grid.Columns(); ++c) {
            if (grid[c][r] == 0) {
                ++free;
                if (!first) {
                    first = QPoint(c, r);
                }
            }
        }
    }
    // A maze with no free cell counts as {0, 0}.
    if (!first) {
        return {0, 0};
    }
    // Searches breadth-first from the first free cell in row-major order. Each cell is marked when
    // it is queued, so none is counted twice.
    int reached = 1;
    seen[first->x()][first->y()] = 1;
    std::deque<QPoint> queue{*first};
    while (!queue.empty()) {
        const QPoint p = queue.front();
        queue.pop_front();
        for (QPoint d : {QPoint(-1, 0), QPoint(0, -1), QPoint(1, 0), QPoint(0, 1)}) {
            const QPoint n = p + d;
            if (grid.Contains(n.x(), n.y()) && grid[n.x()][n.y()] == 0 && !seen[n.x()][n.y()]) {
                seen[n.x()][n.y()] = 1;
                ++reached;
                queue.push_back(n);
            }
        }
    }
    // reached equals free exactly when every free cell is joined to the first one.
    return {reached, free};
}

// Pairs of side-by-side free cells: a connected set of free cells is a tree, one way between any
// two cells, exactly when there is one pair fewer than cells.
int AdjacentFreePairs(const Grid& grid) {
    int pairs = 0;
    for (int r = 0; r < grid.Rows(); ++r) {
        for (int c = 0; c < grid.Columns(); ++c) {
            if (grid[c][r] != 0) {
                continue;
            }
            // Each pair is counted once, from its left or upper cell. Three free cells in a row
            // give 2 pairs, which is 3 - 1, a tree; a free 2 x 2 block gives 4 pairs for 4 cells,
            // which is a loop.
            pairs += c + 1 < grid.Columns() && grid[c + 1][r] == 0;
            pairs += r + 1 < grid.Rows() && grid[c][r + 1] == 0;
        }
    }
    return pairs;
}

} // namespace

// Each test runs the built program and compares what it says with the core library, run in-process
// on the same maze.
class CliTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

    // Writes the grid in the maze file format into the temporary folder and returns the path.
    // Later rows overwrite the same name.
    QString WriteMaze(const QString& name, const Grid& grid) {
        const QString path = dir_.filePath(name);
        MazeFile::WriteFileBytes(path, MazeFile::Write(grid));
        return path;
    }
    // Writes raw bytes, for files that the maze writer would never produce.
    QString WriteText(const QString& name, const QByteArray& bytes) {
        const QString path = dir_.filePath(name);
        MazeFile::WriteFileBytes(path, bytes);
        return path;
    }

private slots:
    // Every test writes into dir_, so a folder that could not be made stops the whole suite here.
    void initTestCase() { QVERIFY(dir_.isValid()); }

    // --- check ---

    void checkGivesTheReadersVerdict_data() {
        // Each line-ending and encoding variant of the example must read as the same 3 x 2 maze
        // with 2 walls. A bad file has no summary, only problems on stderr.
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("summary");      // stdout, after "FILE: "
        QTest::addColumn<QStringList>("problems"); // stderr, after "FILE"
        const QStringList none;
        for (const char* name : {"example_lf.txt", "example_crlf.txt", "example_cr.txt",
                                 "example_crlf_no_final_end.txt", "example_utf8_bom.txt",
                                 "example_utf16le.txt", "example_utf16be.txt"}) {
            QTest::newRow(name) << name << 0 << "3 x 2, 2 walls" << none;
        }
        QTest::newRow("number_forms.txt")
            << "number_forms.txt" << 0 << "4 x 3, 1 wall, 7 other blocked cells" << none;
        // Bad values still load. The last problem line says how the window loads the file and how
        // many error boxes it shows.
        QTest::newRow("bad_values.txt")
            << "bad_values.txt" << 1 << QString()
            << QStringList{":2: value 2 (\"1 \") is not a valid integer",
                           ":3: value 3 (\"1\") has no comma after it",
                           ":4: value 2 (\"12a\") is not a valid integer",
                           ": the window loads it as 3 x 3, 1 wall, showing \"Error reading MAZE "
                           "file.\" 3 times"};
        QTest::newRow("corrupted_rows.txt")
            << "corrupted_rows.txt" << 1 << QString()
            << QStringList{": the file has 4 lines, but its header says 2 rows (3 lines); the "
                           "window refuses it as corrupted"};
        QTest::newRow("bad_header.txt") << "bad_header.txt" << 1 << QString()
                                        << QStringList{": \"12a\" is not a valid integer."};
    }

    // Checks the exact output first, then that the numbered lines and the corrupted verdict match
    // MazeFile::Read on the same bytes.
    void checkGivesTheReadersVerdict() {
        QFETCH(QString, fixture);
        QFETCH(int, exitCode);
        QFETCH(QString, summary);
        QFETCH(QStringList, problems);
        const QString path = DataDir + fixture;
        const Run run = RunCli({QStringLiteral("check"), path});
        QCOMPARE(run.exitCode, exitCode);
        // A file that fails leaves nothing on stdout.
        QCOMPARE(Lines(run.out),
                 summary.isEmpty() ? QStringList() : QStringList{path + ": " + summary});
        QStringList expected;
        for (const QString& problem : problems) {
            // Every problem line begins with the file's path, followed by a line number or by ":
            // ".
            expected.append(path + problem);
        }
        QCOMPARE(Lines(run.err), expected);

        // The lines named are the reader's own, in its order.
        try {
            // Runs the core reader on the same file. A file it refuses throws MazeFile::Error,
            // which is handled below.
            const MazeFile::ReadResult file =
                MazeFile::Read(MazeFile::ReadFileBytes(path), Grid(32, 32));
            QStringList readerLines;
            for (const MazeFile::BadValue& bad : file.badValues) {
                readerLines.append(
                    QStringLiteral("%1:%2: value %3").arg(path).arg(bad.line).arg(bad.value));
            }
            QStringList reported;
            for (const QString& line : Lines(run.err)) {
                // Reduces each "FILE:N: value M ..." line to "FILE:N: value M". `X:4: value 2
                // ("12a") is not a valid integer` becomes `X:4: value 2`, and `X:3: value 3 is
                // missing` becomes `X:3: value 3`.
                if (QRegularExpression(QStringLiteral("^.*:\\d+: value \\d+"))
                        .match(line)
                        .hasMatch()) {
                    reported.append(line.section(QStringLiteral(" ("), 0, 0)
                                        .section(QStringLiteral(" is"), 0, 0));
                }
            }
            QCOMPARE(reported, readerLines);
            // The word "corrupted" must appear exactly when the reader finds a row count that
            // disagrees with the header.
            const bool corrupted = file.outcome == MazeFile::ReadResult::Outcome::RowCountMismatch;
            QCOMPARE(corrupted, run.err.contains(QStringLiteral("corrupted")));
        } catch (const MazeFile::Error& error) {
            // A thrown error must be the command's one stderr line, after the path and ": ", as
            // with bad_header.txt.
            QCOMPARE(Lines(run.err), QStringList{path + ": " + QString::fromUtf8(error.what())});
        }
    }

    // Three files in one run: the good one is summarised on stdout, the other two are reported on
    // stderr, and the one failure makes the whole run exit 1.
    void checkReportsEveryFileAndMissingValues() {
        const QString good = DataDir + QStringLiteral("example_lf.txt");
        const QString shortRow = WriteText(QStringLiteral("short_row.txt"), "3,2,\n0,1,0,\n0,0,\n");
        const QString missing = dir_.filePath(QStringLiteral("no_such_maze.txt"));
        const Run run = RunCli({QStringLiteral("check"), good, shortRow, missing});
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(Lines(run.out), QStringList{good + ": 3 x 2, 2 walls"});
        const QStringList err = Lines(run.err);
        QCOMPARE(err.size(), 3);
        // The problems come in the order the files were named: the short row first, then the
        // missing file.
        QCOMPARE(err[0], shortRow + ":3: value 3 is missing: the line ends before it");
        QVERIFY(err[1].startsWith(shortRow + ": the window loads it as 3 x 2"));
        // The name is said once, in front.
        QCOMPARE(err[2], missing + ": The file cannot be opened: " +
                             QString::fromLocal8Bit(std::strerror(ENOENT)));
    }

    void badUsageExitsWith2_data() {
        QTest::addColumn<QStringList>("arguments");
        // example_lf.txt is 3 x 2 with a wall at (1, 0), so (3, 0) lies outside it and (1, 0) is
        // no start.
        const QString maze = DataDir + QStringLiteral("example_lf.txt");
        // These are outputs that no row may create. The test checks afterwards that they are still
        // absent.
        const QString png = dir_.filePath(QStringLiteral("usage.png"));
        const QString txt = dir_.filePath(QStringLiteral("usage.txt"));
        QTest::newRow("no command") << QStringList();
        QTest::newRow("unknown command") << QStringList{"draw", maze};
        QTest::newRow("check without files") << QStringList{"check"};
        QTest::newRow("check unknown option") << QStringList{"check", "--strict", maze};
        QTest::newRow("solve without --to") << QStringList{"solve", maze, "--from", "0,0"};
        QTest::newRow("solve bad cell text")
            << QStringList{"solve", maze, "--from", "0", "--to", "2,0"};
        QTest::newRow("solve start on a wall")
            << QStringList{"solve", maze, "--from", "1,0", "--to", "0,1"};
        QTest::newRow("solve destination outside")
            << QStringList{"solve", maze, "--from", "0,0", "--to", "3,0"};
        QTest::newRow("solve negative start")
            << QStringList{"solve", maze, "--from=-1,0", "--to", "0,1"};
        QTest::newRow("solve destination on other value")
            << QStringList{"solve", DataDir + "number_forms.txt", "--from", "0,0", "--to", "2,0"};
        QTest::newRow("solve bad format")
            << QStringList{"solve", maze, "--from", "0,0", "--to", "0,1", "--format", "xml"};
        QTest::newRow("solve two files")
            << QStringList{"solve", maze, maze, "--from", "0,0", "--to", "0,1"};
        // A custom order must name each of the four directions once, so a repeated direction is
        // refused, as is a list of only three.
        QTest::newRow("solve order with a direction twice") << QStringList{
            "solve", maze, "--from", "0,0", "--to", "0,1", "--order", "up,up,left,down"};
        QTest::newRow("trace order of three") << QStringList{
            "trace", maze, "--from", "0,0", "--to", "0,1", "--order", "up,left,down"};
        QTest::newRow("render unknown order") << QStringList{
            "render", maze, "-o", png, "--from", "0,0", "--to", "0,1", "--order", "nearest,"};
        QTest::newRow("lesson unknown compared order") << QStringList{
            "lesson", maze, "--from", "0,0", "--to", "0,1", "--compare", "sideways", "-o", txt};
        QTest::newRow("trace without --from")
            << QStringList{"trace", maze, "--to", "0,1", "--format", "json"};
        QTest::newRow("trace start on a wall")
            << QStringList{"trace", maze, "--from", "1,0", "--to", "0,1"};
        QTest::newRow("render without -o") << QStringList{"render", maze};
        QTest::newRow("render wall 0") << QStringList{"render", maze, "-o", png, "--wall", "0"};
        QTest::newRow("render pathway 10")
            << QStringList{"render", maze, "-o", png, "--pathway", "10"};
        QTest::newRow("render only --from")
            << QStringList{"render", maze, "-o", png, "--from", "0,0"};
        // generate needs -o, and its sizes and seed are checked before anything is written.
        QTest::newRow("generate without -o") << QStringList{"generate"};
        QTest::newRow("generate 0 columns") << QStringList{"generate", "--columns", "0", "-o", txt};
        QTest::newRow("generate 4097 rows") << QStringList{"generate", "--rows", "4097", "-o", txt};
        QTest::newRow("generate bad seed") << QStringList{"generate", "--seed", "-3", "-o", txt};
    }

    // Every row must be refused with exit 2, nothing on stdout and a reason on stderr.
    void badUsageExitsWith2() {
        QFETCH(QStringList, arguments);
        const Run run = RunCli(arguments);
        QCOMPARE(run.exitCode, 2);
        QVERIFY(run.out.isEmpty());
        QVERIFY(!run.err.isEmpty());
        // Nothing was written on the way.
        QVERIFY(!QFile::exists(dir_.filePath(QStringLiteral("usage.png"))));
        QVERIFY(!QFile::exists(dir_.filePath(QStringLiteral("usage.txt"))));
    }

    // Every command of the table has its help, its line in the main help, its subsection in the
    // manual page and its options in the completion.
    void everyCommandIsDocumented_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("summary");
        // Makes one row per command in the program's own table, so a command added there fails
        // here until its help, man page and completion mention it.
        for (const Command& command : CommandTable()) {
            QTest::newRow(command.name) << command.name << command.summary;
        }
    }

    // Runs the command's --help and the main --help, then reads the manual page and the completion
    // script from the resource folder set at build time.
    void everyCommandIsDocumented() {
        QFETCH(QString, command);
        QFETCH(QString, summary);
        const Run run = RunCli({command, QStringLiteral("--help")});
        QCOMPARE(run.exitCode, 0);
        // Each command's own help starts with its usage line and lists the exit codes.
        QVERIFY(run.out.startsWith(QStringLiteral("Usage: quendrill-maze ") + command));
        QVERIFY(run.out.contains(QStringLiteral("Exit codes:")));

        const QString help = RunCli({QStringLiteral("--help")}).out;
        // The main help lists each command indented by two spaces and followed by a space.
        QVERIFY2(help.contains(QStringLiteral("\n  ") + command + QLatin1Char(' ')),
                 qPrintable(help));
        // The summary as the help wraps it: the words in order, one blank or a line break apart.
        QVERIFY2(help.simplified().contains(summary), qPrintable(summary));

        QFile page(QStringLiteral(QUENDRILL_RESOURCES "/man/quendrill-maze.1"));
        QVERIFY(page.open(QIODevice::ReadOnly));
        // The manual page has a .SS subsection headed by the command's name, and the completion
        // script maps the command with `[command]='`.
        QVERIFY(QString::fromUtf8(page.readAll()).contains(QStringLiteral(".SS \"") + command));
        QFile completion(QStringLiteral(QUENDRILL_RESOURCES "/completion/quendrill-maze"));
        QVERIFY(completion.open(QIODevice::ReadOnly));
        QVERIFY(QString::fromUtf8(completion.readAll())
                    .contains(QStringLiteral("[%1]='").arg(command)));
    }

    // --- solve ---

    void solveAgreesWithFindRoute_data() {
        // The in-process search decides what is right. length and shortest are also written out by
        // hand, so agreement on a wrong answer still fails.
        QTest::addColumn<Grid>("maze");
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<bool>("apriori");
        QTest::addColumn<bool>("loopElimination");
        QTest::addColumn<int>("length"); // worked out by hand; -1 for no route
        QTest::addColumn<int>("shortest");
        // In the fixed order, from (0, 0) the search goes right to (1, 0), down past the wall to
        // (1, 1), left to (0, 1) and down to (0, 2): 4 steps. Elimination joins (0, 0) to (0, 1)
        // and leaves 2.
        QTest::newRow("worked example, no elimination")
            << OpenMazeWithWall() << QPoint(0, 0) << QPoint(0, 2) << false << false << 4 << 2;
        QTest::newRow("worked example, elimination")
            << OpenMazeWithWall() << QPoint(0, 0) << QPoint(0, 2) << false << true << 2 << 2;
        QTest::newRow("worked example, apriori")
            << OpenMazeWithWall() << QPoint(0, 0) << QPoint(0, 2) << true << true << 2 << 2;
        // (20, 13) is reached in 33 steps, which is 20 + 13, as short as a route can be. (21, 0),
        // one column further out, gives no route although the maze is open.
        QTest::newRow("far corner of the search window")
            << OpenMazeWithWall() << QPoint(0, 0) << QPoint(20, 13) << true << true << 33 << 33;
        QTest::newRow("beyond the search window")
            << OpenMazeWithWall() << QPoint(0, 0) << QPoint(21, 0) << true << true << -1 << -1;
        // When start and destination are the same cell, the route has length 0.
        QTest::newRow("start is destination")
            << PocketMaze() << QPoint(3, 1) << QPoint(3, 1) << true << true << 0 << 0;
        QTest::newRow("walled off")
            << SplitMaze() << QPoint(0, 0) << QPoint(2, 0) << false << true << -1 << -1;
    }

    // Writes the maze and runs solve with JSON output. It then runs FindRoute on the same grid
    // in-process and compares the two field by field, and finally against the hand-worked lengths.
    void solveAgreesWithFindRoute() {
        QFETCH(Grid, maze);
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);
        QFETCH(bool, apriori);
        QFETCH(bool, loopElimination);
        QFETCH(int, length);
        QFETCH(int, shortest);
        const QString path = WriteMaze(QStringLiteral("agree.txt"), maze);
        QStringList arguments{"solve", path,     "--from",   Cell(from),
                              "--to",  Cell(to), "--format", "json"};
        // Both options are on unless switched off, so only the --no flags are added.
        if (!apriori) {
            arguments << QStringLiteral("--no-apriori");
        }
        if (!loopElimination) {
            arguments << QStringLiteral("--no-loop-elimination");
        }
        const Run run = RunCli(arguments);
        // The exit code is 1 when there is no route and 0 when one is found.
        QCOMPARE(run.exitCode, length < 0 ? 1 : 0);
        QJsonParseError error;
        const QJsonObject json = QJsonDocument::fromJson(run.out.toUtf8(), &error).object();
        QCOMPARE(error.error, QJsonParseError::NoError);

        // Runs the same search in-process; every field below must match what it left.
        TestState state;
        state.Open(maze);
        state.Search(from, to, apriori, loopElimination);
        QCOMPARE(json[QStringLiteral("message")].toString(),
                 state.messages.join(QLatin1Char('\n')));
        // The outcome as data, beside the English message.
        QCOMPARE(json[QStringLiteral("outcome")].toString(),
                 length < 0 ? QStringLiteral("no route") : QStringLiteral("found"));
        QCOMPARE(json[QStringLiteral("found")].toBool(), state.RouteFound);
        QCOMPARE(json[QStringLiteral("route")].toArray(),
                 JsonRoute(state.RouteFound ? state.Route() : QList<QPoint>()));
        // toInt(-1) also gives -1 when the length is missing or null.
        QCOMPARE(json[QStringLiteral("length")].toInt(-1),
                 state.RouteFound ? state.RouteLength : -1);

        QCOMPARE(json[QStringLiteral("length")].toInt(-1), length);
        QCOMPARE(json[QStringLiteral("shortestLength")].toInt(-1), shortest);
        QCOMPARE(json[QStringLiteral("apriori")].toBool(), apriori);
        QCOMPARE(json[QStringLiteral("loopElimination")].toBool(), loopElimination);
        QCOMPARE(json[QStringLiteral("columns")].toInt(), maze.Columns());
        QCOMPARE(json[QStringLiteral("rows")].toInt(), maze.Rows());
    }

    // In the fixed-order pocket row, entered is 12: the start, 3 pocket cells and 8 more. The
    // route 0,2 1,2 2,2 3,2 3,1 3,0 4,0 4,1 4,2 has 8 steps, and the cut leaves 4. In the
    // walled-off row, 3 cells are entered and left, and both lengths are -1.
    void solveStatistics_data() {
        QTest::addColumn<Grid>("maze");
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<bool>("apriori");
        QTest::addColumn<QList<QPoint>>("route"); // as reported, with loop elimination
        QTest::addColumn<int>("entered");
        QTest::addColumn<int>("deadEnds");
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("after");
        // Up first into the pocket 0,1 0,0 1,0 and back out of all three; then along the bottom
        // and up the right-hand detour 3,1 3,0 4,0 4,1, which elimination cuts from 3,2 to 4,2.
        QTest::newRow("pocket, fixed order")
            << PocketMaze() << QPoint(0, 2) << QPoint(4, 2) << false
            << QList<QPoint>{{0, 2}, {1, 2}, {2, 2}, {3, 2}, {4, 2}} << 12 << 3 << 8 << 4;
        // Nearest first goes straight along the bottom row.
        QTest::newRow("pocket, apriori")
            << PocketMaze() << QPoint(0, 2) << QPoint(4, 2) << true
            << QList<QPoint>{{0, 2}, {1, 2}, {2, 2}, {3, 2}, {4, 2}} << 5 << 0 << 4 << 4;
        // The worked example enters exactly the five cells of its looping route.
        QTest::newRow("worked example")
            << OpenMazeWithWall() << QPoint(0, 0) << QPoint(0, 2) << false
            << QList<QPoint>{{0, 0}, {0, 1}, {0, 2}} << 5 << 0 << 4 << 2;
        // No route: the whole of column 0 is entered and backed out of.
        QTest::newRow("walled off") << SplitMaze() << QPoint(0, 0) << QPoint(2, 0) << false
                                    << QList<QPoint>() << 3 << 3 << -1 << -1;
    }

    // Reads solve's JSON statistics: the route, cells entered, dead ends, and the length before
    // and after loop elimination, which stays on.
    void solveStatistics() {
        QFETCH(Grid, maze);
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);
        QFETCH(bool, apriori);
        QFETCH(QList<QPoint>, route);
        QFETCH(int, entered);
        QFETCH(int, deadEnds);
        QFETCH(int, before);
        QFETCH(int, after);
        const QString path = WriteMaze(QStringLiteral("statistics.txt"), maze);
        QStringList arguments{"solve", path,     "--from",   Cell(from),
                              "--to",  Cell(to), "--format", "json"};
        if (!apriori) {
            arguments << QStringLiteral("--no-apriori");
        }
        const Run run = RunCli(arguments);
        QCOMPARE(run.exitCode, route.isEmpty() ? 1 : 0);
        const QJsonObject json = QJsonDocument::fromJson(run.out.toUtf8()).object();
        QCOMPARE(json[QStringLiteral("route")].toArray(), JsonRoute(route));
        // These counts must match the trace's enter and back out events, which
        // traceRetracesFindRoute checks.
        QCOMPARE(json[QStringLiteral("cellsEntered")].toInt(-1), entered);
        QCOMPARE(json[QStringLiteral("deadEnds")].toInt(-1), deadEnds);
        QCOMPARE(json[QStringLiteral("lengthBeforeLoopElimination")].toInt(-1), before);
        QCOMPARE(json[QStringLiteral("lengthAfterLoopElimination")].toInt(-1), after);
    }

    void solveTextShowsTheWindowsMessageAndRoute() {
        const QString path = WriteMaze(QStringLiteral("text.txt"), OpenMazeWithWall());
        // The worked example without nearest-first: the route, found at 4 steps, is cut to 2.
        const Run run = RunCli({"solve", path, "--from", "0,0", "--to", "0,2", "--no-apriori"});
        QCOMPARE(run.exitCode, 0);
        const QStringList lines = Lines(run.out);
        QVERIFY(lines.size() >= 2);
        QCOMPARE(lines[0], QStringLiteral("The path length to the destination = 2"));
        QCOMPARE(lines[1], QStringLiteral("route: 0,0 -> 0,1 -> 0,2"));
        QVERIFY(lines.contains(QStringLiteral("length before loop elimination: 4")));
    }

    void solveTextShowsTheWindowsMessageForNoRoute() {
        const QString split = WriteMaze(QStringLiteral("split.txt"), SplitMaze());
        // No cell of column 0 reaches (2, 2), so the run exits 1 and prints the window's no-route
        // message first.
        const Run none = RunCli({"solve", split, "--from", "0,0", "--to", "2,2"});
        QCOMPARE(none.exitCode, 1);
        QCOMPARE(Lines(none.out).value(0),
                 QStringLiteral("The path to the destination does not exist."));
    }

    void solveLoadsBadValuesAsTheWindowDoes() {
        // Bad values: loaded anyway (value 2 of row 2, the wall at 0,2 survives), with warnings.
        const QString bad = DataDir + QStringLiteral("bad_values.txt");
        const Run loaded =
            RunCli({"solve", bad, "--from", "0,0", "--to", "2,2", "--format", "json"});
        QCOMPARE(loaded.exitCode, 0);
        // Three bad values give one warning line each on stderr, starting with "warning: " and
        // then the path.
        QCOMPARE(Lines(loaded.err).size(), 3);
        QVERIFY(
            loaded.err.contains(QStringLiteral("warning: ") + bad + QStringLiteral(":4: value 2")));
        const QJsonObject json = QJsonDocument::fromJson(loaded.out.toUtf8()).object();
        QCOMPARE(json[QStringLiteral("warnings")].toArray().size(), 3);
        QCOMPARE(json[QStringLiteral("found")].toBool(), true);
        // The wall at 0,2 is still there: a start on it is refused.
        QCOMPARE(RunCli({"solve", bad, "--from", "0,2", "--to", "2,2"}).exitCode, 2);
    }

    void solveRefusesWhatTheWindowRefuses() {
        // A refused file is a problem with the file, not bad usage.
        for (const char* name : {"corrupted_rows.txt", "bad_header.txt"}) {
            const QString path = DataDir + QLatin1String(name);
            // Nothing may reach stdout, and stderr must start with the file's path.
            const Run refused = RunCli({"solve", path, "--from", "0,0", "--to", "0,1"});
            QCOMPARE(refused.exitCode, 1);
            QVERIFY(refused.out.isEmpty());
            QVERIFY(refused.err.startsWith(path + QStringLiteral(": ")));
        }
    }

    // --- trace ---

    void traceRetracesFindRoute_data() {
        // Each row runs through trace and solve and is checked event by event against FindRoute
        // in-process. In the barrier row, six empty strings leave rows 0 to 5 free, and row 6 is
        // wall in columns 0 to 19, with column 20 as its only gap.
        QTest::addColumn<Grid>("maze");
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<bool>("apriori");
        QTest::addColumn<bool>("loopElimination");
        QTest::newRow("pocket, fixed order")
            << PocketMaze() << QPoint(0, 2) << QPoint(4, 2) << false << true;
        QTest::newRow("pocket, apriori")
            << PocketMaze() << QPoint(0, 2) << QPoint(4, 2) << true << true;
        QTest::newRow("worked example, loops kept")
            << OpenMazeWithWall() << QPoint(0, 0) << QPoint(0, 2) << false << false;
        QTest::newRow("far corner of the search window")
            << OpenMazeWithWall() << QPoint(0, 0) << QPoint(20, 13) << true << true;
        // (19, 0) and (21, 0) are two cells apart on an open row, but (21, 0) lies beyond the
        // search window, so there is no route.
        QTest::newRow("beyond the search window")
            << OpenMazeWithWall() << QPoint(19, 0) << QPoint(21, 0) << true << true;
        QTest::newRow("start is destination")
            << PocketMaze() << QPoint(3, 1) << QPoint(3, 1) << true << true;
        QTest::newRow("walled off") << SplitMaze() << QPoint(0, 0) << QPoint(2, 0) << false << true;
        // A barrier across the window with its way round through the last column.
        QTest::newRow("way round through column 20")
            << AsciiMaze(QStringList(6, QString()) + QStringList{"####################."}, 32, 32)
            << QPoint(19, 5) << QPoint(19, 7) << false << true;
        // The seed 77 gives the same twelve mazes on every run. A cell is a wall when the draw's
        // remainder by 100 is below 30, about 30 % of cells; the start and destination are freed
        // afterwards.
        std::mt19937 random(77);
        for (int m = 0; m < 12; ++m) {
            Grid maze(21, 14);
            for (int c = 0; c < 21; ++c) {
                for (int r = 0; r < 14; ++r) {
                    maze[c][r] = random() % 100 < 30 ? 1 : 0;
                }
            }
            const QPoint from(int(random() % 21), int(random() % 14));
            const QPoint to(int(random() % 21), int(random() % 14));
            maze[from.x()][from.y()] = 0;
            maze[to.x()][to.y()] = 0;
            // Nearest-first is on for even m, and loop elimination is off when m is a multiple of
            // 3, so the twelve rows cover all four combinations.
            QTest::addRow("random maze %d", m)
                << maze << from << to << (m % 2 == 0) << (m % 3 != 0);
        }
    }

    void traceRetracesFindRoute() {
        QFETCH(Grid, maze);
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);
        QFETCH(bool, apriori);
        QFETCH(bool, loopElimination);
        const QString path = WriteMaze(QStringLiteral("trace.txt"), maze);
        QStringList options{"--from", Cell(from), "--to", Cell(to), "--format", "json"};
        if (!apriori) {
            options << QStringLiteral("--no-apriori");
        }
        if (!loopElimination) {
            options << QStringLiteral("--no-loop-elimination");
        }
        const Run run = RunCli(QStringList{"trace", path} + options);
        const Run solve = RunCli(QStringList{"solve", path} + options);
        // trace and solve must end with the same exit code.
        QCOMPARE(run.exitCode, solve.exitCode);

        QList<QJsonObject> events;
        for (const QString& line : Lines(run.out)) {
            QJsonParseError error;
            events.append(QJsonDocument::fromJson(line.toUtf8(), &error).object());
            QCOMPARE(error.error, QJsonParseError::NoError);
        }
        QVERIFY(!events.isEmpty());
        // The last line is the summary. Without its "event" key, it must equal solve's JSON
        // object.
        QJsonObject summary = events.takeLast();
        QCOMPARE(summary.take(QStringLiteral("event")).toString(), QStringLiteral("summary"));
        QCOMPARE(summary, QJsonDocument::fromJson(solve.out.toUtf8()).object());

        TestState state;
        state.Open(maze);
        state.Search(from, to, apriori, loopElimination);
        CheckTraceEvents(events, state, apriori);
        // A QCOMPARE in CheckTraceEvents returns only from that function, so a failure there is
        // caught here before the counts add more failures.
        if (QTest::currentTestFailed()) {
            return;
        }
        // The counts are those solve reports.
        QCOMPARE(CountEvents(events, "enter"), summary[QStringLiteral("cellsEntered")].toInt());
        QCOMPARE(CountEvents(events, "backOut"), summary[QStringLiteral("deadEnds")].toInt());
        // There is exactly one "reached" event when a route is found, and none otherwise.
        QCOMPARE(CountEvents(events, "reached"), state.RouteFound ? 1 : 0);
    }

    // Each ordering enters the cells the search's own table gives, through solve and trace,
    // text and JSON alike; --no-apriori is --order fixed.
    void ordersEnterTheCellsOfTheTable_data() { AddOrderingCases(); }

    // Writes the room into a 32 x 32 maze and collects the cells that trace enters under each
    // ordering.
    void ordersEnterTheCellsOfTheTable() {
        QFETCH(QString, ordering);
        QFETCH(QList<QPoint>, entered);
        // The walled room sits in the top left corner of an otherwise open 32 x 32 maze.
        const QString path = WriteMaze(QStringLiteral("room.txt"), AsciiMaze(OrderingRoom, 32, 32));
        const QStringList route{"--from",  Cell(OrderingRoomStart),
                                "--to",    Cell(OrderingRoomDestination),
                                "--order", ordering};
        const Run trace = RunCli(QStringList{"trace", path, "--format", "json"} + route);
        QCOMPARE(trace.exitCode, 0);
        QList<QPoint> cells;
        QJsonObject summary;
        for (const QString& line : Lines(trace.out)) {
            const QJsonObject event = QJsonDocument::fromJson(line.toUtf8()).object();
            // Collects the entered cells in order. The loop leaves summary holding the last line,
            // the summary event.
            if (event[QStringLiteral("event")] == QStringLiteral("enter")) {
                cells.append(CellOf(event[QStringLiteral("cell")]));
            }
            summary = event;
        }
        QCOMPARE(cells, entered);
        // The written-out fixed order is reported under its name, "fixed".
        const QString name =
            ordering == QLatin1String("left,up,right,down") ? QStringLiteral("fixed") : ordering;
        QCOMPARE(summary[QStringLiteral("order")].toString(), name);
        // apriori in the summary is true only for the nearest order.
        QCOMPARE(summary[QStringLiteral("apriori")].toBool(), name == QLatin1String("nearest"));
        const Run solve = RunCli(QStringList{"solve", path, "--format", "json"} + route);
        summary.remove(QStringLiteral("event"));
        // solve's JSON must equal the trace summary without its "event" key.
        QCOMPARE(QJsonDocument::fromJson(solve.out.toUtf8()).object(), summary);

        if (name == QLatin1String("fixed")) {
            // The first four arguments are --from and --to with their cells, and --no-apriori
            // takes the place of --order. Both commands, in both formats, must print the same
            // output either way.
            QStringList alias = route.mid(0, 4) + QStringList{"--no-apriori"};
            for (const QString& command : {QStringLiteral("solve"), QStringLiteral("trace")}) {
                for (const QString& format : {QStringLiteral("text"), QStringLiteral("json")}) {
                    const QStringList options{"--format", format};
                    const Run byName = RunCli(QStringList{command, path} + options + route);
                    const Run byAlias = RunCli(QStringList{command, path} + options + alias);
                    QCOMPARE(byAlias.out, byName.out);
                    QCOMPARE(byAlias.exitCode, byName.exitCode);
                }
            }
        }
    }

    void traceTextReadsAsAWorkedSolution() {
        const QString path = WriteMaze(QStringLiteral("trace_text.txt"), PocketMaze());
        const QStringList options{"--from", "0,2", "--to", "4,2", "--no-apriori"};
        // The pocket maze in the fixed order, run as text, as JSON and through solve.
        const Run run = RunCli(QStringList{"trace", path} + options);
        const Run json =
            RunCli(QStringList{"trace", path} + options + QStringList{"--format", "json"});
        const Run solve = RunCli(QStringList{"solve", path} + options);
        QCOMPARE(run.exitCode, 0);
        const QStringList lines = Lines(run.out);
        const QStringList solveLines = Lines(solve.out);
        // Every JSON line except the last is an event.
        const qsizetype eventCount = Lines(json.out).size() - 1;
        // One line an event, numbered, then solve's summary.
        QCOMPARE(lines.size(), eventCount + solveLines.size());
        QCOMPARE(lines.mid(eventCount), solveLines);
        // The first event lists all four tries with their target cells, including (-1, 2) and (0,
        // 3), which lie outside the maze.
        QCOMPARE(lines[0], QStringLiteral("1  enter 0,2 (entry 0); tries left -1,2, up 0,1, right "
                                          "1,2, down 0,3"));
        QVERIFY(
            lines.contains(QStringLiteral("5  back out of 1,0 (entry 3): every direction tried")));
        // Entries 3 and 8 are (3, 2) and (4, 2). Between them, (3, 1), (3, 0), (4, 0) and (4, 1)
        // are dropped.
        QVERIFY(lines.contains(
            QStringLiteral("18  pass 1: cut entries 3–8 (3,2 is next to 4,2): 4 cells dropped")));
        // With nearest-first, the tries are sorted by squared distance to (4, 2): right (1, 2) is
        // 9, down (0, 3) is 16 + 1 = 17, up (0, 1) is 17, and left (-1, 2) is 25. The tie goes to
        // down.
        const Run nearest = RunCli({"trace", path, "--from", "0,2", "--to", "4,2"});
        QCOMPARE(Lines(nearest.out).value(0),
                 QStringLiteral("1  enter 0,2 (entry 0); tries right 1,2 (d² 9), down 0,3 (d² "
                                "17), up 0,1 (d² 17), left -1,2 (d² 25)"));
    }

    // One pass that cuts twice: each cut names entries of the route the pass started from, so
    // the second cut's entries are not shifted by the first; and the text, line by line, from
    // the destination to the message.
    void traceCutsTwiceInOnePass() {
        // In the fixed order from (0, 0) to (0, 4), the search runs right along row 0, back along
        // row 1, right along row 2, back along row 3 and then down. That makes a route of 20
        // steps, entries 0 to 20.
        const Grid open = AsciiMaze({"....."}, 5, 5);
        const QString path = WriteMaze(QStringLiteral("two_cuts.txt"), open);
        const QStringList options{"--from", "0,0", "--to", "0,4", "--no-apriori"};
        const Run json =
            RunCli(QStringList{"trace", path} + options + QStringList{"--format", "json"});
        QCOMPARE(json.exitCode, 0);
        QList<QJsonObject> events;
        QList<QJsonObject> cuts;
        for (const QString& line : Lines(json.out)) {
            events.append(QJsonDocument::fromJson(line.toUtf8()).object());
            if (events.constLast()[QStringLiteral("event")] == QLatin1String("cut")) {
                cuts.append(events.constLast());
            }
        }
        events.removeLast(); // the summary
        QCOMPARE(cuts.size(), 2);
        QCOMPARE(cuts[1][QStringLiteral("pass")].toInt(), 1);
        // The second cut joins (0, 2) and (0, 3), entries 10 and 19 of the snapshot. After the
        // first cut, these cells would be entries 2 and 11.
        QCOMPARE(cuts[1][QStringLiteral("from")].toInt(), 10);
        QCOMPARE(cuts[1][QStringLiteral("to")].toInt(), 19);
        TestState state;
        state.Open(open);
        state.Search(QPoint(0, 0), QPoint(0, 4), false, true);
        CheckTraceEvents(events, state, false);

        const QStringList lines = Lines(RunCli(QStringList{"trace", path} + options).out);
        // The text lines run from the destination through the two cuts of 8 cells each, which
        // leave 0,0 0,1 0,2 0,3 0,4, then a second pass that cuts nothing, and finally the
        // message.
        QCOMPARE(lines.mid(20, 9),
                 QStringList({"21  enter 0,4 (entry 20): the destination",
                              "22  reached the destination 0,4 (entry 20)",
                              "23  pass 1: loop elimination on a route of length 20",
                              "24  pass 1: cut entries 0–9 (0,0 is next to 0,1): 8 cells dropped",
                              "25  pass 1: cut entries 10–19 (0,2 is next to 0,3): 8 cells dropped",
                              "26  pass 1 done: length 4",
                              "27  pass 2: loop elimination on a route of length 4",
                              "28  pass 2 done: length 4",
                              "29  message: The path length to the destination = 4"}));
    }

    // --- render ---

    void renderDrawsWhatTheWindowDraws_data() {
        QTest::addColumn<Grid>("maze");
        // The numbers are the --wall and --pathway values, with 0 meaning the option is left out.
        // The names are the textures the state loads to draw the same picture.
        QTest::addColumn<int>("wall");
        QTest::addColumn<int>("pathway");
        QTest::addColumn<QString>("wallName");
        QTest::addColumn<QString>("pathwayName");
        QTest::addColumn<QStringList>("route"); // --from, --to and search options; empty: none
        QTest::addColumn<int>("exitCode");
        QTest::newRow("default textures, no route") << PocketMaze() << 0 << 0 << "ROAD"
                                                    << "GRASSLAND_1" << QStringList() << 0;
        QTest::newRow("forest and desert, looping route")
            << PocketMaze() << 3 << 2 << "FOREST"
            << "DESERT"
            << QStringList{"--from", "0,2", "--to", "4,2", "--no-apriori", "--no-loop-elimination"}
            << 0;
        QTest::newRow("water and grassland 8, eliminated route")
            << OpenMazeWithWall() << 9 << 9 << "WATER"
            << "GRASSLAND_8" << QStringList{"--from", "0,0", "--to", "0,2", "--no-apriori"} << 0;
        // A run with no route exits 1 but still writes a picture, which must match the state's.
        QTest::newRow("no route: the start alone")
            << SplitMaze() << 2 << 1 << "DUNGEON"
            << "GRASSLAND_1" << QStringList{"--from", "0,1", "--to", "2,1"} << 1;
    }

    // Renders the maze as a PNG, draws the same maze and route with the state's own drawing, and
    // compares the two pictures.
    void renderDrawsWhatTheWindowDraws() {
        QFETCH(Grid, maze);
        QFETCH(int, wall);
        QFETCH(int, pathway);
        QFETCH(QString, wallName);
        QFETCH(QString, pathwayName);
        QFETCH(QStringList, route);
        QFETCH(int, exitCode);
        const QString path = WriteMaze(QStringLiteral("render.txt"), maze);
        const QString picture = dir_.filePath(QStringLiteral("render.png"));
        // Removed first, so a run that writes nothing cannot pass on an earlier row's picture.
        QFile::remove(picture);
        QStringList arguments{"render", path, "-o", picture};
        if (wall != 0) {
            arguments << QStringLiteral("--wall") << QString::number(wall);
        }
        if (pathway != 0) {
            arguments << QStringLiteral("--pathway") << QString::number(pathway);
        }
        const Run run = RunCli(arguments + route);
        QCOMPARE(run.exitCode, exitCode);

        // The state loads the expected textures by name, as the window would.
        TestState state(LoadTextureResource(wallName), LoadTextureResource(pathwayName));
        state.Open(maze);
        if (!route.isEmpty()) {
            // route[1] and route[3] are the --from and --to cells, because every route list starts
            // with those options. The search flags follow from the --no options present.
            state.Search(
                QPoint(route[1].section(',', 0, 0).toInt(), route[1].section(',', 1).toInt()),
                QPoint(route[3].section(',', 0, 0).toInt(), route[3].section(',', 1).toInt()),
                !route.contains(QStringLiteral("--no-apriori")),
                !route.contains(QStringLiteral("--no-loop-elimination")));
            state.DrawRoute();
        }
        const QImage written(picture);
        QCOMPARE(written.size(), QSize(640, 480));
        // The written PNG is converted to RGB32 so it can be compared pixel for pixel with the
        // state's maze picture.
        QVERIFY(written.convertToFormat(QImage::Format_RGB32) == state.MazeBitmap);
    }

    // --- generate ---

    void generatedMazesArePerfect_data() {
        QTest::addColumn<int>("columns"); // 0: the default
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("seed");
        QTest::newRow("default size") << 0 << 0 << "1";
        QTest::newRow("one cell") << 1 << 1 << "5";
        QTest::newRow("even sides") << 2 << 2 << "5";
        QTest::newRow("one row") << 40 << 1 << "9";
        // The seed is passed as text, so it can reach 18446744073709551615, the largest unsigned
        // 64-bit value.
        QTest::newRow("tall") << 5 << 37 << "18446744073709551615";
        QTest::newRow("large") << 301 << 200 << "0";
    }

    // Generates a maze and reads it back with the core reader. Then it checks the size and values,
    // and the shape: connected and without loops.
    void generatedMazesArePerfect() {
        QFETCH(int, columns);
        QFETCH(int, rows);
        QFETCH(QString, seed);
        const QString path = dir_.filePath(QStringLiteral("generated.txt"));
        QStringList arguments{"generate", "--seed", seed, "-o", path};
        if (columns != 0) {
            arguments << QStringLiteral("--columns") << QString::number(columns)
                      << QStringLiteral("--rows") << QString::number(rows);
        } else {
            // Without --columns and --rows, the generated maze is 21 x 14.
            columns = 21;
            rows = 14;
        }
        const Run run = RunCli(arguments);
        QCOMPARE(run.exitCode, 0);

        const MazeFile::ReadResult file =
            MazeFile::Read(MazeFile::ReadFileBytes(path), Grid(32, 32));
        QCOMPARE(file.outcome, MazeFile::ReadResult::Outcome::Accepted);
        QVERIFY(file.badValues.empty());
        QCOMPARE(file.grid.Columns(), columns);
        QCOMPARE(file.grid.Rows(), rows);
        // The top left cell is free.
        QCOMPARE(file.grid[0][0], 0);
        int walls = 0;
        for (int r = 0; r < rows; ++r) {
            for (int c = 0; c < columns; ++c) {
                const qint32 value = file.grid[c][r];
                // Only 0 and 1 appear, so the number of walls is the sum of the values.
                QVERIFY(value == 0 || value == 1);
                walls += value;
                // Every cell at even coordinates is a passage cell.
                if (c % 2 == 0 && r % 2 == 0) {
                    QCOMPARE(value, 0);
                }
            }
        }
        const auto [reached, free] = ReachableAndFree(file.grid);
        // The maze is connected: every free cell is reached from the first one.
        QCOMPARE(reached, free);
        // There is one pair fewer than free cells, so there are no loops and exactly one way
        // between any two cells.
        QCOMPARE(AdjacentFreePairs(file.grid), free - 1);
        // The window's own check agrees.
        const Run check = RunCli({QStringLiteral("check"), path});
        QCOMPARE(check.exitCode, 0);
        // check must summarise the file, using "wall" for a count of one.
        QCOMPARE(Lines(check.out), QStringList{QStringLiteral("%1: %2 x %3, %4 %5")
                                                   .arg(path)
                                                   .arg(columns)
                                                   .arg(rows)
                                                   .arg(walls)
                                                   .arg(walls == 1 ? "wall" : "walls")});
    }

    // Three runs: seed 2024 twice into different files, then seed 2025. The digest pins the seed
    // 2024 file to known bytes.
    void theSeedFixesTheFile() {
        // The lambda returns no bytes when the run fails or the file cannot be read, which the
        // non-empty check then catches.
        auto generate = [this](const QString& seed, const QString& name) {
            const QString path = dir_.filePath(name);
            const Run run = RunCli({"generate", "--seed", seed, "-o", path});
            QFile file(path);
            return run.exitCode == 0 && file.open(QIODevice::ReadOnly) ? file.readAll()
                                                                       : QByteArray();
        };
        const QByteArray first = generate(QStringLiteral("2024"), QStringLiteral("a.txt"));
        const QByteArray again = generate(QStringLiteral("2024"), QStringLiteral("b.txt"));
        const QByteArray other = generate(QStringLiteral("2025"), QStringLiteral("c.txt"));
        QVERIFY(!first.isEmpty());
        // The same seed gives the same bytes, and another seed gives different ones.
        QCOMPARE(again, first);
        QVERIFY(other != first);
        // The generator uses no standard-library distribution, so this file is the same on every
        // machine; the digest was confirmed with a separate implementation of the generator.
        QCOMPARE(QCryptographicHash::hash(first, QCryptographicHash::Sha256).toHex(),
                 QByteArray(GeneratedSeed2024Sha256));
    }

    // --loops opens the seed's perfect maze up: every free cell stays free, walls open, the
    // maze stays connected and gains loops; without it the file is the perfect maze.
    void loopsOpenTheSameMaze_data() {
        QTest::addColumn<QString>("loops");
        QTest::newRow("none") << "none";
        QTest::newRow("medium") << "medium";
        QTest::newRow("hard") << "hard";
    }

    // Generates the seed 2024 maze without and with --loops and compares the two cell by cell.
    void loopsOpenTheSameMaze() {
        QFETCH(QString, loops);
        // Each call overwrites loops.txt, and a failed run gives a default ReadResult.
        const auto read = [this](const QStringList& options) {
            const QString path = dir_.filePath(QStringLiteral("loops.txt"));
            QFile::remove(path);
            const Run run = RunCli(QStringList{"generate", "--seed", "2024", "-o", path} + options);
            return run.exitCode == 0 ? MazeFile::Read(MazeFile::ReadFileBytes(path), Grid(32, 32))
                                     : MazeFile::ReadResult();
        };
        const MazeFile::ReadResult perfect = read({});
        const MazeFile::ReadResult opened = read({"--loops", loops});
        // The seed 2024 maze has its default width of 21.
        QCOMPARE(perfect.grid.Columns(), 21);
        QCOMPARE(opened.outcome, MazeFile::ReadResult::Outcome::Accepted);
        QCOMPARE(opened.grid.Columns(), perfect.grid.Columns());
        QCOMPARE(opened.grid.Rows(), perfect.grid.Rows());
        int wallsOpened = 0;
        for (int r = 0; r < perfect.grid.Rows(); ++r) {
            for (int c = 0; c < perfect.grid.Columns(); ++c) {
                // A cell that is free in the perfect maze stays free; only walls may open.
                QVERIFY(perfect.grid[c][r] == 1 || opened.grid[c][r] == 0);
                wallsOpened += perfect.grid[c][r] != opened.grid[c][r];
            }
        }
        const auto [reached, free] = ReachableAndFree(opened.grid);
        QCOMPARE(reached, free);
        // Loops show up as more neighbouring free pairs than cells minus one. Only the named
        // levels must add loops and open walls.
        QCOMPARE(AdjacentFreePairs(opened.grid) > free - 1, loops != QLatin1String("none"));
        QCOMPARE(wallsOpened > 0, loops != QLatin1String("none"));
    }

    // --- writing files ---

    // A write that fails part-way (here beyond a file size limit) is reported with the system's
    // cause and exit 1, and the file that was there stays byte for byte: outputs below 16 KiB,
    // which used to fail unnoticed, and above it.
    void aFailedWriteKeepsTheOldFile_data() {
        // Each limit lies below what the command writes, so the write fails part-way through.
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("maze"); // render: the maze file drawn
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<qint64>("limit");
        QTest::newRow("generate, under 16 KiB")
            << "generate" << QString() << QStringList{"--columns", "10", "--rows", "10"}
            << qint64(100);
        QTest::newRow("generate, over 16 KiB")
            << "generate" << QString() << QStringList{"--columns", "150", "--rows", "150"}
            << qint64(4096);
        QTest::newRow("render, under 16 KiB")
            << "render" << QStringLiteral("1,1,\n0,\n") << QStringList() << qint64(2048);
        // A 10 x 10 maze of alternating walls and free cells: (r + c) % 2 makes row 0 read 0,1,0,1
        // and so on.
        QString checkerboard = QStringLiteral("10,10,\n");
        for (int r = 0; r < 10; ++r) {
            for (int c = 0; c < 10; ++c) {
                checkerboard += QString::number((r + c) % 2) + u',';
            }
            checkerboard += u'\n';
        }
        QTest::newRow("render, over 16 KiB")
            << "render" << checkerboard << QStringList() << qint64(4096);
    }

    // Writes known bytes where the output goes, runs the command under the row's file size limit,
    // then checks the report and that those bytes survive.
    void aFailedWriteKeepsTheOldFile() {
        QFETCH(QString, command);
        QFETCH(QString, maze);
        QFETCH(QStringList, options);
        QFETCH(qint64, limit);
        // Each row gets its own output file, named by the data tag.
        const QString output = dir_.filePath(QStringLiteral("kept_") + QTest::currentDataTag());
        const QByteArray old = "the old file, which must survive\n";
        // WriteText takes a name inside dir_, hence fileName().
        WriteText(QFileInfo(output).fileName(), old);
        QStringList arguments{command};
        if (!maze.isEmpty()) {
            // For render, the maze text goes to drawn.txt, and its path follows the command name.
            arguments << WriteText(QStringLiteral("drawn.txt"), maze.toUtf8());
        }
        arguments << options << QStringLiteral("-o") << output;

        const Run run = RunCliWithSizeLimit(arguments, limit);
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(!run.out.contains(QStringLiteral("written")), qPrintable(run.out));
        QVERIFY2(run.err.contains(output), qPrintable(run.err));
        // This is EFBIG's text, which a write past the limit gets once SIGXFSZ is ignored.
        QVERIFY2(run.err.contains(QString::fromLocal8Bit(std::strerror(EFBIG))),
                 qPrintable(run.err));
        QFile file(output);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The old bytes must be intact.
        QCOMPARE(file.readAll(), old);
    }

    // Saving onto a named pipe used to rename a regular file over it.
    void writingOverANamedPipeIsRefused_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("generate") << QStringList{"generate"};
        QTest::newRow("render") << QStringList{"render", DataDir + "example_lf.txt"};
    }

    // Makes a named pipe where the output goes and runs the command with -o naming it.
    void writingOverANamedPipeIsRefused() {
        QFETCH(QStringList, arguments);
        const QString pipe = dir_.filePath(QStringLiteral("pipe_") + QTest::currentDataTag());
        // Makes a named pipe that only its owner can read and write.
        QCOMPARE(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        // -o and the pipe are appended to the row's arguments.
        const Run run = RunCli(arguments << QStringLiteral("-o") << pipe);
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.err.contains(pipe) && run.err.contains(QStringLiteral("a named pipe")),
                 qPrintable(run.err));
        QVERIFY(!run.out.contains(QStringLiteral("written")));
        struct stat info {};
        // lstat looks at the name itself, which must still be the pipe and not a file renamed over
        // it.
        QCOMPARE(lstat(QFile::encodeName(pipe).constData(), &info), 0);
        QVERIFY(S_ISFIFO(info.st_mode));
    }

    // --- floods, output errors, hostile bytes ---

    // Every bad line is named, as found; the summary says what the window shows: ten boxes and
    // one that counts the rest.
    void checkUnderAFloodSaysWhatTheWindowShows() {
        // A header of 2 columns and 25 rows, followed by 25 rows whose second value is "x".
        QByteArray file("2,25,\n");
        for (int r = 0; r < 25; ++r) {
            file += "0,x,\n";
        }
        const QString path = WriteText(QStringLiteral("flood.txt"), file);
        const Run run = RunCli({QStringLiteral("check"), path});
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.out, QString());
        QStringList expected;
        for (int line = 2; line <= 26; ++line) {
            expected << QStringLiteral("%1:%2: value 2 (\"x\") is not a valid integer")
                            .arg(path)
                            .arg(line);
        }
        // Ten boxes, then one box for the 15 lines left over, which is 25 - 10.
        expected << path + QStringLiteral(": the window loads it as 2 x 25, 0 walls, showing "
                                          "\"Error reading MAZE file.\" 10 times, then \"Error "
                                          "reading MAZE file. 15 more lines could not be read.\"");
        QCOMPARE(Lines(run.err), expected);
    }

    // Output that cannot be written is reported once and ends with exit 1.
    void aFailedWriteToStandardOutputExits1_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("check") << QStringList{"check", DataDir + "example_lf.txt"};
        QTest::newRow("solve as JSON") << QStringList{
            "solve", DataDir + "example_lf.txt", "--from", "0,0", "--to", "0,1", "--format",
            "json"};
    }

    // Standard output goes to /dev/full, so the program's first write to it fails.
    void aFailedWriteToStandardOutputExits1() {
        QFETCH(QStringList, arguments);
        // /dev/full opens normally but fails every write with ENOSPC.
        if (!QFileInfo::exists(QStringLiteral("/dev/full"))) {
            QSKIP("needs /dev/full");
        }
        QProcess process;
        process.setStandardOutputFile(QStringLiteral("/dev/full"));
        process.start(QStringLiteral(QUENDRILL_MAZE_BIN), arguments);
        QVERIFY(process.waitForFinished(120000));
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 1);
        const QString err = QString::fromUtf8(process.readAllStandardError());
        // Exactly one line, naming the stream and giving the system's text for ENOSPC.
        QCOMPARE(Lines(err), QStringList{"quendrill-maze: cannot write to standard output: " +
                                         QString::fromLocal8Bit(std::strerror(ENOSPC))});
    }

    // Bytes of a header reach the terminal escaped: no escape sequence, bell or NUL of the file.
    void checkEscapesTheHeader() {
        // An explicit length keeps the NUL byte, where a plain char pointer would end the array.
        const QString path = WriteText(QStringLiteral("hostile.txt"),
                                       QByteArray("\x1b]0;title\x07\x1b[2J\0,2,\n", 16));
        const Run run = RunCli({QStringLiteral("check"), path});
        QCOMPARE(run.exitCode, 1);
        // Each control byte and the NUL are shown as \xNN, and the rest as written.
        QCOMPARE(
            Lines(run.err),
            QStringList{path + ": \"\\x1b]0;title\\x07\\x1b[2J\\x00\" is not a valid integer."});
    }

    // A file name that is not UTF-8 cannot be passed on unchanged, so it is refused.
    void argumentsThatAreNotUtf8AreRefused_data() {
        QTest::addColumn<QString>("command");
        QTest::newRow("generate") << "generate -o";
        QTest::newRow("check") << "check";
    }

    // Runs the program through a shell, so the name reaches it as raw bytes, in an empty folder of
    // its own.
    void argumentsThatAreNotUtf8AreRefused() {
        QFETCH(QString, command);
        QDir folder(dir_.filePath(QStringLiteral("names_") + QTest::currentDataTag()));
        QVERIFY(folder.mkpath(QStringLiteral(".")));
        // The shell passes the bytes on as they are; QProcess would take them as text.
        QProcess process;
        process.setWorkingDirectory(folder.path());
        // sh -c takes the binary as $0, and printf turns \377 into the byte 0xff, which is not
        // valid UTF-8.
        process.start(QStringLiteral("/bin/sh"),
                      {QStringLiteral("-c"),
                       QStringLiteral("exec \"$0\" %1 \"$(printf 'maze\\377.txt')\"").arg(command),
                       QStringLiteral(QUENDRILL_MAZE_BIN)});
        QVERIFY(process.waitForFinished(120000));
        // The argument is refused as bad usage, with the name escaped byte by byte.
        QCOMPARE(process.exitCode(), 2);
        QCOMPARE(QString::fromUtf8(process.readAllStandardError()),
                 QStringLiteral("quendrill-maze: the argument \"maze\\xff.txt\" is not valid "
                                "UTF-8; file names and other arguments must be UTF-8 text\n"));
        // The working folder stays empty, so generate wrote nothing under the bad name.
        QCOMPARE(folder.entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
    }

    // A real full disk: a small tmpfs in a private mount namespace (needs root; skipped
    // elsewhere). The save must fail with the system's words and keep the old file.
    void aFullDiskKeepsTheOldFile() {
        const QString mountPoint = dir_.filePath(QStringLiteral("small_disk"));
        QVERIFY(QDir().mkpath(mountPoint));
        // Exit 77 means no mount (skip), 78 that the first generate failed, and 79 that the old
        // file changed. The 56000-byte fill leaves too little room for a 60 x 60 maze, and ls
        // lists the folder on stderr.
        const QString script = QStringLiteral(
            "mount -t tmpfs -o size=64k tmpfs \"$1\" 2>/dev/null || exit 77\n"
            "\"$0\" generate --seed 1 --columns 20 --rows 20 -o \"$1/maze.txt\" >/dev/null || "
            "exit 78\n"
            "cp \"$1/maze.txt\" \"$1/before\"\n"
            "head -c 56000 /dev/zero > \"$1/fill\" 2>/dev/null\n"
            "\"$0\" generate --seed 2 --columns 60 --rows 60 -o \"$1/maze.txt\"\n"
            "code=$?\n"
            "cmp -s \"$1/maze.txt\" \"$1/before\" || exit 79\n"
            "ls -A \"$1\" | tr '\\n' ' ' >&2\n"
            "exit $code\n");
        QProcess process;
        // unshare -m gives the shell its own mount namespace, so the tmpfs disappears with it.
        process.start(QStringLiteral("unshare"),
                      {QStringLiteral("-m"), QStringLiteral("sh"), QStringLiteral("-c"), script,
                       QStringLiteral(QUENDRILL_MAZE_BIN), mountPoint});
        if (!process.waitForStarted()) {
            QSKIP("needs unshare");
        }
        QVERIFY(process.waitForFinished(120000));
        const QString err = QString::fromUtf8(process.readAllStandardError());
        // Without root, the mount or unshare itself fails.
        if (process.exitCode() == 77 || err.contains(QStringLiteral("unshare:"))) {
            QSKIP("needs to mount a tmpfs in its own mount namespace (root)");
        }
        QCOMPARE(process.exitCode(), 1); // 79 would say the old file changed
        QVERIFY2(err.contains(QString::fromLocal8Bit(std::strerror(ENOSPC))), qPrintable(err));
        // The listing must end with exactly before, fill and maze.txt, so no half-written file is
        // left behind.
        QVERIFY2(err.endsWith(QStringLiteral("before fill maze.txt ")), qPrintable(err));
        QCOMPARE(process.readAllStandardOutput(), QByteArray());
    }

    // --- bounded problems, shared files, names, streams ---

    // A file of bad lines costs every command a bounded report: the first ten problems and one
    // line that counts the rest, on stderr and in the JSON warnings alike.
    void aFloodOfBadLinesIsReportedBounded_data() {
        QTest::addColumn<QStringList>("arguments"); // after the file
        QTest::addColumn<bool>("json");
        // The same bad file goes through every command that loads a maze; only the JSON rows also
        // carry the warnings in their output.
        const QStringList route{"--from", "0,0", "--to", "0,1"};
        QTest::newRow("solve") << QStringList{"solve"} + route << false;
        QTest::newRow("solve json")
            << QStringList{"solve"} + route + QStringList{"--format", "json"} << true;
        QTest::newRow("trace") << QStringList{"trace"} + route << false;
        QTest::newRow("trace json")
            << QStringList{"trace"} + route + QStringList{"--format", "json"} << true;
        QTest::newRow("render") << QStringList{"render", "-o", dir_.filePath("flood.png")} << false;
        QTest::newRow("lesson") << QStringList{"lesson", "-o", dir_.filePath("flood.html")} + route
                                << false;
    }

    // Writes a file with 25 bad lines and runs the row's command on it, comparing each warning
    // and, for JSON rows, the output's warnings list.
    void aFloodOfBadLinesIsReportedBounded() {
        QFETCH(QStringList, arguments);
        QFETCH(bool, json);
        QByteArray file("2,25,\n");
        for (int r = 0; r < 25; ++r) {
            file += "0,x,\n";
        }
        const QString path = WriteText(QStringLiteral("flood_bounded.txt"), file);
        // The flood file goes right after the command name.
        arguments.insert(1, path);
        const Run run = RunCli(arguments);
        // Bad values are warnings here, not failures, so the exit code is 0.
        QCOMPARE(run.exitCode, 0);
        QStringList expected;
        for (int line = 2; line <= 11; ++line) {
            expected << QStringLiteral("%1:%2: value 2 (\"x\") is not a valid integer")
                            .arg(path)
                            .arg(line);
        }
        // Of the 25 bad lines, ten are named and the other 15 counted.
        expected << path + QStringLiteral(": 15 more lines have a bad value");
        QStringList warnings;
        for (const QString& line : Lines(run.err)) {
            // Each stderr line loses its "warning: " prefix before the comparison.
            warnings << line.mid(QStringLiteral("warning: ").size());
        }
        QCOMPARE(warnings, expected);
        if (json) {
            const QJsonObject summary =
                QJsonDocument::fromJson(Lines(run.out).constLast().toUtf8()).object();
            QCOMPARE(summary[QStringLiteral("warnings")].toArray().toVariantList(),
                     QVariant(expected).toList());
        }
    }

    // An output that is the maze being read would replace it: refused, nothing written, whether
    // it is named as it is or reached through a link.
    void anOutputOverItsInputIsRefused_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("how");
        // Covers every way of naming the input again, for both commands that write a file.
        for (const char* command : {"render", "lesson"}) {
            for (const char* how : {"same name", "symbolic link", "hard link", "another path"}) {
                QTest::addRow("%s, %s", command, how) << command << how;
            }
        }
    }

    // Writes SplitMaze under the row's tag and names it as the output in the row's way. The
    // refusal must leave the maze's bytes exactly as MazeFile::Write gives them.
    void anOutputOverItsInputIsRefused() {
        QFETCH(QString, command);
        QFETCH(QString, how);
        // Spaces in the tag become underscores in the file names.
        const QString tag = QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'_');
        const QString maze = WriteMaze(tag + QStringLiteral(".txt"), SplitMaze());
        const QByteArray before = MazeFile::Write(SplitMaze());
        QString output = maze;
        if (how == QLatin1String("symbolic link")) {
            output = dir_.filePath(tag + QStringLiteral("_link"));
            QVERIFY(QFile::link(maze, output));
        } else if (how == QLatin1String("hard link")) {
            output = dir_.filePath(tag + QStringLiteral("_hard"));
            QCOMPARE(
                ::link(QFile::encodeName(maze).constData(), QFile::encodeName(output).constData()),
                0);
        } else if (how == QLatin1String("another path")) {
            // Names the same file through "./", a different spelling of the same path.
            output = dir_.filePath(QStringLiteral("./") + tag + QStringLiteral(".txt"));
        }
        const Run run = RunCli({command, maze, "--from", "0,0", "--to", "0,2", "-o", output});
        // The output is refused as bad usage, and stdout stays empty.
        QCOMPARE(run.exitCode, 2);
        QCOMPARE(run.out, QString());
        QVERIFY2(run.err.contains(QStringLiteral("is the maze file being read")),
                 qPrintable(run.err));
        QFile file(maze);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), before);
        // A symbolic link must still be a link, so the refusal did not replace it either.
        QVERIFY(QFileInfo(output).isSymLink() == (how == QLatin1String("symbolic link")));
    }

    // A name is never waited on: a named pipe with no writer is reported at once; a pipe with a
    // writer, as the shell's <(...) makes, is read.
    void pipesAreReadOnlyWithAWriter() {
        const QString pipe = dir_.filePath(QStringLiteral("no_writer"));
        QCOMPARE(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        const Run lonely = RunCli({QStringLiteral("check"), pipe});
        QCOMPARE(lonely.exitCode, 1);
        QCOMPARE(Lines(lonely.err),
                 QStringList{pipe + ": The file is a named pipe with no writer; nothing was read "
                                    "from it."});
        // solve meets the same pipe with the same refusal.
        const Run solve = RunCli({"solve", pipe, "--from", "0,0", "--to", "0,1"});
        QCOMPARE(solve.exitCode, 1);
        QVERIFY2(solve.err.contains(QStringLiteral("no writer")), qPrintable(solve.err));

        QProcess shell;
        // bash's <(...) gives a pipe whose writer exists at once but sends the file only after a
        // second, so the program must wait for data that does arrive.
        shell.start(QStringLiteral("bash"),
                    {QStringLiteral("-c"),
                     QStringLiteral("exec \"$0\" check <(sleep 1; cat \"$1\")"),
                     QStringLiteral(QUENDRILL_MAZE_BIN), DataDir + "example_lf.txt"});
        QVERIFY(shell.waitForFinished(120000));
        QCOMPARE(shell.exitCode(), 0);
        // The summary ends the output, and stderr is shown on failure.
        QVERIFY2(shell.readAllStandardOutput().endsWith(": 3 x 2, 2 walls\n"),
                 qPrintable(shell.readAllStandardError()));
    }

    // A name reaches the terminal escaped as a file's bytes are, once in each message: no
    // escape sequence, line break or DEL of it acts on the terminal.
    void namesAreEscapedInMessages_data() {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QString>("shown");
        // Each name holds bytes that would act on a terminal. The shown form escapes every such
        // byte as \xNN, so a two-byte UTF-8 character becomes two escapes.
        QTest::newRow("escape sequence") << QByteArray("a\x1b]0;title\x07\x1b[2J.txt")
                                         << QStringLiteral("a\\x1b]0;title\\x07\\x1b[2J.txt");
        QTest::newRow("line break") << QByteArray("a\nforged: 3 x 2, 2 walls.txt")
                                    << QStringLiteral("a\\x0aforged: 3 x 2, 2 walls.txt");
        QTest::newRow("DEL") << QByteArray("a\x7f.txt") << QStringLiteral("a\\x7f.txt");
        QTest::newRow("C1 control") << QByteArray("a\xc2\x9b"
                                                  "2J.txt")
                                    << QStringLiteral("a\\xc2\\x9b2J.txt");
        QTest::newRow("right-to-left override")
            << QByteArray("a\xe2\x80\xaetxt.exe") << QStringLiteral("a\\xe2\\x80\\xaetxt.exe");
    }

    // Makes a folder per row with a maze of the row's byte name in it, then runs generate, check,
    // render, and check on a missing name.
    void namesAreEscapedInMessages() {
        QFETCH(QByteArray, name);
        QFETCH(QString, shown);
        const QString folder = dir_.filePath(QStringLiteral("names_") + QTest::currentDataTag());
        QVERIFY(QDir().mkpath(folder));
        // The name's bytes are read as UTF-8, so the file on disk carries exactly those bytes.
        const QString maze = QDir(folder).filePath(QString::fromUtf8(name));
        const QString png = maze + QStringLiteral(".png");
        // The folder's name is plain, so it shows as it is.
        const QString escapedFolder = folder + u'/';
        const struct {
            QStringList arguments;
            QString said; // stdout or stderr, whichever the message goes to
        } runs[] = {
            {{"generate", "--seed", "1", "--columns", "3", "--rows", "3", "-o", maze},
             escapedFolder + shown + ": 3 x 3 maze written, seed 1\n"},
            {{"check", maze}, escapedFolder + shown + ": 3 x 3, 2 walls\n"},
            {{"render", maze, "-o", png},
             escapedFolder + shown + ".png: 640 x 480 picture written\n"},
            {{"check", maze + "missing"},
             escapedFolder + shown + "missing: The file cannot be opened: " +
                 QString::fromLocal8Bit(std::strerror(ENOENT)) + u'\n'},
        };
        // stdout and stderr together must be just the expected line, so the name appears once and
        // escaped.
        for (const auto& [arguments, said] : runs) {
            const Run run = RunCli(arguments);
            QCOMPARE(run.out + run.err, said);
        }
    }

    // With standard output or error closed at start, they are opened on /dev/null: the
    // program still ends well (a write to a closed stream would fail), and no file it opens
    // takes their place.
    void closedStandardStreamsAreOpenedOnNull_data() {
        QTest::addColumn<QString>("command"); // $1 the file generate writes, $2 a file with bad
                                              // values, whose warnings go to stderr
        const QString generate =
            QStringLiteral("\"$0\" generate --seed 7 --columns 9 --rows 7 -o \"$1\" ");
        // ">&-" closes a descriptor for the program: here descriptor 1, and in the next row both 1
        // and 2.
        QTest::newRow("stdout closed") << generate + ">&-";
        QTest::newRow("both closed") << generate + ">&- 2>&-";
        // Warnings about bad_values.txt would go to the closed stderr.
        QTest::newRow("stderr closed, warnings")
            << "\"$0\" solve \"$2\" --from 0,0 --to 2,2 >/dev/null 2>&-";
    }

    // Runs the row's shell line with the program as $0, the output as $1 and bad_values.txt as $2,
    // then prints its exit status.
    void closedStandardStreamsAreOpenedOnNull() {
        QFETCH(QString, command);
        const QString output = dir_.filePath(QStringLiteral("closed_") + QTest::currentDataTag());
        QProcess shell;
        shell.start(QStringLiteral("/bin/sh"),
                    {QStringLiteral("-c"), command + QStringLiteral("; echo $?"),
                     QStringLiteral(QUENDRILL_MAZE_BIN), output, DataDir + "bad_values.txt"});
        QVERIFY(shell.waitForFinished(120000));
        QCOMPARE(shell.readAllStandardOutput(), QByteArray("0\n"));
        // Only generate writes a file to compare.
        if (!command.contains(QStringLiteral("generate"))) {
            return;
        }
        const QString reference = dir_.filePath(QStringLiteral("closed_reference"));
        QCOMPARE(
            RunCli({"generate", "--seed", "7", "--columns", "9", "--rows", "7", "-o", reference})
                .exitCode,
            0);
        QFile written(output);
        QFile expected(reference);
        QVERIFY(written.open(QIODevice::ReadOnly) && expected.open(QIODevice::ReadOnly));
        // Had the output file been given descriptor 1, the "written" message would have landed in
        // it. Equality with a normal run shows that it did not.
        QCOMPARE(written.readAll(), expected.readAll());
    }

    // -o - writes the file to standard output, the same bytes as to a file; the messages go
    // to stderr.
    void outputToStandardOutput_data() {
        QTest::addColumn<QStringList>("arguments"); // before -o
        QTest::addColumn<QString>("said");
        QTest::newRow("generate") << QStringList{"generate", "--seed", "3"}
                                  << "standard output: 21 x 14 maze written, seed 3\n";
        QTest::newRow("render") << QStringList{"render", DataDir + "example_lf.txt",
                                               "--from", "0,0",
                                               "--to",   "0,1"}
                                << "The path length to the destination = 1\n"
                                   "standard output: 640 x 480 picture written\n";
        QTest::newRow("lesson") << QStringList{"lesson", DataDir + "example_lf.txt",
                                               "--from", "0,0",
                                               "--to",   "0,1"}
                                << "The path length to the destination = 1\n"
                                   "standard output: lesson of 6 steps written (NNN KB)\n";
    }

    // Runs each command twice, once with -o - and once with a file, then compares the messages and
    // the bytes.
    void outputToStandardOutput() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, said);
        // "-" as the output name means standard output.
        const Run piped = RunCli(arguments + QStringList{"-o", "-"});
        QCOMPARE(piped.exitCode, 0);
        // A page's size in KB follows the page; the rest of the line is fixed.
        QCOMPARE(QString(piped.err).replace(QRegularExpression(QStringLiteral("\\(\\d+ KB\\)")),
                                            QStringLiteral("(NNN KB)")),
                 said);
        const QString file = dir_.filePath(QStringLiteral("stdout_") + QTest::currentDataTag());
        QCOMPARE(RunCli(arguments + QStringList{"-o", file}).exitCode, 0);
        QFile written(file);
        QVERIFY(written.open(QIODevice::ReadOnly));
        // The raw bytes are compared rather than the text, because PNG and PDF output is binary.
        QCOMPARE(piped.outBytes, written.readAll());
        // No file named "-" appears in the working folder.
        QVERIFY(!QFile::exists(QStringLiteral("-")));
    }

    // --- the one rule for outputs ---

    // Every file a run writes (-o, --key, the generated maze files) follows one rule before
    // anything is written: never a maze file read, never another output of the run (links, "."
    // and ".." resolved), a name ending in "/" is a folder's, a generated maze file replaces
    // nothing, and a run that fails leaves nothing new. Each row runs in a folder of its own
    // holding m.txt (and what `setup` makes), as its working folder.
    void everyOutputFollowsOneRule_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("setup"); // "file:NAME", "dir:NAME", "link:NAME:TARGET"
        QTest::addColumn<QString>("stdoutTo");  // a file of the folder standard output appends to
        QTest::addColumn<qint64>("sizeLimit");  // 0: none
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("said");
        QTest::addColumn<QStringList>("after"); // the folder's entries
        const QStringList route{"--from", "0,0", "--to", "0,2"};
        const QStringList sheet = QStringList{"worksheet", "m.txt"} + route;
        // With -o S.pdf, the generated maze files are named S-01.txt, S-02.txt and so on, as the
        // rows about them show.
        const QStringList generate{"worksheet", "--generate",   "3",   "--seed",
                                   "5",         "--difficulty", "easy"};
        const QString folder = QStringLiteral("names a folder, not a file");
        const QString same = QStringLiteral("is the same file as");
        const QStringList none;
        const QStringList alone{"m.txt"};
        // An existing file named with a trailing "/" or "/." is taken as a folder and refused with
        // exit 1, and m.txt stays alone.
        QTest::newRow("render -o m.txt/") << QStringList{"render", "m.txt", "-o", "m.txt/"} << none
                                          << QString() << qint64(0) << 1 << folder << alone;
        QTest::newRow("lesson -o m.txt/.")
            << QStringList{"lesson", "m.txt", "-o", "m.txt/."} + route << none << QString()
            << qint64(0) << 1 << folder << alone;
        QTest::newRow("worksheet --key m.txt/")
            << sheet + QStringList{"-o", "s.pdf", "--key", "m.txt/"} << none << QString()
            << qint64(0) << 1 << folder << alone;
        // A trailing slash on a new name is refused too, and no folder is made.
        QTest::newRow("render -o new.png/")
            << QStringList{"render", "m.txt", "-o", "new.png/"} << none << QString() << qint64(0)
            << 1 << folder << alone;
        // Two outputs of one run that name one file give exit 2.
        QTest::newRow("--key the same as -o")
            << sheet + QStringList{"-o", "s.pdf", "--key", "s.pdf"} << none << QString()
            << qint64(0) << 2 << "--key \"s.pdf\" is the same file as -o \"s.pdf\"" << alone;
        // k.pdf is a link to s.pdf, which does not exist yet, and the link is resolved all the
        // same.
        QTest::newRow("--key a link to -o")
            << sheet + QStringList{"-o", "s.pdf", "--key", "k.pdf"}
            << QStringList{"link:k.pdf:s.pdf"} << QString() << qint64(0) << 2 << same
            << QStringList{"k.pdf", "m.txt"};
        // "./s.pdf" and "sub/../s.pdf" name the same file once "." and ".." are resolved.
        QTest::newRow("--key the same as -o through ./ and ..")
            << sheet + QStringList{"-o", "./s.pdf", "--key", "sub/../s.pdf"}
            << QStringList{"dir:sub"} << QString() << qint64(0) << 2 << same
            << QStringList{"m.txt", "sub"};
        QTest::newRow("an existing SHEETS-01.txt is kept")
            << generate + QStringList{"-o", "S.pdf"} << QStringList{"file:S-01.txt"} << QString()
            << qint64(0) << 2 << "\"S-01.txt\" is there already and is not replaced"
            << QStringList{"m.txt", "S-01.txt"};
        // --key naming a file that the run will generate is refused too.
        QTest::newRow("--key names a generated maze file")
            << generate + QStringList{"-o", "S.pdf", "--key", "S-02.txt"} << none << QString()
            << qint64(0) << 2 << same << alone;
        QTest::newRow("--generate -o -") << generate + QStringList{"-o", "-"} << none << QString()
                                         << qint64(0) << 2 << "give -o a file name, not -" << alone;
        // A 4000-byte limit makes the run fail part-way. It must leave no maze file, worksheet or
        // temporary file behind.
        QTest::newRow("a failed run leaves nothing new")
            << generate + QStringList{"-o", "S.pdf"} << none << QString() << qint64(4000) << 1
            << "File too large" << alone;
        // Standard output is appended to m.txt itself, so writing the lesson there would change
        // the maze being read.
        QTest::newRow("-o - appended to the maze read")
            << QStringList{"lesson", "m.txt", "-o", "-"} + route << none << "m.txt" << qint64(0)
            << 2 << "-o - (standard output) is the maze file being read (\"m.txt\")" << alone;
    }

    // Builds the row's folder and runs the command from it with the row's stdout file and size
    // limit. Then it checks the exit code, the message, the folder listing, and that nothing the
    // setup made has changed.
    void everyOutputFollowsOneRule() {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, setup);
        QFETCH(QString, stdoutTo);
        QFETCH(qint64, sizeLimit);
        QFETCH(int, exitCode);
        QFETCH(QString, said);
        QFETCH(QStringList, after);
        // One folder per row, so one row's leftovers cannot show up in another row's listing.
        const QString folder =
            dir_.filePath(QStringLiteral("rule_") + QTest::currentDataTag()).replace(u' ', u'_');
        QVERIFY(QDir().mkpath(folder));
        const QDir here(folder);
        const QByteArray maze = MazeFile::Write(SplitMaze());
        MazeFile::WriteFileBytes(here.filePath("m.txt"), maze);
        for (const QString& step : setup) {
            // "link:k.pdf:s.pdf" splits into kind, name and target. The link's target is relative
            // to the folder.
            const QStringList parts = step.split(u':');
            if (parts[0] == QLatin1String("file")) {
                MazeFile::WriteFileBytes(here.filePath(parts[1]), "mine\n");
            } else if (parts[0] == QLatin1String("dir")) {
                QVERIFY(here.mkdir(parts[1]));
            } else {
                QVERIFY(QFile::link(parts[2], here.filePath(parts[1])));
            }
        }
        const QByteArray where = QFile::encodeName(folder);
        const QByteArray appendTo = QFile::encodeName(here.filePath(stdoutTo));
        // Runs in the child: chdir makes the row's relative names resolve in its folder, and the
        // child exits 126 if that fails.
        const Run run = RunCli(arguments, [&] {
            if (chdir(where.constData()) != 0) {
                _exit(126);
            }
            if (!stdoutTo.isEmpty()) {
                // Standard output becomes the named file, opened for appending.
                dup2(open(appendTo.constData(), O_WRONLY | O_APPEND), STDOUT_FILENO);
            }
            if (sizeLimit > 0) {
                const rlimit limit{rlim_t(sizeLimit), rlim_t(sizeLimit)};
                setrlimit(RLIMIT_FSIZE, &limit);
            }
        });
        QCOMPARE(run.exitCode, exitCode);
        QVERIFY2(run.err.contains(said), qPrintable(run.err));
        // Hidden and system entries are listed too, so a leftover dot-file also fails the
        // comparison. QDir sorts the entries by name.
        QCOMPARE(
            here.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
            after);
        QFile file(here.filePath("m.txt"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The maze that was read must be unchanged, byte for byte.
        QCOMPARE(file.readAll(), maze);
        // Every file the setup made must still hold its "mine" text.
        for (const QString& step : setup) {
            if (step.startsWith(QLatin1String("file:"))) {
                QFile kept(here.filePath(step.mid(5)));
                QVERIFY(kept.open(QIODevice::ReadOnly));
                QCOMPARE(kept.readAll(), QByteArray("mine\n"));
            }
        }
    }

    // With --force the teacher lets a generated set replace the maze files of an earlier one.
    void forceReplacesGeneratedMazeFiles() {
        const QString folder = dir_.filePath(QStringLiteral("force"));
        QVERIFY(QDir().mkpath(folder));
        // S-01.txt is where the first generated maze goes with -o S.pdf.
        const QString old = QDir(folder).filePath(QStringLiteral("S-01.txt"));
        MazeFile::WriteFileBytes(old, "mine\n");
        const Run run = RunCli({"worksheet", "--generate", "2", "--seed", "5", "--difficulty",
                                "easy", "--force", "-o", QDir(folder).filePath("S.pdf")});
        QCOMPARE(run.exitCode, 0);
        // The file now holds a generated maze, 21 x 14 by its header.
        QVERIFY(MazeFile::ReadFileBytes(old).startsWith("21,14,"));
    }

    // A named pipe whose writer never writes is given up after a short wait.
    void aSilentPipeIsGivenUp() {
        const QString pipe = dir_.filePath(QStringLiteral("silent"));
        QCOMPARE(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        // This process holds the pipe open for writing and writes nothing.
        const int writer = open(QFile::encodeName(pipe).constData(), O_RDWR | O_CLOEXEC);
        QVERIFY(writer >= 0);
        const Run run = RunCli({QStringLiteral("check"), pipe});
        // The descriptor is closed only after the run, so the writer is present throughout.
        close(writer);
        QCOMPARE(run.exitCode, 1);
        // The sentence names the wait, MazeFile::PipeWaitSeconds.
        QCOMPARE(Lines(run.err), QStringList{pipe + QStringLiteral(": The file sent nothing for %1 "
                                                                   "seconds; it is given up, "
                                                                   "and nothing was read from "
                                                                   "it.")
                                                        .arg(MazeFile::PipeWaitSeconds)});
    }

    // An endless device reached through a link costs a bounded amount of memory: its first
    // line must end early. Measured against `check` of a small file in the same run.
    void anEndlessDeviceTakesBoundedMemory() {
        if (!QFileInfo::exists(QStringLiteral("/dev/zero"))) {
            QSKIP("needs /dev/zero");
        }
        const QString link = dir_.filePath(QStringLiteral("zero.txt"));
        // A link named .txt that leads to /dev/zero, an endless stream of zero bytes with no line
        // end.
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), link));
        // A baseline from the same machine and build, so the margin does not depend on the
        // platform's normal memory use.
        const auto [baseStatus, baseKiB] = RunForMemory({"check", DataDir + "example_lf.txt"});
        const auto [status, kiB] = RunForMemory({"check", link});
        QCOMPARE(baseStatus, 0);
        QCOMPARE(status, 1);
        // The peak may be at most 32 MiB (32 * 1024 KiB) above the small file's.
        QVERIFY2(kiB < baseKiB + 32 * 1024,
                 qPrintable(QStringLiteral("%1 KiB, a small file %2 KiB").arg(kiB).arg(baseKiB)));
        const Run run = RunCli({QStringLiteral("check"), link});
        // The message gives the first line's limit of 65536 bytes.
        QVERIFY2(run.err.contains(QStringLiteral("first line goes on past 65536 bytes")),
                 qPrintable(run.err));
    }

    // worksheet -o - puts the PDF alone on standard output, every message on stderr.
    void worksheetToStandardOutputIsAPdf() {
        const QString maze = WriteMaze(QStringLiteral("stdout_sheet.txt"), SplitMaze());
        const Run run = RunCli({"worksheet", maze, "--from", "0,0", "--to", "0,2", "-o", "-"});
        QCOMPARE(run.exitCode, 0);
        // A PDF starts with "%PDF" and ends with "%%EOF", here with only white space after it.
        QVERIFY(run.outBytes.startsWith("%PDF"));
        QVERIFY(run.outBytes.trimmed().endsWith("%%EOF"));
        // Two stderr lines, the last of which is the written note.
        QCOMPARE(Lines(run.err).size(), 2);
        QVERIFY2(run.err.endsWith("standard output: 2 pages written\n"), qPrintable(run.err));
        const QString pdf = dir_.filePath(QStringLiteral("stdout_sheet.pdf"));
        QFile file(pdf);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(run.outBytes);
        file.close();
        QProcess info;
        // pdfinfo must parse the file, and any complaint on its stderr fails the test.
        info.start(QStringLiteral("pdfinfo"), {pdf});
        QVERIFY(info.waitForFinished(60000));
        QCOMPARE(info.exitCode(), 0);
        QCOMPARE(info.readAllStandardError(), QByteArray());

        // A PDF that cannot be written is said once.
        QProcess full;
        full.setStandardOutputFile(QStringLiteral("/dev/full"));
        full.start(QStringLiteral(QUENDRILL_MAZE_BIN),
                   {"worksheet", maze, "--from", "0,0", "--to", "0,2", "-o", "-"});
        QVERIFY(full.waitForFinished(120000));
        QCOMPARE(full.exitCode(), 1);
        const QString err = QString::fromUtf8(full.readAllStandardError());
        // The write failure must name standard output exactly once.
        QCOMPARE(err.count(QStringLiteral("standard output")), 1);
    }

    // The lesson page names a file without its folder, whatever the folder's name holds.
    void lessonWarningsNameNoFolder() {
        // A folder name with a quote, a backslash and a word that must not reach the page.
        const QString folder = dir_.filePath(QStringLiteral("folder\"token\\x"));
        QVERIFY(QDir().mkpath(folder));
        const QString maze = QDir(folder).filePath(QStringLiteral("bad.txt"));
        MazeFile::WriteFileBytes(maze, "3,2,\n0,0,x,\n0,0,0,\n");
        const QString page = dir_.filePath(QStringLiteral("warned.html"));
        const Run run = RunCli({"lesson", maze, "--from", "0,0", "--to", "0,1", "-o", page});
        QCOMPARE(run.exitCode, 0);
        QFile file(page);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray html = file.readAll();
        QVERIFY(html.contains("bad.txt:2: value 3"));
        // No part of the folder's path appears in the page.
        QVERIFY(!html.contains("token"));
    }

    // Options from the command line reach the terminal escaped, as names do.
    void optionsAreEscapedInMessages_data() {
        QTest::addColumn<QString>("option");
        QTest::newRow("--paper") << "--paper";
        QTest::newRow("--difficulty") << "--difficulty";
        QTest::newRow("--seed") << "--seed";
    }

    void optionsAreEscapedInMessages() {
        QFETCH(QString, option);
        // The value mixes an escape sequence, a bell and U+202E, the right-to-left override.
        const Run run = RunCli({"worksheet", "--generate", "1", option,
                                QString::fromUtf8("\x1b[2J\x07\u202Eevil"), "-o",
                                dir_.filePath(QStringLiteral("escaped.pdf"))});
        QCOMPARE(run.exitCode, 2);
        // Each control byte appears as \xNN, and U+202E appears as its three UTF-8 bytes.
        QVERIFY2(run.err.contains(QStringLiteral("\\x1b[2J\\x07\\xe2\\x80\\xaeevil")),
                 qPrintable(run.err));
        // Neither a raw ESC nor a raw U+202E may reach stderr.
        QVERIFY(!run.err.contains(QChar(0x1b)) && !run.err.contains(QChar(0x202E)));
    }

    // --- the version ---

    void versionIsTheAboutPagesVersion() {
        // The About page shows the product version built into the program.
        const QString version = VersionInfo().Value(QStringLiteral("ProductVersion"));
        // Only the first line is read, so the platform, date and time are left empty.
        QCOMPARE(AboutLines(version, QString(), QString(), 0, 0).constFirst(),
                 QStringLiteral("Quendrill v. ") + version);
        const Run run = RunCli({QStringLiteral("--version")});
        QCOMPARE(run.exitCode, 0);
        // --version prints the name and the version on one line and nothing else.
        QCOMPARE(run.out, QStringLiteral("quendrill-maze %1\n").arg(version));
        // The main help lists --version indented by two spaces.
        QVERIFY(RunCli({QStringLiteral("--help")}).out.contains(QStringLiteral("\n  --version ")));
    }

private:
    // The SHA-256 digest, in hex, of the output of generate --seed 2024 at the default size,
    // checked in theSeedFixesTheFile.
    static constexpr const char* GeneratedSeed2024Sha256 =
        "4fd77a2481d943aed226c6908113be23999978ecd7c449cded6db7235380a5c7";
};

// QTEST_MAIN creates an application object before the tests run.
QTEST_MAIN(CliTest)
#include "tst_cli.moc"
