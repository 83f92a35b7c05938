// SPDX-FileCopyrightText: The Quendrill developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "search/OutcomeWords.h"
#include "search/RouteSearch.h"
#include "state/ImageList.h"

#include <QImage>
#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <vector>

// One sprite to draw on the displayed maze picture: frame `frame` of `list` at (x, y).
struct SpriteDraw {
    const ImageList* list = nullptr;
    int frame = 0;
    int x = 0;
    int y = 0;
};

// What a press on the maze does: the values ClickMode takes.
enum ClickModeValue : qint32 {
    ClickEditsMap = 1,            // the map editor: a press turns a cell into a wall or frees it
    ClickChoosesStart = -1,       // route finding: the next press chooses the start
    ClickChoosesDestination = -2, // route finding: the next press chooses the destination
    ClickDoesNothing = 0,         // route finding: a route is shown or being walked
};

// Every field of the main window, with the operations that need no widget. The window derives
// from it, so its handlers and these operations read and write the same fields directly; the
// search's own fields and steps come from RouteSearch. The object starts zeroed; start-up (the
// window's FormCreate) gives the fields their first values.
class MainWindowState : public RouteSearch {
public:
    MainWindowState() = default;
    virtual ~MainWindowState() = default;
    MainWindowState(const MainWindowState&) = delete;
    MainWindowState& operator=(const MainWindowState&) = delete;

    // --- Start-up steps that need no widget (state/MainWindowState.cpp), with the values of
    // state/StartUpValues.h ---

    // PlatformText, which the About text names.
    void SetPlatformText();
    // The four route arrays at their full capacity, all 0.
    void SizeRouteArrays();
    // DirX/DirY: left, up, right, down.
    void SetDirectionTable();
    // The search options, map editor mode.
    void SetStartUpOptions();
    // MazeColumns and MazeRows of the empty maze the program starts with.
    void SetStartUpMazeSize();
    // Frame counters, the walker's speed and steps, the route index, the marker's position.
    void SetStartUpWalk();
    // MapWidth, MapHeight, CellSize, the search bounds derived from them, MarkerRadius and the
    // route-position table that covers the search bounds.
    void SetPictureGeometry();
    // BlankBitmap: MapWidth x MapHeight, all white.
    void MakeBlankBitmap();
    // The whole start-up of the fields, for a state that has no window around it: the values
    // the window's start-up gives them, an empty maze drawn with the given textures.
    void StartWithoutWindow(const QImage& wallTexture, const QImage& pathwayTexture);

    // --- The maze picture (maze/maze_drawing.cpp) ---

    // Composes MazeBitmap from BlankBitmap and the grid, then shows it.
    void DrawMaze();
    // Draws the route, entries 0..RouteLength, into MazeBitmap as maze/RouteLook.h says, showing
    // the picture after each leg, and sets MarkerRadius and RouteDrawn.
    void DrawRoute();
    // Clears both grids at their present size and draws the maze.
    void NewMaze();
    // Makes `maze` the maze, with its size and a search grid of its shape. Nothing changes if
    // the search grid cannot be had; the picture is left to the caller.
    void TakeLoadedMaze(Grid maze);

    // --- The route search (search/) ---

    // One whole search from the start to the destination: reports the outcome through
    // ShowMessage and leaves the walk ready for its first leg.
    void FindRoute();
    void SearchFrom(qint32 column, qint32 row);
    void EliminateLoops();
    // The same, reporting each step to an observer (search/SearchObserver.h). FindRoute is
    // defined for SearchObserver, which does nothing (the call above), and SearchRecorder.
    template <class Observer> void FindRoute(Observer& observer);
    using RouteSearch::EliminateLoops;
    using RouteSearch::SearchFrom;
    // Entries 0..last of the route arrays; without `last`, the route: entries 0..RouteLength.
    QList<QPoint> Route(qint32 last) const;
    QList<QPoint> Route() const { return Route(RouteLength); }

    // --- The route walk (presentation/walk.cpp) ---

    // The destination marker of this tick: wraps TargetFrame before use, advances it after.
    SpriteDraw NextTargetSprite();
    // The walker of this tick: wraps the shared WalkerFrame for the list in use, advances it.
    SpriteDraw NextWalkerSprite();
    // Moves the walker by one step and ends or sets up a leg.
    void MoveWalker();
    void AdvanceWalk();

protected:
    // How the state shows things; the window puts them on the screen, a state without a
    // window keeps them to itself.
    virtual void ShowMessage(const QString& text);
    virtual void RequestTermination();
    // MazeBitmap has changed and should replace the displayed picture.
    virtual void ShowMazeBitmap();

    // Steps and leg end for the leg from route point `from` to point `from` + 1.
    void SetUpLeg(qint32 from);
    // Shows the message and ends the program.
    void RouteArraysFull(std::int32_t length) override;

public:
    // The About text's version and platform: read once, when start-up writes that text.
    QString VersionText;
    QString PlatformText;

    // What a press on the maze does, and the cell of the last edit or start press: maze clicks.
    qint32 ClickMode = ClickDoesNothing;
    qint32 ClickColumn = 0;
    qint32 ClickRow = 0;

    // The picture's size (pixels): read at start-up only, for BlankBitmap and the search window.
    qint32 MapWidth = 0;
    qint32 MapHeight = 0;
    // A cell's side (pixels): read by the drawing, the clicks, the search and the walk.
    qint32 CellSize = 0;
    // The search window, the maze and the search's copy, the search's ends, options, route and
    // outcome: RouteSearch's.

    // Pictures (pixels): read by DrawMaze, the mode switches, the walk and DrawRoute.
    QImage BlankBitmap;
    QImage MazeBitmap;
    QImage PathwayTexture;
    QImage WallTexture;

    // Catalogue numbers applied (read by ApplyTextures) and chosen (read by the picker's OK).
    qint32 WallTextureIndex = 0;
    qint32 PathwayTextureIndex = 0;
    qint32 PendingWallTexture = 0;
    qint32 PendingPathwayTexture = 0;

    // Walker, step per tick, leg end, speed, marker (pixels, top-left): read by the walk ticks.
    qint32 WalkerX = 0;
    qint32 WalkerY = 0;
    qint32 StepX = 0;
    qint32 StepY = 0;
    qint32 LegEndX = 0;
    qint32 LegEndY = 0;
    qint32 MovementSpeed = 0;
    qint32 TargetX = 0;
    qint32 TargetY = 0;
    // Frame counters, arrival (0 or 1), whether the route is drawn: read by the walk ticks.
    qint32 WalkerFrame = 0;
    qint32 TargetFrame = 0;
    qint32 Arrived = 0;
    bool RouteDrawn = false;
    // The start disc's radius (pixels) of the route drawn last. DrawRoute sets it from the cell
    // size (RouteLook::DiscRadius) each time before it draws; until then it holds start-up's
    // StartUp::MarkerRadiusBeforeAnyRoute, which no drawing reads.
    qint32 MarkerRadius = 0;

    // Sprite frames, sized as the sprite table says: read by the walk, the clicks, About page.
    ImageList RunnerSprites;
    ImageList ArrivalSprites;
    ImageList TargetSprites;
    ImageList AboutSprites;
    // The About page's next frame: read by its timer.
    qint32 AboutFrame = 0;

    // The file name the last save wrote: read by File > Save only.
    QString SaveFileName;
    // Kept, but nothing reads them: the maze file reader works on its own buffers.
    QStringList FileLines;
    QString LineText;
    QString TokenText;
};
