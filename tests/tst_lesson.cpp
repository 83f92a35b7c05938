// SPDX-FileCopyrightText: The Quendrill developers
//
// SPDX-License-Identifier: MIT

// quendrill-maze lesson, run as a process: what the page holds against `trace`, `solve` and
// `render` on the same maze, its security policy, and its refusals. The page in a real browser
// is tested by tests/browser/test_lesson_page.py.

#include "support/CliProcess.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <cstdlib>

namespace {

// LESSON_FROM and LESSON_TO come from the build. Route is passed to lesson, trace, solve and
// render alike, so all of them search the same maze between the same cells.
const QString Maze = QStringLiteral(QUENDRILL_TEST_DATA "/lesson/lesson_maze.txt");
const QStringList Route = {QStringLiteral("--from"), QStringLiteral(LESSON_FROM),
                           QStringLiteral("--to"), QStringLiteral(LESSON_TO)};
// Runs the search in the fixed order of directions; the rows pair it with the "fixed" ordering.
const QString NoApriori = QStringLiteral("--no-apriori");

using Run = CliRun;

// A maze small enough to search by hand, from (0,0) to (4,2); (4,1) holds a value other than a
// wall. Trying left, up, right, down, the search runs along the top, down column 3, left into
// three dead ends, (2,2) (1,2) (0,2), backs out of them and reaches D from (3,2): 10 cells
// entered. Nearest first it never strays: 7 cells, no dead end.
const QByteArray HandMaze = "5,3,\n"
                            "0,0,0,0,1,\n"
                            "1,1,1,0,2,\n"
                            "0,0,0,0,0,\n";

// Returns an empty array when the file cannot be opened, so the checks on its content fail
// instead.
QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The parts the program inlined into a page.
struct Page {
    // The whole page as written; the other fields are cut out of it by ReadPage.
    QByteArray html;
    QByteArray rawData; // the data element's bytes, as written
    QJsonObject data;
    QImage maze;
    // The number of "</script>" tags in the page; the tests expect one each for the data, the
    // search module and the script.
    int scriptEnds = 0;

    // Finds the img with this id as its first attribute and a base64 PNG data source, then decodes
    // it. When nothing matches, the capture is empty and the result is a null image.
    QImage Image(const QString& id) const {
        const QRegularExpression source(
            QStringLiteral("<img id=\"%1\"[^>]* src=\"data:image/png;base64,([^\"]*)\"").arg(id));
        return QImage::fromData(
            QByteArray::fromBase64(source.match(QString::fromUtf8(html)).captured(1).toLatin1()),
            "PNG");
    }
    // A missing "runs" object or ordering name gives an empty object, so comparisons on it fail
    // rather than crash.
    QJsonObject RunOf(const QString& ordering) const {
        return data.value(QStringLiteral("runs")).toObject().value(ordering).toObject();
    }
};

// The lazy match with DotMatchesEverything stops at the first "</script>", so any such text inside
// the data would cut it short.
Page ReadPage(const QString& path) {
    Page page;
    page.html = ReadAll(path);
    const QString html = QString::fromUtf8(page.html);
    const QRegularExpression data(
        QStringLiteral("<script id=\"lesson-data\" type=\"application/json\">(.*?)</script>"),
        QRegularExpression::DotMatchesEverythingOption);
    // Kept as bytes so tests can inspect exactly what was written before JSON parsing.
    page.rawData = data.match(html).captured(1).toUtf8();
    page.data = QJsonDocument::fromJson(page.rawData).object();
    page.maze = page.Image(QStringLiteral("maze-image"));
    page.scriptEnds = int(html.count(QStringLiteral("</script>")));
    return page;
}

// A nonzero exit only warns, because the page is still read; if it was not written, the empty page
// fails the checks that follow.
Page MakePage(const QTemporaryDir& dir, const QStringList& arguments, const QString& maze = Maze) {
    const QString out = dir.filePath(QStringLiteral("lesson.html"));
    const Run lesson = RunCli(QStringList{QStringLiteral("lesson"), maze} + arguments +
                              QStringList{QStringLiteral("-o"), out});
    if (lesson.exitCode != 0) {
        qWarning("lesson exit %d: %s", lesson.exitCode, qPrintable(lesson.err));
    }
    return ReadPage(out);
}

// The events of `trace --format json`, without the summary line.
QJsonArray TraceEvents(const QStringList& arguments) {
    // Each line of output is parsed on its own. Blank or unparsable lines give an empty object and
    // are skipped, like the summary event.
    const Run trace = RunCli(QStringList{QStringLiteral("trace"), Maze} + arguments +
                             QStringList{QStringLiteral("--format"), QStringLiteral("json")});
    QJsonArray events;
    for (const QByteArray& line : trace.outBytes.split('\n')) {
        const QJsonObject event = QJsonDocument::fromJson(line).object();
        if (!event.isEmpty() && event.value(QStringLiteral("event")) != QLatin1String("summary")) {
            events.append(event);
        }
    }
    return events;
}

// The whole of solve's output must be one JSON object; otherwise the result is empty.
QJsonObject Solve(const QStringList& arguments, const QString& maze = Maze) {
    const Run solve = RunCli(QStringList{QStringLiteral("solve"), maze} + arguments +
                             QStringList{QStringLiteral("--format"), QStringLiteral("json")});
    return QJsonDocument::fromJson(solve.outBytes).object();
}

// The page's Content-Security-Policy, directive by directive.
QMap<QString, QStringList> Policy(const QByteArray& html) {
    // Each directive is split on spaces after simplified() collapses its whitespace. The first
    // word is the name and the rest are its sources, so "default-src 'none'; img-src data:" maps
    // "default-src" to ['none'] and "img-src" to [data:]. Empty parts, such as after a trailing
    // ';', are dropped.
    const QRegularExpression meta(
        QStringLiteral("<meta http-equiv=\"Content-Security-Policy\"\\s+content=\"([^\"]*)\">"));
    QMap<QString, QStringList> policy;
    const QString text = meta.match(QString::fromUtf8(html)).captured(1);
    for (const QString& directive : text.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        QStringList words = directive.simplified().split(QLatin1Char(' '));
        const QString name = words.takeFirst();
        policy.insert(name, words);
    }
    return policy;
}

// The sources a policy needs to allow each of these inline elements, by hash.
QStringList HashesOf(const QByteArray& html, const QString& element) {
    // "<%1>" matches only elements written without attributes, so the data element and any tag
    // carrying attributes are not hashed. Each body is hashed with SHA-256, base64-encoded and
    // quoted as a policy source, in page order.
    const QRegularExpression inlined(QStringLiteral("<%1>(.*?)</%1>").arg(element),
                                     QRegularExpression::DotMatchesEverythingOption);
    QStringList hashes;
    auto found = inlined.globalMatch(QString::fromUtf8(html));
    while (found.hasNext()) {
        const QByteArray bytes = found.next().captured(1).toUtf8();
        hashes.append(
            QStringLiteral("'sha256-%1'")
                .arg(QString::fromLatin1(
                    QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toBase64())));
    }
    return hashes;
}

// True only for a Manhattan distance of 1: (2,0) and (2,1) give 0 + 1 = 1, while a diagonal gives
// 2.
bool Neighbours(const QJsonArray& a, const QJsonArray& b) {
    return std::abs(a[0].toInt() - b[0].toInt()) + std::abs(a[1].toInt() - b[1].toInt()) == 1;
}

// Reads the two numbers starting at index at as one [x, y] cell.
QJsonArray CellAt(const QJsonArray& compact, int at) {
    return QJsonArray{compact[at], compact[at + 1]};
}

// Pairs a flat list into cells: [1,2,3,4] becomes [[1,2],[3,4]], and an odd last number is dropped
// by the i + 1 bound.
QJsonArray Cells(const QJsonArray& flat) {
    QJsonArray cells;
    for (qsizetype i = 0; i + 1 < flat.size(); i += 2) {
        cells.append(CellAt(flat, int(i)));
    }
    return cells;
}

// One of the page's short events written out as `trace --format json` writes it: the kind's
// first letter ("P" a pass's end), then its numbers in order, each cell as two numbers.
QJsonObject Expanded(const QJsonArray& e, int step) {
    // The layouts are: "e" holds index, x, y, a string of direction letters and optional squared
    // distances; "b" and "r" hold index, x, y; "m" holds outcome and length; "p" holds pass and
    // length; "c" holds pass, from, to, two cells and a flat dropped list; "P" holds pass, length
    // and a flat route.
    const QString kind = e[0].toString();
    // The step is the event's 1-based position, given by the caller, and matches trace's step
    // field.
    QJsonObject event{{QStringLiteral("step"), step}};
    const auto set = [&](const char* name, const QJsonValue& value) {
        event.insert(QLatin1String(name), value);
    };
    if (kind == QLatin1String("e")) {
        set("event", QStringLiteral("enter"));
        set("index", e[1]);
        set("cell", CellAt(e, 2));
        // Maps each direction letter to trace's name for it and to the offset of the cell it
        // tries.
        const QMap<QChar, std::pair<QString, QPoint>> ways = {
            {u'l', {QStringLiteral("left"), QPoint(-1, 0)}},
            {u'u', {QStringLiteral("up"), QPoint(0, -1)}},
            {u'r', {QStringLiteral("right"), QPoint(1, 0)}},
            {u'd', {QStringLiteral("down"), QPoint(0, 1)}}};
        QJsonArray tries;
        const QString directions = e[4].toString();
        for (qsizetype k = 0; k < directions.size(); ++k) {
            // A letter not in the map gives an empty name and a zero offset, so that try names the
            // entered cell itself.
            const auto& [name, offset] = ways.value(directions[k]);
            QJsonObject attempt{{QStringLiteral("direction"), name},
                                {QStringLiteral("cell"),
                                 QJsonArray{e[2].toInt() + offset.x(), e[3].toInt() + offset.y()}}};
            // Squared distances are present only for orderings that sort by them; without element
            // 5 the tries carry no "d2", as in trace.
            if (e.size() > 5) {
                attempt.insert(QStringLiteral("d2"), e[5].toArray()[k]);
            }
            tries.append(attempt);
        }
        set("tries", tries);
    } else if (kind == QLatin1String("b") || kind == QLatin1String("r")) {
        set("event",
            kind == QLatin1String("b") ? QStringLiteral("backOut") : QStringLiteral("reached"));
        set("index", e[1]);
        set("cell", CellAt(e, 2));
    } else if (kind == QLatin1String("m")) {
        set("event", QStringLiteral("message"));
        set("outcome", e[1]);
        set("length", e[2]);
    } else if (kind == QLatin1String("p")) {
        set("event", QStringLiteral("pass"));
        set("pass", e[1]);
        set("length", e[2]);
    } else if (kind == QLatin1String("c")) {
        set("event", QStringLiteral("cut"));
        set("pass", e[1]);
        set("from", e[2]);
        set("to", e[3]);
        set("fromCell", CellAt(e, 4));
        set("toCell", CellAt(e, 6));
        set("dropped", Cells(e[8].toArray()));
    } else if (kind == QLatin1String("P")) {
        set("event", QStringLiteral("passEnd"));
        set("pass", e[1]);
        set("length", e[2]);
        set("route", Cells(e[3].toArray()));
    }
    // An unknown kind yields only its step, which then fails the comparison with trace's event.
    return event;
}

// Expands every short event, numbering steps from 1 by position.
QJsonArray ExpandedEvents(const QJsonArray& compact) {
    QJsonArray events;
    for (qsizetype i = 0; i < compact.size(); ++i) {
        events.append(Expanded(compact[i].toArray(), int(i + 1)));
    }
    return events;
}

} // namespace

// Each test runs quendrill-maze as a process and checks the page against the program's other
// commands.
class LessonTest : public QObject {
    Q_OBJECT
private slots:
    // Every ordering's events are trace's, whichever the page opens with, with and without loop
    // elimination; each summary is solve's.
    void pageHoldsBothOrderings_data() {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("opensWith");
        QTest::addColumn<QStringList>("orderings"); // as the page lists them
        const QStringList both{QStringLiteral("nearest"), QStringLiteral("fixed")};
        QTest::newRow("nearest first") << QStringList{} << QStringLiteral("nearest") << both;
        QTest::newRow("fixed order") << QStringList{NoApriori} << QStringLiteral("fixed") << both;
        QTest::newRow("without loop elimination")
            << QStringList{QStringLiteral("--no-loop-elimination")} << QStringLiteral("nearest")
            << both;
        // Three orders are given but only two are expected in the list: the last --compare spells
        // the order that fixed tries, left, up, right, down, so it is not listed a second time.
        QTest::newRow("a teacher's order, compared with fixed")
            << QStringList{"--order", "down,right,up,left", "--compare",
                           "fixed",   "--compare",          "left,up,right,down"}
            << QStringLiteral("down,right,up,left")
            << QStringList{QStringLiteral("fixed"), QStringLiteral("down,right,up,left")};
    }

    void pageHoldsBothOrderings() {
        QFETCH(QStringList, options);
        QFETCH(QString, opensWith);
        QFETCH(QStringList, orderings);
        QTemporaryDir dir;
        const Page page = MakePage(dir, Route + options);
        QCOMPARE(page.scriptEnds, 3); // the data, the search module, the script
        QCOMPARE(page.data.value(QStringLiteral("ordering")).toString(), opensWith);
        QStringList listed;
        for (const QJsonValue& ordering : page.data.value(QStringLiteral("orderings")).toArray()) {
            listed.append(ordering[QLatin1String("name")].toString());
        }
        QCOMPARE(listed, orderings);
        // Only the loop-elimination switch is carried over to trace and solve. The ordering is
        // chosen there by --order with each listed name, so --compare and --no-apriori are not
        // repeated.
        const QStringList loopOption =
            options.filter(QStringLiteral("--no-loop-elimination"), Qt::CaseSensitive);
        qsizetype previousSteps = -1;
        for (const QString& ordering : orderings) {
            const QStringList arguments =
                Route + loopOption + QStringList{QStringLiteral("--order"), ordering};
            const QJsonObject run = page.RunOf(ordering);
            const QJsonArray events = TraceEvents(arguments);
            // More than 20 events makes sure the search is not trivial, so the comparisons below
            // test something.
            QVERIFY(events.size() > 20);
            const QJsonArray shown = ExpandedEvents(run.value(QStringLiteral("events")).toArray());
            // The counts must match before comparing event by event, so a missing or extra event
            // is reported as such.
            QCOMPARE(shown.size(), events.size());
            for (qsizetype i = 0; i < events.size(); ++i) {
                // The page words the search's outcome in its own language: it holds no text.
                QJsonObject event = events[i].toObject();
                event.remove(QStringLiteral("text"));
                QCOMPARE(shown[i].toObject(), event);
            }
            // previousSteps starts at -1 so the first ordering always passes. Each later one must
            // take a different number of events, which shows it really searched in a different
            // way.
            QVERIFY2(events.size() != previousSteps, "the two orderings search differently");
            previousSteps = events.size();

            const QJsonObject solve = Solve(arguments);
            const QJsonObject summary = run.value(QStringLiteral("summary")).toObject();
            // The page names some fields differently from solve: outcomeLength is solve's length,
            // and lengthBefore and lengthAfter are its loop-elimination lengths.
            QCOMPARE(summary.value(QStringLiteral("outcome")),
                     solve.value(QStringLiteral("outcome")));
            QCOMPARE(summary.value(QStringLiteral("outcomeLength")),
                     solve.value(QStringLiteral("length")));
            QCOMPARE(summary.value(QStringLiteral("found")), solve.value(QStringLiteral("found")));
            QCOMPARE(summary.value(QStringLiteral("route")), solve.value(QStringLiteral("route")));
            QCOMPARE(summary.value(QStringLiteral("cellsEntered")),
                     solve.value(QStringLiteral("cellsEntered")));
            QCOMPARE(summary.value(QStringLiteral("deadEnds")),
                     solve.value(QStringLiteral("deadEnds")));
            QCOMPARE(summary.value(QStringLiteral("lengthBefore")),
                     solve.value(QStringLiteral("lengthBeforeLoopElimination")));
            QCOMPARE(summary.value(QStringLiteral("lengthAfter")),
                     solve.value(QStringLiteral("lengthAfterLoopElimination")));
        }
    }

    // What the page tells of a search worked by hand, not read from trace or solve: each cell's
    // kind, the counts, and the squared distances to D (4,2) from the neighbours tried first.
    // From S (0,0): right (1,0) 9 + 4, down (0,1) 16 + 1, up 16 + 9, left 25 + 4; from (2,0)
    // down and right tie at 4 + 1, and down goes first.
    void pageHoldsASearchWorkedByHand() {
        QTemporaryDir dir;
        const QString maze = dir.filePath(QStringLiteral("hand.txt"));
        QFile file(maze);
        // Checks that every byte was written, so a short write cannot pass for the hand maze.
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(HandMaze) == HandMaze.size());
        file.close();
        const Page page = MakePage(dir, {"--from", "0,0", "--to", "4,2"}, maze);

        // Each row is a string with one mark per cell, and "kinds" maps each mark to an object
        // with a name; kindAt follows that chain.
        const QJsonObject cells = page.data.value(QStringLiteral("cells")).toObject();
        const QJsonArray rows = cells.value(QStringLiteral("rows")).toArray();
        const auto kindAt = [&](int column, int row) {
            const QString mark = rows[row].toString().mid(column, 1);
            return cells.value(QStringLiteral("kinds"))
                .toObject()
                .value(mark)
                .toObject()
                .value(QStringLiteral("name"))
                .toString();
        };
        QCOMPARE(kindAt(0, 0), QStringLiteral("free"));
        QCOMPARE(kindAt(4, 0), QStringLiteral("wall"));
        QCOMPARE(kindAt(1, 1), QStringLiteral("wall"));
        // The file holds 2 at (4,1), neither 0 nor 1, and the page calls that cell blocked.
        QCOMPARE(kindAt(4, 1), QStringLiteral("blocked"));

        const QJsonObject fixed = page.RunOf(QStringLiteral("fixed"));
        const QJsonObject nearest = page.RunOf(QStringLiteral("nearest"));
        const auto summary = [](const QJsonObject& run, const char* name) {
            return run.value(QStringLiteral("summary"))
                .toObject()
                .value(QLatin1String(name))
                .toInt();
        };
        QCOMPARE(summary(fixed, "cellsEntered"), 10);
        QCOMPARE(summary(fixed, "deadEnds"), 3);
        // The fixed route (0,0) to (3,0), down to (3,2), then right to (4,2) is 3 + 2 + 1 = 6
        // moves.
        QCOMPARE(summary(fixed, "lengthBefore"), 6);
        QCOMPARE(summary(nearest, "cellsEntered"), 7);
        QCOMPARE(summary(nearest, "deadEnds"), 0);

        // Nearest first enters (0,0), (1,0), then (2,0), so events[0] and events[2] are the
        // entries at S and at (2,0).
        const QJsonArray events = nearest.value(QStringLiteral("events")).toArray();
        const QJsonArray fromStart =
            Expanded(events[0].toArray(), 1).value(QStringLiteral("tries")).toArray();
        const QJsonArray fromTop =
            Expanded(events[2].toArray(), 3).value(QStringLiteral("tries")).toArray();
        const auto tried = [](const QJsonArray& tries) {
            QStringList seen;
            for (const QJsonValue& t : tries) {
                seen.append(QStringLiteral("%1 %2")
                                .arg(t[QStringLiteral("direction")].toString())
                                .arg(t[QStringLiteral("d2")].toDouble()));
            }
            return seen;
        };
        QCOMPARE(tried(fromStart), QStringList({"right 13", "down 17", "up 25", "left 29"}));
        // Up and left also tie, at 13, and keep that order. From S, up and left try cells outside
        // the maze, which still get distances.
        QCOMPARE(tried(fromTop), QStringList({"down 5", "right 5", "up 13", "left 13"}));
    }

    // The shortest route the page draws on request: from the start to the destination in
    // single moves over free cells of the search window, as long as solve's breadth-first one.
    void shortestRouteIsAFewestMovesRoute() {
        QTemporaryDir dir;
        const Page page = MakePage(dir, Route);
        const QJsonArray route = page.data.value(QStringLiteral("shortestRoute")).toArray();
        const QJsonObject solve = Solve(Route);
        // A route of n cells makes n - 1 moves; that must equal solve's shortestLength and be
        // shorter than the search's own route.
        QCOMPARE(route.size() - 1, solve.value(QStringLiteral("shortestLength")).toInt());
        QVERIFY(route.size() - 1 < solve.value(QStringLiteral("length")).toInt());
        QCOMPARE(route.first().toArray(), solve.value(QStringLiteral("from")).toArray());
        QCOMPARE(route.last().toArray(), solve.value(QStringLiteral("to")).toArray());
        const QList<QByteArray> rows = ReadAll(Maze).split('\n');
        for (qsizetype i = 0; i < route.size(); ++i) {
            const QJsonArray cell = route[i].toArray();
            QVERIFY(cell[0].toInt() < 21 && cell[1].toInt() < 14);
            // Row r of the maze is line r + 1 of the file; a free cell is written 0.
            QCOMPARE(rows[cell[1].toInt() + 1].split(',')[cell[0].toInt()], QByteArray("0"));
            if (i > 0) {
                // The failing index is printed so a broken step can be found.
                QVERIFY2(Neighbours(route[i - 1].toArray(), cell), qPrintable(QString::number(i)));
            }
        }
    }

    // Only the page's own script and style run: both allowed by the hash of their exact bytes,
    // and nothing else (no inline code, no form post, no base, no image but the inlined ones).
    void policyAllowsOnlyThePagesOwnScriptAndStyle() {
        QTemporaryDir dir;
        const Page page = MakePage(dir, Route);
        const QMap<QString, QStringList> policy = Policy(page.html);
        // Everything not named falls back to 'none', and forms and base are shut off on their own
        // too.
        QCOMPARE(policy.value(QStringLiteral("default-src")), QStringList{"'none'"});
        QCOMPARE(policy.value(QStringLiteral("form-action")), QStringList{"'none'"});
        QCOMPARE(policy.value(QStringLiteral("base-uri")), QStringList{"'none'"});
        QCOMPARE(policy.value(QStringLiteral("img-src")), QStringList{"data:"});
        // The data element is not run, so only the script after it needs allowing.
        const QStringList scripts = HashesOf(page.html, QStringLiteral("script"));
        // The module carries attributes and is not hashed, so exactly one bare script is found.
        QCOMPARE(scripts.size(), 1);
        // The search module may be compiled, and no other code made from text.
        QCOMPARE(policy.value(QStringLiteral("script-src")),
                 scripts + QStringList{"'wasm-unsafe-eval'"});
        const QStringList styles = HashesOf(page.html, QStringLiteral("style"));
        QVERIFY(!styles.isEmpty());
        QCOMPARE(policy.value(QStringLiteral("style-src")), styles);
        // The single "unsafe-" in the page is 'wasm-unsafe-eval', so neither unsafe-inline nor
        // unsafe-eval appears anywhere.
        QCOMPARE(page.html.count("unsafe-"), 1);
        // Only hashed style elements are allowed, so no style attribute may appear.
        QVERIFY(!page.html.contains(" style=\""));
    }

    // The page names the maze file, never the folder it sits in, warnings included.
    void namesTheFileWithoutItsFolder() {
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("class-7b-private"));
        // The folder has a distinctive name so any leak of it into the page can be found.
        QVERIFY(QDir().mkpath(folder));
        QList<QByteArray> lines = ReadAll(Maze).split('\n');
        lines[3].replace(0, 6, "1,0,x,");
        const QString maze = folder + QStringLiteral("/homework.txt");
        QFile file(maze);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(lines.join('\n'));
        file.close();

        const Page page = MakePage(dir, Route, maze);
        QCOMPARE(page.data.value(QStringLiteral("file")).toString(),
                 QStringLiteral("homework.txt"));
        const QJsonArray warnings = page.data.value(QStringLiteral("warnings")).toArray();
        QCOMPARE(warnings.size(), 1);
        QVERIFY2(warnings[0].toString().startsWith(QStringLiteral("homework.txt:4: value 3")),
                 qPrintable(warnings[0].toString()));
        QVERIFY(page.html.contains("homework.txt"));
        QVERIFY(!page.html.contains("class-7b-private"));
        // The temporary directory's path must not leak either.
        QVERIFY(!page.html.contains(dir.path().toUtf8()));
    }

    // The page's pictures are the window's: the maze as `render` draws it, and for each ordering
    // the red route once the rabbit has arrived, which with the destination's marker and the
    // rabbit drawn where the page draws them gives the window's picture, pixel for pixel.
    void picturesAreTheWindows_data() {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("image");
        QTest::addColumn<QString>("ordering");
        QTest::newRow("nearest first, opened")
            << QStringList{} << QStringLiteral("final-image") << QStringLiteral("nearest");
        QTest::newRow("fixed order, opened")
            << QStringList{NoApriori} << QStringLiteral("final-image") << QStringLiteral("fixed");
        QTest::newRow("fixed order, the other")
            << QStringList{NoApriori} << QStringLiteral("final-image-nearest")
            << QStringLiteral("nearest");
    }

    void picturesAreTheWindows() {
        QFETCH(QStringList, options);
        QFETCH(QString, image);
        QFETCH(QString, ordering);
        QTemporaryDir dir;
        // The same textures go to both lesson and render, so their pictures can match pixel for
        // pixel.
        const QStringList textures = {QStringLiteral("--wall"), QStringLiteral("4"),
                                      QStringLiteral("--pathway"), QStringLiteral("2")};
        const Page page = MakePage(dir, Route + textures + options);
        const QString plain = dir.filePath(QStringLiteral("plain.png"));
        const QString routed = dir.filePath(QStringLiteral("routed.png"));
        QCOMPARE(RunCli(QStringList{QStringLiteral("render"), Maze, QStringLiteral("-o"), plain} +
                        textures)
                     .exitCode,
                 0);
        // Render picks the fixed order with --no-apriori, and nearest first by default.
        const QStringList orderingOption =
            ordering == QLatin1String("fixed") ? QStringList{NoApriori} : QStringList{};
        QCOMPARE(RunCli(QStringList{QStringLiteral("render"), Maze, QStringLiteral("-o"), routed} +
                        textures + Route + orderingOption)
                     .exitCode,
                 0);
        const QImage window = QImage(routed).convertToFormat(QImage::Format_RGB32);
        // The page's maze image must equal render's picture without a route.
        QCOMPARE(page.maze.convertToFormat(QImage::Format_RGB32),
                 QImage(plain).convertToFormat(QImage::Format_RGB32));

        QImage shown = page.maze.convertToFormat(QImage::Format_RGB32);
        const QImage final = page.Image(image);
        QVERIFY(!final.isNull());
        // Painting the final image over the maze at the origin must give render's routed picture
        // exactly.
        QPainter(&shown).drawImage(0, 0, final);
        QCOMPARE(shown, window);
        // `render` leaves out the sprites; the page stands the marker and the rabbit on the
        // destination, inside its cell and the one above.
        const QJsonArray to = page.data.value(QStringLiteral("to")).toArray();
        // Cells are 30 pixels, so the marker is drawn at (x * 30, y * 30 + targetOffset). The
        // rabbit is drawn at the pixel position the run gives.
        const int targetOffset = page.data.value(QStringLiteral("picture"))
                                     .toObject()
                                     .value(QStringLiteral("targetOffset"))
                                     .toInt();
        const QJsonArray rabbit = page.RunOf(ordering).value(QStringLiteral("rabbit")).toArray();
        QCOMPARE(rabbit.size(), 2);
        QImage sprites = shown;
        {
            QPainter painter(&sprites);
            painter.drawImage(to[0].toInt() * 30, to[1].toInt() * 30 + targetOffset,
                              page.Image(QStringLiteral("target-image")));
            painter.drawImage(rabbit[0].toInt(), rabbit[1].toInt(),
                              page.Image(QStringLiteral("rabbit-image")));
        }
        // One cell wide and two tall, from the cell above the destination to its bottom edge. For
        // destination (5,3) this is QRect(150, 60, 30, 60), and every pixel the sprites change
        // must fall inside it.
        const QRect around(to[0].toInt() * 30, to[1].toInt() * 30 - 30, 30, 60);
        int red = 0;
        int spritePixels = 0;
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x) {
                const bool differs = sprites.pixel(x, y) != shown.pixel(x, y);
                QVERIFY2(!differs || around.contains(x, y),
                         qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
                spritePixels += differs;
                // Counts pixels of the final image that are exactly red.
                red += final.pixelColor(x, y) == QColor(Qt::red);
            }
        }
        // More than 200 changed pixels shows the sprites were actually drawn.
        QVERIFY2(spritePixels > 200, "the rabbit and the marker stand on the destination");
        QVERIFY2(red > 20 * 30, "the route is drawn in red");
        // The routed picture must differ from the plain one, or the comparison above would prove
        // nothing.
        QVERIFY(window != QImage(plain).convertToFormat(QImage::Format_RGB32));
    }

    void refusesAsSolveDoes_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("says");
        // Rows ending with -o get the output path appended by the test; the "no output" row has
        // none.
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
        // A missing file exits 1, while the usage errors above exit 2.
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
        // The path is added here because it lives in this test's temporary directory.
        if (arguments.constLast() == QLatin1String("-o")) {
            arguments.append(out);
        }
        const Run run = RunCli(QStringList{QStringLiteral("lesson")} + arguments);
        QCOMPARE(run.exitCode, exitCode);
        QVERIFY2(run.err.contains(says), qPrintable(run.err));
        // No refusal may leave a page behind.
        QVERIFY(!QFile::exists(out));
    }

    // No route is still a lesson, and a name with markup stays inside the data (no "<" is
    // written there, so nothing in it can end or open an element); an output that cannot be
    // written leaves nothing behind.
    void noRouteAndUnwritableOutput() {
        QTemporaryDir dir;
        // The name holds "<!--" and "<script>", so writing it raw into the data element could end
        // or open an element.
        QFile maze(dir.filePath(QStringLiteral("walled <!--<script> in.txt")));
        QVERIFY(maze.open(QIODevice::WriteOnly));
        // A 3 x 1 maze with a wall in the middle: no route from (0,0) to (2,0).
        maze.write("3,1,\n0,1,0,\n");
        maze.close();
        const QString out = dir.filePath(QStringLiteral("lesson.html"));
        const QStringList route = {QStringLiteral("--from"), QStringLiteral("0,0"),
                                   QStringLiteral("--to"), QStringLiteral("2,0")};
        const Run run = RunCli(QStringList{QStringLiteral("lesson"), maze.fileName()} + route +
                               QStringList{QStringLiteral("-o"), out});
        // Exit code 1 reports that no route exists, yet the page is still written.
        QCOMPARE(run.exitCode, 1);
        QVERIFY(run.outBytes.contains("The path to the destination does not exist."));
        const Page page = ReadPage(out);
        QCOMPARE(page.scriptEnds, 3); // the data, the search module, the script
        QVERIFY(!page.rawData.isEmpty());
        // The file name contains '<', so it must be written escaped. Parsing it back must still
        // give the exact name.
        QVERIFY2(!page.rawData.contains('<'), page.rawData.left(200).constData());
        QCOMPARE(page.data.value(QStringLiteral("file")).toString(),
                 QStringLiteral("walled <!--<script> in.txt"));
        for (const QString& ordering : {QStringLiteral("nearest"), QStringLiteral("fixed")}) {
            const QJsonObject run = page.RunOf(ordering);
            // Each ordering stops after three events.
            QCOMPARE(run.value(QStringLiteral("events")).toArray().size(), 3);
            QCOMPARE(run.value(QStringLiteral("summary")).toObject().value(QStringLiteral("found")),
                     QJsonValue(false));
        }
        // With no route, shortestRoute is null rather than an empty list.
        QVERIFY(page.data.value(QStringLiteral("shortestRoute")).isNull());

        // The "missing" folder is never created, so the output cannot be written.
        const QString nowhere = dir.filePath(QStringLiteral("missing/lesson.html"));
        const Run refused = RunCli(QStringList{QStringLiteral("lesson"), maze.fileName()} + route +
                                   QStringList{QStringLiteral("-o"), nowhere});
        QCOMPARE(refused.exitCode, 1);
        // Said once: the file cannot be written, and why.
        QCOMPARE(refused.err.count(QStringLiteral("cannot be written")), 1);
        QVERIFY2(refused.err.contains(QStringLiteral("lesson.html: The file cannot be written: ")),
                 qPrintable(refused.err));
        // Only the maze and the first lesson.html remain; hidden files count too, so the failed
        // write left no file at all.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
    }
};

QTEST_GUILESS_MAIN(LessonTest)
#include "tst_lesson.moc"
