// SPDX-FileCopyrightText: The Quendrill developers
//
// SPDX-License-Identifier: MIT

// quendrill-maze lesson, run as a process: what the page holds against `trace`, `solve` and
// `render` on the same maze, and its refusals. The page in a real browser is tested by
// tests/browser/test_lesson_page.py.

#include "support/CliProcess.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString Maze = QStringLiteral(QUENDRILL_TEST_DATA "/lesson/lesson_maze.txt");
const QStringList Route = {QStringLiteral("--from"), QStringLiteral(LESSON_FROM),
                           QStringLiteral("--to"), QStringLiteral(LESSON_TO)};

using Run = CliRun;

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The parts the program inlined into a page.
struct Page {
    QJsonObject data;
    QImage maze;
    QImage final;
    int scriptEnds = 0;
};

Page ReadPage(const QString& path) {
    const QString html = QString::fromUtf8(ReadAll(path));
    Page page;
    const QRegularExpression data(
        QStringLiteral("<script id=\"lesson-data\" type=\"application/json\">(.*?)</script>"),
        QRegularExpression::DotMatchesEverythingOption);
    page.data = QJsonDocument::fromJson(data.match(html).captured(1).toUtf8()).object();
    const auto image = [&](const QString& id) {
        const QRegularExpression source(
            QStringLiteral("id=\"%1\" alt=\"\" src=\"data:image/png;base64,([^\"]*)\"").arg(id));
        return QImage::fromData(QByteArray::fromBase64(source.match(html).captured(1).toLatin1()),
                                "PNG");
    };
    page.maze = image(QStringLiteral("maze-image"));
    page.final = image(QStringLiteral("final-image"));
    page.scriptEnds = int(html.count(QStringLiteral("</script>")));
    return page;
}

} // namespace

class LessonTest : public QObject {
    Q_OBJECT
private slots:
    void pageHoldsTheTraceAndTheSolveReport() {
        QTemporaryDir dir;
        const QString out = dir.filePath(QStringLiteral("lesson.html"));
        const Run lesson = RunCli(QStringList{QStringLiteral("lesson"), Maze} + Route +
                                  QStringList{QStringLiteral("-o"), out});
        QCOMPARE(lesson.exitCode, 0);
        QVERIFY(lesson.outBytes.contains("The path length to the destination = "));
        const Page page = ReadPage(out);
        QCOMPARE(page.scriptEnds, 2);

        const Run trace = RunCli(QStringList{QStringLiteral("trace"), Maze} + Route +
                                 QStringList{QStringLiteral("--format"), QStringLiteral("json")});
        QCOMPARE(trace.exitCode, 0);
        QJsonArray events;
        for (const QByteArray& line : trace.outBytes.split('\n')) {
            const QJsonObject event = QJsonDocument::fromJson(line).object();
            if (!event.isEmpty() &&
                event.value(QStringLiteral("event")) != QLatin1String("summary")) {
                events.append(event);
            }
        }
        QVERIFY(events.size() > 20);
        QCOMPARE(page.data.value(QStringLiteral("events")).toArray(), events);

        const Run solve = RunCli(QStringList{QStringLiteral("solve"), Maze} + Route +
                                 QStringList{QStringLiteral("--format"), QStringLiteral("json")});
        QCOMPARE(page.data.value(QStringLiteral("summary")).toObject(),
                 QJsonDocument::fromJson(solve.outBytes).object());
    }

    // The page's pictures are the window's: the maze as `render` draws it, and the route in red
    // once the rabbit has arrived, with the rabbit and the pepper on the destination.
    void picturesAreTheWindows() {
        QTemporaryDir dir;
        const QString out = dir.filePath(QStringLiteral("lesson.html"));
        const QStringList textures = {QStringLiteral("--wall"), QStringLiteral("4"),
                                      QStringLiteral("--pathway"), QStringLiteral("2")};
        QCOMPARE(RunCli(QStringList{QStringLiteral("lesson"), Maze} + Route + textures +
                        QStringList{QStringLiteral("-o"), out})
                     .exitCode,
                 0);
        const QString plain = dir.filePath(QStringLiteral("plain.png"));
        const QString routed = dir.filePath(QStringLiteral("routed.png"));
        QCOMPARE(RunCli(QStringList{QStringLiteral("render"), Maze, QStringLiteral("-o"), plain} +
                        textures)
                     .exitCode,
                 0);
        QCOMPARE(RunCli(QStringList{QStringLiteral("render"), Maze, QStringLiteral("-o"), routed} +
                        textures + Route)
                     .exitCode,
                 0);
        const Page page = ReadPage(out);
        const QImage window = QImage(routed).convertToFormat(QImage::Format_RGB32);
        QCOMPARE(page.maze.convertToFormat(QImage::Format_RGB32),
                 QImage(plain).convertToFormat(QImage::Format_RGB32));

        QImage shown = page.maze.convertToFormat(QImage::Format_RGB32);
        QPainter(&shown).drawImage(0, 0, page.final);
        const QJsonArray to = page.data.value(QStringLiteral("to")).toArray();
        const QRect sprites(to[0].toInt() * 30, to[1].toInt() * 30 - 15, 30, 45);
        int spritePixels = 0;
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x) {
                if (sprites.contains(x, y)) {
                    spritePixels += shown.pixel(x, y) != window.pixel(x, y);
                } else if (shown.pixel(x, y) != window.pixel(x, y)) {
                    QFAIL(qPrintable(QStringLiteral("pixel %1,%2 differs").arg(x).arg(y)));
                }
            }
        }
        QVERIFY2(spritePixels > 200, "the rabbit and the pepper stand on the destination");
    }

    void refusesAsSolveDoes_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("says");
        const QString o = QStringLiteral("-o");
        QTest::newRow("no file") << QStringList{QStringLiteral("--from"), QStringLiteral("0,0"),
                                                QStringLiteral("--to"), QStringLiteral("1,0"), o}
                                 << 2 << QStringLiteral("no maze file given");
        QTest::newRow("no destination")
            << QStringList{Maze, QStringLiteral("--from"), QStringLiteral("0,0"), o} << 2
            << QStringLiteral("--from and --to are needed");
        QTest::newRow("no output")
            << QStringList{Maze} + Route << 2 << QStringLiteral("-o LESSON.html is needed");
        QTest::newRow("bad texture")
            << QStringList{Maze} + Route +
                   QStringList{QStringLiteral("--wall"), QStringLiteral("10"), o}
            << 2 << QStringLiteral("--wall must be a texture number from 1 to 9");
        QTest::newRow("start outside") << QStringList{Maze,
                                                      QStringLiteral("--from"),
                                                      QStringLiteral("99,0"),
                                                      QStringLiteral("--to"),
                                                      QStringLiteral(LESSON_TO),
                                                      o}
                                       << 2 << QStringLiteral("outside the maze");
        QTest::newRow("missing file")
            << QStringList{QStringLiteral("no-such-maze.txt")} + Route + QStringList{o} << 1
            << QStringLiteral("no-such-maze.txt");
    }

    void refusesAsSolveDoes() {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, says);
        QTemporaryDir dir;
        const QString out = dir.filePath(QStringLiteral("lesson.html"));
        if (arguments.constLast() == QLatin1String("-o")) {
            arguments.append(out);
        }
        const Run run = RunCli(QStringList{QStringLiteral("lesson")} + arguments);
        QCOMPARE(run.exitCode, exitCode);
        QVERIFY2(run.err.contains(says), qPrintable(run.err));
        QVERIFY(!QFile::exists(out));
    }

    // No route is still a lesson; an output that cannot be written leaves nothing behind.
    void noRouteAndUnwritableOutput() {
        QTemporaryDir dir;
        QFile maze(dir.filePath(QStringLiteral("walled <!--<script> in.txt")));
        QVERIFY(maze.open(QIODevice::WriteOnly));
        maze.write("3,1,\n0,1,0,\n");
        maze.close();
        const QString out = dir.filePath(QStringLiteral("lesson.html"));
        const QStringList route = {QStringLiteral("--from"), QStringLiteral("0,0"),
                                   QStringLiteral("--to"), QStringLiteral("2,0")};
        const Run run = RunCli(QStringList{QStringLiteral("lesson"), maze.fileName()} + route +
                               QStringList{QStringLiteral("-o"), out});
        QCOMPARE(run.exitCode, 1);
        QVERIFY(run.outBytes.contains("The path to the destination does not exist."));
        const Page page = ReadPage(out);
        QCOMPARE(page.scriptEnds, 2);
        QCOMPARE(page.data.value(QStringLiteral("file")).toString(),
                 QStringLiteral("walled <!--<script> in.txt"));
        QCOMPARE(page.data.value(QStringLiteral("events")).toArray().size(), 3);

        const QString nowhere = dir.filePath(QStringLiteral("missing/lesson.html"));
        const Run refused = RunCli(QStringList{QStringLiteral("lesson"), maze.fileName()} + route +
                                   QStringList{QStringLiteral("-o"), nowhere});
        QCOMPARE(refused.exitCode, 1);
        QVERIFY2(refused.err.contains(QStringLiteral("the lesson cannot be written")),
                 qPrintable(refused.err));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
    }
};

QTEST_GUILESS_MAIN(LessonTest)
#include "tst_lesson.moc"
