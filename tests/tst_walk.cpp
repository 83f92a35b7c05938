// SPDX-FileCopyrightText: The Quendrill developers
//
// SPDX-License-Identifier: MIT

// The route walk tick by tick: legs, overshoot, sprite frames, speed changes, the index that
// wraps round long after the walk, and the route drawn when the walk ends.

#include "state/CellValue.h"
#include "state/RecordingState.h"
#include "support/RouteLookCheck.h"

#include <QList>
#include <QPoint>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

QImage SolidTexture(QRgb colour) {
    QImage texture(30, 30, QImage::Format_RGB32);
    texture.fill(colour);
    return texture;
}

// A state without a window that counts, and may keep, the pictures it was asked to show.
class WalkState : public RecordingState {
public:
    // The start-up's own picture is shown before this class's counting begins.
    WalkState()
        : RecordingState(SolidTexture(qRgb(40, 40, 40)), SolidTexture(qRgb(200, 220, 240))) {}

    // Sets up the walk along `route` the way the program does: a search through a maze whose
    // only free cells are the route's, which leaves exactly that route.
    bool StartWalk(const QList<QPoint>& route, int speed) {
        for (int c = 0; c < Maze.Columns(); ++c) {
            for (int r = 0; r < Maze.Rows(); ++r) {
                Maze[c][r] = Cell::Wall;
            }
        }
        for (QPoint p : route) {
            Maze[p.x()][p.y()] = Cell::Free;
        }
        MovementSpeed = speed;
        StartColumn = route.constFirst().x();
        StartRow = route.constFirst().y();
        TargetColumn = route.constLast().x();
        TargetRow = route.constLast().y();
        FindRoute();
        return RouteFound && Route() == route;
    }

    void SetRoute(const QList<QPoint>& route) {
        for (int i = 0; i < route.size(); ++i) {
            RouteX[i] = route[i].x();
            RouteY[i] = route[i].y();
        }
        RouteLength = int(route.size()) - 1;
    }

    QPoint Walker() const { return {WalkerX, WalkerY}; }

    int shows = 0;
    bool keepPictures = false;
    QList<QImage> shown;

protected:
    void ShowMazeBitmap() override {
        ++shows;
        if (keepPictures) {
            shown.append(MazeBitmap.copy());
        }
    }
};

struct Tick {
    SpriteDraw marker;
    SpriteDraw walker;
    QPoint before; // the walker's position when the tick began
};

// One timer tick of the walk, in the order the program runs it.
Tick RunTick(WalkState& state) {
    Tick tick;
    tick.before = state.Walker();
    tick.marker = state.NextTargetSprite();
    tick.walker = state.NextWalkerSprite();
    state.MoveWalker();
    return tick;
}

// Where and after how many ticks each leg ended, up to the end of the walk.
struct WalkRecord {
    QList<QPoint> legEnds;
    QList<int> legTicks;
    QList<Tick> ticks;
};

WalkRecord WalkToTheEnd(WalkState& state, const std::function<void(int)>& afterTick = {}) {
    WalkRecord record;
    int ticksInLeg = 0;
    for (int t = 1; t <= 1000 && state.Arrived == 0; ++t) {
        const int legBefore = state.RouteIndex;
        record.ticks.append(RunTick(state));
        ++ticksInLeg;
        if (state.RouteIndex != legBefore) {
            record.legEnds.append(state.Walker());
            record.legTicks.append(ticksInLeg);
            ticksInLeg = 0;
        }
        if (afterTick) {
            afterTick(t);
        }
    }
    return record;
}

QString FrameText(const WalkState& state, const SpriteDraw& sprite) {
    const QChar list = sprite.list == &state.RunnerSprites    ? QLatin1Char('R')
                       : sprite.list == &state.ArrivalSprites ? QLatin1Char('A')
                       : sprite.list == &state.TargetSprites  ? QLatin1Char('T')
                                                              : QLatin1Char('?');
    return list + QString::number(sprite.frame);
}

double DistanceToSegment(QPointF p, QPointF a, QPointF b) {
    const QPointF ab = b - a;
    const double lengthSquared = QPointF::dotProduct(ab, ab);
    double t = lengthSquared > 0 ? QPointF::dotProduct(p - a, ab) / lengthSquared : 0.0;
    t = std::clamp(t, 0.0, 1.0);
    const QPointF nearest = a + t * ab;
    return std::hypot(p.x() - nearest.x(), p.y() - nearest.y());
}

QPointF Centre(QPoint cell) {
    return QPointF(cell.x() * 30 + 15, cell.y() * 30 + 15);
}

// Distance from a pixel to the drawn polyline through the centres of route[0..segments].
double DistanceToRoute(QPointF p, const QList<QPoint>& route, int segments) {
    double nearest = std::hypot(p.x() - Centre(route[0]).x(), p.y() - Centre(route[0]).y());
    for (int i = 0; i < segments; ++i) {
        nearest = std::min(nearest, DistanceToSegment(p, Centre(route[i]), Centre(route[i + 1])));
    }
    return nearest;
}

} // namespace

class WalkTest : public QObject {
    Q_OBJECT

private slots:
    void walkLegs_data();
    void walkLegs();
    void walkWithoutLegs();
    void walkerFrames_data();
    void walkerFrames();
    void targetMarker_data();
    void targetMarker();
    void speedChangeMidLeg_data();
    void speedChangeMidLeg();
    void routeIndexWrap_data();
    void routeIndexWrap();
    void drawRoute_data();
    void drawRoute();
};

void WalkTest::walkLegs_data() {
    QTest::addColumn<QList<QPoint>>("route");
    QTest::addColumn<int>("speed");
    QTest::addColumn<QList<QPoint>>("legEnds");
    QTest::addColumn<QList<int>>("legTicks");
    QTest::addColumn<bool>("drawnBefore");

    QTest::newRow("speed 5") << QList<QPoint>{{0, 0}, {1, 0}, {1, 1}} << 5
                             << QList<QPoint>{{30, 0}, {30, 30}} << QList<int>{6, 6} << false;
    // A leg ends where it reached or passed its end, and the next leg starts from there.
    QTest::newRow("speed 7, overshoot carried on")
        << QList<QPoint>{{0, 0}, {1, 0}, {1, 1}, {2, 1}} << 7
        << QList<QPoint>{{35, 0}, {35, 35}, {63, 35}} << QList<int>{5, 5, 4} << false;
    QTest::newRow("speed 7, left and up")
        << QList<QPoint>{{2, 2}, {1, 2}, {1, 1}} << 7 << QList<QPoint>{{25, 60}, {25, 25}}
        << QList<int>{5, 5} << false;
    QTest::newRow("speed 10, exact")
        << QList<QPoint>{{3, 3}, {2, 3}, {2, 2}, {2, 1}, {3, 1}, {4, 1}} << 10
        << QList<QPoint>{{60, 90}, {60, 60}, {60, 30}, {90, 30}, {120, 30}}
        << QList<int>{3, 3, 3, 3, 3} << false;
    QTest::newRow("speed 4") << QList<QPoint>{{6, 5}, {6, 6}} << 4 << QList<QPoint>{{180, 182}}
                             << QList<int>{8} << false;
    QTest::newRow("speed 30, a leg a tick")
        << QList<QPoint>{{0, 0}, {0, 1}, {1, 1}} << 30 << QList<QPoint>{{0, 30}, {30, 30}}
        << QList<int>{1, 1} << false;
    QTest::newRow("speed 40, beyond each cell")
        << QList<QPoint>{{0, 0}, {1, 0}, {2, 0}} << 40 << QList<QPoint>{{40, 0}, {80, 0}}
        << QList<int>{1, 1} << false;
    QTest::newRow("route already drawn")
        << QList<QPoint>{{0, 0}, {1, 0}, {1, 1}} << 10 << QList<QPoint>{{30, 0}, {30, 30}}
        << QList<int>{3, 3} << true;
}

void WalkTest::walkLegs() {
    QFETCH(QList<QPoint>, route);
    QFETCH(int, speed);
    QFETCH(QList<QPoint>, legEnds);
    QFETCH(QList<int>, legTicks);
    QFETCH(bool, drawnBefore);

    WalkState state;
    QVERIFY(state.StartWalk(route, speed));
    state.RouteDrawn = drawnBefore;
    const QImage pictureBefore = state.MazeBitmap.copy();
    const int legs = int(route.size()) - 1;

    const WalkRecord record = WalkToTheEnd(state, [&](int) {
        // The route is drawn in the tick that ends the walk, not before.
        if (state.Arrived == 0) {
            QCOMPARE(state.shows, 0);
        }
    });
    QCOMPARE(record.legEnds, legEnds);
    QCOMPARE(record.legTicks, legTicks);

    // Every walking tick draws the running walker where the tick found it, 6 px higher, and
    // moves it by the step of its leg.
    int t = 0;
    for (int leg = 0; leg < legs; ++leg) {
        const QPoint step = (route[leg + 1] - route[leg]) * speed;
        for (int i = 0; i < legTicks[leg]; ++i, ++t) {
            const Tick& tick = record.ticks[t];
            QCOMPARE(tick.walker.list, &state.RunnerSprites);
            QCOMPARE(QPoint(tick.walker.x, tick.walker.y), tick.before - QPoint(0, 6));
            const QPoint after =
                t + 1 < record.ticks.size() ? record.ticks[t + 1].before : state.Walker();
            QCOMPARE(after - tick.before, step);
        }
    }
    QCOMPARE(record.ticks.constFirst().before, route.constFirst() * 30);

    QCOMPARE(state.Arrived, 1);
    QCOMPARE(state.StepX, 0);
    QCOMPARE(state.StepY, 0);
    QVERIFY(state.RouteDrawn);
    QCOMPARE(state.shows, drawnBefore ? 0 : legs);
    if (drawnBefore) {
        QCOMPARE(state.MazeBitmap, pictureBefore);
    } else {
        QVERIFY(state.MazeBitmap != pictureBefore);
    }

    // Arrived: the next ticks draw the arrival frames where the walk ended, 13 px higher.
    for (int i = 0; i < 3; ++i) {
        const Tick tick = RunTick(state);
        QCOMPARE(tick.walker.list, &state.ArrivalSprites);
        QCOMPARE(QPoint(tick.walker.x, tick.walker.y), legEnds.constLast() - QPoint(0, 13));
        QCOMPARE(state.Walker(), legEnds.constLast());
    }
    QCOMPARE(state.shows, drawnBefore ? 0 : legs);
}

void WalkTest::walkWithoutLegs() {
    WalkState state;
    QVERIFY(state.StartWalk({QPoint(5, 3)}, 4));
    QCOMPARE(state.RouteLength, 0);

    const Tick first = RunTick(state);
    QCOMPARE(first.walker.list, &state.RunnerSprites);
    QCOMPARE(first.walker.frame, 0);
    QCOMPARE(QPoint(first.walker.x, first.walker.y), QPoint(150, 84));
    QCOMPARE(state.Walker(), QPoint(150, 90));
    QCOMPARE(state.Arrived, 1);
    QCOMPARE(QPoint(state.StepX, state.StepY), QPoint(0, 0));
    QVERIFY(state.RouteDrawn);
    QCOMPARE(state.shows, 0);

    const Tick second = RunTick(state);
    QCOMPARE(second.walker.list, &state.ArrivalSprites);
    QCOMPARE(second.walker.frame, 1);
    QCOMPARE(QPoint(second.walker.x, second.walker.y), QPoint(150, 77));
    QCOMPARE(state.Walker(), QPoint(150, 90));
}

void WalkTest::walkerFrames_data() {
    QTest::addColumn<int>("speed"); // on a one-cell route: 10 takes 3 ticks, 6 takes 5
    QTest::addColumn<int>("startFrame");
    QTest::addColumn<QString>("frames"); // R: running, A: arrival

    // Both lists share one counter: the arrival frames go on from the last running frame.
    QTest::newRow("from 0, three ticks") << 10 << 0 << "R0 R1 R2 A3 A4 A5 A6 A7 A8 A0 A1";
    QTest::newRow("from 0, five ticks") << 6 << 0 << "R0 R1 R2 R3 R0 A1 A2 A3 A4 A5 A6 A7 A8 A0";
    QTest::newRow("from 1, last running frame 3") << 10 << 1 << "R1 R2 R3 A4 A5 A6 A7 A8 A0";
    QTest::newRow("from 3") << 10 << 3 << "R3 R0 R1 A2 A3";
    QTest::newRow("from 4, reset") << 10 << 4 << "R0 R1 R2 A3 A4";
    QTest::newRow("from 6, reset") << 6 << 6 << "R0 R1 R2 R3 R0 A1";
    QTest::newRow("from 9, reset") << 10 << 9 << "R0 R1 R2 A3";
    QTest::newRow("one tick") << 30 << 2 << "R2 A3 A4";
}

void WalkTest::walkerFrames() {
    QFETCH(int, speed);
    QFETCH(int, startFrame);
    QFETCH(QString, frames);

    WalkState state;
    QVERIFY(state.StartWalk({QPoint(0, 0), QPoint(1, 0)}, speed));
    state.WalkerFrame = startFrame;
    state.TargetFrame = 5; // the marker's counter is another one
    QStringList drawn;
    const int ticks = int(frames.split(QLatin1Char(' ')).size());
    for (int i = 0; i < ticks; ++i) {
        drawn.append(FrameText(state, RunTick(state).walker));
    }
    QCOMPARE(drawn.join(QLatin1Char(' ')), frames);
}

void WalkTest::targetMarker_data() {
    QTest::addColumn<int>("startFrame");
    QTest::addColumn<QString>("frames");

    QTest::newRow("from 0") << 0 << "T0 T1 T2 T3 T4 T5 T6 T0 T1 T2 T3 T4 T5 T6 T0";
    QTest::newRow("from 5") << 5 << "T5 T6 T0 T1";
    QTest::newRow("from 7, reset") << 7 << "T0 T1 T2";
    QTest::newRow("from 12, reset") << 12 << "T0 T1";
}

void WalkTest::targetMarker() {
    QFETCH(int, startFrame);
    QFETCH(QString, frames);

    // The marker cycles on its own through the walk and after it; the walker's frames do not
    // follow it.
    WalkState state;
    QVERIFY(state.StartWalk({QPoint(0, 0), QPoint(1, 0)}, 10));
    state.TargetFrame = startFrame;
    state.TargetX = 240;
    state.TargetY = 150;
    QStringList drawn;
    QStringList walkerFrames;
    const int ticks = int(frames.split(QLatin1Char(' ')).size());
    for (int i = 0; i < ticks; ++i) {
        const Tick tick = RunTick(state);
        QCOMPARE(QPoint(tick.marker.x, tick.marker.y), QPoint(240, 135));
        drawn.append(FrameText(state, tick.marker));
        walkerFrames.append(FrameText(state, tick.walker));
    }
    QCOMPARE(drawn.join(QLatin1Char(' ')), frames);
    const QStringList walker =
        QStringLiteral("R0 R1 R2 A3 A4 A5 A6 A7 A8 A0 A1 A2 A3 A4 A5").split(QLatin1Char(' '));
    QCOMPARE(walkerFrames, walker.mid(0, ticks));

    // The marker goes where it is put, from the next tick.
    state.TargetX = 30;
    state.TargetY = 0;
    const SpriteDraw moved = state.NextTargetSprite();
    QCOMPARE(QPoint(moved.x, moved.y), QPoint(30, -15));
}

void WalkTest::speedChangeMidLeg_data() {
    QTest::addColumn<int>("firstSpeed");
    QTest::addColumn<int>("changeAfterTicks");
    QTest::addColumn<int>("secondSpeed");
    QTest::addColumn<QList<QPoint>>("legEnds");
    QTest::addColumn<QList<int>>("legTicks");

    // Route (0,0) -> (1,0) -> (1,1): the leg under way keeps its step, the next takes the new.
    QTest::newRow("faster") << 5 << 2 << 10 << QList<QPoint>{{30, 0}, {30, 30}} << QList<int>{6, 3};
    QTest::newRow("slower") << 10 << 1 << 3 << QList<QPoint>{{30, 0}, {30, 30}}
                            << QList<int>{3, 10};
    QTest::newRow("slower, after an overshoot")
        << 7 << 4 << 4 << QList<QPoint>{{35, 0}, {35, 32}} << QList<int>{5, 8};
}

void WalkTest::speedChangeMidLeg() {
    QFETCH(int, firstSpeed);
    QFETCH(int, changeAfterTicks);
    QFETCH(int, secondSpeed);
    QFETCH(QList<QPoint>, legEnds);
    QFETCH(QList<int>, legTicks);

    WalkState state;
    QVERIFY(state.StartWalk({QPoint(0, 0), QPoint(1, 0), QPoint(1, 1)}, firstSpeed));
    const WalkRecord record = WalkToTheEnd(state, [&](int tick) {
        if (tick == changeAfterTicks) {
            state.MovementSpeed = secondSpeed;
        }
    });
    QCOMPARE(record.legEnds, legEnds);
    QCOMPARE(record.legTicks, legTicks);
}

void WalkTest::routeIndexWrap_data() {
    QTest::addColumn<QList<QPoint>>("route");
    QTest::addColumn<int>("speed");
    QTest::addColumn<QList<int>>("ticksToWrap"); // after the walk ended, and after the renewed one
    QTest::addColumn<int>("renewedTicks");
    QTest::addColumn<QPoint>("renewedShift");

    // The renewed walk steps along the legs again from wherever the walker stands, each leg
    // ending as soon as its end is reached or passed.
    QTest::newRow("two legs") << QList<QPoint>{{0, 0}, {1, 0}, {1, 1}} << 5
                              << QList<int>{16380, 16380} << 3 << QPoint(5, 5);
    QTest::newRow("one leg back") << QList<QPoint>{{1, 0}, {0, 0}} << 10 << QList<int>{16381, 16381}
                                  << 2 << QPoint(-10, 0);
    // The walk without legs ends a tick later in the index than the renewed one does.
    QTest::newRow("no legs") << QList<QPoint>{{5, 3}} << 4 << QList<int>{16381, 16382} << 1
                             << QPoint(0, 0);
}

void WalkTest::routeIndexWrap() {
    QFETCH(QList<QPoint>, route);
    QFETCH(int, speed);
    QFETCH(QList<int>, ticksToWrap);
    QFETCH(int, renewedTicks);
    QFETCH(QPoint, renewedShift);

    WalkState state;
    QVERIFY(state.StartWalk(route, speed));
    WalkToTheEnd(state);
    QCOMPARE(state.Arrived, 1);
    const int shows = state.shows;
    QPoint standing = state.Walker();

    for (int cycle = 0; cycle < 2; ++cycle) {
        // Standing still, the index counts up one a tick until it wraps to 0.
        int ticks = 0;
        int index = state.RouteIndex;
        while (state.RouteIndex != 0 && ticks <= MainWindowState::RouteCapacity) {
            const Tick tick = RunTick(state);
            ++ticks;
            QCOMPARE(tick.walker.list, &state.ArrivalSprites);
            QCOMPARE(state.Walker(), standing);
            if (state.RouteIndex != 0) {
                QCOMPARE(state.RouteIndex, ++index);
            }
        }
        QCOMPARE(ticks, ticksToWrap[cycle]);

        // Then the legs are set up again from point 0 and walked, still with arrival frames,
        // until the index passes the route's end once more; the route is not drawn again.
        int renewed = 0;
        while (renewed == 0 || state.RouteIndex <= state.RouteLength) {
            const Tick tick = RunTick(state);
            ++renewed;
            QCOMPARE(tick.walker.list, &state.ArrivalSprites);
            QCOMPARE(state.Arrived, 1);
            QVERIFY(renewed <= 100);
        }
        QCOMPARE(renewed, renewedTicks);
        QCOMPARE(state.Walker() - standing, renewedShift);
        QCOMPARE(QPoint(state.StepX, state.StepY), QPoint(0, 0));
        QCOMPARE(state.shows, shows);
        standing = state.Walker();
    }
}

void WalkTest::drawRoute_data() {
    QTest::addColumn<QList<QPoint>>("route");

    QTest::newRow("bend") << QList<QPoint>{{0, 0}, {1, 0}, {1, 1}};
    QTest::newRow("five legs") << QList<QPoint>{{3, 3}, {2, 3}, {2, 2}, {2, 1}, {3, 1}, {4, 1}};
    QTest::newRow("window corner") << QList<QPoint>{{19, 13}, {20, 13}, {20, 12}};
    QTest::newRow("single cell") << QList<QPoint>{{5, 3}};
}

void WalkTest::drawRoute() {
    QFETCH(QList<QPoint>, route);

    WalkState state;
    state.Maze[2][2] = Cell::Wall; // a wall under the route, to see that its texture is not touched
    state.DrawMaze();
    const QImage before = state.MazeBitmap.copy();
    state.SetRoute(route);
    state.shows = 0;
    state.keepPictures = true;
    state.DrawRoute();

    const int segments = int(route.size()) - 1;
    QVERIFY(state.RouteDrawn);
    QCOMPARE(state.shows, segments);
    const QImage after = state.MazeBitmap;
    QCOMPARE(after.size(), before.size());

    // The route's colour along the lines through the cell centres, as wide as its pen, and on
    // its disc round the start; every other pixel as it was.
    using namespace RouteLookCheck;
    const QPointF start = Centre(route[0]);
    for (int y = 0; y < after.height(); ++y) {
        for (int x = 0; x < after.width(); ++x) {
            const QPointF p(x, y);
            const double fromStart = std::hypot(x - start.x(), y - start.y());
            const double fromLine = DistanceToRoute(p, route, segments);
            const QRgb pixel = after.pixel(x, y);
            if (fromLine <= SurelyOnLine || fromStart <= SurelyOnDisc(30)) {
                QVERIFY2(pixel == Colour,
                         qPrintable(QStringLiteral("(%1,%2) not the route's").arg(x).arg(y)));
            }
            if (pixel != before.pixel(x, y)) {
                QVERIFY2(pixel == Colour &&
                             (fromLine <= AtMostFromLine || fromStart <= AtMostFromStart(30)),
                         qPrintable(QStringLiteral("(%1,%2) touched").arg(x).arg(y)));
            }
        }
    }

    // Each picture shown adds one more leg: the start disc and legs 0..i, none beyond.
    for (int i = 0; i < segments; ++i) {
        const QImage& picture = state.shown[i];
        for (int leg = 0; leg < segments; ++leg) {
            const QPointF middle = (Centre(route[leg]) + Centre(route[leg + 1])) / 2;
            const bool drawnYet = DistanceToRoute(middle, route, i + 1) <= AtMostFromLine;
            QCOMPARE(picture.pixel(middle.toPoint()) == Colour, drawnYet);
        }
        QCOMPARE(picture.pixel(start.toPoint()), Colour);
    }

    // The next maze drawing leaves no trace of the route.
    state.DrawMaze();
    QCOMPARE(state.MazeBitmap, before);
}

QTEST_GUILESS_MAIN(WalkTest)
#include "tst_walk.moc"
