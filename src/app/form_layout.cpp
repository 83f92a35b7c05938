// SPDX-FileCopyrightText: The Quendrill developers
//
// SPDX-License-Identifier: MIT

#include "app/TPathFindingMainForm.h"

#include "state/StartUpValues.h"
#include "widgets/AnchoredPage.h"
#include "widgets/ImageControl.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <QTimer>

// The one main window, set at the start of the constructor so that the start-up steps FormCreate
// runs can already reach it through this pointer, and cleared again by the destructor.
TPathFindingMainForm* PathFindingMainForm = nullptr;

namespace {

using Anchor = AnchoredPage::Anchor;

// The client area of a tab of the main tab control, and of the Textures tab's inner tabs.
constexpr QSize TabClientSize(626, 416);
// Client sizes of the pages made by AddTab; the inner Wall and Pathway pages are smaller because
// they sit in a 626 x 208 tab control on the Textures page.
constexpr QSize InnerTabClientSize(618, 180);

// Gives a widget the object name it is found by and returns it with its own type, so a widget can
// be made, named and placed in one expression.
template <typename Widget> Widget* Named(Widget* widget, const char* name) {
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

QLabel* MakeLabel(const char* name, const QString& caption) {
    return Named(new QLabel(caption), name);
}

// A horizontal slider with ticks below. The range is set before the position so the position is
// kept within it; the animation slider, for example, runs 0 to 99 with a tick every 10, giving
// ticks at 0, 10, … 90.
QSlider* MakeSlider(const char* name, int minimum, int maximum, int position, int tickInterval) {
    auto* slider = Named(new QSlider(Qt::Horizontal), name);
    slider->setRange(minimum, maximum);
    slider->setValue(position);
    slider->setTickPosition(QSlider::TicksBelow);
    slider->setTickInterval(tickInterval);
    return slider;
}

// Adds a page of fixed client size as the next tab, so tabs take their indices in the order of the
// calls: Maze 0, Settings 1, Textures 2, About 3.
AnchoredPage* AddTab(QTabWidget* tabs, QSize clientSize, const char* name, const QString& caption) {
    auto* page = Named(new AnchoredPage(clientSize), name);
    tabs->addTab(page, caption);
    return page;
}

// Tab order within a page: the widgets in the order given.
void SetTabOrder(std::initializer_list<QWidget*> widgets) {
    // Links each widget to the one after it; a list of one widget or none sets nothing.
    QWidget* previous = nullptr;
    for (QWidget* widget : widgets) {
        if (previous != nullptr) {
            QWidget::setTabOrder(previous, widget);
        }
        previous = widget;
    }
}

} // namespace

// Order matters: the global pointer is set before anything reads it, the widgets exist before
// ConnectEvents connects them, and FormCreate runs last so that the setChecked calls it makes
// already reach the check boxes' connected click handlers.
TPathFindingMainForm::TPathFindingMainForm(QWidget* parent) : QMainWindow(parent) {
    PathFindingMainForm = this;
    BuildLayout();
    ConnectEvents();
    FormCreate();
}

TPathFindingMainForm::~TPathFindingMainForm() {
    // Clears the pointer only if it still names this window, leaving in place any other window it
    // was set to.
    if (PathFindingMainForm == this) {
        PathFindingMainForm = nullptr;
    }
}

void TPathFindingMainForm::BuildLayout() {
    setObjectName(QStringLiteral("PathFindingMainForm"));
    setWindowTitle(tr("Quendrill"));
    BuildMenu();

    MazePageControl = Named(new QTabWidget(this), "MazePageControl");
    setCentralWidget(MazePageControl);
    MazeTabSheet = AddTab(MazePageControl, TabClientSize, "MazeTabSheet", tr("Maze"));
    SettingsTabSheet = AddTab(MazePageControl, TabClientSize, "SettingsTabSheet", tr("Settings"));
    TexturesTabSheet = AddTab(MazePageControl, TabClientSize, "TexturesTabSheet", tr("Textures"));
    AboutTabSheet = AddTab(MazePageControl, TabClientSize, "AboutTabSheet", tr("About"));

    // The maze picture takes the whole Maze page and, anchored as Client, follows the page's size;
    // the start/stop button is placed over it and hidden.
    MazeMapImage = MazeTabSheet->Place(Named(new ImageControl, "MazeMapImage"),
                                       QRect(0, 0, 626, 416), Anchor::Client);
    TestingAnimationStartStopButton =
        MazeTabSheet->Place(Named(new QPushButton(tr("Start")), "TestingAnimationStartStopButton"),
                            QRect(456, 16, 88, 32));
    TestingAnimationStartStopButton->setVisible(false);

    BuildSettingsTab();
    BuildTexturesTab();
    BuildAboutTab();
    // Comes after all three other tabs are built, so the controls it names already exist.
    NameControlsForScreenReaders();

    // Both timers are made here but connected in ConnectEvents; the layout starts neither of them.
    AnimationTimer = Named(new QTimer(this), "AnimationTimer");
    AnimationTimer->setInterval(StartUp::AnimationInterval);
    // Intervals go down to 1 ms; a coarse timer would merge such ticks.
    AnimationTimer->setTimerType(Qt::PreciseTimer);
    AboutTimer = Named(new QTimer(this), "AboutTimer");
    AboutTimer->setInterval(StartUp::AboutInterval);

    // The client area below the menu bar is 634 x 444.
    resize(634, 444 + menuBar()->sizeHint().height());
}

void TPathFindingMainForm::BuildMenu() {
    // The menu bar is the main window's own, given an object name; menus and items appear in the
    // order they are added.
    MainMenu1 = Named(menuBar(), "MainMenu1");
    const auto addMenu = [this](const char* name, const QString& caption) {
        return Named(MainMenu1->addMenu(caption), name);
    };
    const auto addItem = [](QMenu* menu, const char* name, const QString& caption) {
        return Named(menu->addAction(caption), name);
    };
    MenuFile = addMenu("MenuFile", tr("File"));
    MenuNew = addItem(MenuFile, "MenuNew", tr("New"));
    MenuOpen = addItem(MenuFile, "MenuOpen", tr("Open"));
    MenuSave = addItem(MenuFile, "MenuSave", tr("Save"));
    MenuExit = addItem(MenuFile, "MenuExit", tr("Exit"));
    MenuMode = addMenu("MenuMode", tr("Mode"));
    MenuQuendrill = addItem(MenuMode, "MenuQuendrill", tr("Quendrill"));
    MenuMapEditor = addItem(MenuMode, "MenuMapEditor", tr("Map editor"));
    MenuOptions = addMenu("MenuOptions", tr("Options"));
    MenuProgramSettings = addItem(MenuOptions, "MenuProgramSettings", tr("Program settings"));
    MenuTextureSettings = addItem(MenuOptions, "MenuTextureSettings", tr("Texture settings"));
    MenuHelp = addMenu("MenuHelp", tr("Help"));
    MenuAboutProgram = addItem(MenuHelp, "MenuAboutProgram", tr("About"));
}

void TPathFindingMainForm::BuildSettingsTab() {
    AnchoredPage* page = SettingsTabSheet;
    AprioriCheckBox =
        page->Place(Named(new QCheckBox(tr("Use apriori knowledge about final destination point")),
                          "AprioriCheckBox"),
                    QRect(16, 24, 290, 19));
    EliminatePathLoopsCheckBox =
        page->Place(Named(new QCheckBox(tr("Use elimination of small loops in the path")),
                          "EliminatePathLoopsCheckBox"),
                    QRect(16, 56, 239, 19));
    MovementSpeedLabel = page->Place(MakeLabel("MovementSpeedLabel", tr("Movement speed")),
                                     QRect(112, 93, 92, 15), Anchor::LeftBottom);
    MovementSpeedTrackBar = page->Place(MakeSlider("MovementSpeedTrackBar", 1, 10, 1, 1),
                                        QRect(8, 109, 281, 25), Anchor::LeftBottom);
    MinLabel =
        page->Place(MakeLabel("MinLabel", tr("Min")), QRect(16, 141, 21, 15), Anchor::LeftBottom);
    AnimationSpeedLabel = page->Place(MakeLabel("AnimationSpeedLabel", tr("Animation speed")),
                                      QRect(112, 141, 90, 15), Anchor::LeftBottom);
    MaxLabel =
        page->Place(MakeLabel("MaxLabel", tr("Max")), QRect(256, 141, 22, 15), Anchor::LeftBottom);
    // Positions run from 0 to 99; ShowStartUpSettings sets the position to the slowest interval
    // minus the timer's interval, so a position further right stands for a shorter interval.
    AnimationSpeedTrackBar = page->Place(MakeSlider("AnimationSpeedTrackBar", 0, 99, 0, 10),
                                         QRect(8, 157, 281, 25), Anchor::LeftBottom);
    // Tab moves from the animation slider to the movement slider and then down the two check
    // boxes.
    SetTabOrder({AnimationSpeedTrackBar, MovementSpeedTrackBar, AprioriCheckBox,
                 EliminatePathLoopsCheckBox});
}

void TPathFindingMainForm::BuildTexturesTab() {
    AnchoredPage* page = TexturesTabSheet;
    // The inner tab control keeps the top 208 pixels of the page; Pathway is the tab in front at
    // start-up.
    PageControl1 =
        page->Place(Named(new QTabWidget, "PageControl1"), QRect(0, 0, 626, 208), Anchor::Top);
    WallTabSheet = AddTab(PageControl1, InnerTabClientSize, "WallTabSheet", tr("Wall"));
    PathwayTabSheet = AddTab(PageControl1, InnerTabClientSize, "PathwayTabSheet", tr("Pathway"));
    PageControl1->setCurrentWidget(PathwayTabSheet);

    // Image i sits in column i % 3 and row i / 3 of a 3 x 3 grid of 30-pixel images; index 4,
    // named Wall_5_Image or Pathway_5_Image, goes to (96, 72).
    constexpr int Lefts[3] = {40, 96, 152};
    constexpr int Tops[3] = {24, 72, 120};
    for (TextureKind kind : {TextureKind::Wall, TextureKind::Pathway}) {
        AnchoredPage* sheet = kind == TextureKind::Wall ? WallTabSheet : PathwayTabSheet;
        const char* prefix = kind == TextureKind::Wall ? "Wall" : "Pathway";
        for (int i = 0; i < 9; ++i) {
            auto* image = new ImageControl;
            image->setObjectName(
                QStringLiteral("%1_%2_Image").arg(QLatin1String(prefix)).arg(i + 1));
            CatalogueImages(kind)[i] =
                sheet->Place(image, QRect(Lefts[i % 3], Tops[i / 3], 30, 30));
        }
        // The nine images of the kind, in index order, with the 3 columns of their placement.
        ImageControl::LinkAsGrid(
            QList<ImageControl*>(CatalogueImages(kind).begin(), CatalogueImages(kind).end()), 3);
    }

    PathwayTextureLabel = page->Place(MakeLabel("PathwayTextureLabel", tr("Pathway texture")),
                                      QRect(24, 217, 84, 15), Anchor::LeftBottom);
    WallTextureLabel = page->Place(MakeLabel("WallTextureLabel", tr("Wall texture")),
                                   QRect(136, 217, 62, 15), Anchor::LeftBottom);
    ChosenPathwayImage = page->Place(Named(new ImageControl, "ChosenPathwayImage"),
                                     QRect(40, 233, 30, 30), Anchor::LeftBottom);
    ChosenWallImage = page->Place(Named(new ImageControl, "ChosenWallImage"),
                                  QRect(152, 233, 30, 30), Anchor::LeftBottom);
    TexturesOKButton = page->Place(Named(new QPushButton(tr("OK")), "TexturesOKButton"),
                                   QRect(136, 284, 65, 33), Anchor::LeftBottom);
    // Tab reaches the OK button before the inner tabs.
    SetTabOrder({TexturesOKButton, PageControl1});
}

void TPathFindingMainForm::BuildAboutTab() {
    AboutMemo = AboutTabSheet->Place(Named(new QPlainTextEdit, "AboutMemo"), QRect(0, 0, 626, 208),
                                     Anchor::Top);
    // A placeholder text; WriteAboutText clears it at start-up and writes the About lines.
    AboutMemo->setPlainText(QStringLiteral("AboutMemo"));
    AboutMemo->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    AboutMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    MashimaroImage =
        AboutTabSheet->Place(Named(new ImageControl, "MashimaroImage"), QRect(0, 216, 80, 96));
}

void TPathFindingMainForm::ConnectEvents() {
    connect(MenuNew, &QAction::triggered, this, &TPathFindingMainForm::MenuNewClick);
    connect(MenuOpen, &QAction::triggered, this, &TPathFindingMainForm::MenuOpenClick);
    connect(MenuSave, &QAction::triggered, this, &TPathFindingMainForm::MenuSaveClick);
    connect(MenuExit, &QAction::triggered, this, &TPathFindingMainForm::MenuExitClick);
    connect(MenuQuendrill, &QAction::triggered, this, &TPathFindingMainForm::MenuQuendrillClick);
    connect(MenuMapEditor, &QAction::triggered, this, &TPathFindingMainForm::MenuMapEditorClick);
    connect(MenuProgramSettings, &QAction::triggered, this,
            &TPathFindingMainForm::MenuProgramSettingsClick);
    connect(MenuTextureSettings, &QAction::triggered, this,
            &TPathFindingMainForm::MenuTextureSettingsClick);
    connect(MenuAboutProgram, &QAction::triggered, this,
            &TPathFindingMainForm::MenuAboutProgramClick);

    // Connected before the description below, since the slots of one signal run in the order they
    // were connected.
    connect(MazeMapImage, &ImageControl::MouseDown, this,
            &TPathFindingMainForm::MazeMapImageMouseDown);
    // After the press has done its work: the mode or the cell may have changed.
    connect(MazeMapImage, &ImageControl::MouseDown, this,
            &TPathFindingMainForm::DescribeMazeCursor);
    connect(MazeMapImage, &ImageControl::CursorMoved, this,
            &TPathFindingMainForm::DescribeMazeCursor);
    connect(TestingAnimationStartStopButton, &QPushButton::clicked, this,
            &TPathFindingMainForm::TestingAnimationStartStopButtonClick);

    // A change of a check box's state, by the user or by the program, is its click.
    connect(AprioriCheckBox, &QCheckBox::toggled, this,
            &TPathFindingMainForm::AprioriCheckBoxClick);
    connect(EliminatePathLoopsCheckBox, &QCheckBox::toggled, this,
            &TPathFindingMainForm::EliminatePathLoopsCheckBoxClick);
    connect(MovementSpeedTrackBar, &QSlider::valueChanged, this,
            &TPathFindingMainForm::MovementSpeedTrackBarChange);
    connect(AnimationSpeedTrackBar, &QSlider::valueChanged, this,
            &TPathFindingMainForm::AnimationSpeedTrackBarChange);

    for (TextureKind kind : {TextureKind::Wall, TextureKind::Pathway}) {
        for (int i = 0; i < 9; ++i) {
            // The lambda keeps its own copies of kind and i and passes the 1-based number: index 0
            // of the Wall images calls TextureImageClick(Wall, 1).
            connect(CatalogueImages(kind)[i], &ImageControl::Clicked, this,
                    [this, kind, i] { TextureImageClick(kind, i + 1); });
        }
    }
    connect(TexturesOKButton, &QPushButton::clicked, this,
            &TPathFindingMainForm::TexturesOKButtonClick);

    // Each timer's ticks go to its own handler: AnimationTimerTimer for the route walk and
    // AboutTimerTimer for the About page's animation.
    connect(AnimationTimer, &QTimer::timeout, this, &TPathFindingMainForm::AnimationTimerTimer);
    connect(AboutTimer, &QTimer::timeout, this, &TPathFindingMainForm::AboutTimerTimer);
    ConnectTabEvents();
}

void TPathFindingMainForm::ConnectTabEvents() {
    // The tab that was in front is hidden before the new one is shown.
    connect(MazePageControl, &QTabWidget::currentChanged, this, [this](int index) {
        // shownTab_ starts at 0, the Maze tab that AddTab made first and that is in front at
        // start-up, so the first switch hides the right tab. Going from About (3) to Settings (1):
        // widget(3) is the About page, so AboutTabSheetHide runs, and widget(1) is not, so
        // AboutTabSheetShow does not.
        const int hidden = shownTab_;
        shownTab_ = index;
        if (MazePageControl->widget(hidden) == AboutTabSheet) {
            AboutTabSheetHide();
        }
        if (MazePageControl->widget(index) == AboutTabSheet) {
            AboutTabSheetShow();
        }
    });
}
