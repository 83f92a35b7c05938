#!/usr/bin/python3

# SPDX-FileCopyrightText: The Quendrill developers
#
# SPDX-License-Identifier: MIT

"""The lesson page in a real browser (headless Chromium), checked against the trace of the same
search: the picture at a few steps, the keyboard, the network, the printed page.

Usage: test_lesson_page.py QUENDRILL_MAZE MAZE_FILE FROM TO
"""

import json
import os
import pathlib
import subprocess
import sys
import tempfile
import unittest

sys.dont_write_bytecode = True  # no __pycache__ in the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import chromium  # noqa: E402

CLI, MAZE, START, DESTINATION = sys.argv[1:5]
CELL = 30

# The page's solid marks (lesson.js), which no texture blend can produce by chance.
CURRENT = (255, 210, 0)
DEAD_END_MARK = (60, 60, 60)
CUT = (255, 140, 0)


def cli(*arguments, expect=0):
    result = subprocess.run([CLI, *arguments], capture_output=True, text=True)
    if result.returncode != expect:
        raise AssertionError("quendrill-maze %s: exit %d\n%s%s" % (
            " ".join(arguments), result.returncode, result.stdout, result.stderr))
    return result.stdout


def neighbours(a, b):
    return abs(a[0] - b[0]) + abs(a[1] - b[1]) <= 1


class Trace:
    """The events of `trace --format json`, and the route after each, as the page derives it."""

    def __init__(self, lines):
        objects = [json.loads(line) for line in lines if line.strip()]
        self.summary = objects[-1]
        assert self.summary["event"] == "summary"
        self.events = objects[:-1]

    def route_after(self, step):
        route = []
        for event in self.events[:step]:
            if event["event"] == "enter":
                route = route[:event["index"]] + [event["cell"]]
            elif event["event"] == "backOut":
                route = route[:event["index"]]
            elif event["event"] == "passEnd":
                route = event["route"]
        return route

    def backed_out_by(self, step):
        return [e["cell"] for e in self.events[:step] if e["event"] == "backOut"]


class LessonPageTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.work = tempfile.TemporaryDirectory(prefix="quendrill-lesson-test-")
        work = pathlib.Path(cls.work.name)
        cls.page = work / "lesson.html"
        route_args = ["--from", START, "--to", DESTINATION]
        cli("lesson", MAZE, *route_args, "-o", str(cls.page))
        cls.url = cls.page.as_uri()
        cls.trace = Trace(cli("trace", MAZE, *route_args, "--format", "json").splitlines())
        cli("render", MAZE, *route_args, "-o", str(work / "route.png"))
        cls.window_picture = chromium.read_png(str(work / "route.png"))

        # One DevTools session: where the picture is, the keyboard, and every request.
        tools = chromium.DevTools()
        try:
            tools.call("Network.enable")
            tools.call("Page.enable")
            cls.middle = next(e["step"] for e in cls.trace.events if e["event"] == "backOut")
            tools.call("Page.navigate", {"url": "%s#step=%d" % (cls.url, cls.middle)})
            tools.wait_for("Page.loadEventFired")
            cls.origin = tools.evaluate(
                "(() => { const r = document.getElementById('picture').getBoundingClientRect();"
                " return [r.left + 1, r.top + 1, r.width - 2, r.height - 2]; })()")
            cls.layout = tools.evaluate(
                "[document.documentElement.scrollWidth, innerWidth,"
                " document.getElementById('last').getBoundingClientRect().right]")
            cls.keys = []
            for key, code, number in [("ArrowRight", "ArrowRight", 39),
                                      ("ArrowLeft", "ArrowLeft", 37), ("End", "End", 35),
                                      ("Home", "Home", 36), (" ", "Space", 32)]:
                tools.press(key, code, number)
                # The address follows the step a moment later.
                cls.keys.append((key, tools.evaluate(
                    "new Promise((done) => setTimeout(() => done([document.body.dataset.step,"
                    " location.hash, document.getElementById('play').textContent]), 400))")))
            tools.press(" ", "Space", 32)
            cls.requests = [e["params"]["request"]["url"] for e in tools.events
                            if e.get("method") == "Network.requestWillBeSent"]
        finally:
            tools.close()

    @classmethod
    def tearDownClass(cls):
        cls.work.cleanup()

    def shot(self, step, scale=1):
        out = os.path.join(self.work.name, "step%d_x%d.png" % (step, scale))
        return chromium.screenshot("%s#step=%d" % (self.url, step), out, scale)

    def page_pixel(self, picture, x, y, scale=1):
        """The screenshot's pixel at picture pixel (x, y) of the maze picture."""
        return picture.pixel(int((self.origin[0] + x) * scale), int((self.origin[1] + y) * scale))

    def test_the_page_asks_nothing_of_the_network(self):
        self.assertTrue(self.requests)
        for url in self.requests:
            self.assertTrue(url.startswith("data:") or url.split("#")[0] == self.url, url)

    def test_keys_step_play_and_pause(self):
        last = str(len(self.trace.events))
        m = self.middle
        expected = [("ArrowRight", str(m + 1)), ("ArrowLeft", str(m)), ("End", last),
                    ("Home", "1")]
        for (key, (step, address, _)), (_, want) in zip(self.keys, expected):
            self.assertEqual(step, want, key)
            self.assertEqual(address, "#step=" + want, key)
        self.assertIn("Pause", self.keys[-1][1][2], "Space starts playing")

    def test_picture_is_whole_and_nothing_is_cut_off(self):
        self.assertEqual(self.origin[2:], [640, 480])
        scroll_width, inner_width, controls_right = self.layout
        self.assertLessEqual(scroll_width, inner_width)
        self.assertLessEqual(controls_right, inner_width)

    def test_a_dead_end_and_the_current_cell(self):
        step = self.middle
        route = self.trace.route_after(step)
        current = route[-1]
        picture = self.shot(step)
        x, y = current[0] * CELL, current[1] * CELL
        self.assertEqual(self.page_pixel(picture, x + 1, y + 1), CURRENT)
        self.assertEqual(self.page_pixel(picture, x + CELL - 2, y + CELL - 2), CURRENT)
        # A cell backed out of, away from the current cell's numbered directions.
        dead = [c for c in self.trace.backed_out_by(step) if not neighbours(c, current)]
        for cell in dead[:3] or self.trace.backed_out_by(step)[:1]:
            centre = (cell[0] * CELL + 15, cell[1] * CELL + 15)
            self.assertEqual(self.page_pixel(picture, *centre), DEAD_END_MARK, cell)
        # Cells on the route are never marked as dead ends.
        for cell in route[:-1]:
            self.assertNotEqual(self.page_pixel(picture, cell[0] * CELL + 15,
                                                cell[1] * CELL + 15), DEAD_END_MARK)

    def test_a_cut_of_loop_elimination(self):
        cut = next(e for e in self.trace.events if e["event"] == "cut")
        picture = self.shot(cut["step"])
        for cell in cut["dropped"]:
            self.assertEqual(self.page_pixel(picture, cell[0] * CELL + 15, cell[1] * CELL + 15),
                             CUT, cell)

    def test_the_end_is_the_window_picture_sharp_at_scale_two(self):
        last = len(self.trace.events)
        picture = self.shot(last, scale=2)
        destination = self.trace.summary["route"][-1]
        self.assertTrue(self.trace.summary["found"])
        # The window's red route, every pixel of it, each shown as a sharp 2 x 2 block. The
        # rabbit and the pepper stand on the destination and the cell above it.
        compared = red = 0
        for y in range(0, 14 * CELL):
            for x in range(0, 21 * CELL):
                if (destination[0] * CELL <= x < destination[0] * CELL + CELL
                        and (destination[1] - 1) * CELL <= y < destination[1] * CELL + CELL):
                    continue
                want = self.window_picture.pixel(x, y)
                if want != (255, 0, 0) and (x % 5 or y % 5):
                    continue  # the rest of the maze: every fifth pixel each way is enough
                for dx in (0, 1):
                    for dy in (0, 1):
                        got = picture.pixel(int((self.origin[0] + x) * 2) + dx,
                                            int((self.origin[1] + y) * 2) + dy)
                        self.assertEqual(got, want, (x, y, dx, dy))
                compared += 1
                red += want == (255, 0, 0)
        self.assertGreater(red, 20 * len(self.trace.summary["route"]))
        self.assertGreater(compared, 10000)

    def test_printing_gives_one_page_with_the_final_picture(self):
        pdf = os.path.join(self.work.name, "lesson.pdf")
        chromium.print_to_pdf(self.url, pdf)
        info = subprocess.run(["pdfinfo", pdf], capture_output=True, text=True, check=True).stdout
        self.assertRegex(info, r"(?m)^Pages:\s+1$")
        text = subprocess.run(["pdftotext", pdf, "-"], capture_output=True, text=True,
                              check=True).stdout
        self.assertIn(self.trace.summary["message"], text)
        self.assertNotIn("Forward", text)
        png = os.path.join(self.work.name, "printed")
        subprocess.run(["pdftoppm", "-r", "72", "-png", "-singlefile", pdf, png], check=True)
        printed = chromium.read_png(png + ".png")
        red = sum(1 for i in range(0, len(printed.rgb), 3)
                  if printed.rgb[i] > 230 and printed.rgb[i + 1] < 30 and printed.rgb[i + 2] < 30)
        self.assertGreater(red, 100, "the red route is printed")


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
