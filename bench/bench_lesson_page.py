#!/usr/bin/python3

# SPDX-FileCopyrightText: The Quendrill developers
#
# SPDX-License-Identifier: MIT

"""The lesson page's own redraw time in headless Chromium with the processor slowed 4 times
(DevTools' Emulation.setCPUThrottlingRate), for both orderings the page holds: every single
step forward, and the jump from the first step to the last, each with the drawing finished
(a pixel read back from the canvas), measured by the page's clock; against a baseline taken in
the same run: the maze picture alone drawn over the whole canvas, the least a redraw can cost,
and a loop of fixed arithmetic that allocates nothing and draws nothing, timed as often as the
steps: its slowest times are what the throttling and the machine add to any task of that length.
Usage: bench_lesson_page.py LESSON.html [RUNS]"""

import os
import pathlib
import statistics
import sys

sys.dont_write_bytecode = True  # no __pycache__ in the source tree

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests",
                                "browser"))
import chromium  # noqa: E402

# One pass over the replay: each step drawn from the one before it, then the jump.
MEASURE = """((ordering) => {
    const lesson = window.quendrillLesson;
    const ctx = document.getElementById('picture').getContext('2d');
    const timed = (n) => {
        const t = performance.now();
        lesson.show(n);
        ctx.getImageData(0, 0, 1, 1);
        return performance.now() - t;
    };
    lesson.setOrdering(ordering);
    lesson.show(1);
    const steps = [];
    for (let n = 2; n <= lesson.stepCount; n++) {
        steps.push(timed(n));
    }
    lesson.show(1);
    const jump = timed(lesson.stepCount);
    const maze = document.getElementById('maze-image');
    const canvas = ctx.canvas;
    const bare = [];
    for (let k = 0; k < 50; k++) {
        const t = performance.now();
        ctx.drawImage(maze, 0, 0, canvas.width, canvas.height);
        ctx.getImageData(0, 0, 1, 1);
        bare.push(performance.now() - t);
    }
    const fixed = [];
    let x = 0;
    for (let n = 2; n <= lesson.stepCount; n++) {
        const t = performance.now();
        for (let i = 0; i < 300000; i++) {
            x = (x * 31 + i) | 0;
        }
        fixed.push(performance.now() - t);
    }
    return {stepCount: lesson.stepCount, steps, jump, bare, fixed, x};
})(%s)"""

page = pathlib.Path(sys.argv[1]).resolve()
runs = int(sys.argv[2]) if len(sys.argv) > 2 else 3
rate = 4
tools = chromium.DevTools()
results = {}
try:
    tools.call("Emulation.setCPUThrottlingRate", {"rate": rate})
    tools.open(page.as_uri())
    for ordering in ("nearest", "fixed"):
        results[ordering] = [tools.evaluate(MEASURE % ('"%s"' % ordering)) for _ in range(runs)]
finally:
    tools.close()
for ordering, passes in results.items():
    steps = sorted(t for p in passes for t in p["steps"])
    jumps = [p["jump"] for p in passes]
    bare = statistics.median(t for p in passes for t in p["bare"])
    print("chromium, CPU slowed %dx, %s, %d steps, %d passes (goal < 16 ms):"
          % (rate, ordering, passes[0]["stepCount"], runs))
    print("  single step: median %.2f ms, 99th percentile %.2f ms, slowest %.2f ms"
          % (statistics.median(steps), steps[int(0.99 * (len(steps) - 1))], steps[-1]))
    print("  first to last: median %.2f ms, slowest %.2f ms" % (statistics.median(jumps),
                                                                max(jumps)))
    print("  baseline, the maze picture alone: median %.2f ms (a step costs %.1fx that)"
          % (bare, statistics.median(steps) / bare))
    fixed = sorted(t for p in passes for t in p["fixed"])
    p99 = fixed[int(0.99 * (len(fixed) - 1))]
    print("  baseline, fixed arithmetic: median %.2f ms, 99th percentile %.2f ms, slowest %.2f ms"
          " (99th percentile / median: %.1f; the steps' %.1f)"
          % (statistics.median(fixed), p99, fixed[-1], p99 / statistics.median(fixed),
             steps[int(0.99 * (len(steps) - 1))] / statistics.median(steps)))
