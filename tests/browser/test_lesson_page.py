#!/usr/bin/python3

# SPDX-FileCopyrightText: The Quendrill developers
#
# SPDX-License-Identifier: MIT

"""The lesson page in a real browser (headless Chromium), checked against the trace of the same
search: the stack at every step with both orderings, the picture at a few steps, the keyboard,
the network and the page's security policy.

Usage: test_lesson_page.py QUENDRILL_MAZE MAZE_FILE FROM TO
"""

import json
import os
import pathlib
import sys
import tempfile
import unittest

sys.dont_write_bytecode = True  # no __pycache__ in the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import chromium  # noqa: E402
from lessonpage import ORDERINGS, Trace, cli, neighbours, read_canvas, route_colour  # noqa: E402

CLI, MAZE, START, DESTINATION = sys.argv[1:5]
CELL = 30

# Every step's state, through the page's script interface, with the stack the page lists.
ALL_STATES = """(() => {
    const lesson = window.quendrillLesson;
    const states = [];
    for (let n = 1; n <= lesson.stepCount; n++) {
        lesson.show(n);
        const s = lesson.state();
        s.listed = Array.from(document.querySelectorAll('#stack > li'), (li) => li.dataset.cell);
        states.push(s);
    }
    return states;
})()"""

# Every CSP violation the page meets, recorded before its own script runs.
WATCH_POLICY = """window.policyViolations = [];
document.addEventListener('securitypolicyviolation', (e) =>
    window.policyViolations.push(e.violatedDirective + ' ' + e.blockedURI));"""


def colour(text):
    """A CSS colour written #rrggbb, as the page's style sheet names its colours."""
    text = text.strip()
    assert text.startswith("#") and len(text) == 7, text
    return tuple(int(text[i:i + 2], 16) for i in (1, 3, 5))


class LessonPageTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.work = tempfile.TemporaryDirectory(prefix="quendrill-lesson-test-")
        work = pathlib.Path(cls.work.name)
        cls.page = work / "lesson.html"
        route_args = ["--from", START, "--to", DESTINATION]
        cli(CLI, "lesson", MAZE, *route_args, "-o", str(cls.page))
        cls.url = cls.page.as_uri()
        cls.traces = {o: Trace.of(CLI, MAZE, START, DESTINATION, o) for o in ("nearest", "fixed")}
        cls.trace = cls.traces["nearest"]
        cli(CLI, "render", MAZE, *route_args, "-o", str(work / "route.png"))
        cls.window_picture = chromium.read_png(str(work / "route.png"))
        cli(CLI, "render", MAZE, "-o", str(work / "maze.png"))
        cls.plain_picture = chromium.read_png(str(work / "maze.png"))

        tools = chromium.DevTools()
        try:
            tools.call("Network.enable")
            tools.call("Page.addScriptToEvaluateOnNewDocument", {"source": WATCH_POLICY})
            # A step in the middle of the search, where it enters a cell after a back-out.
            first_back = next(e for e in cls.trace.events if e["event"] == "backOut")
            cls.back_out = first_back["step"]
            cls.middle = next(e["step"] for e in cls.trace.events
                              if e["event"] == "enter" and e["step"] > cls.back_out)
            tools.open("%s#step=%d" % (cls.url, cls.middle))
            cls.opened = tools.evaluate("quendrillLesson.state()")
            # The answer asked for before the end: both orderings side by side.
            tools.evaluate("document.querySelector('#answer summary').click()")
            cls.asked_answer = tools.evaluate("quendrillLesson.state().answerShown")
            cls.compared = tools.evaluate(
                "Array.from(document.querySelectorAll('table.compare tr'), (tr) =>"
                " Array.from(tr.children, (cell) => cell.textContent))")
            cls.keys = []
            for name in ("ArrowRight", "ArrowLeft", "End", "Home", "Space"):
                tools.key(name)
                # The address follows the step a moment later.
                cls.keys.append((name, tools.evaluate(
                    "new Promise((done) => setTimeout(() => done([document.body.dataset.step,"
                    " location.hash, document.getElementById('play').textContent]), 400))")))
            tools.key("Space")
            # Space on a focused button presses that button; it does not play.
            tools.evaluate("quendrillLesson.show(1); document.getElementById('last').focus()")
            tools.key("Space")
            cls.space_on_button = tools.evaluate(
                "[quendrillLesson.step(), document.getElementById('play').textContent]")
            cls.colours = {name: colour(tools.evaluate(
                "getComputedStyle(document.documentElement).getPropertyValue('--colour-%s')"
                % name)) for name in ("current", "dead-mark", "cut", "cut-mark")}
            cls.pictures = {}
            cut = next(e for e in cls.trace.events if e["event"] == "cut")
            for step in (cls.back_out, cls.middle, cut["step"]):
                tools.evaluate("quendrillLesson.show(%d)" % step)
                cls.pictures[step] = read_canvas(tools)
            last = cls.trace.step_count
            tools.evaluate("quendrillLesson.show(%d)" % last)
            cls.pictures["end"] = read_canvas(tools)
            tools.evaluate("document.getElementById('show-history').click()")
            cls.pictures["end without history"] = read_canvas(tools)
            cls.states = {}
            for ordering in ("nearest", "fixed"):
                tools.evaluate("quendrillLesson.setOrdering('%s')" % ordering)
                cls.states[ordering] = tools.evaluate(ALL_STATES)
            cls.requests = [e["params"]["request"]["url"] for e in tools.events
                            if e.get("method") == "Network.requestWillBeSent"]
            cls.violations = tools.evaluate("window.policyViolations")
        finally:
            tools.close()

    @classmethod
    def tearDownClass(cls):
        cls.work.cleanup()

    def test_the_stack_at_every_step_with_both_orderings(self):
        for ordering, trace in self.traces.items():
            states = self.states[ordering]
            self.assertEqual(len(states), trace.step_count, ordering)
            for n, state in enumerate(states, start=1):
                where = "%s, step %d" % (ordering, n)
                self.assertEqual(state["step"], n, where)
                self.assertEqual(state["stepCount"], trace.step_count, where)
                self.assertEqual(state["ordering"], ordering, where)
                self.assertEqual(state["stack"], trace.stack_after(n), where)
                self.assertEqual(state["listed"], state["stack"], where + ": the list shown")
                self.assertEqual(state["phase"], trace.phase_after(n), where)
                if n == trace.step_count:
                    self.assertTrue(state["answerShown"], where)
        # Kept back until the last step (or until asked for).
        self.assertEqual(self.opened["step"], self.middle)
        self.assertFalse(self.opened["answerShown"])
        self.assertNotEqual(self.traces["nearest"].events, self.traces["fixed"].events)

    def test_the_answer_compares_both_orderings(self):
        self.assertTrue(self.asked_answer)
        columns = {}
        for ordering, trace in self.traces.items():
            solve = json.loads(cli(CLI, "solve", MAZE, "--from", START, "--to", DESTINATION,
                                   "--format", "json", *ORDERINGS[ordering]))
            columns[ordering] = [str(solve[name]) for name in (
                "cellsEntered", "deadEnds", "lengthBeforeLoopElimination",
                "lengthAfterLoopElimination", "shortestLength")]
        rows = self.compared[1:]
        self.assertEqual([row[1] for row in rows], columns["nearest"])
        self.assertEqual([row[2] for row in rows], columns["fixed"])
        self.assertNotEqual(columns["nearest"], columns["fixed"])

    def test_the_page_asks_nothing_of_the_network_and_breaks_no_policy(self):
        self.assertTrue(self.requests)
        for url in self.requests:
            self.assertTrue(url.startswith("data:") or url.split("#")[0] == self.url, url)
        self.assertEqual(self.violations, [])

    def test_keys_step_play_and_pause(self):
        last = str(self.trace.step_count)
        m = self.middle
        expected = [("ArrowRight", str(m + 1)), ("ArrowLeft", str(m)), ("End", last),
                    ("Home", "1")]
        for (name, (step, address, _)), (_, want) in zip(self.keys, expected):
            self.assertEqual(step, want, name)
            self.assertEqual(address, "#step=" + want, name)
        self.assertIn("Pause", self.keys[-1][1][2], "Space starts playing")
        step, play = self.space_on_button
        self.assertEqual(step, self.trace.step_count)
        self.assertNotIn("Pause", play)

    def test_without_javascript_the_end_is_shown_and_why(self):
        tools = chromium.DevTools()
        try:
            tools.call("Emulation.setScriptExecutionDisabled", {"value": True})
            tools.open(self.url)
            said = tools.evaluate("document.body.innerText")
            shown = tools.evaluate(
                "['maze-image', 'final-image'].map((id) =>"
                " document.getElementById(id).getBoundingClientRect().width)")
        finally:
            tools.close()
        self.assertIn("JavaScript", said)
        self.assertGreater(min(shown), 300, "the final picture")

    def assert_outlined(self, picture, cell):
        x, y = cell[0] * CELL, cell[1] * CELL
        # The outline, all round: the corners and the middle of each side, one pixel in.
        outline = [(1, 1), (CELL - 2, CELL - 2), (CELL // 2, 1), (CELL // 2, CELL - 2),
                   (1, CELL // 2), (CELL - 2, CELL // 2)]
        for dx, dy in outline:
            self.assertEqual(picture.pixel(x + dx, y + dy), self.colours["current"],
                             (cell, dx, dy))
        # ... and nothing of it outside the cell, across the middle of each side.
        for dx, dy in ((CELL // 2, -2), (CELL // 2, CELL + 1), (-2, CELL // 2),
                       (CELL + 1, CELL // 2)):
            self.assertNotEqual(picture.pixel(x + dx, y + dy), self.colours["current"],
                                (cell, dx, dy))

    def test_a_dead_end_and_the_current_cell(self):
        step = self.middle
        picture = self.pictures[step]
        route = self.trace.route_after(step)
        self.assert_outlined(picture, route[-1])
        # A cell backed out of, away from the current cell's numbered directions, is crossed.
        dead = [d for d in self.trace.backed_out_by(step) if not neighbours(d, route[-1])]
        self.assertTrue(dead)
        for cell in dead[:3]:
            centre = (cell[0] * CELL + 15, cell[1] * CELL + 15)
            self.assertEqual(picture.pixel(*centre), self.colours["dead-mark"], cell)
        for cell in route[:-1]:
            self.assertNotEqual(picture.pixel(cell[0] * CELL + 15, cell[1] * CELL + 15),
                                self.colours["dead-mark"], cell)

    def test_a_back_out_keeps_the_dead_end_in_view(self):
        dead = self.trace.events[self.back_out - 1]["cell"]
        self.assert_outlined(self.pictures[self.back_out], dead)

    def test_a_cut_of_loop_elimination(self):
        cut = next(e for e in self.trace.events if e["event"] == "cut")
        picture = self.pictures[cut["step"]]
        self.assertTrue(cut["dropped"])
        orange = self.colours["cut"]
        for cell in cut["dropped"]:
            self.assertGreater(picture.count(orange, cell[0] * CELL + 10, cell[1] * CELL + 10, 11),
                               10, cell)
        ends = (cut["fromCell"], cut["toCell"])
        for cell in self.trace.summary["route"]:
            if cell not in ends:
                self.assertEqual(
                    picture.count(orange, cell[0] * CELL + 10, cell[1] * CELL + 10, 11), 0, cell)

    def test_the_end_is_the_window_picture(self):
        destination = self.trace.summary["route"][-1]
        self.assertTrue(self.trace.summary["found"])
        # The rabbit and the pepper stand on the destination and the cell above it.
        sprites = (destination[0] * CELL, (destination[1] - 1) * CELL,
                   destination[0] * CELL + CELL, destination[1] * CELL + CELL)
        compared = red = history = 0
        route_red = route_colour()
        for y in range(0, 14 * CELL):
            for x in range(0, 21 * CELL):
                if sprites[0] <= x < sprites[2] and sprites[1] <= y < sprites[3]:
                    continue
                want = self.window_picture.pixel(x, y)
                on_route = want == route_red
                if not on_route and (x % 5 or y % 5):
                    continue  # the rest of the maze: every fifth pixel each way is enough
                got = self.pictures["end without history"].pixel(x, y)
                self.assertEqual(got, want, (x, y))
                if on_route:
                    self.assertEqual(self.pictures["end"].pixel(x, y), want, (x, y))
                else:
                    history += self.pictures["end"].pixel(x, y) != want
                compared += 1
                red += on_route
        self.assertGreater(red, 20 * len(self.trace.summary["route"]))
        self.assertGreater(compared, 10000)
        self.assertGreater(history, 200, "the search's history shows faintly under the route")


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
