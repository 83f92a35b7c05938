// SPDX-FileCopyrightText: The Quendrill developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "maze/TextureCatalogue.h"
#include "state/MainWindowState.h"

#include <QMainWindow>

#include <array>

class AnchoredPage;
class ImageControl;
class QAction;
class QCheckBox;
class QFileDialog;
class QLabel;
class QMenu;
class QMenuBar;
class QPlainTextEdit;
class QPushButton;
class QSlider;
class QTabWidget;
class QTimer;

// The main window: its controls, menu and timers, and the handlers of their events. The state
// it works on is the MainWindowState it derives from, so the handlers read and write its fields
// directly. Each member is defined in the file of its subsystem (paths under src/):
//
//   app/form_layout.cpp                  constructor, destructor, the layout and its wiring
//   app/form_create.cpp                  start-up, show and close, the file dialogs, and how
//                                        messages and the maze picture reach the screen
//   app/modes.cpp                        the Mode, Options and Help menus, the settings
//   app/keyboard_access.cpp              F10 and the route keys (keyPressEvent), accessible
//                                        names, what the maze and the sliders say
//   maze/gui/maze_menu.cpp               File > New, Open and Save
//   maze/gui/maze_clicks.cpp             presses on the maze picture
//   presentation/gui/route_walk.cpp      the walk's timer and its hidden start/stop button
//   presentation/gui/texture_picker.cpp  the texture catalogue, its OK and ApplyTextures
//   presentation/gui/about_page.cpp      the About page's animation
class TPathFindingMainForm : public QMainWindow, public MainWindowState {
    Q_OBJECT
public:
    // Builds the layout, wires its events and runs FormCreate (app/form_layout.cpp).
    explicit TPathFindingMainForm(QWidget* parent = nullptr);
    ~TPathFindingMainForm() override;

    // Window life (app/form_create.cpp)
    void FormCreate();
    void FormShow();
    void FormClose();
    void MenuExitClick();

    // Modes, tabs and settings (app/modes.cpp)
    void MenuQuendrillClick();
    void MenuMapEditorClick();
    void MenuProgramSettingsClick();
    void MenuTextureSettingsClick();
    void MenuAboutProgramClick();
    void AprioriCheckBoxClick();
    void EliminatePathLoopsCheckBoxClick();
    void MovementSpeedTrackBarChange();
    void AnimationSpeedTrackBarChange();

    // Keyboard and screen readers (app/keyboard_access.cpp)
    void NameControlsForScreenReaders();
    // The maze picture's accessible description: the mode and the cell under its cursor.
    void DescribeMazeCursor();
    // Tells a screen reader why a press on the maze was refused (maze/gui/maze_clicks.cpp).
    void ExplainRefusedPress();
    // Moves the maze's cursor to the next (way 1) or previous (way -1) cell of the route found,
    // or says why it stays.
    void FollowRoute(int way);
    // The sliders' accessible descriptions: their positions in pixels and milliseconds.
    void DescribeSpeeds();

    // The File menu (maze/gui/maze_menu.cpp)
    void MenuNewClick();
    void MenuOpenClick();
    void MenuSaveClick();
    // Presses on the maze picture (maze/gui/maze_clicks.cpp)
    void MazeMapImageMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);

    // The route walk (presentation/gui/route_walk.cpp)
    void AnimationTimerTimer();
    void TestingAnimationStartStopButtonClick();
    // The texture picker (presentation/gui/texture_picker.cpp)
    // The click on catalogue image `number` (1 to 9) of a kind.
    void TextureImageClick(TextureKind kind, int number);
    void TexturesOKButtonClick();
    // WallTexture and PathwayTexture from the catalogue images the texture indices select.
    void ApplyTextures();
    // Marks the chosen catalogue image of a kind, for screen readers, and names its preview.
    void ShowChosenTexture(TextureKind kind);
    // The About page (presentation/gui/about_page.cpp)
    void AboutTimerTimer();
    void AboutTabSheetShow();
    void AboutTabSheetHide();

    // Published components, made by the layout (app/form_layout.cpp)
    QMenuBar* MainMenu1 = nullptr;
    QMenu* MenuFile = nullptr;
    QAction* MenuNew = nullptr;
    QAction* MenuOpen = nullptr;
    QAction* MenuSave = nullptr;
    QAction* MenuExit = nullptr;
    QMenu* MenuMode = nullptr;
    QAction* MenuQuendrill = nullptr;
    QAction* MenuMapEditor = nullptr;
    QMenu* MenuOptions = nullptr;
    QAction* MenuProgramSettings = nullptr;
    QAction* MenuTextureSettings = nullptr;
    QMenu* MenuHelp = nullptr;
    QAction* MenuAboutProgram = nullptr;

    QTabWidget* MazePageControl = nullptr;
    AnchoredPage* MazeTabSheet = nullptr;
    AnchoredPage* SettingsTabSheet = nullptr;
    AnchoredPage* TexturesTabSheet = nullptr;
    AnchoredPage* AboutTabSheet = nullptr;

    QTimer* AnimationTimer = nullptr;
    QTimer* AboutTimer = nullptr;

    ImageControl* MazeMapImage = nullptr;
    QPushButton* TestingAnimationStartStopButton = nullptr;

    QCheckBox* AprioriCheckBox = nullptr;
    QCheckBox* EliminatePathLoopsCheckBox = nullptr;
    QLabel* MovementSpeedLabel = nullptr;
    QSlider* MovementSpeedTrackBar = nullptr;
    QLabel* MinLabel = nullptr;
    QLabel* AnimationSpeedLabel = nullptr;
    QLabel* MaxLabel = nullptr;
    QSlider* AnimationSpeedTrackBar = nullptr;

    QTabWidget* PageControl1 = nullptr;
    AnchoredPage* WallTabSheet = nullptr;
    AnchoredPage* PathwayTabSheet = nullptr;
    // Wall_1_Image … Wall_9_Image and Pathway_1_Image … Pathway_9_Image, by number - 1.
    std::array<ImageControl*, 9> WallImages{};
    std::array<ImageControl*, 9> PathwayImages{};
    QLabel* PathwayTextureLabel = nullptr;
    QLabel* WallTextureLabel = nullptr;
    ImageControl* ChosenPathwayImage = nullptr;
    ImageControl* ChosenWallImage = nullptr;
    QPushButton* TexturesOKButton = nullptr;

    QPlainTextEdit* AboutMemo = nullptr;
    ImageControl* MashimaroImage = nullptr;

private:
    // Private fields that are widgets (app/form_create.cpp); tests find them by objectName.
    // The file dialogs are made on first use.
    void PrepareFileDialogs();
    QFileDialog* OpenDialog = nullptr;
    QFileDialog* SaveDialog = nullptr;
    QPlainTextEdit* SaveBuffer = nullptr;

protected:
    // How the state's messages and pictures reach the screen, and the window's show and close
    // events (app/form_create.cpp).
    void ShowMessage(const QString& text) override;
    void RequestTermination() override;
    void ShowMazeBitmap() override;

    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

    // F10 opens the menu bar; N and P follow the route on the maze (app/keyboard_access.cpp).
    void keyPressEvent(QKeyEvent* event) override;

private:
    // FormCreate's steps, in the order it takes them (app/form_create.cpp); the fields' values
    // come from state/StartUpValues.h.
    // VersionText, PlatformText and the About page's text.
    void WriteAboutText();
    // Route arrays, directions, search options and map editor mode, the maze's cursor,
    // SaveBuffer, FileLines, the maze's size.
    void SetUpSearchAndEditing();
    // The picture's geometry, BlankBitmap, MarkerRadius, the texture indices and (still empty)
    // textures.
    void SetUpPictures();
    // The walk's sprite lists, the About page's sprite and its first frame.
    void LoadSprites();
    // The 18 catalogue pictures, their cursors, and the previews of texture 1.
    void LoadTextureCatalogue();
    // The sliders and check boxes show the settings.
    void ShowStartUpSettings();

    // What a screen reader hears after the maze's cell on coming into the maze, and at an edge
    // the cursor meets going `step` (app/keyboard_access.cpp).
    QString MazeSizeText() const;
    QString EdgeText(QPoint step) const;

    // Builds the controls, menu and timers from the window's layout (app/form_layout.cpp).
    void BuildLayout();
    void BuildMenu();
    void BuildSettingsTab();
    void BuildTexturesTab();
    void BuildAboutTab();
    void ConnectEvents();
    void ConnectTabEvents();

    // Fills MashimaroImage with its background colour and draws About frame `frame` on it
    // (presentation/gui/about_page.cpp).
    void PaintAboutFrame(int frame);

    std::array<ImageControl*, 9>& CatalogueImages(TextureKind kind) {
        return kind == TextureKind::Wall ? WallImages : PathwayImages;
    }
    ImageControl* Preview(TextureKind kind) {
        return kind == TextureKind::Wall ? ChosenWallImage : ChosenPathwayImage;
    }

    // The scratch image through which image resources are decoded at start-up.
    QImage scratchImage_;
    int shownTab_ = 0;
};

// The one main window, the same object as the handlers' own `this`; set before its start-up
// runs (app/form_layout.cpp).
extern TPathFindingMainForm* PathFindingMainForm;
