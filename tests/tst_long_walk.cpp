// SPDX-FileCopyrightText: The Quendrill developers
//
// SPDX-License-Identifier: MIT

// The walk left running at the 1 ms interval through the wrap of its route index: memory stays
// flat and the walker sets off along the route again.
#include "app/TPathFindingMainForm.h"

#include <QEventLoop>
#include <QFile>
#include <QSlider>
#include <QTest>
#include <QTimer>

namespace {

// Resident memory of this process in KiB.
long ResidentKiB() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) {
        return -1;
    }
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:")) {
            return line.mid(6).trimmed().split(' ').first().toLong();
        }
    }
    return -1;
}

struct QuietWindow : TPathFindingMainForm {
    void ShowMessage(const QString&) override {}
};

// Runs the event loop until `done` holds after a tick of `timer`, or `seconds` have passed.
// (QTest's own waiting sleeps between rounds of events, which would hold a 1 ms timer back.)
template <typename Condition> bool RunUntil(QTimer* timer, Condition done, int seconds) {
    QEventLoop loop;
    const auto check = QObject::connect(timer, &QTimer::timeout, &loop, [&] {
        if (done()) {
            loop.quit();
        }
    });
    QTimer::singleShot(seconds * 1000, &loop, &QEventLoop::quit);
    loop.exec();
    QObject::disconnect(check);
    return done();
}

} // namespace

class LongWalkTest : public QObject {
    Q_OBJECT
private slots:
    void walksAgainAfterTheRouteIndexWraps() {
        QuietWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.MovementSpeedTrackBar->setValue(10);
        window.AnimationSpeedTrackBar->setValue(99);
        window.StartColumn = 0;
        window.StartRow = 0;
        window.TargetColumn = 3;
        window.TargetRow = 0;
        window.TargetX = 90;
        window.FindRoute();
        QCOMPARE(window.RouteLength, 3);
        window.AnimationTimer->start();

        // Walking 3 legs at 3 ticks each, then arrived; the index wraps 16382 - 3 ticks later.
        QTimer* timer = window.AnimationTimer;
        QVERIFY(RunUntil(
            timer, [&] { return window.Arrived == 1 && window.RouteIndex > 1000; }, 20));
        const long settled = ResidentKiB();
        QCOMPARE(window.WalkerX, 90);
        // After the wrap the legs are set up again from the start: each moves one step from
        // where the walker stands and ends at once, since it is already past the leg's end.
        QVERIFY(RunUntil(
            timer, [&] { return window.RouteIndex < 3 && window.WalkerX > 90; }, 120));
        QCOMPARE(window.Arrived, 1);
        QVERIFY(RunUntil(
            timer, [&] { return window.RouteIndex > 3; }, 5));
        QCOMPARE(window.WalkerX, 120);
        QCOMPARE(window.WalkerY, 0);
        window.AnimationTimer->stop();

        const long grown = ResidentKiB() - settled;
        qInfo("resident memory grew by %ld KiB over the wrap", grown);
        QVERIFY2(grown < 1024, qPrintable(QString::number(grown)));
    }
};

QTEST_MAIN(LongWalkTest)
#include "tst_long_walk.moc"
