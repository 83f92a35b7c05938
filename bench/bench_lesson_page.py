#!/usr/bin/python3

# SPDX-FileCopyrightText: The Quendrill developers
#
# SPDX-License-Identifier: MIT

"""The lesson page's own redraw time in headless Chromium, from the first step to the last
(drawing finished), against redrawing the first step again; medians of repeated jumps.
Usage: bench_lesson_page.py LESSON.html [RUNS]"""

import os
import pathlib
import statistics
import sys

sys.dont_write_bytecode = True  # no __pycache__ in the source tree

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests",
                                "browser"))
import chromium  # noqa: E402

page = pathlib.Path(sys.argv[1]).resolve()
runs = int(sys.argv[2]) if len(sys.argv) > 2 else 41
tools = chromium.DevTools()
try:
    tools.call("Page.enable")
    tools.call("Page.navigate", {"url": page.as_uri()})
    tools.wait_for("Page.loadEventFired")
    jumps = tools.evaluate("Array.from({length: %d}, () => quendrillLesson.measureJump())" % runs)
    steps = tools.evaluate("quendrillLesson.stepCount")
    # For comparison: a step in the middle of the search, where every layer has most to draw.
    middle = tools.evaluate(
        "Array.from({length: %d}, () => { quendrillLesson.show(1);"
        " const t = performance.now(); quendrillLesson.show(Math.ceil(quendrillLesson.stepCount / 2));"
        " document.getElementById('picture').getContext('2d').getImageData(0, 0, 1, 1);"
        " return performance.now() - t; })" % runs)
finally:
    tools.close()
print("chromium: first to last of %d steps: median %.2f ms, slowest %.2f ms over %d jumps "
      "(goal < 16 ms)" % (steps, statistics.median(jumps), max(jumps), runs))
print("          first to the middle step: median %.2f ms, slowest %.2f ms"
      % (statistics.median(middle), max(middle)))
