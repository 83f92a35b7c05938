// SPDX-FileCopyrightText: The Quendrill developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "cli/MazeLoading.h"
#include "cli/Output.h"
#include "maze/TextureCatalogue.h"
#include "search/Ordering.h"
#include "state/Grid.h"

#include <QCommandLineParser>
#include <QHash>
#include <QImage>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <optional>
#include <variant>

// Reading a command's arguments: its options, its files, its cells and textures, each checked,
// with bad usage reported once (exit 2).

// Reports bad usage of `command` on stderr and gives the exit code for it.
ExitCode UsageError(const QString& command, const QString& reason);

// A parser for one command's options, with -h/--help; `arguments` are the ones after the
// command's name. Returns false (having reported it) when the arguments do not parse.
bool ParseArguments(QCommandLineParser& parser, const QString& command,
                    const QStringList& arguments);
// The same, and `help` printed for --help: the exit code to end with at once, or nothing when
// the command goes on.
std::optional<ExitCode> ParseCommandLine(QCommandLineParser& parser, const QString& command,
                                         const QStringList& arguments, const QString& help);

// The last value given for an option (a repeated option takes its last value).
QString LastValue(const QCommandLineParser& parser, const QString& name);

// The one maze file a command takes; a usage error when none or more than one is given.
Prepared<QString> OneMazeFile(const QCommandLineParser& parser, const QString& command);

// A file a command writes: named by an option ("-o", "--key"), or by the command itself (no
// option: a generated maze file, which must be new unless it may replace one).
struct OutputFile {
    QString option;
    QString path;
    bool mustBeNew = false;
};

// The one rule for the files a command writes, checked before anything is read or written:
// each can be written (the writer's own checks: no planted link, no folder, no name ending in
// "/"), none is one of the maze files read, none is another output of the same run (links,
// ".", ".." and trailing slashes resolved; "-o -" is standard output, compared as the file it
// goes to), and a file that must be new is not there yet ("--force" names the option that lets
// it be replaced). The exit code when one is refused, reported.
std::optional<ExitCode> RefuseOutputs(const QString& command, const QList<OutputFile>& outputs,
                                      const QStringList& inputs, const QString& replaceOption = {});

// "C,R" as a cell, or nothing when the text is not two whole numbers separated by a comma.
std::optional<QPoint> ParseCell(const QString& text);
QString CellText(QPoint cell);

// Why `cell` cannot be the start or destination (`role`) in `maze`, or nothing if it can: it must
// lie inside the maze on a free cell, as the window's clicks require.
std::optional<QString> CellRefusal(const Grid& maze, QPoint cell, const QString& role);

// What solve, trace, render and lesson read about a route: the maze file, loaded as the window
// loads it, the start and destination checked against it, and the search options.
struct RouteRequest {
    QString path;
    LoadedMaze maze;
    bool withRoute = false; // --from and --to were given
    QPoint start;
    QPoint destination;
    Ordering ordering = NamedOrderings[0];
    bool loopElimination = true;
};
// Whether a command needs --from and --to, or may go without both.
enum class RouteCells { Required, Optional };
// Adds --from, --to, --order, --no-apriori and --no-loop-elimination to a command's parser.
void AddRouteOptions(QCommandLineParser& parser);
// The help of --order and --no-apriori, in the option column of every command's help.
QString OrderOptionsHelp();
// The ordering --order names (--no-apriori is --order fixed; the last given wins), nearest when
// neither is given; the usage error's reason for a name no ordering has.
std::variant<Ordering, QString> ReadOrdering(const QCommandLineParser& parser);
// An ordering's name, as the command line and the JSON write it.
QString OrderingName(const Ordering& ordering);
// Reads the route options and loads `path`: bad values are warnings on stderr. The exit code
// when the file loads nothing in the window, when --from and --to are not given as `cells`
// asks, or when a cell is unusable.
Prepared<RouteRequest> ReadRouteRequest(const QCommandLineParser& parser, const QString& command,
                                        const QString& path, RouteCells cells);

// What a command that draws the maze picture (render, lesson) reads: where to write, the
// textures' catalogue numbers, and the route request.
struct PictureRequest {
    QString output;
    int wall = 1;
    int pathway = 1;
    RouteRequest route;
    QHash<QString, QStringList> values; // every value of each of the command's own options
};
// The start-up of such a command: FILE -o OUTPUT (shown as `outputName`) [--wall N]
// [--pathway N] and the route options, `help` printed for --help; the maze loaded, an output
// over it refused, and standard output reserved for "-o -". Or the exit code to end with.
// `ownOptions` are the command's own options that take a value, read into `values`.
Prepared<PictureRequest> StartPictureCommand(const QString& command, const QStringList& arguments,
                                             const QString& help, const QString& outputName,
                                             RouteCells cells, const QStringList& ownOptions = {});
// The texture the window's texture settings apply for catalogue number `number`.
QImage CatalogueTexture(TextureKind kind, int number);
// "1 ROAD, 2 DUNGEON, ..." for one kind of texture, wrapped to the help's option column.
QString CatalogueList(TextureKind kind);
