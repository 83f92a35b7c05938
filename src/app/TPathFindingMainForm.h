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
// it works on is the MainWindowState it derives from. Handlers are defined in the folder of the
// subsystem they belong to.
class TPathFindingMainForm : public QMainWindow, public MainWindowState {
    Q_OBJECT
public:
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

    // The maze (maze/)
    void ApplyTextures();
    void MenuNewClick();
    void MenuOpenClick();
    void MenuSaveClick();
    void MazeMapImageMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);

    // The route walk, texture picker and About page (presentation/)
    void AnimationTimerTimer();
    void TestingAnimationStartStopButtonClick();
    // The click on catalogue image `number` (1 to 9) of a kind.
    void TextureImageClick(TextureKind kind, int number);
    void TexturesOKButtonClick();
    void AboutTimerTimer();
    void AboutTabSheetShow();
    void AboutTabSheetHide();

    // Published components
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

    // Private fields that are widgets. The file dialogs are made on first use.
    void PrepareFileDialogs();
    QFileDialog* OpenDialog = nullptr;
    QFileDialog* SaveDialog = nullptr;
    QPlainTextEdit* SaveBuffer = nullptr;

protected:
    void ShowMessage(const QString& text) override;
    void RequestTermination() override;
    void ShowMazeBitmap() override;

    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Builds the controls, menu and timers from the window's layout (app/form_layout.cpp).
    void BuildLayout();
    void BuildMenu();
    void BuildSettingsTab();
    void BuildTexturesTab();
    void BuildAboutTab();
    void ConnectEvents();
    void ConnectTabEvents();

    // Fills MashimaroImage with its background colour and draws About frame `frame` on it.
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

// The one main window, set before its start-up runs.
extern TPathFindingMainForm* PathFindingMainForm;
