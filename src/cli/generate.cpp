// SPDX-FileCopyrightText: The Quendrill developers
//
// SPDX-License-Identifier: MIT

#include "cli/Commands.h"
#include "cli/MazeGenerator.h"
#include "maze/MazeFile.h"

#include <optional>
#include <random>

namespace {

// The whole --help text of generate, with the shared exit-code list appended; StartGenerate passes
// it to ParseCommandLine, so it is built on every run whether or not help is asked for.
QString GenerateHelp() {
    return QStringLiteral(
               "Usage: quendrill-maze generate [--columns N] [--rows M] [--seed S] [--loops L] -o "
               "FILE\n"
               "\n"
               "Writes a random perfect maze (one way, and only one, between any two free cells)\n"
               "in the maze file format, ready for the window's File > Open. Free cells lie at\n"
               "even columns and rows and are joined through the wall cell between them; with an\n"
               "even number of columns or rows the last column or row holds short dead ends off\n"
               "its neighbours, so that the maze reaches every row and column. The carving\n"
               "starts at 0,0. The same seed and size give the same file on every machine.\n"
               "\n"
               "Options:\n"
               "  --columns N     columns, 1..4096 (default 21: the search window's width)\n"
               "  --rows M        rows, 1..4096 (default 14: the search window's height)\n"
               "  --seed S        a whole number from 0 to 18446744073709551615; without it a\n"
               "                  seed is drawn and printed, so the maze can be made again\n"
               "  --loops L       none (default), medium or hard: the same maze opened up with\n"
               "                  rooms, dead ends joined to the corridor beyond and walls\n"
               "                  knocked through, as in the worksheets' medium and hard sets,\n"
               "                  so that a route can double back on itself for loop elimination\n"
               "                  to cut\n"
               "  -o, --output FILE   the maze file to write (an existing file is replaced); -\n"
               "                  for standard output\n"
               "  -h, --help      shows this help\n"
               "\n") +
           ExitCodesHelp();
}

// Gives `fallback` when the option is absent, without range-checking it. Otherwise it gives the
// last value when it parses as an int from MinGeneratedSide to MaxGeneratedSide, and nothing when
// the text is not a number or lies outside that range.
std::optional<int> Side(const QCommandLineParser& parser, const QString& name, int fallback) {
    if (!parser.isSet(name)) {
        return fallback;
    }
    bool ok = false;
    const int side = LastValue(parser, name).toInt(&ok);
    if (!ok || side < MinGeneratedSide || side > MaxGeneratedSide) {
        return std::nullopt;
    }
    return side;
}

// The seed --seed gives, or a drawn one; nothing when the text is not one.
std::optional<quint64> Seed(const QCommandLineParser& parser) {
    // std::random_device yields unsigned int values: the first is shifted into the high 32 bits
    // and the second is XORed into the low bits, giving one 64-bit seed.
    if (!parser.isSet(QStringLiteral("seed"))) {
        std::random_device device;
        return (quint64(device()) << 32) ^ quint64(device());
    }
    bool ok = false;
    const QString text = LastValue(parser, QStringLiteral("seed"));
    const quint64 seed = text.toULongLong(&ok);
    // Any text with a leading '-' or '+' is refused whatever toULongLong makes of it, so "+5"
    // fails even though its digits would give 5; only plain digits are accepted.
    if (!ok || text.startsWith(QLatin1Char('-')) || text.startsWith(QLatin1Char('+'))) {
        return std::nullopt;
    }
    return seed;
}

// What generate needs: the file to write, the size and the seed.
struct GenerateJob {
    QString output;
    // Columns, rows and seed keep these zero defaults only until ReadSizeAndSeed fills them, and
    // StartGenerate returns a job only after that has succeeded.
    int columns = 0;
    int rows = 0;
    quint64 seed = 0;
    std::optional<LoopShape> loops; // nothing: the perfect maze
};

// Reads the size and the seed into `job`; the exit code when one is unusable.
std::optional<ExitCode> ReadSizeAndSeed(const QCommandLineParser& parser, const QString& command,
                                        GenerateJob& job) {
    // The defaults 21 and 14 apply to each side on its own, so giving only --rows 30 yields a 21 x
    // 30 maze.
    const std::optional<int> columns = Side(parser, QStringLiteral("columns"), 21);
    const std::optional<int> rows = Side(parser, QStringLiteral("rows"), 14);
    if (!columns || !rows) {
        // When both sides are bad, the message names columns: rows is named only when columns
        // parsed.
        return UsageError(command,
                          QStringLiteral("--%1 must be a whole number from %2 to %3")
                              .arg(columns ? QStringLiteral("rows") : QStringLiteral("columns"))
                              .arg(MinGeneratedSide)
                              .arg(MaxGeneratedSide));
    }
    // The seed is read only after both sides pass, so a bad size is reported before a bad seed,
    // and no seed is drawn for a command that fails on its size.
    const std::optional<quint64> seed = Seed(parser);
    if (!seed) {
        return UsageError(command, QStringLiteral("--seed \"%1\" is not a whole number from 0 "
                                                  "to 18446744073709551615")
                                       .arg(Escaped(LastValue(parser, QStringLiteral("seed")))));
    }
    // The fields are written before --loops is checked, so a bad --loops leaves a partly filled
    // job; the caller returns the exit code and drops that job.
    job.columns = *columns;
    job.rows = *rows;
    job.seed = *seed;
    // An absent --loops counts as "none"; any other value, empty text included, is refused with
    // the value quoted.
    const QString loops = parser.isSet(QStringLiteral("loops"))
                              ? LastValue(parser, QStringLiteral("loops"))
                              : QStringLiteral("none");
    if (loops == QLatin1String("medium") || loops == QLatin1String("hard")) {
        job.loops = loops == QLatin1String("medium") ? MediumLoops : HardLoops;
    } else if (loops != QLatin1String("none")) {
        return UsageError(
            command,
            QStringLiteral("--loops must be none, medium or hard, not \"%1\"").arg(Escaped(loops)));
    }
    // Nothing here means every value was usable and `job` holds them all.
    return std::nullopt;
}

// generate's start-up: the file to write, the size and the seed.
Prepared<GenerateJob> StartGenerate(const QStringList& arguments) {
    const QString command = QStringLiteral("generate");
    QCommandLineParser parser;
    // Each option takes one value named only for the help; the descriptions stay empty because
    // GenerateHelp supplies all the text.
    parser.addOption(QCommandLineOption(QStringLiteral("columns"), QString(), QStringLiteral("N")));
    parser.addOption(QCommandLineOption(QStringLiteral("rows"), QString(), QStringLiteral("M")));
    parser.addOption(QCommandLineOption(QStringLiteral("seed"), QString(), QStringLiteral("S")));
    parser.addOption(QCommandLineOption(QStringLiteral("loops"), QString(), QStringLiteral("L")));
    parser.addOption(QCommandLineOption({QStringLiteral("o"), QStringLiteral("output")}, QString(),
                                        QStringLiteral("FILE")));
    // When ParseCommandLine yields an exit code, generate ends with it before any value is read.
    if (const std::optional<ExitCode> done =
            ParseCommandLine(parser, command, arguments, GenerateHelp())) {
        return *done;
    }
    // generate takes no file operand; only the first stray argument is named, with a hint towards
    // -o.
    if (!parser.positionalArguments().isEmpty()) {
        return UsageError(command, QStringLiteral("unexpected argument \"%1\" (the file to write "
                                                  "goes after -o)")
                                       .arg(Escaped(parser.positionalArguments().constFirst())));
    }
    GenerateJob job;
    job.output = LastValue(parser, QStringLiteral("output"));
    // An empty output name is refused before the size and seed are checked.
    if (job.output.isEmpty()) {
        return UsageError(command, QStringLiteral("-o FILE is needed"));
    }
    if (const std::optional<ExitCode> refused = ReadSizeAndSeed(parser, command, job)) {
        return *refused;
    }
    // The single output is checked under its option name -o, with an empty second list. A refusal
    // ends the command before any maze is carved.
    if (const std::optional<ExitCode> refused =
            RefuseOutputs(command, {OutputFile{QStringLiteral("-o"), job.output}}, {})) {
        return *refused;
    }
    return job;
}

} // namespace

int RunGenerate(const QStringList& arguments) {
    const Prepared<GenerateJob> job = StartGenerate(arguments);
    if (!job) {
        return job.Exit();
    }
    // ReserveStandardOutput runs before the maze is generated and before any PrintOut, whenever
    // the maze file itself goes to standard output.
    if (IsStandardOutput(job->output)) {
        ReserveStandardOutput();
    }
    Grid maze = GenerateMaze(job->columns, job->rows, job->seed);
    if (job->loops) {
        // Its own numbers, drawn from the seed, so that the carving stays that of the perfect maze.
        SeededRandom random(~job->seed);
        AddLoops(maze, *job->loops, random);
    }
    // A non-empty failure text ends the command with ExitProblem, and the summary line is not
    // printed.
    if (const QString failure = WriteOutputFile(job->output, MazeFile::Write(maze));
        !failure.isEmpty()) {
        ReportWriteFailure(job->output, failure);
        return ExitProblem;
    }
    // The line names the seed, drawn or given, so that the same maze can be made again; for
    // example "maze.txt: 21 x 14 maze written, seed 42".
    PrintOut(QStringLiteral("%1: %2 x %3 maze written, seed %4")
                 .arg(OutputName(job->output))
                 .arg(job->columns)
                 .arg(job->rows)
                 .arg(job->seed));
    return ExitOk;
}
