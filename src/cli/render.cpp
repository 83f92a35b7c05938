// SPDX-FileCopyrightText: The Quendrill developers
//
// SPDX-License-Identifier: MIT

#include "cli/CliSupport.h"
#include "cli/CliTextures.h"
#include "cli/Commands.h"
#include "maze/FileWriter.h"
#include "maze/TextureCatalogue.h"

#include <optional>
#include <utility>

namespace {

QString RenderHelp() {
    const QString wallNames = CatalogueList(TextureKind::Wall);
    const QString pathwayNames = CatalogueList(TextureKind::Pathway);
    return QStringLiteral(
               "Usage: quendrill-maze render FILE -o OUT.png [--from C,R --to C,R] [--wall N]\n"
               "         [--pathway N] [--no-apriori] [--no-loop-elimination]\n"
               "\n"
               "Draws the 640 x 480 maze picture exactly as the window draws it, with the\n"
               "window's built-in textures, and writes it as a PNG file. With a start and a\n"
               "destination the window's search is run and the route drawn in red, as the\n"
               "window draws it when the rabbit arrives; with no route only the start is marked.\n"
               "A file with bad values still loads, as in the window; its problems are warnings\n"
               "on stderr.\n"
               "\n"
               "Options:\n"
               "  -o, --output OUT.png     the picture to write (always PNG)\n"
               "  --from C,R, --to C,R     the start and destination cells (COLUMN,ROW, from 0);\n"
               "                           free cells inside the maze\n"
               "  --wall N                 wall texture 1..9 (default 1):\n") +
           wallNames +
           QStringLiteral("  --pathway N              pathway texture 1..9 (default 1):\n") +
           pathwayNames +
           QStringLiteral("  --no-apriori             the search tries left, up, right, down in "
                          "turn\n"
                          "  --no-loop-elimination    the route is drawn as found, loops "
                          "included\n"
                          "  -h, --help               shows this help\n"
                          "\n") +
           ExitCodesHelp() +
           QStringLiteral("For render, 1 also means there is no route (the picture is still "
                          "written).\n");
}

// Reads render's own options; nothing, with `exitCode` set, when they are unusable or --help.
struct RenderOptions {
    QString output;
    int wall = 1;
    int pathway = 1;
};
std::optional<RenderOptions> ReadRenderOptions(const QCommandLineParser& parser,
                                               const QString& command, int& exitCode) {
    RenderOptions options;
    options.output = LastValue(parser, QStringLiteral("output"));
    if (options.output.isEmpty()) {
        exitCode = UsageError(command, QStringLiteral("-o OUT.png is needed"));
        return std::nullopt;
    }
    const std::optional<int> wall = TextureNumber(parser, QStringLiteral("wall"));
    const std::optional<int> pathway = TextureNumber(parser, QStringLiteral("pathway"));
    if (!wall || !pathway) {
        exitCode = UsageError(command,
                              QStringLiteral("--%1 must be a texture number from 1 to 9")
                                  .arg(wall ? QStringLiteral("pathway") : QStringLiteral("wall")));
        return std::nullopt;
    }
    options.wall = *wall;
    options.pathway = *pathway;
    return options;
}

// Searches and draws the route, as the window does when the rabbit arrives; the exit code.
int DrawRequestedRoute(CliState& state, const RouteRequest& request) {
    NoteSearchWindow(state, request);
    state.Search(request.start, request.destination, request.apriori, request.loopElimination);
    for (const QString& message : state.messages) {
        PrintOut(message);
    }
    state.DrawRoute();
    return state.RouteFound ? ExitOk : ExitProblem;
}

} // namespace

int RunRender(const QStringList& arguments) {
    const QString command = QStringLiteral("render");
    QCommandLineParser parser;
    AddPictureOptions(parser, QStringLiteral("OUT.png"));
    AddRouteOptions(parser);
    if (!ParseArguments(parser, command, arguments)) {
        return ExitUsage;
    }
    if (parser.isSet(QStringLiteral("help"))) {
        PrintOut(RenderHelp().chopped(1));
        return ExitOk;
    }
    int exitCode = ExitOk;
    const std::optional<QString> file = OneMazeFile(parser, command, exitCode);
    if (!file) {
        return exitCode;
    }
    const std::optional<RenderOptions> options = ReadRenderOptions(parser, command, exitCode);
    if (!options) {
        return exitCode;
    }
    std::optional<RouteRequest> request = ReadRouteRequest(parser, command, *file, false, exitCode);
    if (!request) {
        return exitCode;
    }

    CliState state{CatalogueTexture(TextureKind::Wall, options->wall),
                   CatalogueTexture(TextureKind::Pathway, options->pathway)};
    state.WallTextureIndex = options->wall;
    state.PathwayTextureIndex = options->pathway;
    state.TakeMaze(std::move(request->maze.file.grid));
    if (request->withRoute) {
        exitCode = DrawRequestedRoute(state, *request);
    }

    if (const QString failure = WritePngFile(options->output, state.MazeBitmap);
        !failure.isEmpty()) {
        PrintErr(QStringLiteral("%1: %2").arg(options->output, failure));
        return ExitProblem;
    }
    PrintOut(QStringLiteral("%1: %2 x %3 picture written")
                 .arg(options->output)
                 .arg(state.MazeBitmap.width())
                 .arg(state.MazeBitmap.height()));
    return exitCode;
}
