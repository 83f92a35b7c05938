// SPDX-FileCopyrightText: The Quendrill developers
//
// SPDX-License-Identifier: MIT

// quendrill-maze worksheet, run as a process and read back as a teacher's printer would see it,
// through poppler-utils: the key against `solve` and `trace` on the same maze, the student's
// page free of answers, generated sets against their bands, the pages inside the printable area.

#include "presentation/Worksheet.h"
#include "support/CliProcess.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <sys/resource.h>

#include <cerrno>
#include <csignal>
#include <cstring>

namespace {

const QString LessonMaze = QStringLiteral(QUENDRILL_TEST_DATA "/lesson/lesson_maze.txt");

// A maze whose destination (5,1) is walled off: the search backs out of everything.
const QByteArray ClosedMaze = "7,3,\n"
                              "0,0,0,1,0,0,0,\n"
                              "0,1,0,1,0,0,0,\n"
                              "0,0,0,1,0,0,0,\n";

// A maze small enough to search by hand: from S (0,0) to D (4,2), trying left, up, right, down,
// the search enters (1,0) (2,0) (3,0) (3,1) (3,2), turns left into (2,2) (1,2) (0,2), backs out
// of those three dead ends and reaches D from (3,2): 10 cells entered with S, a route of 6 moves
// that no loop elimination shortens and no route beats. (4,1) holds a value other than a wall.
const QByteArray HandMaze = "5,3,\n"
                            "0,0,0,0,1,\n"
                            "1,1,1,0,2,\n"
                            "0,0,0,0,0,\n";

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A poppler tool's standard output; empty when it failed.
QByteArray Tool(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0) {
        return {};
    }
    return process.readAllStandardOutput();
}

// Locale variables by name, as a test sets them.
using LocaleVariables = QMap<QByteArray, QByteArray>;

QString PageText(const QString& pdf, int page) {
    const QString p = QString::number(page);
    return QString::fromUtf8(
        Tool(QStringLiteral("pdftotext"), {"-f", p, "-l", p, pdf, QStringLiteral("-")}));
}

struct Word {
    QRectF box; // in points
    QString text;
};

// The words of one page with their boxes (pdftotext -bbox), and the page's size in points.
QList<Word> PageWords(const QString& pdf, int page, QSizeF* size = nullptr) {
    const QString p = QString::number(page);
    const QString html = QString::fromUtf8(
        Tool(QStringLiteral("pdftotext"), {"-bbox", "-f", p, "-l", p, pdf, QStringLiteral("-")}));
    const QRegularExpression pageSize(
        QStringLiteral("<page width=\"([\\d.]+)\" height=\"([\\d.]+)\""));
    if (const auto m = pageSize.match(html); m.hasMatch() && size) {
        *size = QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble());
    }
    const QRegularExpression word(
        QStringLiteral("<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" "
                       "yMax=\"([\\d.]+)\">([^<]*)</word>"));
    QList<Word> words;
    for (auto it = word.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        words.append({QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                             QPointF(m.captured(3).toDouble(), m.captured(4).toDouble())),
                      m.captured(5)});
    }
    return words;
}

bool IsNumber(const QString& text) {
    bool ok = false;
    text.toInt(&ok);
    return ok;
}

// Where the maze lies on a page, found from its column and row numbers: the top-left corner of
// cell (0, 0) and the cells' side, in points.
struct MazeOnPage {
    QPointF origin;
    double cell = 0;
    int columns = 0;
    int rows = 0;
    bool Valid() const { return cell > 0; }
    // The cell under `point`, or (-1, -1) outside the maze.
    QPoint CellAt(QPointF point) const {
        const int c = int(std::floor((point.x() - origin.x()) / cell));
        const int r = int(std::floor((point.y() - origin.y()) / cell));
        return c >= 0 && r >= 0 && c < columns && r < rows ? QPoint(c, r) : QPoint(-1, -1);
    }
    QPointF Centre(QPoint c) const {
        return origin + QPointF((c.x() + 0.5) * cell, (c.y() + 0.5) * cell);
    }
};

MazeOnPage FindMaze(const QList<Word>& words, int columns, int rows) {
    MazeOnPage maze;
    // The column numbers: one line of numbers reading 0 .. columns - 1 from left to right.
    QMap<int, QList<Word>> lines;
    for (const Word& w : words) {
        if (IsNumber(w.text)) {
            lines[qRound(w.box.top() * 2)].append(w);
        }
    }
    for (QList<Word> line : lines) {
        std::sort(line.begin(), line.end(),
                  [](const Word& a, const Word& b) { return a.box.left() < b.box.left(); });
        QStringList texts;
        for (const Word& w : line) {
            texts.append(w.text);
        }
        QStringList wanted;
        for (int c = 0; c < columns; ++c) {
            wanted.append(QString::number(c));
        }
        if (texts == wanted) {
            maze.cell =
                (line.last().box.center().x() - line.first().box.center().x()) / (columns - 1);
            maze.origin = QPointF(line.first().box.center().x() - maze.cell / 2,
                                  line.first().box.center().y() + maze.cell / 2);
        }
    }
    maze.columns = columns;
    maze.rows = rows;
    return maze;
}

// The numbers written in the maze's cells, by cell.
QHash<QPoint, QString> NumbersInCells(const QList<Word>& words, const MazeOnPage& maze) {
    QHash<QPoint, QString> numbers;
    for (const Word& w : words) {
        const QPoint cell = maze.CellAt(w.box.center());
        if (IsNumber(w.text) && cell.x() >= 0) {
            numbers.insert(cell, w.text);
        }
    }
    return numbers;
}

QJsonObject Json(const QString& text) {
    return QJsonDocument::fromJson(text.toUtf8()).object();
}

QPoint CellOf(const QJsonValue& value) {
    return QPoint(value.toArray().at(0).toInt(), value.toArray().at(1).toInt());
}

// What `trace` shows: the cells in the order entered, and the route entries as the first
// back-out starts.
struct Traced {
    QList<QPoint> entered;
    QList<QPoint> stack;
};
Traced ReadTrace(const QString& out) {
    Traced traced;
    QList<QPoint> route;
    bool backedOut = false;
    for (const QString& line : out.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QJsonObject event = Json(line);
        const QString kind = event.value(QStringLiteral("event")).toString();
        const int index = event.value(QStringLiteral("index")).toInt();
        if (kind == QLatin1String("enter")) {
            traced.entered.append(CellOf(event.value(QStringLiteral("cell"))));
            route.resize(index);
            route.append(traced.entered.last());
        } else if (kind == QLatin1String("backOut") && !backedOut) {
            backedOut = true;
            traced.stack = route;
        }
    }
    return traced;
}

// The stack table's cells on a key page, in reading order.
QList<QPoint> StackOnPage(QList<Word> words) {
    std::sort(words.begin(), words.end(), [](const Word& a, const Word& b) {
        return qRound(a.box.top()) != qRound(b.box.top()) ? a.box.top() < b.box.top()
                                                          : a.box.left() < b.box.left();
    });
    const QRegularExpression pair(QStringLiteral("^\\((\\d+),(\\d+)\\)$"));
    QList<QPoint> stack;
    for (const Word& w : words) {
        if (const auto m = pair.match(w.text); m.hasMatch()) {
            stack.append(QPoint(m.captured(1).toInt(), m.captured(2).toInt()));
        }
    }
    return stack;
}

// A page as a grayscale picture at `dpi`.
QImage PageImage(const QString& pdf, int page, int dpi, const QString& stem) {
    const QString p = QString::number(page);
    Tool(QStringLiteral("pdftoppm"),
         {"-gray", "-png", "-r", QString::number(dpi), "-f", p, "-l", p, "-singlefile", pdf, stem});
    return QImage(stem + QStringLiteral(".png")).convertToFormat(QImage::Format_Grayscale8);
}

// A set of bands as the README gives them: cells entered, dead ends, route before loop
// elimination, and the moves loop elimination cuts from it.
struct Band {
    int minEntered, maxEntered, minDeadEnds, maxDeadEnds, minLength, maxLength, minCut;
};
const QMap<QString, Band> Bands{{QStringLiteral("easy"), {8, 25, 1, 8, 6, 15, 0}},
                                {QStringLiteral("medium"), {26, 50, 6, 20, 14, 30, 2}},
                                {QStringLiteral("hard"), {51, 100, 20, 60, 25, 70, 4}}};

// The stack table's size on a page: its boxes' numbers are the small numbers under the maze.
int TableBoxes(const QList<Word>& words, const MazeOnPage& maze) {
    int boxes = 0;
    for (const Word& w : words) {
        if (IsNumber(w.text) && w.box.top() > maze.origin.y() + maze.rows * maze.cell &&
            w.box.height() < 9.5) {
            boxes = std::max(boxes, w.text.toInt() + 1);
        }
    }
    return boxes;
}

} // namespace

class WorksheetTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir_;

    QString Path(const QString& name) const { return dir_.filePath(name); }
    // The locale quendrill-maze runs in: `variables` set, every other locale variable unset.
    static void SetLocale(const LocaleVariables& variables) {
        for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LC_PAPER", "LANG"}) {
            if (variables.contains(name)) {
                qputenv(name, variables.value(name));
            } else {
                qunsetenv(name);
            }
        }
    }
    QString WriteFile(const QString& name, const QByteArray& bytes) const {
        QFile file(Path(name));
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() ? Path(name)
                                                                                    : QString();
    }

private slots:
    void initTestCase() {
        QVERIFY(dir_.isValid());
        // The program's defaults follow the locale; these tests read English sheets on A4
        // unless a test sets a locale of its own.
        SetLocale({});
    }

    // The key holds what solve and trace report for the same search; the student's page holds
    // the same maze and none of it.
    void theKeyAgreesWithSolveAndTrace_data() {
        QTest::addColumn<QString>("maze");
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("rule"); // how the rules say the directions are ordered
        const QStringList lesson{"--from", "1,1", "--to", "13,9"};
        const QString nearest = QStringLiteral("first tries the neighbour nearest to D");
        QTest::newRow("nearest first, loops cut") << LessonMaze << lesson << nearest;
        QTest::newRow("fixed order") << LessonMaze << lesson + QStringList{"--no-apriori"}
                                     << QStringLiteral("in the order left, up, right, down.");
        QTest::newRow("a teacher's order")
            << LessonMaze << lesson + QStringList{"--order", "down,right,up,left"}
            << QStringLiteral("in the order down, right, up, left.");
        QTest::newRow("loops kept")
            << LessonMaze << lesson + QStringList{"--no-loop-elimination"} << nearest;
        QTest::newRow("no route") << WriteFile(QStringLiteral("closed.txt"), ClosedMaze)
                                  << QStringList{"--from", "0,0", "--to", "5,1"} << nearest;
    }

    void theKeyAgreesWithSolveAndTrace() {
        QFETCH(QString, maze);
        QFETCH(QStringList, options);
        QFETCH(QString, rule);
        const QString pdf = Path(QStringLiteral("agree.pdf"));
        const CliRun run =
            RunCli(QStringList{"worksheet", maze} + options + QStringList{"-o", pdf});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.err, QString());
        const QJsonObject solved =
            Json(RunCli(QStringList{"solve", maze, "--format", "json"} + options).out);
        const Traced traced =
            ReadTrace(RunCli(QStringList{"trace", maze, "--format", "json"} + options).out);
        QVERIFY(!traced.entered.isEmpty());
        const int columns = solved.value(QStringLiteral("columns")).toInt();
        const int rows = solved.value(QStringLiteral("rows")).toInt();

        // Page 2, the key: the answers in words.
        const QString key = PageText(pdf, 2).simplified();
        const auto number = [&](const QString& pattern) {
            const auto m = QRegularExpression(pattern).match(key);
            return m.hasMatch() ? m.captured(1).toInt() : -1;
        };
        QCOMPARE(number(QStringLiteral("Cells entered, S included: (\\d+)")),
                 solved.value(QStringLiteral("cellsEntered")).toInt());
        QCOMPARE(number(QStringLiteral("Dead ends \\(cells backed out of, crossed out\\): (\\d+)")),
                 solved.value(QStringLiteral("deadEnds")).toInt());
        const bool found = solved.value(QStringLiteral("found")).toBool();
        const int before = solved.value(QStringLiteral("lengthBeforeLoopElimination")).toInt();
        const int after = solved.value(QStringLiteral("lengthAfterLoopElimination")).toInt();
        if (!found) {
            QVERIFY2(key.contains(QStringLiteral("does not reach D")), qPrintable(key));
            QVERIFY(key.contains(QStringLiteral("No route from S to D exists")));
        } else if (options.contains(QStringLiteral("--no-loop-elimination"))) {
            QCOMPARE(number(QStringLiteral("The route is (\\d+) moves")), before);
        } else {
            QVERIFY2(key.contains(QStringLiteral("%1 moves before loop elimination, %2 after")
                                      .arg(before)
                                      .arg(after)),
                     qPrintable(key));
        }
        if (found) {
            QCOMPARE(number(QStringLiteral("Shortest possible route: (\\d+) moves")),
                     solved.value(QStringLiteral("shortestLength")).toInt());
        }

        // The visit numbers where trace entered, and the stack as trace leaves it.
        const QList<Word> keyWords = PageWords(pdf, 2);
        const MazeOnPage keyMaze = FindMaze(keyWords, columns, rows);
        QVERIFY(keyMaze.Valid());
        QHash<QPoint, QString> expected;
        for (int i = 1; i < traced.entered.size(); ++i) {
            expected.insert(traced.entered[i], QString::number(i));
        }
        QCOMPARE(NumbersInCells(keyWords, keyMaze), expected);
        QCOMPARE(StackOnPage(keyWords), traced.stack);

        // Page 1, the student's: the same maze, no numbers in it, no cells in its table, no
        // answer in words.
        const QList<Word> studentWords = PageWords(pdf, 1);
        const MazeOnPage studentMaze = FindMaze(studentWords, columns, rows);
        QVERIFY(studentMaze.Valid());
        QCOMPARE(studentMaze.cell, keyMaze.cell);
        QVERIFY(NumbersInCells(studentWords, studentMaze).isEmpty());
        QVERIFY(StackOnPage(studentWords).isEmpty());
        const QString student = PageText(pdf, 1).simplified();
        for (const char* answer : {"Cells entered", "Dead ends", "moves before", "Shortest",
                                   "route is drawn", "does not reach"}) {
            QVERIFY2(!student.contains(QLatin1String(answer)), answer);
        }
        QVERIFY(student.contains(found ? QStringLiteral("Draw the route the search")
                                       : QStringLiteral("Does the search reach D?")));
        // Without a route there are no moves to count.
        QCOMPARE(student.contains(QStringLiteral("How many moves")), found);
        if (!found) {
            // S is backed out of: its cross lies over its disc on the key, which on the
            // student's page is white there.
            constexpr int Dpi = 150;
            const QPoint s = CellOf(solved.value(QStringLiteral("from")));
            const QPointF corner = keyMaze.Centre(s) + QPointF(0.17, 0.17) * keyMaze.cell;
            const QPoint pixel = (corner * Dpi / 72).toPoint();
            QVERIFY(qGray(PageImage(pdf, 2, Dpi, Path(QStringLiteral("key"))).pixel(pixel)) < 160);
            QVERIFY(qGray(PageImage(pdf, 1, Dpi, Path(QStringLiteral("sheet"))).pixel(pixel)) >
                    230);
        }
        QVERIFY2(student.contains(rule), qPrintable(student));
    }

    // A search worked by hand, against the key alone: the visit numbers, the counts and the
    // lengths; the student is asked to number as many cells as the key numbers; each answer
    // carries its task's label; and each file's report gives the pages it holds.
    void theKeyMatchesASearchWorkedByHand() {
        const QString maze = WriteFile(QStringLiteral("hand.txt"), HandMaze);
        const QString pdf = Path(QStringLiteral("hand.pdf"));
        const QString keyPdf = Path(QStringLiteral("hand-key.pdf"));
        const CliRun run = RunCli({"worksheet", maze, "--from", "0,0", "--to", "4,2",
                                   "--no-apriori", "-o", pdf, "--key", keyPdf});
        QCOMPARE(run.exitCode, 0);
        for (const QString& file : {pdf, keyPdf}) {
            const auto written =
                QRegularExpression(QStringLiteral("^.*%1.*: (\\d+) pages? written$")
                                       .arg(QRegularExpression::escape(QFileInfo(file).fileName())),
                                   QRegularExpression::MultilineOption)
                    .match(run.out);
            QVERIFY2(written.hasMatch(), qPrintable(run.out));
            QVERIFY2(QString::fromUtf8(Tool(QStringLiteral("pdfinfo"), {file}))
                         .contains(QRegularExpression(
                             QStringLiteral("Pages:\\s+%1\n").arg(written.captured(1)))),
                     qPrintable(run.out));
        }

        const QList<Word> keyWords = PageWords(keyPdf, 1);
        const QHash<QPoint, QString> visits{{{1, 0}, "1"}, {{2, 0}, "2"}, {{3, 0}, "3"},
                                            {{3, 1}, "4"}, {{3, 2}, "5"}, {{2, 2}, "6"},
                                            {{1, 2}, "7"}, {{0, 2}, "8"}, {{4, 2}, "9"}};
        QCOMPARE(NumbersInCells(keyWords, FindMaze(keyWords, 5, 3)), visits);
        const QString key = PageText(keyPdf, 1).simplified();
        const QString student = PageText(pdf, 1).simplified();
        const auto first = [](const QString& text, const QString& pattern) {
            return QRegularExpression(pattern).match(text).captured(1);
        };
        QCOMPARE(first(key, QStringLiteral("Cells entered, S included: (\\d+)")), "10");
        QCOMPARE(
            first(key, QStringLiteral("Dead ends \\(cells backed out of, crossed out\\): (\\d+)")),
            "3");
        QVERIFY2(key.contains(QStringLiteral("6 moves before loop elimination, 6 after")),
                 qPrintable(key));
        QCOMPARE(first(key, QStringLiteral("Shortest possible route: (\\d+) moves")), "6");
        // Task 1 asks for the same count on every sheet, so that it does not give the end away.
        QCOMPARE(first(student, QStringLiteral("up to (\\d+) \\(or up to D")), "15");
        // Task and answer by the same label: the route, its length, the stack.
        const QList<std::pair<const char*, const char*>> pairs{
            {"Draw the route", "The route as walked is dashed"},
            {"How many moves", "\\d+ moves before loop elimination"},
            {"Fill in the stack", "The stack at the first back-out"}};
        for (const auto& [task, answer] : pairs) {
            const QString label = first(student, QStringLiteral("(\\S+) %1").arg(task));
            QVERIFY2(!label.isEmpty(), task);
            QCOMPARE(first(key, QStringLiteral("(\\S+) %1").arg(answer)), label);
        }
    }

    // A start or destination anywhere in the search window is taken, up to its last column and
    // row; one cell beyond is refused.
    void theSearchWindowEndsAtItsLastColumnAndRow_data() {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<int>("exitCode");
        QTest::newRow("start in the last column") << "20,0"
                                                  << "19,0" << 0;
        QTest::newRow("destination in the last row") << "0,12"
                                                     << "0,13" << 0;
        QTest::newRow("start beyond the last column") << "21,0"
                                                      << "20,0" << 2;
        QTest::newRow("destination beyond the last row") << "0,13"
                                                         << "0,14" << 2;
    }

    void theSearchWindowEndsAtItsLastColumnAndRow() {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(int, exitCode);
        QByteArray open = "22,15,\n";
        for (int r = 0; r < 15; ++r) {
            open += QByteArray("0,").repeated(22) + '\n';
        }
        const QString maze = WriteFile(QStringLiteral("open.txt"), open);
        const CliRun run = RunCli({"worksheet", maze, "--from", from, "--to", to, "-o",
                                   Path(QStringLiteral("edge.pdf"))});
        QCOMPARE(run.exitCode, exitCode);
        QCOMPARE(run.err.contains(QStringLiteral("outside the search window")), exitCode != 0);
    }

    // The same seed makes the same set; the mazes differ, each loads in the window, each search
    // falls in its band (loop elimination shortening the route on medium and hard sheets), the
    // log gives both lengths, a generated maze reaches the last row and column of the window,
    // and every student's page of a set has the same stack table, with room for the deepest.
    void generatedSetsAreReproducibleAndInTheirBand_data() {
        QTest::addColumn<QString>("difficulty");
        QTest::addColumn<QString>("seed");
        QTest::newRow("easy") << "easy"
                              << "2024";
        for (const char* seed : {"1", "2", "4217"}) {
            for (const char* difficulty : {"medium", "hard"}) {
                QTest::addRow("%s, seed %s", difficulty, seed) << difficulty << seed;
            }
        }
    }

    void generatedSetsAreReproducibleAndInTheirBand() {
        QFETCH(QString, difficulty);
        QFETCH(QString, seed);
        constexpr int Count = 4;
        QStringList reports;
        for (const QString& name : {QStringLiteral("a"), QStringLiteral("b")}) {
            QVERIFY(QDir(Path(name)).removeRecursively() && QDir().mkpath(Path(name)));
            const CliRun run =
                RunCli({"worksheet", "--generate", QString::number(Count), "--seed", seed,
                        "--difficulty", difficulty, "-o", Path(name + QStringLiteral("/set.pdf"))});
            QCOMPARE(run.exitCode, 0);
            reports.append(QString(run.out).replace(Path(name), QString()));
        }
        QCOMPARE(reports[1], reports[0]);
        QCOMPARE(PageText(Path(QStringLiteral("b/set.pdf")), 8),
                 PageText(Path(QStringLiteral("a/set.pdf")), 8));

        const QRegularExpression sheetLine(
            QStringLiteral("^sheet \\d+: (set-\\d\\d\\.txt) from (\\d+,\\d+) to (\\d+,\\d+):.* "
                           "route (\\d+) moves, (\\d+) after loop elimination$"),
            QRegularExpression::MultilineOption);
        QSet<QByteArray> mazes;
        bool lastRow = false;
        bool lastColumn = false;
        const Band band = Bands.value(difficulty);
        for (auto it = sheetLine.globalMatch(reports[0]); it.hasNext();) {
            const auto m = it.next();
            const QString file = Path(QStringLiteral("a/") + m.captured(1));
            QCOMPARE(ReadAll(file), ReadAll(Path(QStringLiteral("b/") + m.captured(1))));
            mazes.insert(ReadAll(file));
            QCOMPARE(RunCli({"check", file}).exitCode, 0);
            const QJsonObject solved = Json(RunCli({"solve", file, "--from", m.captured(2), "--to",
                                                    m.captured(3), "--format", "json"})
                                                .out);
            const int entered = solved.value(QStringLiteral("cellsEntered")).toInt();
            const int deadEnds = solved.value(QStringLiteral("deadEnds")).toInt();
            const int length = solved.value(QStringLiteral("lengthBeforeLoopElimination")).toInt();
            const int after = solved.value(QStringLiteral("lengthAfterLoopElimination")).toInt();
            QVERIFY(solved.value(QStringLiteral("found")).toBool());
            QVERIFY2(entered >= band.minEntered && entered <= band.maxEntered &&
                         deadEnds >= band.minDeadEnds && deadEnds <= band.maxDeadEnds &&
                         length >= band.minLength && length <= band.maxLength &&
                         length - after >= band.minCut,
                     qPrintable(QStringLiteral("%1: %2 entered, %3 dead ends, %4 moves, %5 after")
                                    .arg(file)
                                    .arg(entered)
                                    .arg(deadEnds)
                                    .arg(length)
                                    .arg(after)));
            QCOMPARE(m.captured(4).toInt(), length);
            QCOMPARE(m.captured(5).toInt(), after);
            const QList<QByteArray> lines = ReadAll(file).split('\n');
            lastRow |= lines.value(14).contains("0,");
            for (int r = 1; r <= 14; ++r) {
                lastColumn |= lines.value(r).endsWith("0,");
            }
        }
        QCOMPARE(mazes.size(), Count);
        QVERIFY(lastRow);
        QVERIFY(lastColumn);

        const QString pdf = Path(QStringLiteral("a/set.pdf"));
        QSet<int> tables;
        qsizetype deepest = 0;
        for (int sheet = 1; sheet <= Count; ++sheet) {
            const QList<Word> words = PageWords(pdf, sheet);
            tables.insert(TableBoxes(words, FindMaze(words, 21, 14)));
            deepest = std::max(deepest, StackOnPage(PageWords(pdf, Count + sheet)).size());
        }
        QCOMPARE(tables.size(), 1);
        QVERIFY2(*tables.begin() > deepest && *tables.begin() >= 30,
                 qPrintable(QStringLiteral("%1 boxes, %2 deep").arg(*tables.begin()).arg(deepest)));
    }

    // Every word and every drop of ink stays 10 mm inside the paper's edge; the route on the key
    // is dark in grayscale where the student's page is white; the maze is drawn, not pictured;
    // the fonts travel with the file.
    // A name as long as a file's name may be (255 bytes) is shortened in the middle on the key.
    void pagesPrintWhole_data() {
        QTest::addColumn<QString>("paper");
        QTest::addColumn<QSizeF>("size"); // points
        QTest::addColumn<QString>("maze");
        QTest::newRow("a4") << "a4" << QSizeF(595, 842) << LessonMaze;
        QTest::newRow("letter") << "letter" << QSizeF(612, 792) << LessonMaze;
        QTest::newRow("a 255-byte name")
            << "a4" << QSizeF(595, 842)
            << WriteFile(QString(251, QLatin1Char('w')) + QStringLiteral(".txt"),
                         ReadAll(LessonMaze));
    }

    void pagesPrintWhole() {
        QFETCH(QString, paper);
        QFETCH(QSizeF, size);
        QFETCH(QString, maze);
        QVERIFY(!maze.isEmpty());
        const QString pdf = Path(QStringLiteral("paper.pdf"));
        QCOMPARE(RunCli({"worksheet", maze, "--from", "1,1", "--to", "13,9", "--paper", paper, "-o",
                         pdf})
                     .exitCode,
                 0);
        if (QFileInfo(maze).fileName().size() == 255) {
            const QString title = PageText(pdf, 2).section(QLatin1Char('\n'), 0, 0);
            QVERIFY2(title.contains(QStringLiteral("www…www")) &&
                         title.endsWith(QStringLiteral(".txt)")),
                     qPrintable(title));
        }
        const QString info = QString::fromUtf8(Tool(QStringLiteral("pdfinfo"), {pdf}));
        QVERIFY2(info.contains(QStringLiteral("Pages:           2")), qPrintable(info));
        QVERIFY2(info.contains(QStringLiteral("Page size:       %1 x %2 pts")
                                   .arg(size.width())
                                   .arg(size.height())),
                 qPrintable(info));
        const QStringList images =
            QString::fromUtf8(Tool(QStringLiteral("pdfimages"), {"-list", pdf}))
                .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(images.size(), 2); // the heading and its rule: no picture
        const QStringList fonts = QString::fromUtf8(Tool(QStringLiteral("pdffonts"), {pdf}))
                                      .split(QLatin1Char('\n'), Qt::SkipEmptyParts)
                                      .mid(2);
        QVERIFY(!fonts.isEmpty());
        for (const QString& font : fonts) {
            QVERIFY2(font.simplified().split(QLatin1Char(' ')).value(4) == QLatin1String("yes"),
                     qPrintable(font));
        }

        constexpr int Dpi = 50;
        const double margin = 10 / 25.4 * 72; // points
        const QList<QPoint> route = [&] {
            QList<QPoint> cells;
            const QJsonArray array =
                Json(RunCli({"solve", maze, "--from", "1,1", "--to", "13,9", "--format", "json"})
                         .out)
                    .value(QStringLiteral("route"))
                    .toArray();
            for (const QJsonValue& cell : array) {
                cells.append(CellOf(cell));
            }
            return cells.mid(1, cells.size() - 2); // S and D carry their marks
        }();
        QVERIFY(route.size() > 10);
        for (int page : {1, 2}) {
            QSizeF pageSize;
            const QList<Word> words = PageWords(pdf, page, &pageSize);
            for (const Word& w : words) {
                QVERIFY2(QRectF(QPointF(margin, margin), pageSize - QSizeF(2 * margin, 2 * margin))
                             .contains(w.box),
                         qPrintable(w.text));
            }
            const QImage image = PageImage(pdf, page, Dpi, Path(QStringLiteral("page")));
            QVERIFY(qAbs(image.width() - size.width() * Dpi / 72) <= 1 &&
                    qAbs(image.height() - size.height() * Dpi / 72) <= 1);
            const int edge = qCeil(margin * Dpi / 72);
            int ink = 0;
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x) {
                    const bool dark = qGray(image.pixel(x, y)) < 250;
                    ink += dark;
                    const bool inside = x >= edge && y >= edge && x < image.width() - edge &&
                                        y < image.height() - edge;
                    QVERIFY2(!dark || inside,
                             qPrintable(QStringLiteral("ink at %1,%2").arg(x).arg(y)));
                }
            }
            QVERIFY(ink > image.width() * image.height() / 20);
            const MazeOnPage maze = FindMaze(words, 21, 14);
            QVERIFY(maze.Valid());
            for (QPoint cell : route) {
                const QPoint pixel = (maze.Centre(cell) * Dpi / 72).toPoint();
                const int grey = qGray(image.pixel(pixel));
                QVERIFY2(page == 2 ? grey < 128 : grey > 230,
                         qPrintable(QStringLiteral("page %1, cell %2,%3: grey %4")
                                        .arg(page)
                                        .arg(cell.x())
                                        .arg(cell.y())
                                        .arg(grey)));
            }
        }
    }

    // A write that fails part-way (beyond a file size limit, as on a full disk) leaves the old
    // file byte for byte, and no half PDF beside it.
    void aFailedWriteLeavesNoHalfPdf() {
        QDir().mkpath(Path(QStringLiteral("full")));
        const QString pdf = Path(QStringLiteral("full/sheets.pdf"));
        const QByteArray old = "the old sheets, which must survive\n";
        QVERIFY(!WriteFile(QStringLiteral("full/sheets.pdf"), old).isEmpty());
        const CliRun run =
            RunCli({"worksheet", LessonMaze, "--from", "1,1", "--to", "13,9", "-o", pdf}, [] {
                const rlimit limit{4096, 4096};
                setrlimit(RLIMIT_FSIZE, &limit);
                signal(SIGXFSZ, SIG_IGN);
            });
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.err.contains(pdf) &&
                     run.err.contains(QString::fromLocal8Bit(std::strerror(EFBIG))),
                 qPrintable(run.err));
        QVERIFY(!run.out.contains(QStringLiteral("written")));
        QCOMPARE(ReadAll(pdf), old);
        QCOMPARE(QDir(Path(QStringLiteral("full"))).entryList(QDir::Files),
                 QStringList{QStringLiteral("sheets.pdf")});
    }

    // A band the size cannot hold is refused at once; one it holds too rarely, after a bounded
    // number of mazes. Either way with the reason, and nothing written.
    void hopelessBandsAreRefused_data() {
        QTest::addColumn<QStringList>("size");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("reason");
        QTest::newRow("too few cells") << QStringList{"--columns", "3", "--rows", "3"} << 2
                                       << "needs a search that enters at least 51 cells";
        QTest::newRow("too rare") << QStringList{"--columns", "9", "--rows", "7"} << 1
                                  << "had a start and a destination in the hard band";
    }

    void hopelessBandsAreRefused() {
        QFETCH(QStringList, size);
        QFETCH(int, exitCode);
        QFETCH(QString, reason);
        QVERIFY(QDir(Path(QStringLiteral("hopeless"))).removeRecursively() &&
                QDir().mkpath(Path(QStringLiteral("hopeless"))));
        const CliRun run =
            RunCli(QStringList{"worksheet", "--generate", "99", "--seed", "1", "--difficulty",
                               "hard", "-o", Path(QStringLiteral("hopeless/set.pdf"))} +
                   size);
        QCOMPARE(run.exitCode, exitCode);
        QVERIFY2(run.err.contains(reason), qPrintable(run.err));
        QVERIFY(QDir(Path(QStringLiteral("hopeless"))).isEmpty());
    }

    // The sheets in the class's language, on the class's paper: from --language and --paper,
    // else from the locale.
    void sheetsInTheClassLanguage_data() {
        QTest::addColumn<LocaleVariables>("locale");
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QSizeF>("size"); // points
        using Locale = LocaleVariables;
        const QSizeF a4(595, 842);
        const QSizeF letter(612, 792);
        QTest::newRow("--language de") << Locale{} << QStringList{"--language", "de"} << "de" << a4;
        QTest::newRow("German locale")
            << Locale{{"LANG", "de_DE.UTF-8"}} << QStringList{} << "de" << a4;
        QTest::newRow("Mexican locale, Letter")
            << Locale{{"LC_ALL", "es_MX.UTF-8"}} << QStringList{} << "es" << letter;
        QTest::newRow("--paper over the locale")
            << Locale{{"LC_ALL", "es_MX.UTF-8"}} << QStringList{"--paper", "a4"} << "es" << a4;
        QTest::newRow("Letter from LC_PAPER")
            << Locale{{"LANG", "de_DE.UTF-8"}, {"LC_PAPER", "en_US.UTF-8"}} << QStringList{} << "de"
            << letter;
        QTest::newRow("--language over the locale")
            << Locale{{"LANG", "de_DE.UTF-8"}} << QStringList{"--language", "en"} << "en" << a4;
        QTest::newRow("unknown language")
            << Locale{{"LANG", "fr_FR.UTF-8"}} << QStringList{} << "en" << a4;
    }

    void sheetsInTheClassLanguage() {
        QFETCH(LocaleVariables, locale);
        QFETCH(QStringList, options);
        QFETCH(QString, language);
        QFETCH(QSizeF, size);
        // A file name in no language.
        const QString maze = WriteFile(QStringLiteral("m1.txt"), ReadAll(LessonMaze));
        const QString pdf = Path(QStringLiteral("language.pdf"));
        SetLocale(locale);
        const CliRun run = RunCli(
            QStringList{"worksheet", maze, "--from", "1,1", "--to", "13,9", "-o", pdf} + options);
        SetLocale({});
        QCOMPARE(run.exitCode, 0);
        QSizeF pageSize;
        PageWords(pdf, 1, &pageSize);
        QCOMPARE(pageSize.toSize(), size.toSize());
        const QString text = (PageText(pdf, 1) + PageText(pdf, 2)).simplified();
        // Words of English sentences that no German or Spanish sheet holds.
        static const QRegularExpression english(
            QStringLiteral("\\b(the|and|of|is|search|cells?|route|stack|moves|answer|key|sheet|"
                           "tasks?|dead|draw|write|none|entered|before|after|loop)\\b"),
            QRegularExpression::CaseInsensitiveOption);
        const QHash<QString, QStringList> words{
            {"en", {"Route search by hand", "Tasks", "Dead ends", "(1,1)"}},
            {"de", {"Wegsuche von Hand", "Aufgaben", "Sackgassen", "Stapel", "(1|1)"}},
            {"es", {"Búsqueda de rutas a mano", "Tareas", "callejón sin salida", "(1; 1)"}},
        };
        for (const QString& word : words.value(language)) {
            QVERIFY2(text.contains(word), qPrintable(word + QStringLiteral(": ") + text));
        }
        if (language != u"en") {
            const QRegularExpressionMatch found = english.match(text);
            QVERIFY2(!found.hasMatch(), qPrintable(found.captured() + QStringLiteral(": ") + text));
        }
    }

    // Every language's table says the same things: each text has the same numbered places as
    // the English one, and none is empty.
    void everyTableHasEveryText() {
        const WorksheetTexts& english = EnglishWorksheetTexts();
        const QRegularExpression place(QStringLiteral("%\\d"));
        const auto places = [&](const QString& text) {
            QStringList found;
            for (const auto& m : place.globalMatch(text)) {
                found.append(m.captured());
            }
            found.sort();
            return found;
        };
        QCOMPARE(WorksheetLanguages(), (QStringList{"en", "de", "es"}));
        for (const QString& language : WorksheetLanguages()) {
            const WorksheetTexts* texts = WorksheetTextsFor(language);
            QVERIFY(texts != nullptr);
            for (QString WorksheetTexts::*field : WorksheetTextFields) {
                QVERIFY(!(texts->*field).isEmpty());
                QCOMPARE(places(texts->*field), places(english.*field));
            }
            for (const QString& direction : texts->directions) {
                QVERIFY(!direction.isEmpty());
            }
        }
        QCOMPARE(WorksheetTextsFor(QStringLiteral("fr")), nullptr);
    }

    // A made-up language, every text of the table bracketed and 40 % longer: nothing on the
    // sheets is left outside the brackets, and every word stays on the paper.
    void madeUpLanguageReachesEveryText() {
        WorksheetTexts pseudo = EnglishWorksheetTexts();
        const auto made = [](QString& text) {
            // The padding comes in words, as a longer sentence would, so that it can wrap.
            QString padding;
            while (padding.size() < (text.size() * 4 + 9) / 10) {
                padding += QStringLiteral(" ~~~~");
            }
            text = u'[' + text + padding + u']';
        };
        for (QString WorksheetTexts::*field : WorksheetTextFields) {
            made(pseudo.*field);
        }
        for (QString& direction : pseudo.directions) {
            made(direction);
        }
        // A small search by hand: S at (0,0), D at (2,0), a dead end at (0,1).
        WorksheetSheet sheet;
        sheet.name = QStringLiteral("m1.txt");
        sheet.maze = Grid(3, 2);
        sheet.start = {0, 0};
        sheet.destination = {2, 0};
        sheet.answers.visits = {{0, 0}, {0, 1}, {1, 0}, {2, 0}};
        sheet.answers.backedOut = {{0, 1}};
        sheet.answers.firstBackOutStack = {{0, 0}, {0, 1}};
        sheet.found = true;
        sheet.route = {{0, 0}, {1, 0}, {2, 0}};
        sheet.lengthBefore = sheet.lengthAfter = 2;
        sheet.deadEnds = 1;
        sheet.shortest = 2;
        // The same with the directions in a fixed order, which the rules list.
        WorksheetSheet fixed = sheet;
        fixed.ordering = NamedOrderings[1];
        const QString pdf = WriteFile(QStringLiteral("pseudo.pdf"),
                                      WorksheetPdf({sheet, fixed}, Paper::A4, true, true, pseudo));
        for (int page : {1, 2, 3, 4}) {
            QString left;
            int depth = 0;
            for (QChar c : PageText(pdf, page)) {
                depth += c == u'[' ? 1 : c == u']' ? -1 : 0;
                if (depth == 0 && c != u']') {
                    left += c;
                }
            }
            QVERIFY2(!left.contains(QRegularExpression(QStringLiteral("[A-Za-z]"))),
                     qPrintable(left));
            QSizeF size;
            for (const Word& word : PageWords(pdf, page, &size)) {
                QVERIFY2(QRectF(QPointF(), size).contains(word.box), qPrintable(word.text));
            }
        }
    }

    void badUsageIsRefused_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("reason");
        const QString pdf = QDir::temp().filePath(QStringLiteral("never-written.pdf"));
        QTest::newRow("no output") << QStringList{"--generate", "2"} << "-o SHEETS.pdf is needed";
        QTest::newRow("files and --generate")
            << QStringList{LessonMaze, "--generate", "2", "-o", pdf} << "not both";
        QTest::newRow("no start") << QStringList{LessonMaze, "-o", pdf} << "--from and --to";
        QTest::newRow("start in a wall")
            << QStringList{LessonMaze, "--from", "0,0", "--to", "13,9", "-o", pdf}
            << "not a free cell";
        QTest::newRow("unknown difficulty")
            << QStringList{"--generate", "2", "--difficulty", "tricky", "-o", pdf}
            << "--difficulty must be";
        QTest::newRow("wider than the window")
            << QStringList{"--generate", "2", "--columns", "22", "-o", pdf} << "--columns must be";
        QTest::newRow("paper") << QStringList{"--generate", "2", "--paper", "a3", "-o", pdf}
                               << "--paper must be";
        QTest::newRow("language") << QStringList{"--generate", "2", "--language", "fr", "-o", pdf}
                                  << "--language must be one of en, de, es, not \"fr\"";
    }

    void badUsageIsRefused() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, reason);
        const CliRun run = RunCli(QStringList{"worksheet"} + arguments);
        QCOMPARE(run.exitCode, 2);
        QVERIFY2(run.err.contains(reason), qPrintable(run.err));
        QCOMPARE(run.out, QString());
    }
};

// With a GUI application: one test draws sheets itself.
QTEST_MAIN(WorksheetTest)
#include "tst_worksheet.moc"
