#pragma once

#include "state/Grid.h"
#include "state/ImageList.h"

#include <QImage>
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
// from it, so its handlers and these operations read and write the same fields directly. The
// object starts zeroed; start-up (the window's FormCreate) gives the fields their first values.
class MainWindowState {
public:
    MainWindowState() = default;
    virtual ~MainWindowState() = default;
    MainWindowState(const MainWindowState&) = delete;
    MainWindowState& operator=(const MainWindowState&) = delete;

    // Capacity of the route arrays.
    static constexpr int RouteCapacity = 16384;

    // --- Start-up steps that need no widget (state/MainWindowState.cpp) ---

    // The four route arrays at their full capacity, all 0.
    void SizeRouteArrays();
    // DirX/DirY: left, up, right, down.
    void SetDirectionTable();
    // Both search options on, map editor mode.
    void SetStartUpOptions();
    // Frame counters, the walker's speed and steps, the route index.
    void SetStartUpWalk();
    // MapWidth, MapHeight, CellSize and the search bounds derived from them.
    void SetPictureGeometry();
    // BlankBitmap: MapWidth x MapHeight, all white.
    void MakeBlankBitmap();
    // The whole start-up of the fields, for a state that has no window around it: the values
    // the window's start-up gives them, an empty 32 x 32 maze drawn with the given textures.
    void StartWithoutWindow(const QImage& wallTexture, const QImage& pathwayTexture);

    // --- The maze picture (maze/maze_drawing.cpp) ---

    // Composes MazeBitmap from BlankBitmap and the grid, then shows it.
    void DrawMaze();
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

    // --- The route walk (presentation/walk.cpp) ---

    // The destination marker of this tick: wraps TargetFrame before use, advances it after.
    SpriteDraw NextTargetSprite();
    // The walker of this tick: wraps the shared WalkerFrame for the list in use, advances it.
    SpriteDraw NextWalkerSprite();
    // Moves the walker by one step and ends or sets up a leg.
    void MoveWalker();
    void AdvanceWalk();
    void DrawRoute();

protected:
    // How the state shows things; the window puts them on the screen, a state without a
    // window keeps them to itself.
    virtual void ShowMessage(const QString& text);
    virtual void RequestTermination();
    // MazeBitmap has changed and should replace the displayed picture.
    virtual void ShowMazeBitmap();

    // Steps and leg end for the leg from route point `from` to point `from` + 1.
    void SetUpLeg(qint32 from);

public:
    QString VersionText;
    QString PlatformText;
    qint32 ClickMode = ClickDoesNothing;
    QImage BlankBitmap;
    QImage PathwayTexture;
    QImage WallTexture;
    QImage MazeBitmap;
    ImageList AboutSprites;
    ImageList RunnerSprites;
    ImageList ArrivalSprites;
    ImageList TargetSprites;
    bool RouteDrawn = false;
    qint32 MapWidth = 0;
    qint32 MapHeight = 0;
    qint32 StepX = 0;
    qint32 StepY = 0;
    qint32 ClickColumn = 0;
    qint32 ClickRow = 0;
    qint32 TargetColumn = 0;
    qint32 TargetRow = 0;
    qint32 WalkerX = 0;
    qint32 WalkerY = 0;
    qint32 TargetX = 0;
    qint32 TargetY = 0;
    qint32 MarkerRadius = 0;
    qint32 AboutFrame = 0;
    qint32 WalkerFrame = 0;
    qint32 TargetFrame = 0;
    qint32 Arrived = 0;
    qint32 RouteIndex = 0;
    std::vector<qint32> RouteX;
    std::vector<qint32> RouteY;
    std::vector<qint32> ScratchX;
    std::vector<qint32> ScratchY;
    qint32 CellSize = 0;
    qint32 LegEndX = 0;
    qint32 LegEndY = 0;
    qint32 RouteLength = 0;
    QStringList FileLines;
    QString LineText;
    QString TokenText;
    qint32 MazeColumns = 0;
    qint32 MazeRows = 0;
    Grid Maze;
    Grid SearchGrid;
    qint32 StartColumn = 0;
    qint32 StartRow = 0;
    std::vector<qint32> DirX;
    std::vector<qint32> DirY;
    bool RouteFound = false;
    qint32 MaxColumn = 0;
    qint32 MaxRow = 0;
    qint32 MovementSpeed = 0;
    bool UseApriori = false;
    bool UseLoopElimination = false;
    qint32 WallTextureIndex = 0;
    qint32 PathwayTextureIndex = 0;
    qint32 PendingWallTexture = 0;
    qint32 PendingPathwayTexture = 0;
    QString SaveFileName;
};
