// SPDX-FileCopyrightText: The Quendrill developers
//
// SPDX-License-Identifier: MIT

#include "app/TPathFindingMainForm.h"
#include "app/Translation.h"
#include "support/MessageBoxAnswerer.h"
#include "widgets/AnchoredPage.h"
#include "widgets/ImageControl.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include <sys/stat.h>

#include <memory>

namespace {

// A language made up for testing: every text Qt or the program asks to translate comes back in
// brackets and 40 % longer, as German and Spanish often are. A text the user meets without
// brackets never went through the translation machinery.
class PseudoTranslator : public QTranslator {
public:
    // Takes only the source text; context, disambiguation and plural count are ignored, so each
    // source string gets the same pseudo translation wherever it is asked for.
    QString translate(const char*, const char* source, const char*, int) const override {
        QString text = QString::fromUtf8(source);
        // A file dialog's name filter keeps its patterns last, where Qt looks for them.
        QString patterns;
        // The filter's patterns start at the last " (*." after position 0, so "Maze text files
        // (*.txt)" splits into "Maze text files" and " (*.txt)"; a text that is nothing but
        // patterns, or has none, is bracketed whole.
        if (const qsizetype open = text.lastIndexOf(QStringLiteral(" (*.")); open > 0) {
            patterns = text.mid(open);
            text.truncate(open);
        }
        // The padding is the text's length times 0.4, rounded up: "The maze file is empty." has 23
        // characters, (23 * 4 + 9) / 10 = 10 tildes, which the pseudo row of
        // fileErrorsInTheWindowsLanguage expects.
        return u'[' + text + QString((text.size() * 4 + 9) / 10, u'~') + u']' + patterns;
    }
    // A QTranslator with nothing loaded reports itself empty; this one loads no file but
    // translates everything, so it says it is not empty.
    bool isEmpty() const override { return false; }
};

bool Bracketed(const QString& text) {
    // A closing ")" is allowed because a name filter keeps its patterns after the "]", as
    // translate leaves them.
    return text.startsWith(u'[') && (text.endsWith(u']') || text.endsWith(u')'));
}

// Every text the window shows or gives a screen reader, with where it was found.
QList<std::pair<QString, QString>> VisibleTexts(TPathFindingMainForm& window) {
    // The window title is no child widget's text, so it is seeded here.
    QList<std::pair<QString, QString>> texts{
        {QStringLiteral("window title"), window.windowTitle()}};
    // Empty texts are skipped, so a widget without an accessible name or description adds nothing
    // and cannot fail the bracket check.
    const auto add = [&texts](const QString& where, const QString& text) {
        if (!text.isEmpty()) {
            texts.append({where, text});
        }
    };
    // findChildren searches recursively, so controls on every tab page and the menus, which are
    // child widgets of the window, are all reached.
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        const QString name = widget->objectName();
        add(name + QStringLiteral(" accessible name"), widget->accessibleName());
        add(name + QStringLiteral(" accessible description"), widget->accessibleDescription());
        // The casts are tried in turn and one widget gives at most one kind of text besides its
        // accessible ones.
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            add(name, label->text());
        } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            add(name, button->text());
        } else if (auto* tabs = qobject_cast<QTabWidget*>(widget)) {
            for (int i = 0; i < tabs->count(); ++i) {
                add(name + QStringLiteral(" tab"), tabs->tabText(i));
            }
        } else if (auto* menu = qobject_cast<QMenu*>(widget)) {
            add(name, menu->title());
            // Each action is listed under its own object name, so a failure names the menu entry
            // rather than the menu.
            for (QAction* action : menu->actions()) {
                add(action->objectName(), action->text());
            }
        }
    }
    return texts;
}

// The About page's lines but the web address, which is the same in every language.
QList<std::pair<QString, QString>> AboutTexts(TPathFindingMainForm& window) {
    QList<std::pair<QString, QString>> texts;
    // Blank lines between paragraphs are dropped along with the address line.
    for (const QString& line : window.AboutMemo->toPlainText().split(u'\n')) {
        if (!line.isEmpty() && !line.startsWith(QStringLiteral("http"))) {
            texts.append({QStringLiteral("About page"), line});
        }
    }
    return texts;
}

// Each page's controls stand clear of each other and of the page's right edge, and each shows
// its whole caption.
void CheckLayout(TPathFindingMainForm& window) {
    for (AnchoredPage* page : window.findChildren<AnchoredPage*>()) {
        QList<QWidget*> controls;
        // Only direct children count: the parts inside a composite control lie within it and would
        // otherwise be reported as overlapping it.
        for (QWidget* child : page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            // isHidden is false for a control that is only on a tab not shown now, so the pages
            // behind the current tab are checked too; only controls hidden on purpose are left
            // out.
            if (!child->isHidden()) {
                controls.append(child);
            }
        }
        for (qsizetype i = 0; i < controls.size(); ++i) {
            const QString name = controls[i]->objectName();
            // geometry().right() is x + width - 1, so a control ending on the page's last pixel
            // column still passes.
            QVERIFY2(controls[i]->geometry().right() < page->width(), qPrintable(name));
            if (qobject_cast<QLabel*>(controls[i]) || qobject_cast<QCheckBox*>(controls[i])) {
                // Labels and check boxes are narrower than their size hint only when the caption
                // is cut off.
                QVERIFY2(controls[i]->width() >= controls[i]->sizeHint().width(), qPrintable(name));
            }
            // Starting at i + 1 tests each pair once, and the message names both controls.
            for (qsizetype j = i + 1; j < controls.size(); ++j) {
                QVERIFY2(!controls[i]->geometry().intersects(controls[j]->geometry()),
                         qPrintable(name + QStringLiteral(" and ") + controls[j]->objectName()));
            }
        }
    }
}

// The buttons of a dialog's button box, by their texts.
QStringList ButtonTexts(QWidget* dialog) {
    QStringList texts;
    for (QAbstractButton* button : dialog->findChildren<QAbstractButton*>()) {
        // Buttons elsewhere in a file dialog, such as its navigation buttons, have another parent
        // and are left out.
        if (qobject_cast<QDialogButtonBox*>(button->parentWidget()) != nullptr) {
            texts.append(button->text());
        }
    }
    return texts;
}

// A message box's text and button texts, while it is open.
QStringList OpenBoxTexts() {
    // Called from the answerer while the box is open; with no modal message box up the result is
    // empty.
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    return box == nullptr ? QStringList() : QStringList{box->text()} + ButtonTexts(box);
}

} // namespace

class WindowLanguagesTest : public QObject {
    Q_OBJECT
private:
    // Owned here rather than by the application, so cleanup removes it separately from the
    // translators parented to qApp.
    std::unique_ptr<QTranslator> pseudo;
    std::unique_ptr<MessageBoxAnswerer> answerer;
    std::unique_ptr<TPathFindingMainForm> window;

    void OpenWindow() {
        // The answerer exists before the window, so a box the window opens while starting is
        // already answered.
        answerer = std::make_unique<MessageBoxAnswerer>();
        window = std::make_unique<TPathFindingMainForm>();
        window->show();
        // Waiting for exposure lets the pages take their real sizes before CheckLayout measures
        // them.
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }

    // The texts of the message box and file dialog that choosing a mode and Open bring up.
    QStringList DialogTexts() {
        QStringList texts;
        // The box text is gathered before the file dialog's texts because choosing the mode comes
        // first.
        answerer->onMessage = [&texts](const QString&) { texts += OpenBoxTexts(); };
        answerer->fileDialogAnswer = [&texts](QDialog* dialog) {
            texts += ButtonTexts(dialog);
            // nameFilters returns the filters as the dialog shows them, patterns included, which
            // is why Bracketed accepts a ")" ending.
            texts += static_cast<QFileDialog*>(dialog)->nameFilters();
            // Rejecting the dialog makes Open load nothing, so the window stays as it was.
            dialog->reject();
        };
        window->MenuQuendrill->trigger();
        window->MenuOpen->trigger();
        return texts;
    }

private slots:
    // QTest calls this after every test function and after every data row, so each starts with no
    // window and no translator.
    void cleanup() {
        // The window and answerer go before the translators they may still be using for texts.
        window.reset();
        answerer.reset();
        // Translators created as children of the application are removed and deleted; the pseudo
        // translator is not one of them and is handled below.
        for (QTranslator* translator : qApp->findChildren<QTranslator*>()) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
        if (pseudo) {
            QCoreApplication::removeTranslator(pseudo.get());
            pseudo.reset();
        }
    }

    void pseudoLanguageReachesEveryTextAndNothingOverlaps() {
        pseudo = std::make_unique<PseudoTranslator>();
        QCoreApplication::installTranslator(pseudo.get());
        OpenWindow();

        auto texts = VisibleTexts(*window) + AboutTexts(*window);
        // The counts are lower bounds: a collection that found only a few texts would pass the
        // bracket check without proving anything.
        QVERIFY(texts.size() > 60);
        for (const QString& text : DialogTexts()) {
            texts.append({QStringLiteral("dialog"), text});
        }
        QVERIFY(texts.size() > 70);
        for (const auto& [where, text] : texts) {
            QVERIFY2(Bracketed(text), qPrintable(where + QStringLiteral(": ") + text));
        }

        CheckLayout(*window);
    }

    void languageComesFromTheLocale_data() {
        QTest::addColumn<QByteArray>("language");
        QTest::addColumn<QByteArray>("all");
        QTest::addColumn<QByteArray>("messages");
        QTest::addColumn<QByteArray>("lang");
        QTest::addColumn<QString>("chosen");
        // An empty column means the variable is unset; "nothing set" leaves all four unset and
        // expects English.
        QTest::newRow("LANG") << QByteArray() << QByteArray() << QByteArray()
                              << QByteArray("de_AT.UTF-8") << "de";
        QTest::newRow("LC_MESSAGES over LANG")
            << QByteArray() << QByteArray() << QByteArray("es_MX.UTF-8")
            << QByteArray("de_DE.UTF-8") << "es";
        QTest::newRow("LC_ALL over both")
            << QByteArray() << QByteArray("de_CH.UTF-8@euro") << QByteArray("es_ES.UTF-8")
            << QByteArray("es_ES.UTF-8") << "de";
        QTest::newRow("LANGUAGE first known") << QByteArray("fr:es_AR:de") << QByteArray()
                                              << QByteArray() << QByteArray("de_DE.UTF-8") << "es";
        QTest::newRow("LANGUAGE asks for English")
            << QByteArray("en_GB:de") << QByteArray() << QByteArray() << QByteArray("de_DE.UTF-8")
            << "en";
        // A C locale in LC_ALL outranks LANGUAGE, so the "de" there is not used.
        QTest::newRow("LANGUAGE ignored under C")
            << QByteArray("de") << QByteArray("C.UTF-8") << QByteArray()
            << QByteArray("es_ES.UTF-8") << "en";
        QTest::newRow("unknown language")
            << QByteArray() << QByteArray() << QByteArray() << QByteArray("fr_FR.UTF-8") << "en";
        QTest::newRow("nothing set")
            << QByteArray() << QByteArray() << QByteArray() << QByteArray() << "en";
    }
    void languageComesFromTheLocale() {
        QFETCH(QByteArray, language);
        QFETCH(QByteArray, all);
        QFETCH(QByteArray, messages);
        QFETCH(QByteArray, lang);
        QFETCH(QString, chosen);
        const std::pair<const char*, QByteArray> variables[] = {
            {"LANGUAGE", language}, {"LC_ALL", all}, {"LC_MESSAGES", messages}, {"LANG", lang}};
        for (const auto& [name, value] : variables) {
            // Unsetting empty values keeps a variable from a previous row out of this one.
            value.isEmpty() ? qunsetenv(name) : qputenv(name, value);
        }
        QCOMPARE(Translation::FromEnvironment(), chosen);
    }

    // Each real translation is whole and fits: every text the English window shows is
    // translated (but for names and words the language shares), and the controls stand clear
    // of each other. With QUENDRILL_SCREENSHOTS naming a folder, each tab is saved there as
    // window-<language>-<tab>.png, for reading the translation in context.
    void everyTranslationIsWholeAndFits_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("shared"); // texts the language writes as English does
        QTest::newRow("de") << "de" << QStringList{"Quendrill", "Start", "OK"};
        QTest::newRow("es") << "es" << QStringList{"Quendrill"};
    }
    void everyTranslationIsWholeAndFits() {
        QFETCH(QString, language);
        QFETCH(QStringList, shared);
        OpenWindow();
        const auto english = VisibleTexts(*window) + AboutTexts(*window);
        // Drops the English window and any translator before the language is installed, so the
        // second window is built wholly translated.
        cleanup();
        QVERIFY(Translation::Install(*qApp, language));
        OpenWindow();
        const auto translated = VisibleTexts(*window) + AboutTexts(*window);
        QStringList translatedTexts;
        for (const auto& [where, text] : translated) {
            translatedTexts.append(text);
        }
        // The same floor as for the pseudo language, so a window that lost texts in translation
        // fails here.
        QVERIFY(translated.size() >= 70);
        for (const auto& [where, text] : english) {
            // An English text found unchanged in the translated window fails unless the language
            // shares it or it is the version line.
            QVERIFY2(!translatedTexts.contains(text) || shared.contains(text) ||
                         text.startsWith(QStringLiteral("Quendrill v. ")),
                     qPrintable(where + QStringLiteral(": ") + text));
        }
        CheckLayout(*window);
        if (const QString folder = qEnvironmentVariable("QUENDRILL_SCREENSHOTS");
            !folder.isEmpty()) {
            for (int i = 0; i < window->MazePageControl->count(); ++i) {
                window->MazePageControl->setCurrentIndex(i);
                QVERIFY(window->grab().save(
                    QStringLiteral("%1/window-%2-%3.png").arg(folder, language).arg(i + 1)));
            }
        }
    }

    // What File › Open says of a file it cannot take, in the window's language: the refusal the
    // reader reports as data, worded by the window, and the file's own errors.
    void fileErrorsInTheWindowsLanguage_data() {
        QTest::addColumn<QString>("language");
        // QByteArray("") is empty but not null, so only a row with QByteArray() makes a pipe.
        QTest::addColumn<QByteArray>("content"); // a null array: a named pipe
        QTest::addColumn<QString>("expected");   // %1: the file's path
        QTest::newRow("pseudo, empty")
            << "pseudo" << QByteArray("") << "[The maze file is empty.~~~~~~~~~~]";
        // The three bytes are the UTF-8 byte order mark; a file holding only that is reported as
        // empty.
        QTest::newRow("de, empty")
            << "de" << QByteArray("\xEF\xBB\xBF") << "Die Labyrinthdatei ist leer.";
        QTest::newRow("de, bad number")
            << "de" << QByteArray("12,x\"3,\n") << "„x\\\"3“ ist keine gültige ganze Zahl.";
        QTest::newRow("es, too large")
            << "es" << QByteArray("5000,5000,\n")
            << "El tamaño del laberinto 5000 × 5000 supera el límite de 16777216 celdas.";
        QTest::newRow("es, no comma")
            << "es" << QByteArray("3,4")
            << "«» no es un número entero válido: en la cabecera falta la "
               "coma después del número de filas.";
        QTest::newRow("de, named pipe")
            << "de" << QByteArray()
            << "Die Datei „%1“ ist eine benannte Pipe, keine gewöhnliche Datei; es wurde nichts "
               "aus ihr gelesen.";
    }
    void fileErrorsInTheWindowsLanguage() {
        QFETCH(QString, language);
        QFETCH(QByteArray, content);
        QFETCH(QString, expected);
        if (language == QStringLiteral("pseudo")) {
            pseudo = std::make_unique<PseudoTranslator>();
            QCoreApplication::installTranslator(pseudo.get());
        } else {
            QVERIFY(Translation::Install(*qApp, language));
        }
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("maze.txt"));
        // The pipe is created with no writer; the expected message says nothing was read from it.
        if (content.isNull()) {
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write(content) == content.size());
        }
        OpenWindow();
        // Choosing the file and accepting the dialog makes Open read it without user input.
        answerer->fileDialogAnswer = [path](QDialog* dialog) {
            static_cast<QFileDialog*>(dialog)->selectFile(path);
            dialog->done(QDialog::Accepted);
        };
        QStringList messages;
        // value(0) keeps only the box's text, not its button texts; with no open box it adds an
        // empty string.
        answerer->onMessage = [&messages](const QString&) { messages += OpenBoxTexts().value(0); };
        window->MenuOpen->trigger();
        // Exactly one message must appear; expected.arg(path) fills the named-pipe row's %1 with
        // the path.
        QCOMPARE(messages, QStringList{expected.arg(path)});
    }

    void germanWindow() {
        // Fixes the set of real translations that everyTranslationIsWholeAndFits is expected to
        // cover.
        QCOMPARE(Translation::Languages(), (QStringList{"de", "es"}));
        QVERIFY(Translation::Install(*qApp, QStringLiteral("de")));
        OpenWindow();
        QStringList menus;
        for (QAction* action : window->MainMenu1->actions()) {
            menus.append(action->text());
        }
        // The menu bar's actions come in their order on the bar, so this checks that order as well
        // as the words.
        QCOMPARE(menus, (QStringList{"Datei", "Modus", "Optionen", "Hilfe"}));
        QCOMPARE(window->MenuOpen->text(), QStringLiteral("Öffnen"));
        QCOMPARE(window->MazePageControl->tabText(1), QStringLiteral("Einstellungen"));
        QCOMPARE(window->EliminatePathLoopsCheckBox->text(),
                 QStringLiteral("Kleine Schleifen aus dem Weg entfernen"));
        QCOMPARE(window->MovementSpeedTrackBar->accessibleName(), QStringLiteral("Lauftempo"));

        const QStringList dialogs = DialogTexts();
        // The message box, then the file dialog: its buttons are Qt's own, in Qt's German.
        QCOMPARE(dialogs, (QStringList{"Wähle bitte den Startpunkt.", "OK", "&Öffnen", "Abbrechen",
                                       "Labyrinth-Textdateien (*.txt)"}));
        QVERIFY(window->MazeMapImage->accessibleDescription().startsWith(
            QStringLiteral("Wegsuche: Start wählen. Spalte ")));
    }
};

QTEST_MAIN(WindowLanguagesTest)
#include "tst_window_languages.moc"
