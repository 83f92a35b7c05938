// SPDX-FileCopyrightText: The Quendrill developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "maze/MazeFile.h"
#include "search/SearchRecorder.h"
#include "state/Grid.h"
#include "state/MainWindowState.h"
#include "state/RecordingState.h"

#include <QCommandLineParser>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// Exit codes shared by every subcommand.
enum ExitCode : int {
    ExitOk = 0,
    ExitProblem =
        1, // a maze file has problems, there is no route, a file cannot be read or written
    ExitUsage = 2,
};

// One line of text, UTF-8, on stdout or stderr.
void PrintOut(const QString& text);
void PrintErr(const QString& text);

// The exit code to end with: `exitCode`, or 1 when a write to stdout or stderr failed, which
// is then reported once.
int FinishOutput(int exitCode);

// Whether `text` is valid UTF-8, and its bytes with all but printable ASCII escaped as \xNN.
bool IsUtf8(const char* text);
QString EscapedBytes(const char* text);

// Reports bad usage of `command` on stderr and gives the exit code for it.
int UsageError(const QString& command, const QString& reason);

// The one maze file a command takes; nothing, with the usage error reported and `exitCode` set,
// when none or more than one is given.
std::optional<QString> OneMazeFile(const QCommandLineParser& parser, const QString& command,
                                   int& exitCode);

// A parser for one subcommand's options, with -h/--help; `arguments` are the ones after the
// subcommand's name. Returns false (having reported it) when the arguments do not parse.
bool ParseArguments(QCommandLineParser& parser, const QString& command,
                    const QStringList& arguments);

// The last value given for an option (a repeated option takes its last value).
QString LastValue(const QCommandLineParser& parser, const QString& name);

// A maze file as the window's File › Open takes it, read against the grid the window has right
// after start-up (all 0, 32 x 32).
struct LoadedMaze {
    enum class Verdict {
        Accepted,      // loaded, every value converted
        WithBadValues, // loaded, but some lines had a bad value (the window shows an error each)
        Corrupted,     // the line count does not match the header: the window loads nothing
        Refused,       // unreadable, empty, bad header, too large: the window loads nothing
    };
    Verdict verdict = Verdict::Refused;
    MazeFile::ReadResult file;
    QString refusal;      // Refused: the reason the window shows
    QStringList problems; // every problem, one line each, prefixed with the file name

    bool Loads() const { return verdict == Verdict::Accepted || verdict == Verdict::WithBadValues; }
};
// The problem line of each bad value goes to `badValueReport` as it is found, if given, instead
// of into `problems`: a file may hold millions of them.
LoadedMaze LoadMaze(const QString& path,
                    const std::function<void(const QString&)>& badValueReport = {});

// The number of cells holding `value`, and of cells blocked (not 0) with any other value.
qint64 CountCells(const Grid& grid, qint32 value);
qint64 CountOtherBlocked(const Grid& grid);

// A state without a window that keeps the messages it would have shown.
class CliState : public RecordingState {
public:
    using RecordingState::RecordingState;

    // Replaces the maze with a loaded grid exactly as File › Open does, and draws it.
    void TakeMaze(Grid grid);
    // One FindRoute with the given options; the messages it showed are kept in `messages`, and
    // every step is reported to `recorder` when there is one.
    void Search(QPoint start, QPoint destination, bool apriori, bool loopElimination,
                SearchRecorder* recorder = nullptr);
    // Cells the last search entered: the -1 marks it left on free cells, the start included.
    int CellsEntered() const;
};

// "C,R" as a cell, or nothing when the text is not two whole numbers separated by a comma.
std::optional<QPoint> ParseCell(const QString& text);
QString CellText(QPoint cell);

// Why `cell` cannot be the start or destination (`role`) in `maze`, or nothing if it can: it must
// lie inside the maze on a cell of value 0, as the window's clicks require.
std::optional<QString> CellRefusal(const Grid& maze, QPoint cell, const QString& role);
// A note when `cell` lies outside the part of the maze the search may enter.
std::optional<QString> SearchWindowNote(const MainWindowState& state, QPoint cell,
                                        const QString& role);

// The fewest moves from start to destination over the cells the search may enter (inside the
// search window and the maze, value 0), by breadth-first search; nothing when unreachable.
std::optional<int> ShortestLength(const MainWindowState& state, QPoint start, QPoint destination);

// Everything `solve` reports about one start and destination. The search is run twice, without
// and with loop elimination, so that both lengths are known; the core stays untouched.
struct SolveReport {
    QStringList messages; // what the window would show, for the options chosen
    bool found = false;
    QList<QPoint> route; // the route of the options chosen
    int cellsEntered = 0;
    int deadEnds = 0;
    int lengthBefore = 0; // route length without loop elimination
    int lengthAfter = 0;  // route length with loop elimination
    std::optional<int> shortest;
};
// Runs the searches on `state`; the run with the options chosen is the last one, so the state
// is left as the window would leave it. That run reports its steps to `recorder`, if given.
SolveReport Solve(CliState& state, QPoint start, QPoint destination, bool apriori,
                  bool loopElimination, SearchRecorder* recorder = nullptr);

// What solve, render and trace read about a route: the maze file, loaded as the window loads it,
// the start and destination checked against it, and the search options.
struct RouteRequest {
    QString path;
    LoadedMaze maze;
    bool withRoute = false; // --from and --to were given
    QPoint start;
    QPoint destination;
    bool apriori = true;
    bool loopElimination = true;
};
// Adds --from, --to, --no-apriori and --no-loop-elimination to a command's parser.
void AddRouteOptions(QCommandLineParser& parser);
// Reads the route options and loads `path`: bad values are warnings on stderr. Nothing, with
// `exitCode` set, when the file loads nothing in the window, when --from and --to are not both
// given (both are `required`, or neither), or when a cell is unusable.
std::optional<RouteRequest> ReadRouteRequest(const QCommandLineParser& parser,
                                             const QString& command, const QString& path,
                                             bool required, int& exitCode);
// Notes on stderr for a start or destination outside the search window.
void NoteSearchWindow(const MainWindowState& state, const RouteRequest& request);
