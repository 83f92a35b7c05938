#!/usr/bin/python3

# SPDX-FileCopyrightText: The Quendrill developers
#
# SPDX-License-Identifier: MIT

"""A change to the maze in the lesson page until the new search is shown, in headless Chromium
with the processor slowed 4 times (DevTools' Emulation.setCPUThrottlingRate): a wall put in at
CELL and taken out again, alternately, the search run again in the page's module, the replay
rebuilt, the first step drawn, the page laid out and every layer of the picture drawn (a pixel
read back from each canvas), by the page's clock. Against that, in the same run and measured
the same way: the redraw of the step a change shows (step 1, coming from step 2). Each also
by its script alone (until the page's function returns, before layout and drawing).

Between two changes the page is left idle for a moment, as between a student's clicks, so that
the work a change leaves for later (the last step's picture, the address) is done then and not
counted in the next change.

With several pages (the same lesson written by two versions of the program, say) the pages
take turns, a round of changes each, so that the machine's load falls on all alike.
Usage: bench_lesson_edit.py CELL ROUNDS CHANGES_PER_ROUND LESSON.html [LESSON.html ...]"""

import os
import pathlib
import statistics
import sys

sys.dont_write_bytecode = True  # no __pycache__ in the source tree

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests",
                                "browser"))
import chromium  # noqa: E402

MEASURE = """(async (cell, runs) => {
    const lesson = window.quendrillLesson;
    const canvases = ['picture-base', 'picture-visited', 'picture'].map(
        (id) => document.getElementById(id).getContext('2d'));
    // Shown: laid out, and every layer drawn.
    const finish = () => {
        document.body.getBoundingClientRect();
        canvases.forEach((ctx) => ctx.getImageData(0, 0, 1, 1));
    };
    const idle = () => new Promise((done) => setTimeout(done, 250));
    const edits = [];
    const redraws = [];
    const editScripts = [];
    const redrawScripts = [];
    for (let k = 0; k < runs; k++) {
        await idle();
        let t = performance.now();
        lesson.edit(k %% 2 ? {free: [cell]} : {walls: [cell]});
        editScripts.push(performance.now() - t);
        finish();
        edits.push(performance.now() - t);
        await idle();
        lesson.show(2);
        finish();
        await idle();
        t = performance.now();
        lesson.show(1);
        redrawScripts.push(performance.now() - t);
        finish();
        redraws.push(performance.now() - t);
    }
    return {edits, redraws, editScripts, redrawScripts};
})(%s, %d)"""


def figures(values):
    values = sorted(values)
    return (statistics.median(values), values[int(0.95 * (len(values) - 1))], values[-1])


def load():
    with open("/proc/loadavg") as f:
        return " ".join(f.read().split()[:3])


def main():
    if len(sys.argv) < 5:
        raise SystemExit(__doc__)
    cell, rounds, per_round = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
    pages = sys.argv[4:]
    kinds = ("edits", "redraws", "editScripts", "redrawScripts")
    measured = {page: {kind: [] for kind in kinds} for page in pages}
    print("load average before: %s" % load())
    tools = chromium.DevTools()
    try:
        tools.viewport(1280, 900)
        for _ in range(rounds):
            for page in pages:
                tools.call("Emulation.setCPUThrottlingRate", {"rate": 1})
                tools.open(pathlib.Path(page).resolve().as_uri())
                tools.wait_until("document.body.dataset.search === 'ready'", 60000)
                tools.call("Emulation.setCPUThrottlingRate", {"rate": 4})
                result = tools.evaluate(MEASURE % ('"%s"' % cell, per_round))
                for kind in kinds:
                    measured[page][kind] += result[kind]
    finally:
        tools.close()
    print("load average after: %s" % load())
    for page in pages:
        print("%s (%d KB)" % (page, (os.path.getsize(page) + 1023) // 1024))
        for name, label in (("edits", "a change"), ("redraws", "the step's redraw"),
                            ("editScripts", "its script alone"),
                            ("redrawScripts", "the redraw's script")):
            print("  %-20s median %6.2f ms, 95th percentile %6.2f ms, worst %6.2f ms (%d)" % (
                label, *figures(measured[page][name]), len(measured[page][name])))
        edit, redraw = (statistics.median(measured[page][n]) for n in ("edits", "redraws"))
        print("  a change costs %.2f redraws at the median" % (edit / redraw))
    if len(pages) > 1:
        first = statistics.median(measured[pages[0]]["edits"])
        for page in pages[1:]:
            print("median change, %s against %s: %.2f" % (
                page, pages[0], statistics.median(measured[page]["edits"]) / first))


if __name__ == "__main__":
    main()
