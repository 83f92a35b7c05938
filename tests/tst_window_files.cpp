// SPDX-FileCopyrightText: The Quendrill developers
//
// SPDX-License-Identifier: MIT

#include "app/TPathFindingMainForm.h"
#include "state/ImageResources.h"
#include "support/WindowTestCase.h"
#include "widgets/ImageControl.h"

#include <QAccessible>
#include <QAction>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <csignal>
#include <cstring>
#include <memory>

#include <sys/resource.h>
#include <sys/stat.h>

namespace {

QImage Cell(const QImage& picture, int column, int row) {
    return picture.copy(column * 30, row * 30, 30, 30);
}

QImage Texture(const char* name) {
    return LoadTextureResource(QString::fromLatin1(name));
}

QString Fixture(const char* name) {
    return QStringLiteral(QUENDRILL_TEST_DATA "/maze_files/") + QString::fromLatin1(name);
}

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

// What a failed load must leave as it was.
struct Snapshot {
    Grid maze;
    Grid search;
    int columns;
    int rows;
    int clickMode;
    int startColumn;
    QImage shown;
    QImage composed;

    explicit Snapshot(const TPathFindingMainForm& w)
        : maze(w.Maze), search(w.SearchGrid), columns(w.MazeColumns), rows(w.MazeRows),
          clickMode(w.ClickMode), startColumn(w.StartColumn), shown(w.MazeMapImage->Picture()),
          composed(w.MazeBitmap) {}

    void Verify(const TPathFindingMainForm& w) const {
        QVERIFY(w.Maze == maze);
        QVERIFY(w.SearchGrid == search);
        QCOMPARE(w.MazeColumns, columns);
        QCOMPARE(w.MazeRows, rows);
        QCOMPARE(w.ClickMode, clickMode);
        QCOMPARE(w.StartColumn, startColumn);
        QCOMPARE(w.MazeMapImage->Picture(), shown);
        QCOMPARE(w.MazeBitmap, composed);
    }
};

} // namespace

class WindowFilesTest : public WindowTestCase {
    Q_OBJECT
private:
    QTemporaryDir folder;

    // The next file dialog chooses `path` as a user would: the folder, then the name typed in
    // and accepted, once; an empty path cancels it, and so does a dialog still open after that
    // (a No to its question). The dialog's own checks run, as for its OK button: from the event
    // loop, so that a question it asks is answered in turn.
    void Choose(const QString& path) {
        enum class Step { Typing, Accepting, Done };
        auto step = std::make_shared<Step>(Step::Typing);
        answerer->fileDialogAnswer = [path, step](QDialog* dialog) {
            auto* fileDialog = static_cast<QFileDialog*>(dialog);
            if (path.isEmpty() || *step == Step::Done) {
                fileDialog->reject();
                return;
            }
            if (*step == Step::Accepting) {
                return;
            }
            const QFileInfo chosen(path);
            fileDialog->setDirectory(chosen.absolutePath());
            auto* nameEdit = fileDialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            QVERIFY(nameEdit != nullptr);
            // A name typed replaces the file chosen last time in the dialog's list, as it does
            // when the field has the focus.
            fileDialog->selectFile(chosen.fileName());
            nameEdit->setText(chosen.fileName());
            *step = Step::Accepting;
            QTimer::singleShot(0, dialog, [dialog, step] {
                dialog->accept();
                *step = Step::Done;
            });
        };
    }

    // The next file dialog reports `path` as chosen, whatever it names, as a dialog that does
    // not check its answer would.
    void ChooseUnchecked(const QString& path) {
        answerer->fileDialogAnswer = [path](QDialog* dialog) {
            static_cast<QFileDialog*>(dialog)->selectFile(path);
            dialog->done(QDialog::Accepted);
        };
    }

    void Open(const QString& path) {
        Choose(path);
        w().MenuOpen->trigger();
    }

    QString InFolder(const char* name) { return folder.filePath(QString::fromLatin1(name)); }

private slots:
    void dialogsCarryTheMazeFilter() {
        Choose(QString());
        w().MenuOpen->trigger();
        const auto* openDialog = w().findChild<QFileDialog*>(QStringLiteral("OpenDialog"));
        const auto* saveDialog = w().findChild<QFileDialog*>(QStringLiteral("SaveDialog"));
        QVERIFY(openDialog != nullptr);
        QCOMPARE(openDialog->objectName(), QStringLiteral("OpenDialog"));
        QCOMPARE(openDialog->nameFilters(), QStringList{"Maze TXT Files (*.txt)"});
        QVERIFY(saveDialog != nullptr);
        QCOMPARE(saveDialog->objectName(), QStringLiteral("SaveDialog"));
        QCOMPARE(saveDialog->defaultSuffix(), QStringLiteral("txt"));
        QVERIFY(saveDialog->testOption(QFileDialog::DontConfirmOverwrite));
    }

    void opensAMazeAndStartsRouteFinding() {
        w().AnimationTimer->start();
        Open(Fixture("example_crlf_no_final_end.txt"));
        QCOMPARE(answerer->Take(), QStringList{"Please choose the starting position."});
        QCOMPARE(w().MazeColumns, 3);
        QCOMPARE(w().MazeRows, 2);
        QCOMPARE(w().SearchGrid.Columns(), 3);
        QCOMPARE(w().Maze[1][0], 1);
        QCOMPARE(w().Maze[2][1], 1);
        QCOMPARE(w().Maze[0][1], 0);
        QCOMPARE(w().ClickMode, ClickChoosesStart);
        QVERIFY(!w().AnimationTimer->isActive());
        QVERIFY(w().MenuQuendrill->isChecked());
        QCOMPARE(Cell(w().MazeMapImage->Picture(), 1, 0), Texture("ROAD"));
        QCOMPARE(w().MazeMapImage->Picture().pixelColor(100, 100), QColor(Qt::white));
        // The mark stays when the item is chosen again.
        w().MenuQuendrill->trigger();
        QVERIFY(w().MenuQuendrill->isChecked());
    }

    void aBadLineIsReportedAndTheRestLoads() {
        WriteAll(InFolder("bad.txt"), "3,2,\n0,1,0\n1,x,1,\n");
        w().Maze[2][0] = 7; // the cell of the missing comma keeps what it held
        Open(InFolder("bad.txt"));
        QCOMPARE(answerer->Take(),
                 (QStringList{"Error reading MAZE file.", "Error reading MAZE file.",
                              "Please choose the starting position."}));
        QCOMPARE(w().Maze[1][0], 1);
        QCOMPARE(w().Maze[2][0], 7);
        QCOMPARE(w().Maze[0][1], 1);
        QCOMPARE(w().Maze[1][1], 0);
        QCOMPARE(w().ClickMode, ClickChoosesStart);
    }

    void aFileThatIsNotTakenLeavesTheMazeWhole_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("reported");
        QTest::newRow("rows do not match")
            << QByteArray("3,3,\n0,0,0,\n0,0,0,\n")
            << "Error: maze file is corrupted. Number of the rows does not match Y size of the "
               "maze.";
        QTest::newRow("final empty line")
            << QByteArray("3,2,\n0,1,0,\n0,0,1,\n\n") << "Error: maze file is corrupted.";
        QTest::newRow("empty file") << QByteArray() << "empty";
        QTest::newRow("invalid header")
            << QByteArray("12a,2,\n") << "\"12a\" is not a valid integer";
        QTest::newRow("missing row count") << QByteArray("3,\n") << "\"\" is not a valid integer";
        QTest::newRow("negative size") << QByteArray("-3,2,\n0,\n0,\n") << "-3";
        QTest::newRow("too large") << QByteArray("5000,5000,\n") << "16777216";
    }
    void aFileThatIsNotTakenLeavesTheMazeWhole() {
        QFETCH(QByteArray, content);
        QFETCH(QString, reported);
        // A maze with a start chosen, a walk under way.
        w().Maze[4][4] = 1;
        w().DrawMaze();
        w().MenuQuendrill->trigger();
        QTest::mouseClick(w().MazeMapImage, Qt::LeftButton, {}, QPoint(45, 45));
        answerer->Take();
        const Snapshot before(w());
        // On, but too slow to tick while the dialog is open: a tick would change the picture.
        w().AnimationTimer->start(3600 * 1000);

        WriteAll(InFolder("refused.txt"), content);
        Open(InFolder("refused.txt"));
        QCOMPARE(answerer->texts.size(), 1);
        QVERIFY2(answerer->texts.first().contains(reported), qPrintable(answerer->texts.first()));
        QCOMPARE(answerer->titles.first(), QStringLiteral("Quendrill"));
        before.Verify(w());
        QVERIFY(!w().AnimationTimer->isActive());
        QVERIFY(!w().MenuQuendrill->isChecked());
    }

    void cancelOrAPathThatIsNoFileChangesNothing_data() {
        QTest::addColumn<QString>("path");
        QTest::newRow("cancelled") << QString();
        QTest::newRow("a folder") << QStringLiteral(QUENDRILL_TEST_DATA);
        QTest::newRow("no such file") << QStringLiteral("/nonexistent/maze.txt");
    }
    void cancelOrAPathThatIsNoFileChangesNothing() {
        QFETCH(QString, path);
        const Snapshot before(w());
        w().AnimationTimer->start(3600 * 1000);
        if (path.isEmpty()) {
            Choose(path);
        } else {
            ChooseUnchecked(path);
        }
        w().MenuOpen->trigger();
        before.Verify(w());
        QVERIFY(w().AnimationTimer->isActive());
        QVERIFY(answerer->texts.isEmpty());
    }

    void savesTheExactBytesUnderATxtName() {
        Open(Fixture("example_lf.txt"));
        answerer->Take();
        w().AnimationTimer->start();
        Choose(InFolder("maze.dat"));
        w().MenuSave->trigger();
        QVERIFY(answerer->texts.isEmpty());
        QCOMPARE(w().SaveFileName, InFolder("maze.txt"));
        QCOMPARE(ReadAll(InFolder("maze.txt")), QByteArray("3,2,\n0,1,0,\n0,0,1,\n"));
        QVERIFY(!QFile::exists(InFolder("maze.dat")));
        QVERIFY(w().AnimationTimer->isActive());
        QCOMPARE(w().ClickMode, ClickChoosesStart);
    }

    // Save asks before it replaces a file, about the name it writes (with ".txt"); No leaves the
    // dialog open for another name and the file as it was.
    void saveAsksBeforeReplacingAFile_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("replace");
        QTest::newRow("maze.txt, yes") << "maze.txt" << true;
        QTest::newRow("maze, yes") << "maze" << true;
        QTest::newRow("maze.dat, no") << "maze.dat" << false;
        QTest::newRow("maze, no") << "maze" << false;
    }
    void saveAsksBeforeReplacingAFile() {
        QFETCH(QString, typed);
        QFETCH(bool, replace);
        Open(Fixture("example_lf.txt"));
        answerer->Take();
        const QByteArray old = "a classmate's maze\n";
        WriteAll(InFolder("maze.txt"), old);
        WriteAll(InFolder("other.txt"), old);
        answerer->answer = replace ? QMessageBox::Yes : QMessageBox::No;
        Choose(folder.filePath(typed));
        w().MenuSave->trigger();
        QCOMPARE(answerer->Take(),
                 QStringList{"maze.txt already exists. Do you want to replace it?"});
        // After No the dialog stayed open, and was cancelled.
        QCOMPARE(w().SaveFileName, replace ? InFolder("maze.txt") : QString());
        QCOMPARE(ReadAll(InFolder("maze.txt")),
                 replace ? QByteArray("3,2,\n0,1,0,\n0,0,1,\n") : old);
        QCOMPARE(ReadAll(InFolder("other.txt")), old);
        // A new name is not asked about.
        QFile::remove(InFolder("new.txt"));
        Choose(InFolder("new"));
        w().MenuSave->trigger();
        QVERIFY2(answerer->texts.isEmpty(), qPrintable(answerer->texts.join(u'|')));
        QCOMPARE(ReadAll(InFolder("new.txt")), QByteArray("3,2,\n0,1,0,\n0,0,1,\n"));
    }

    // Open finds a maze by the name it was saved under, as typed in the save dialog; a name
    // that is a file is taken as it is.
    void openFindsTheNameSaveWrote_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("columns");
        QTest::newRow("maze, only maze.txt") << "maze" << 3;
        QTest::newRow("maze.dat, only maze.txt") << "maze.dat" << 3;
        QTest::newRow("maze.txt") << "maze.txt" << 3;
        QTest::newRow("plain, both exist") << "plain" << 2;
    }
    void openFindsTheNameSaveWrote() {
        QFETCH(QString, typed);
        QFETCH(int, columns);
        WriteAll(InFolder("maze.txt"), "3,2,\n0,1,0,\n0,0,1,\n");
        WriteAll(InFolder("plain"), "2,1,\n0,1,\n");
        WriteAll(InFolder("plain.txt"), "3,1,\n0,1,0,\n");
        Open(folder.filePath(typed));
        QCOMPARE(answerer->Take(), QStringList{"Please choose the starting position."});
        QCOMPARE(w().MazeColumns, columns);
        QCOMPARE(w().Maze[1][0], 1);
    }

    // The Mode menu's items say "checked" of the mode now on only; the marks a mouse user sees
    // stay on both once File › New and File › Open have set them.
    void theModeItemsTellTheModeThatIsOn() {
        const auto heardChecked = [](QAction* item) {
            QAccessibleInterface* face = QAccessible::queryAccessibleInterface(item);
            return face != nullptr && face->role() == QAccessible::MenuItem &&
                   face->state().checkable && face->state().checked &&
                   face->text(QAccessible::Name) == item->text();
        };
        QVERIFY(heardChecked(w().MenuMapEditor));
        QVERIFY(!heardChecked(w().MenuQuendrill));
        Open(Fixture("example_lf.txt"));
        w().MenuNew->trigger();
        w().MenuQuendrill->trigger();
        QVERIFY(w().MenuQuendrill->isChecked() && w().MenuMapEditor->isChecked());
        QVERIFY(heardChecked(w().MenuQuendrill));
        QVERIFY(!heardChecked(w().MenuMapEditor));
        w().MenuMapEditor->trigger();
        QVERIFY(w().MenuQuendrill->isChecked() && w().MenuMapEditor->isChecked());
        QVERIFY(heardChecked(w().MenuMapEditor));
        QVERIFY(!heardChecked(w().MenuQuendrill));
        // The items are the menu's children, as Qt's own are.
        QAccessibleInterface* menu = QAccessible::queryAccessibleInterface(w().MenuMode);
        QCOMPARE(menu->child(1), QAccessible::queryAccessibleInterface(w().MenuMapEditor));
        QCOMPARE(menu->child(1)->parent(), menu);
    }

    void aFailedSaveIsReported() {
        ChooseUnchecked(InFolder("no-such-folder/maze.txt"));
        w().MenuSave->trigger();
        QCOMPARE(answerer->texts.size(), 1);
        QVERIFY2(answerer->texts.first().contains(QStringLiteral("maze.txt")),
                 qPrintable(answerer->texts.first()));
    }

    void newKeepsTheLoadedSize() {
        WriteAll(InFolder("wide.txt"), [] {
            QByteArray file("25,18,\n");
            for (int r = 0; r < 18; ++r) {
                file += QByteArray("1,").repeated(25) + '\n';
            }
            return file;
        }());
        Open(InFolder("wide.txt"));
        answerer->Take();
        QCOMPARE(w().Maze[24][17], 1);
        w().MenuNew->trigger();
        QCOMPARE(w().MazeColumns, 25);
        QCOMPARE(w().MazeRows, 18);
        QVERIFY(w().Maze == Grid(25, 18));
        QCOMPARE(w().ClickMode, ClickEditsMap);
        QVERIFY(w().MenuMapEditor->isChecked());
        QVERIFY(w().MenuQuendrill->isChecked());
        QCOMPARE(Cell(w().MazeMapImage->Picture(), 20, 15), Texture("GRASSLAND_1"));
        QVERIFY(answerer->texts.isEmpty());
    }

    void valuesOtherThanWallsSurviveARoundTrip() {
        WriteAll(InFolder("seven.txt"), "2,1,\n7,-4,\n");
        Open(InFolder("seven.txt"));
        answerer->Take();
        QCOMPARE(w().Maze[0][0], 7);
        QCOMPARE(Cell(w().MazeBitmap, 0, 0), Texture("GRASSLAND_1"));
        Choose(InFolder("again"));
        w().MenuSave->trigger();
        QCOMPARE(ReadAll(InFolder("again.txt")), QByteArray("2,1,\n7,-4,\n"));
    }

    // A save that fails part-way (here beyond a file size limit, with SIGXFSZ ignored so that
    // the write returns an error) is reported with the system's cause; the old file stays byte
    // for byte. Files under 16 KiB used to be reported as saved and left empty.
    void aSaveThatFailsPartWayKeepsTheOldFile_data() {
        QTest::addColumn<int>("side");
        QTest::newRow("under 16 KiB") << 40;
        QTest::newRow("over 16 KiB") << 120;
    }
    void aSaveThatFailsPartWayKeepsTheOldFile() {
        QFETCH(int, side);
        QByteArray file = QByteArray::number(side) + ',' + QByteArray::number(side) + ",\n";
        for (int r = 0; r < side; ++r) {
            file += QByteArray("0,").repeated(side) + '\n';
        }
        WriteAll(InFolder("large.txt"), file);
        Open(InFolder("large.txt"));
        answerer->Take();
        const QByteArray old = "the old maze file\n";
        WriteAll(InFolder("kept.txt"), old);

        rlimit before{};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &before), 0);
        rlimit limited = before;
        limited.rlim_cur = 1024;
        const auto previousHandler = signal(SIGXFSZ, SIG_IGN);
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &limited), 0);
        answerer->answer = QMessageBox::Yes;
        Choose(InFolder("kept.txt"));
        w().MenuSave->trigger();
        setrlimit(RLIMIT_FSIZE, &before);
        signal(SIGXFSZ, previousHandler);

        QCOMPARE(answerer->texts.size(), 2);
        QCOMPARE(answerer->texts.first(),
                 QStringLiteral("kept.txt already exists. Do you want to replace it?"));
        const QString text = answerer->texts.last();
        QVERIFY2(text.contains(InFolder("kept.txt")), qPrintable(text));
        QVERIFY2(text.contains(QString::fromLocal8Bit(std::strerror(EFBIG))), qPrintable(text));
        QCOMPARE(ReadAll(InFolder("kept.txt")), old);
    }

    // Saving onto a named pipe used to rename a regular file over it.
    void saveRefusesANamedPipe() {
        const QString pipe = InFolder("pipe.txt");
        QCOMPARE(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        Choose(pipe);
        w().MenuSave->trigger();
        QCOMPARE(answerer->texts.size(), 1);
        QVERIFY2(answerer->texts.first().contains(QStringLiteral("a named pipe")),
                 qPrintable(answerer->texts.first()));
        QVERIFY(QFileInfo(pipe).exists() && !QFileInfo(pipe).isFile());
    }

    // Opening a named pipe would wait for a writer for ever: like Save, Open takes regular
    // files only, says what the name is, and leaves the maze as it was.
    void openRefusesANamedPipe() {
        const QString pipe = InFolder("open_pipe.txt");
        QCOMPARE(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        answerer->Take();
        const Snapshot before(w());
        ChooseUnchecked(pipe);
        w().MenuOpen->trigger();
        QCOMPARE(answerer->texts.size(), 1);
        QVERIFY2(answerer->texts.first().contains(QStringLiteral("is a named pipe, not a regular "
                                                                 "file")),
                 qPrintable(answerer->texts.first()));
        before.Verify(w());
    }

    // A flood of bad lines shows ten boxes and one that counts the rest, so the window can be
    // used again; the good values still load.
    void aFloodOfBadLinesShowsTenBoxesAndACount() {
        QByteArray file("2,30,\n");
        for (int r = 0; r < 30; ++r) {
            file += r % 6 == 0 ? QByteArray("1,1,\n") : QByteArray("1,x,\n");
        }
        WriteAll(InFolder("flood.txt"), file);
        Open(InFolder("flood.txt"));
        QStringList expected;
        for (int i = 0; i < 10; ++i) {
            expected << QStringLiteral("Error reading MAZE file.");
        }
        expected << QStringLiteral("Error reading MAZE file. 15 more lines could not be read.")
                 << QStringLiteral("Please choose the starting position.");
        QCOMPARE(answerer->Take(), expected);
        QCOMPARE(w().MazeRows, 30);
        for (int r = 0; r < 30; ++r) {
            QCOMPARE(w().Maze[0][r], 1);
            QCOMPARE(w().Maze[1][r], r % 6 == 0 ? 1 : 0);
        }
    }

    // A header's bytes are shown escaped: a NUL no longer cuts the message short.
    void headerBytesAreShownEscaped() {
        WriteAll(InFolder("nul.txt"), QByteArray("3\0zz\x1b,2,\n", 9));
        Open(InFolder("nul.txt"));
        QCOMPARE(answerer->Take(), QStringList{"\"3\\x00zz\\x1b\" is not a valid integer."});
    }
};

QTEST_MAIN(WindowFilesTest)
#include "tst_window_files.moc"
