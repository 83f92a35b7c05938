// SPDX-FileCopyrightText: The Quendrill developers
//
// SPDX-License-Identifier: MIT

#include "app/TPathFindingMainForm.h"

#include "app/ErrorReport.h"
#include "maze/MazeFile.h"
#include "presentation/AboutText.h"
#include "presentation/VersionInfo.h"
#include "state/ImageResources.h"
#include "state/StartUpValues.h"
#include "widgets/AnchoredPage.h"
#include "widgets/ImageControl.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QSlider>
#include <QTabWidget>
#include <QTimer>

namespace {

// The question before a save replaces a file.
constexpr const char* ReplaceQuestion =
    QT_TRANSLATE_NOOP("TPathFindingMainForm", "%1 already exists. Do you want to replace it?");

// The File menu's dialogs, which check the name that Save writes to: the name chosen with its
// extension made ".txt" (MazeFile::SaveFileNameFor). Open takes that name when the one typed
// names no file, so a maze is opened by the name it was saved under; Save asks before it
// replaces a regular file of that name, and on No the dialog stays open for another name.
class MazeFileDialog : public QFileDialog {
public:
    using QFileDialog::QFileDialog;

    void accept() override {
        const QStringList chosen = selectedFiles();
        if (chosen.size() == 1 && !QFileInfo(chosen.constFirst()).isDir()) {
            const QString saved = MazeFile::SaveFileNameFor(chosen.constFirst());
            if (acceptMode() == AcceptOpen && !QFileInfo::exists(chosen.constFirst()) &&
                QFileInfo(saved).isFile()) {
                TypeName(saved);
            } else if (acceptMode() == AcceptSave && QFileInfo(saved).isFile() &&
                       !AskYesNo(this, TPathFindingMainForm::tr(ReplaceQuestion)
                                           .arg(QFileInfo(saved).fileName()))) {
                return;
            }
        }
        QFileDialog::accept();
    }

private:
    // Puts `path` in the name field, where the dialog reads a name typed (selectFile leaves the
    // field alone while it has the focus).
    void TypeName(const QString& path) {
        if (auto* field = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) {
            field->setText(path);
        } else {
            selectFile(path);
        }
    }
};

QFileDialog* MakeFileDialog(QWidget* owner, const char* name) {
    auto* dialog = new MazeFileDialog(owner);
    dialog->setObjectName(QString::fromLatin1(name));
    // Qt's own dialog, so that it looks and behaves the same on every desktop.
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setNameFilter(TPathFindingMainForm::tr("Maze TXT Files (*.txt)"));
    return dialog;
}

} // namespace

void TPathFindingMainForm::FormCreate() {
    // The steps in their fixed order. The maze is first drawn with both textures still empty,
    // and drawn again by the OK once the catalogue holds its pictures.
    WriteAboutText();
    SetUpSearchAndEditing();
    SetUpPictures();
    LoadSprites();
    SetStartUpWalk();
    NewMaze();
    LoadTextureCatalogue();
    ShowStartUpSettings();
    TexturesOKButtonClick();
    MazePageControl->setCurrentWidget(MazeTabSheet);
}

void TPathFindingMainForm::WriteAboutText() {
    // The product version, through a reader released as soon as it has been read.
    {
        const VersionInfo versionInfo;
        VersionText = versionInfo.Value(QStringLiteral("ProductVersion"));
    }
    SetPlatformText();
    const VersionInfo buildInfo;
    AboutMemo->clear();
    for (const QString& line : AboutLines(VersionText, PlatformText, buildInfo.BuildDate(),
                                          buildInfo.BuildHour(), buildInfo.BuildMinute())) {
        AboutMemo->appendPlainText(line);
    }
    // The text is read from its first line, by eye and by a screen reader alike.
    AboutMemo->moveCursor(QTextCursor::Start);
}

void TPathFindingMainForm::SetUpSearchAndEditing() {
    SizeRouteArrays();
    SetDirectionTable();
    SetStartUpOptions();
    MazeMapImage->setCursor(Qt::PointingHandCursor);
    SaveBuffer = new QPlainTextEdit(this);
    SaveBuffer->setObjectName(QStringLiteral("SaveBuffer"));
    SaveBuffer->hide();
    FileLines.clear();
    SetStartUpMazeSize();
}

void TPathFindingMainForm::SetUpPictures() {
    SetPictureGeometry();
    MakeBlankBitmap();
    // The catalogue images hold no pictures yet, so both textures come out empty here; they
    // are applied again once the catalogue is loaded.
    WallTextureIndex = StartUp::TextureIndex;
    PathwayTextureIndex = StartUp::TextureIndex;
    ApplyTextures();
}

void TPathFindingMainForm::LoadSprites() {
    // The walk's sprite lists, decoded through one scratch image.
    RunnerSprites = LoadSpriteList(Sprite::Runner, scratchImage_);
    ArrivalSprites = LoadSpriteList(Sprite::Arrival, scratchImage_);
    TargetSprites = LoadSpriteList(Sprite::Target, scratchImage_);
    // The About page's sprite and its first picture.
    AboutTimer->stop();
    AboutSprites = LoadSpriteList(Sprite::About, scratchImage_);
    // A new picture is transparent, so the sprite stands on the page's own background.
    QImage picture(AboutSprites.FrameSize(), QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    MashimaroImage->SetPicture(picture);
    PaintAboutFrame(0);
}

void TPathFindingMainForm::LoadTextureCatalogue() {
    // Pathways first.
    for (TextureKind kind : {TextureKind::Pathway, TextureKind::Wall}) {
        for (int i = 0; i < 9; ++i) {
            CatalogueImages(kind)[i]->SetPicture(LoadTextureResource(TextureNames(kind)[i]));
        }
    }
    for (TextureKind kind : {TextureKind::Pathway, TextureKind::Wall}) {
        for (ImageControl* image : CatalogueImages(kind)) {
            image->setCursor(Qt::PointingHandCursor);
        }
    }
    // The previews show the textures that the OK at the end of start-up applies.
    ChosenWallImage->SetPicture(WallImages[0]->Picture());
    ChosenPathwayImage->SetPicture(PathwayImages[0]->Picture());
}

void TPathFindingMainForm::ShowStartUpSettings() {
    // The sliders show the settings; neither change handler runs for them.
    {
        const QSignalBlocker blocker(AnimationSpeedTrackBar);
        AnimationSpeedTrackBar->setValue(StartUp::SlowestAnimationInterval -
                                         AnimationTimer->interval());
    }
    {
        const QSignalBlocker blocker(MovementSpeedTrackBar);
        MovementSpeedTrackBar->setValue(MovementSpeed);
    }
    DescribeSpeeds();
    // Both boxes start unchecked, so their click handlers run and write the flags back.
    AprioriCheckBox->setChecked(PathFindingMainForm->UseApriori);
    EliminatePathLoopsCheckBox->setChecked(PathFindingMainForm->UseLoopElimination);
}

void TPathFindingMainForm::PrepareFileDialogs() {
    // Made when first used rather than at start-up, where they would double the time to the
    // first painted window.
    if (OpenDialog != nullptr) {
        return;
    }
    OpenDialog = MakeFileDialog(PathFindingMainForm, "OpenDialog");
    OpenDialog->setAcceptMode(QFileDialog::AcceptOpen);
    OpenDialog->setFileMode(QFileDialog::ExistingFile);
    SaveDialog = MakeFileDialog(PathFindingMainForm, "SaveDialog");
    SaveDialog->setAcceptMode(QFileDialog::AcceptSave);
    SaveDialog->setFileMode(QFileDialog::AnyFile);
    SaveDialog->setDefaultSuffix(QStringLiteral("txt"));
    // The dialog's own question would name the file before its extension is made ".txt":
    // MazeFileDialog asks instead, about the file that is written.
    SaveDialog->setOption(QFileDialog::DontConfirmOverwrite);
}

void TPathFindingMainForm::FormShow() {}

void TPathFindingMainForm::FormClose() {
    AboutTimer->stop();
    AnimationTimer->stop();
}

void TPathFindingMainForm::MenuExitClick() {
    close();
}

void TPathFindingMainForm::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (!event->spontaneous()) {
        FormShow();
    }
}

void TPathFindingMainForm::closeEvent(QCloseEvent* event) {
    FormClose();
    QMainWindow::closeEvent(event);
}

void TPathFindingMainForm::ShowMessage(const QString& text) {
    ::ShowMessage(this, text);
}

void TPathFindingMainForm::RequestTermination() {
    QApplication::exit(1);
}

void TPathFindingMainForm::ShowMazeBitmap() {
    MazeMapImage->SetPicture(MazeBitmap);
    MazeMapImage->SetCellCursor(CellSize, MazeColumns, MazeRows);
    DescribeMazeCursor();
}
