// SPDX-FileCopyrightText: The Quendrill developers
//
// SPDX-License-Identifier: MIT

#include "cli/Arguments.h"

#include "maze/FileWriter.h"
#include "state/CellValue.h"
#include "state/ImageResources.h"

#include <QFile>

#include <utility>

#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The option descriptions stay empty because the help a command prints is its own text passed to
// ParseCommandLine. outputName is only the value's placeholder, as in "-o FILE".
void AddPictureOptions(QCommandLineParser& parser, const QString& outputName) {
    parser.addOption(
        QCommandLineOption({QStringLiteral("o"), QStringLiteral("output")}, QString(), outputName));
    parser.addOption(QCommandLineOption(QStringLiteral("wall"), QString(), QStringLiteral("N")));
    parser.addOption(QCommandLineOption(QStringLiteral("pathway"), QString(), QStringLiteral("N")));
}

// The catalogue number an option (--wall, --pathway) gives: 1 when it is not given, nothing
// when it is not 1..9.
std::optional<int> TextureNumber(const QCommandLineParser& parser, const QString& name) {
    // When no --wall or --pathway is given, the first catalogue texture is used.
    if (!parser.isSet(name)) {
        return 1;
    }
    bool ok = false;
    // A repeated option counts only by its last value. toInt fails on text such as "3x" or an
    // empty value, and that is refused like an out-of-range number.
    const int number = LastValue(parser, name).toInt(&ok);
    if (!ok || number < 1 || number > 9) {
        return std::nullopt;
    }
    return number;
}

// Reads -o, --wall and --pathway into `picture`; the exit code when they are unusable.
std::optional<ExitCode> ReadPictureOptions(const QCommandLineParser& parser, const QString& command,
                                           const QString& outputName, PictureRequest& picture) {
    // An -o given with an empty value leaves picture.output empty too, so it is refused the same
    // way as a missing -o.
    picture.output = LastValue(parser, QStringLiteral("output"));
    if (picture.output.isEmpty()) {
        return UsageError(command, QStringLiteral("-o %1 is needed").arg(outputName));
    }
    const std::optional<int> wall = TextureNumber(parser, QStringLiteral("wall"));
    const std::optional<int> pathway = TextureNumber(parser, QStringLiteral("pathway"));
    if (!wall || !pathway) {
        // When both numbers are bad, the message names --wall: pathway is named only when the wall
        // number is usable.
        return UsageError(command,
                          QStringLiteral("--%1 must be a texture number from 1 to 9")
                              .arg(wall ? QStringLiteral("pathway") : QStringLiteral("wall")));
    }
    picture.wall = *wall;
    picture.pathway = *pathway;
    return std::nullopt;
}

// Reads --from and --to, given together, and checks them against the maze.
std::optional<ExitCode> ReadRoutePoints(const QCommandLineParser& parser, const QString& command,
                                        RouteRequest& request) {
    // Each pair holds a pointer into request, so the parsed points are written into request.start
    // and request.destination. --from is read before --to, and the first one that does not parse
    // stops the loop.
    for (auto [name, cell] : {std::pair{QStringLiteral("from"), &request.start},
                              std::pair{QStringLiteral("to"), &request.destination}}) {
        const QString text = LastValue(parser, name);
        const std::optional<QPoint> parsed = ParseCell(text);
        if (!parsed) {
            return UsageError(command, QStringLiteral("--%1 \"%2\" is not a cell; write it "
                                                      "as COLUMN,ROW, e.g. 0,2")
                                           .arg(name, Escaped(text)));
        }
        *cell = *parsed;
    }
    // This list is built after the first loop has filled both points, so it holds the parsed
    // cells. Syntax errors in either option are therefore reported before any cell is checked
    // against the maze.
    for (auto [role, cell] : {std::pair{QStringLiteral("start"), request.start},
                              std::pair{QStringLiteral("destination"), request.destination}}) {
        if (const std::optional<QString> refusal =
                CellRefusal(request.maze.file.grid, cell, role)) {
            return UsageError(command, *refusal);
        }
    }
    return std::nullopt;
}

} // namespace

// Prints the reason and a pointer to the command's help on standard error. It returns ExitUsage,
// so callers can return its result directly as their exit.
ExitCode UsageError(const QString& command, const QString& reason) {
    PrintErr(QStringLiteral("quendrill-maze %1: %2").arg(command, reason));
    PrintErr(QStringLiteral("Try 'quendrill-maze %1 --help'.").arg(command));
    return ExitUsage;
}

bool ParseArguments(QCommandLineParser& parser, const QString& command,
                    const QStringList& arguments) {
    // With this mode, a single dash before a word reads it as a long option, so "-wall 3" means
    // "--wall 3".
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOption(QCommandLineOption({QStringLiteral("h"), QStringLiteral("help")},
                                        QStringLiteral("Shows this help.")));
    // The parser takes the first argument as the program's name.
    if (!parser.parse(QStringList{QStringLiteral("quendrill-maze")} + arguments)) {
        // The return value is not needed here because ParseCommandLine answers a false result with
        // ExitUsage itself.
        UsageError(command, Escaped(parser.errorText()));
        return false;
    }
    return true;
}

std::optional<ExitCode> ParseCommandLine(QCommandLineParser& parser, const QString& command,
                                         const QStringList& arguments, const QString& help) {
    if (!ParseArguments(parser, command, arguments)) {
        return ExitUsage;
    }
    // Help is answered before any other check, so "--help" succeeds even without a maze file or
    // -o. A nullopt result tells the caller to go on.
    if (parser.isSet(QStringLiteral("help"))) {
        PrintOut(help.chopped(1));
        return ExitOk;
    }
    return std::nullopt;
}

// When the option is not given, the result is an empty QString. When it is given several times,
// the last value wins.
QString LastValue(const QCommandLineParser& parser, const QString& name) {
    const QStringList values = parser.values(name);
    return values.isEmpty() ? QString() : values.constLast();
}

Prepared<QString> OneMazeFile(const QCommandLineParser& parser, const QString& command) {
    const QStringList files = parser.positionalArguments();
    // Zero files and two or more files get different messages. Only exactly one positional
    // argument is accepted.
    if (files.size() != 1) {
        return UsageError(command, files.isEmpty() ? QStringLiteral("no maze file given")
                                                   : QStringLiteral("give one maze file only"));
    }
    return files.constFirst();
}

namespace {

// How a message names an output: "-o \"x\"", or "\"x\"" for a file the command names itself.
QString Named(const OutputFile& output) {
    const QString name = IsStandardOutput(output.path)
                             ? QStringLiteral("- (standard output)")
                             : QStringLiteral("\"%1\"").arg(Escaped(output.path));
    // For example, option "-o" with path a.png gives -o "a.png", and an empty option gives just
    // "a.png".
    return output.option.isEmpty() ? name : output.option + QLatin1Char(' ') + name;
}

// Where standard output goes, when it is a file that could be one of the others.
Place StandardOutputPlace() {
    Place place;
    struct stat info {};
    // Only a regular file gets a place. A terminal or pipe leaves the place empty, so it is
    // compared as empty against inputs and other outputs.
    if (::fstat(STDOUT_FILENO, &info) == 0 && S_ISREG(info.st_mode)) {
        // The duplicate gets the lowest free descriptor from 3 upward, so it never takes standard
        // input, output or error, and it is closed on exec.
        place.file = FileDescriptor(::fcntl(STDOUT_FILENO, F_DUPFD_CLOEXEC, 3));
        place.info = info;
    }
    return place;
}

} // namespace

// Every output is checked before anything is written: against each input, against each earlier
// output, and against its mustBeNew rule. The first problem found ends the check.
std::optional<ExitCode> RefuseOutputs(const QString& command, const QList<OutputFile>& outputs,
                                      const QStringList& inputs, const QString& replaceOption) {
    std::vector<Place> read;
    for (const QString& input : inputs) {
        read.push_back(FindPlace(input));
    }
    std::vector<Place> written;
    for (const OutputFile& output : outputs) {
        Place place;
        if (IsStandardOutput(output.path)) {
            place = StandardOutputPlace();
        } else if (QString refusal = OutputRefusal(output.path, place); !refusal.isEmpty()) {
            PrintErr(QStringLiteral("%1: %2").arg(OutputName(output.path),
                                                  WithoutFileName(output.path, refusal)));
            return ExitProblem;
        }
        // read[i] was built from inputs[i] in the same order, so the message can name the matching
        // input path.
        for (std::size_t i = 0; i < read.size(); ++i) {
            if (place.SameAs(read[i])) {
                return UsageError(command, QStringLiteral("%1 is the maze file being read "
                                                          "(\"%2\"); writing there would "
                                                          "replace it, so nothing was written")
                                               .arg(Named(output), Escaped(inputs[qsizetype(i)])));
            }
        }
        // written[i] belongs to outputs[i] because places are pushed in output order and every
        // refusal returns before a push. Two standard outputs clash even when neither is a regular
        // file, since neither then has a place to compare.
        for (std::size_t i = 0; i < written.size(); ++i) {
            const OutputFile& other = outputs[qsizetype(i)];
            const bool bothStandard = IsStandardOutput(output.path) && IsStandardOutput(other.path);
            if (bothStandard || place.SameAs(written[i])) {
                return UsageError(command, QStringLiteral("%1 is the same file as %2; one would "
                                                          "replace the other, so nothing was "
                                                          "written")
                                               .arg(Named(output), Named(other)));
            }
        }
        // A mustBeNew output that already exists is refused. replaceOption names the option the
        // message suggests for replacing it.
        if (output.mustBeNew && place.Exists()) {
            return UsageError(command,
                              QStringLiteral("%1 is there already and is not replaced, so nothing "
                                             "was written; move it away, choose another -o, or "
                                             "give %2 to replace it")
                                  .arg(Named(output), replaceOption));
        }
        written.push_back(std::move(place));
    }
    return std::nullopt;
}

// "0,2" gives column 0 and row 2, while "5" and "0,2,3" fail the part count. "-1,2" parses here
// and is refused later by CellRefusal as outside the maze.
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

std::optional<QString> CellRefusal(const Grid& maze, QPoint cell, const QString& role) {
    // The maze is indexed [column][row]. For a maze 10 columns wide and 5 rows high, the message
    // gives columns 0..9 and rows 0..4.
    if (!maze.Contains(cell.x(), cell.y())) {
        return QStringLiteral("the %1 %2 is outside the maze (columns 0..%3, rows 0..%4)")
            .arg(role, CellText(cell))
            .arg(maze.Columns() - 1)
            .arg(maze.Rows() - 1);
    }
    const qint32 value = maze[cell.x()][cell.y()];
    // Walls and every other non-free value are refused alike. The value is shown in the message.
    if (value != Cell::Free) {
        return QStringLiteral("the %1 %2 is not a free cell (its value is %3)")
            .arg(role, CellText(cell))
            .arg(value);
    }
    return std::nullopt;
}

void AddRouteOptions(QCommandLineParser& parser) {
    parser.addOption(QCommandLineOption(QStringLiteral("from"), QString(), QStringLiteral("C,R")));
    parser.addOption(QCommandLineOption(QStringLiteral("to"), QString(), QStringLiteral("C,R")));
    parser.addOption(
        QCommandLineOption(QStringLiteral("order"), QString(), QStringLiteral("ORDER")));
    // These two are plain flags. --no-apriori is never read by its own value; ReadOrdering finds
    // it among the option names.
    parser.addOption(QCommandLineOption(QStringLiteral("no-apriori")));
    parser.addOption(QCommandLineOption(QStringLiteral("no-loop-elimination")));
}

Prepared<RouteRequest> ReadRouteRequest(const QCommandLineParser& parser, const QString& command,
                                        const QString& path, RouteCells cells) {
    const bool hasFrom = parser.isSet(QStringLiteral("from"));
    const bool hasTo = parser.isSet(QStringLiteral("to"));
    // A command that requires a route fails here, before the ordering is read or the maze is
    // loaded.
    if (cells == RouteCells::Required && !(hasFrom && hasTo)) {
        return UsageError(command, QStringLiteral("--from and --to are needed"));
    }
    RouteRequest request;
    request.path = path;
    const std::variant<Ordering, QString> ordering = ReadOrdering(parser);
    if (const QString* reason = std::get_if<QString>(&ordering)) {
        return UsageError(command, *reason);
    }
    request.ordering = std::get<Ordering>(ordering);
    request.loopElimination = !parser.isSet(QStringLiteral("no-loop-elimination"));
    // A maze that fails to load ends the command with the exit code LoadForRoute chose.
    Prepared<LoadedMaze> maze = LoadForRoute(path);
    if (!maze) {
        return maze.Exit();
    }
    request.maze = std::move(*maze);
    // This check comes after the maze has loaded, so a bad maze file is reported before a lone
    // --from or --to.
    if (hasFrom != hasTo) {
        return UsageError(command, QStringLiteral("--from and --to go together"));
    }
    // When the route is optional and neither option is given, the request carries the maze without
    // a route.
    request.withRoute = hasFrom && hasTo;
    if (request.withRoute) {
        if (const std::optional<ExitCode> refused = ReadRoutePoints(parser, command, request)) {
            return *refused;
        }
    }
    return request;
}

Prepared<PictureRequest> StartPictureCommand(const QString& command, const QStringList& arguments,
                                             const QString& help, const QString& outputName,
                                             RouteCells cells, const QStringList& ownOptions) {
    QCommandLineParser parser;
    AddPictureOptions(parser, outputName);
    // Route options are registered for every picture command, even one whose cells are optional,
    // so --order and --from always parse.
    AddRouteOptions(parser);
    for (const QString& option : ownOptions) {
        // Each of the command's own options takes a value. All of its values are collected by name
        // after the route has been read.
        parser.addOption(QCommandLineOption(option, QString(), QStringLiteral("VALUE")));
    }
    if (const std::optional<ExitCode> done = ParseCommandLine(parser, command, arguments, help)) {
        return *done;
    }
    const Prepared<QString> file = OneMazeFile(parser, command);
    if (!file) {
        return file.Exit();
    }
    PictureRequest picture;
    if (const std::optional<ExitCode> refused =
            ReadPictureOptions(parser, command, outputName, picture)) {
        return *refused;
    }
    // The output is checked against the maze file before the maze is loaded or anything is
    // written.
    if (const std::optional<ExitCode> refused =
            RefuseOutputs(command, {OutputFile{QStringLiteral("-o"), picture.output}}, {*file})) {
        return *refused;
    }
    if (IsStandardOutput(picture.output)) {
        // Standard output is reserved only once the output has passed all checks.
        ReserveStandardOutput();
    }
    Prepared<RouteRequest> route = ReadRouteRequest(parser, command, *file, cells);
    if (!route) {
        return route.Exit();
    }
    picture.route = std::move(*route);
    for (const QString& option : ownOptions) {
        picture.values.insert(option, parser.values(option));
    }
    return picture;
}

QImage CatalogueTexture(TextureKind kind, int number) {
    // Catalogue numbers start at 1, so number 1 takes the first texture name.
    return LoadTextureResource(QLatin1String(TextureNames(kind)[CatalogueNumber(number) - 1]));
}

// The entries "1 name," through "9 name" are wrapped onto lines of at most 52 characters. Each
// line is indented by 27 spaces, so 27 plus 52 ends at the same column 79 that OptionHelp wraps
// at.
QString CatalogueList(TextureKind kind) {
    constexpr qsizetype width = 52;
    const QString indent(27, QLatin1Char(' '));
    QString text;
    QString line;
    for (int i = 0; i < 9; ++i) {
        const QString entry =
            QStringLiteral("%1 %2").arg(i + 1).arg(QLatin1String(TextureNames(kind)[i])) +
            (i < 8 ? QStringLiteral(",") : QString());
        // An entry always starts a line even when it is longer than the width, because a line is
        // only broken when it already holds something.
        if (!line.isEmpty() && line.size() + 1 + entry.size() > width) {
            text += indent + line + QLatin1Char('\n');
            line.clear();
        }
        line += (line.isEmpty() ? QString() : QStringLiteral(" ")) + entry;
    }
    return text + indent + line + QLatin1Char('\n');
}

namespace {

// What --order's help says an ordering does: its words, or the directions it lists.
QString OrderingHelp(const Ordering& ordering) {
    if (ordering.rule == OrderRule::NearestFirst) {
        return QStringLiteral("nearest to the destination first, of two as near the later in "
                              "left, up, right, down (the window's apriori setting)");
    }
    QStringList names;
    // Each entry of directions indexes the Directions table, whose names are joined in trying
    // order.
    for (int d : ordering.directions) {
        names.append(QString::fromLatin1(Directions[d].name));
    }
    return names.join(QStringLiteral(", "));
}

// `text` after a help's option column (`option` in it), wrapped at its width.
QString OptionHelp(const QString& option, const QString& text) {
    constexpr qsizetype column = 27;
    constexpr qsizetype width = 79;
    QString help;
    // The option is padded to 26 characters and then given a space, so its text starts in column
    // 27. A longer option is not cut, and it pushes its text further right.
    QString line = (QStringLiteral("  ") + option).leftJustified(column - 1) + QLatin1Char(' ');
    bool lineHasWord = false;
    for (const QString& word : text.split(QLatin1Char(' '))) {
        // The first word on a line is always placed even when it alone exceeds 79 characters.
        // Continuation lines start with 27 spaces.
        if (lineHasWord && line.size() + 1 + word.size() > width) {
            help += line + QLatin1Char('\n');
            line = QString(column, QLatin1Char(' '));
            lineHasWord = false;
        }
        line += (lineHasWord ? QStringLiteral(" ") : QString()) + word;
        lineHasWord = true;
    }
    return help + line + QLatin1Char('\n');
}

} // namespace

QString OrderingName(const Ordering& ordering) {
    return QString::fromStdString(ordering.Name());
}

QString OrderOptionsHelp() {
    QString text = QStringLiteral("the order the search tries the directions in at each cell:");
    for (const Ordering& ordering : NamedOrderings) {
        text += QStringLiteral(" %1%2: %3;")
                    .arg(OrderingName(ordering),
                         &ordering == &NamedOrderings[0] ? QStringLiteral(" (default)") : QString(),
                         OrderingHelp(ordering));
    }
    text += QStringLiteral(" or any four directions in the order to try them, as "
                           "down,right,up,left");
    return OptionHelp(QStringLiteral("--order ORDER"), text) +
           OptionHelp(QStringLiteral("--no-apriori"), QStringLiteral("the same as --order fixed"));
}

std::variant<Ordering, QString> ReadOrdering(const QCommandLineParser& parser) {
    // The last of --order and --no-apriori given wins.
    Ordering ordering = NamedOrderings[0];
    int orders = 0;
    const QStringList values = parser.values(QStringLiteral("order"));
    // optionNames lists each occurrence in command-line order, and values("order") lists the
    // --order values in that same order. The counter orders therefore pairs the n-th "order" name
    // with its n-th value. So "--order nearest --no-apriori" gives fixed, and "--no-apriori
    // --order nearest" gives nearest.
    for (const QString& name : parser.optionNames()) {
        if (name == QLatin1String("no-apriori")) {
            ordering = *FindOrdering("fixed");
        } else if (name == QLatin1String("order")) {
            const QString& value = values[orders++];
            const std::optional<Ordering> found = FindOrdering(value.toStdString());
            // Any unknown --order value stops the reading, even when a later option would have
            // replaced it.
            if (!found) {
                return QStringLiteral("--order must be nearest, fixed or four different "
                                      "directions (left, up, right, down) separated by commas, "
                                      "not \"%1\"")
                    .arg(Escaped(value));
            }
            ordering = *found;
        }
    }
    return ordering;
}
