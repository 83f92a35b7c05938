// SPDX-FileCopyrightText: The Quendrill developers
//
// SPDX-License-Identifier: MIT

// The cost of one walk tick (handler and repaint) against the naive tick that copies the whole
// picture and repaints the whole control, and the ticks delivered per second at the 1 ms
// interval against an empty 1 ms timer. Run offscreen and under Xvfb:
//   QT_QPA_PLATFORM=offscreen build/bench/bench_tick
//   xvfb-run -a env QT_QPA_PLATFORM=xcb build/bench/bench_tick
#include "app/TPathFindingMainForm.h"
#include "bench/Median.h"
#include "widgets/ImageControl.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPainter>
#include <QSlider>
#include <QTest>
#include <QTimer>

#include <cstdio>

namespace {

// A long route through the open maze, walked and re-walked at speed 1, so that ticks stay in
// the walking state.
void PrepareWalk(TPathFindingMainForm& window) {
    window.MovementSpeed = 1;
    window.UseLoopElimination = false;
    window.StartColumn = 0;
    window.StartRow = 0;
    window.TargetColumn = 20;
    window.TargetRow = 13;
    window.TargetX = 20 * 30;
    window.TargetY = 13 * 30;
    window.AprioriCheckBox->setChecked(true);
}

// What a tick looked like before: the whole picture copied, two sprites drawn, all repainted.
void NaiveTick(TPathFindingMainForm& window) {
    QImage picture = window.MazeBitmap.copy();
    {
        QPainter canvas(&picture);
        const SpriteDraw marker = window.NextTargetSprite();
        marker.list->Draw(canvas, marker.x, marker.y, marker.frame);
        const SpriteDraw walker = window.NextWalkerSprite();
        walker.list->Draw(canvas, walker.x, walker.y, walker.frame);
    }
    window.MazeMapImage->SetPicture(picture);
    window.MoveWalker();
}

double TicksPerSecond(QTimer& timer, int& counter, int milliseconds) {
    counter = 0;
    QElapsedTimer clock;
    clock.start();
    timer.start();
    QEventLoop loop;
    QTimer::singleShot(milliseconds, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
    timer.stop();
    return counter * 1000.0 / double(clock.elapsed());
}

struct SilentWindow : TPathFindingMainForm {
    void ShowMessage(const QString&) override {}
};

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    SilentWindow window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        std::fprintf(stderr, "the window was not shown\n");
        return 1;
    }
    PrepareWalk(window);

    const auto measure = [&](auto tick) {
        window.FindRoute();
        window.WalkerFrame = 0;
        window.TargetFrame = 0;
        return MedianMicroseconds(2000, [&] {
            tick();
            QCoreApplication::processEvents();
        });
    };
    const double ours = measure([&] { window.AnimationTimerTimer(); });
    const QImage oursShown = window.MazeMapImage->Picture();
    const double naive = measure([&] { NaiveTick(window); });
    const bool identical = window.MazeMapImage->Picture() == oursShown;
    std::printf("platform %s\n", qPrintable(QGuiApplication::platformName()));
    std::printf("tick, handler and repaint: %7.1f us (median of 2000)\n", ours);
    std::printf("naive tick:                %7.1f us\n", naive);
    std::printf("ratio: %.2f (goal: at most 0.5); same pixels shown: %s\n", ours / naive,
                identical ? "yes" : "NO");

    // Ticks delivered at the 1 ms interval.
    window.FindRoute();
    window.AnimationSpeedTrackBar->setValue(99);
    int walkTicks = 0;
    QObject::connect(window.AnimationTimer, &QTimer::timeout, [&] { ++walkTicks; });
    QTimer empty;
    empty.setTimerType(Qt::PreciseTimer);
    empty.setInterval(1);
    int emptyTicks = 0;
    QObject::connect(&empty, &QTimer::timeout, [&] { ++emptyTicks; });
    const double emptyRate = TicksPerSecond(empty, emptyTicks, 3000);
    const double walkRate = TicksPerSecond(*window.AnimationTimer, walkTicks, 3000);
    std::printf("ticks per second at 1 ms: walk %.1f, empty timer %.1f, ratio %.3f (goal: at "
                "least 0.97)\n",
                walkRate, emptyRate, walkRate / emptyRate);
    return identical ? 0 : 1;
}
