// SPDX-FileCopyrightText: The Quendrill developers
//
// SPDX-License-Identifier: MIT

#include "cli/Commands.h"
#include "maze/TextureCatalogue.h"

#include <optional>
#include <utility>

namespace {

// The two texture lists are built first and spliced between fixed text. The order options and exit
// codes come after them, so the help follows the order the options are listed.
QString RenderHelp() {
    const QString wallNames = CatalogueList(TextureKind::Wall);
    const QString pathwayNames = CatalogueList(TextureKind::Pathway);
    return QStringLiteral(
               "Usage: quendrill-maze render FILE -o OUT.png [--from C,R --to C,R] [--wall N]\n"
               "         [--pathway N] [--order ORDER] [--no-loop-elimination]\n"
               "\n"
               "Draws the 640 x 480 maze picture exactly as the window draws it, with the\n"
               "window's built-in textures, and writes it as a PNG file. With a start and a\n"
               "destination the window's search is run and the route drawn in red, as the\n"
               "window draws it when the rabbit arrives; with no route only the start is marked.\n"
               "A file with bad values still loads, as in the window; its problems are warnings\n"
               "on stderr.\n"
               "\n"
               "Options:\n"
               "  -o, --output OUT.png     the picture to write (always PNG); - for standard\n"
               "                           output\n"
               "  --from C,R, --to C,R     the start and destination cells (COLUMN,ROW, from 0);\n"
               "                           free cells inside the maze\n"
               "  --wall N                 wall texture 1..9 (default 1):\n") +
           wallNames +
           QStringLiteral("  --pathway N              pathway texture 1..9 (default 1):\n") +
           pathwayNames + OrderOptionsHelp() +
           QStringLiteral("  --no-loop-elimination    the route is drawn as found, loops "
                          "included\n"
                          "  -h, --help               shows this help\n"
                          "\n") +
           ExitCodesHelp() +
           QStringLiteral("For render, 1 also means there is no route (the picture is still "
                          "written).\n");
}

// Searches and draws the route, as the window does when the rabbit arrives; the exit code.
int DrawRequestedRoute(CliState& state, const RouteRequest& request) {
    // NoteSearchWindow sees the state and request before Search runs. The search's messages are
    // printed before the route is drawn, and RouteFound alone picks ExitOk or ExitProblem.
    NoteSearchWindow(state, request);
    state.Search(request.start, request.destination, request.ordering, request.loopElimination);
    for (const QString& message : state.messages) {
        PrintOut(message);
    }
    state.DrawRoute();
    return state.RouteFound ? ExitOk : ExitProblem;
}

} // namespace

// The textures are chosen, the maze is handed to the state, a route is searched and drawn only
// when one was requested, and the picture is written whether or not a route was found.
int RunRender(const QStringList& arguments) {
    Prepared<PictureRequest> job =
        StartPictureCommand(QStringLiteral("render"), arguments, RenderHelp(),
                            QStringLiteral("OUT.png"), RouteCells::Optional);
    if (!job) {
        return job.Exit();
    }
    CliState state{CatalogueTexture(TextureKind::Wall, job->wall),
                   CatalogueTexture(TextureKind::Pathway, job->pathway)};
    state.WallTextureIndex = job->wall;
    state.PathwayTextureIndex = job->pathway;
    // The grid is moved into the state, so job's maze grid must not be read after this.
    state.TakeMaze(std::move(job->route.maze.file.grid));
    int exitCode = ExitOk;
    // Without a requested route, exitCode stays ExitOk and the picture shows the maze alone.
    if (job->route.withRoute) {
        exitCode = DrawRequestedRoute(state, job->route);
    }

    const QString shownName = OutputName(job->output);
    // A write failure returns ExitProblem even when the route was found, and the size line is then
    // not printed.
    if (const QString failure = WriteOutputPng(job->output, state.MazeBitmap); !failure.isEmpty()) {
        ReportWriteFailure(job->output, failure);
        return ExitProblem;
    }
    PrintOut(QStringLiteral("%1: %2 x %3 picture written")
                 .arg(shownName)
                 .arg(state.MazeBitmap.width())
                 .arg(state.MazeBitmap.height()));
    // The route's exit code is returned only once the picture has been written: ExitProblem when
    // no route was found.
    return exitCode;
}
