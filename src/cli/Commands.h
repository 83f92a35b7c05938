// SPDX-FileCopyrightText: The Quendrill developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "cli/Arguments.h"
#include "cli/Output.h"
#include "cli/SearchRun.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <memory>
#include <span>

// quendrill-maze's commands: one row of CommandTable each (command_table.cpp), one file each.
// What a command needs of Qt: the core alone, or the fonts of a graphical application (drawing
// text), which runs on the off-screen platform and never shows a window.
enum class CommandNeeds { Core, Fonts };

struct Command {
    const char* name;
    const char* arguments;                    // what the main help shows after the name
    const char* summary;                      // one line; the main help wraps it
    int (*run)(const QStringList& arguments); // the arguments after the name; the exit code
    CommandNeeds needs = CommandNeeds::Core;
};

// Every command, in the order the main help lists them.
std::span<const Command> CommandTable();

// The program's help, which lists the commands.
QString MainHelp();

// The whole program: `argc` and `argv` as main has them; the exit code to end with.
int RunQuendrillMaze(int argc, char** argv);

int RunCheck(const QStringList& arguments);
int RunSolve(const QStringList& arguments);
int RunTrace(const QStringList& arguments);
int RunRender(const QStringList& arguments);
int RunGenerate(const QStringList& arguments);
int RunLesson(const QStringList& arguments);
int RunWorksheet(const QStringList& arguments);

// What solve and trace share: the arguments (FILE --from C,R --to C,R [--no-apriori]
// [--no-loop-elimination] [--format text|json]) read and checked, `help` printed for --help,
// the maze taken by a state ready to search; and the report's two forms.
enum class OutputFormat { Text, Json };
struct RouteCommand {
    RouteRequest request;
    OutputFormat format = OutputFormat::Text;
    std::unique_ptr<CliState> state; // holding the request's maze, as File › Open leaves it
};
Prepared<RouteCommand> StartRouteCommand(const QString& command, const QStringList& arguments,
                                         const QString& help);
QJsonObject SolveJson(const RouteRequest& request, const MainWindowState& state,
                      const SolveReport& report);
void PrintSolveText(const SolveReport& report, bool loopElimination);

// One search, step by step, as `quendrill-maze trace` shows it.
struct TraceRun {
    QJsonArray events;  // every event, in order, as the JSON objects `trace --format json` writes
                        // (no summary)
    SolveReport report; // what `solve` reports for the same file, start, destination, options
    QStringList lines;  // the events as `trace` writes them in text, one a line
};
// Runs the search exactly as `solve` does, on a state whose maze is loaded, with an observer that
// records every event; the state is left as `solve` leaves it.
TraceRun Trace(CliState& state, const RouteRequest& request);
