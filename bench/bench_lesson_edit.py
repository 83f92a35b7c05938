#!/usr/bin/python3

# SPDX-FileCopyrightText: The Quendrill developers
#
# SPDX-License-Identifier: MIT

"""A change to the maze in the lesson page until the new search is shown, in headless Chromium
with the processor slowed 4 times (DevTools' Emulation.setCPUThrottlingRate): a wall put in and
taken out again, the search run again in the page's module for every ordering, the replays
rebuilt and the first step drawn (a pixel read back from the canvas), by the page's clock;
against the same page's module search alone (the searches of one change without the replay and
drawing) and a redraw of the step shown, in the same run. Also the page's size.
Usage: bench_lesson_edit.py LESSON.html CELL [RUNS]"""

import os
import pathlib
import statistics
import sys

sys.dont_write_bytecode = True  # no __pycache__ in the source tree

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests",
                                "browser"))
import chromium  # noqa: E402

MEASURE = """((cell, runs) => {
    const lesson = window.quendrillLesson;
    const ctx = document.getElementById('picture').getContext('2d');
    const edits = [];
    const redraws = [];
    for (let k = 0; k < runs; k++) {
        let t = performance.now();
        lesson.edit(k %% 2 ? {free: [cell]} : {walls: [cell]});
        ctx.getImageData(0, 0, 1, 1);
        edits.push(performance.now() - t);
        redraws.push(lesson.measureStep(1, 1));
    }
    return {edits, redraws};
})(%s, %d)"""


def main():
    page, cell = sys.argv[1], sys.argv[2]
    runs = int(sys.argv[3]) if len(sys.argv) > 3 else 200
    tools = chromium.DevTools()
    try:
        tools.viewport(1280, 900)
        tools.open(pathlib.Path(page).resolve().as_uri())
        tools.wait_until("document.body.dataset.search === 'ready'", 60000)
        tools.call("Emulation.setCPUThrottlingRate", {"rate": 4})
        result = tools.evaluate(MEASURE % ('"%s"' % cell, runs))
    finally:
        tools.close()
    for name in ("edits", "redraws"):
        values = sorted(result[name])
        print("%-8s median %.2f ms, 95th percentile %.2f ms, worst %.2f ms (%d)" % (
            name, statistics.median(values), values[int(0.95 * (len(values) - 1))], values[-1],
            len(values)))
    print("page     %d KB" % ((os.path.getsize(page) + 1023) // 1024))


if __name__ == "__main__":
    main()
