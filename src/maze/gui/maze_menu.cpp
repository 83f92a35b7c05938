// SPDX-FileCopyrightText: The Quendrill developers
//
// SPDX-License-Identifier: MIT

#include "app/TPathFindingMainForm.h"

#include "app/ErrorReport.h"
#include "maze/MazeFile.h"

#include <QAction>
#include <QFileDialog>
#include <QFileInfo>
#include <QTimer>

#include <utility>

namespace {

// Sets a menu item's check mark for good: nothing in the program removes it, and choosing the
// item again must not toggle it off.
void SetCheckMark(QAction* item) {
    if (!item->isCheckable()) {
        item->setCheckable(true);
        QObject::connect(item, &QAction::toggled, item, [item](bool checked) {
            if (!checked) {
                item->setChecked(true);
            }
        });
    }
    item->setChecked(true);
}

// The path the user chose in `dialog`, or an empty text if the dialog was cancelled.
QString ChosenPath(QFileDialog* dialog) {
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty()) {
        return {};
    }
    return dialog->selectedFiles().constFirst();
}

} // namespace

void TPathFindingMainForm::MenuNewClick() {
    MenuMapEditorClick();
    NewMaze();
    SetCheckMark(MenuMapEditor);
}

void TPathFindingMainForm::MenuOpenClick() {
    PrepareFileDialogs();
    const QString path = ChosenPath(OpenDialog);
    // QFileInfo follows links. A folder or a name that is gone is no choice at all; anything
    // else that is not a regular file (a named pipe, a device) is refused by the reader, which
    // would otherwise wait on it for ever.
    const QFileInfo chosen(path);
    if (path.isEmpty() || !chosen.exists() || chosen.isDir()) {
        return;
    }
    AnimationTimer->stop();

    // The file is read into a new grid, which replaces the maze only when the file is taken,
    // so a bad file never costs the user the maze they had.
    MazeFile::ReadResult file;
    try {
        file =
            MazeFile::Read(MazeFile::ReadFileBytes(path, MazeFile::FileKinds::RegularOnly), Maze);
    } catch (const MazeFile::Error& error) {
        ReportError(QString::fromUtf8(error.what()));
        return;
    }
    if (file.outcome == MazeFile::ReadResult::Outcome::RowCountMismatch) {
        ShowMessage(tr("Error: maze file is corrupted. Number of the rows does not "
                       "match Y size of the maze."));
        return;
    }
    for (const QString& message : MazeFile::BadLineMessages(file.badLineCount)) {
        ShowMessage(message);
    }

    TakeLoadedMaze(std::move(file.grid));

    DrawMaze();
    MenuQuendrillClick();
    SetCheckMark(MenuQuendrill);
}

void TPathFindingMainForm::MenuSaveClick() {
    PrepareFileDialogs();
    const QString path = ChosenPath(SaveDialog);
    if (path.isEmpty()) {
        return;
    }
    SaveFileName = MazeFile::SaveFileNameFor(path);
    try {
        MazeFile::WriteFileBytes(SaveFileName, MazeFile::Write(Maze));
    } catch (const MazeFile::Error& error) {
        ReportError(QString::fromUtf8(error.what()));
    }
}
