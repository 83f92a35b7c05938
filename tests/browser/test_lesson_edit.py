#!/usr/bin/python3

# SPDX-FileCopyrightText: The Quendrill developers
#
# SPDX-License-Identifier: MIT

"""Changing the maze in the lesson page, in headless Chromium: after edits made from a script
and from the keyboard, the page replays the search the program makes on the maze file the page
saves (its stack at every step as `trace` rebuilds it) and shows the shortest route `lesson`
finds on that file, under the page's own policy; back at the teacher's maze it replays the
recorded search again; without WebAssembly the recorded search
still replays and the page says why the maze cannot be changed.

Usage: test_lesson_edit.py QUENDRILL_MAZE MAZE_FILE FROM TO
"""

import json
import os
import pathlib
import re
import sys
import tempfile
import unittest

sys.dont_write_bytecode = True  # no __pycache__ in the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import chromium  # noqa: E402
from lessonpage import ORDERINGS, Maze, Trace, cli, key  # noqa: E402

CLI, MAZE, START, DESTINATION = sys.argv[1:5]

WATCH_POLICY = """window.policyViolations = [];
document.addEventListener('securitypolicyviolation', (e) =>
    window.policyViolations.push(e.violatedDirective));"""
NO_WASM = "delete window.WebAssembly;"
NO_UNPACKING = "delete window.DecompressionStream;"

# Every step's stack, the page's own, in one call.
STACKS = """(() => { const q = window.quendrillLesson;
    return Array.from({length: q.stepCount}, (_, i) => (q.show(i + 1), q.state().stack)); })()"""


# The shortest route the page draws and the comparison's figure for it.
SHORTEST = """({route: window.quendrillLesson.shortestRoute(),
    switchOn: !document.getElementById('show-shortest').disabled,
    figure: document.querySelector('table.compare tr:last-child td:last-child').textContent})"""


def lesson_shortest_route(page):
    """The shortest route `lesson` wrote into a page's data, in the file's C,R form."""
    text = pathlib.Path(page).read_text(encoding="utf-8")
    data = re.search(r'<script id="lesson-data" type="application/json">(.*?)</script>', text, re.S)
    route = json.loads(data.group(1))["shortestRoute"]
    return [key(cell) for cell in route] if route is not None else None


class EditTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.work = tempfile.TemporaryDirectory(prefix="quendrill-edit-test-")
        cls.page = pathlib.Path(cls.work.name) / "lesson.html"
        cli(CLI, "lesson", MAZE, "--from", START, "--to", DESTINATION, "-o", str(cls.page),
            expect=(0, 1))

    @classmethod
    def tearDownClass(cls):
        cls.work.cleanup()

    def open(self, *scripts):
        tools = chromium.DevTools()
        self.addCleanup(tools.close)
        tools.viewport(1280, 900)
        for source in scripts:
            tools.call("Page.addScriptToEvaluateOnNewDocument", {"source": source})
        tools.open(self.page.as_uri())
        return tools

    def saved_maze(self, tools, name):
        path = pathlib.Path(self.work.name) / name
        path.write_text(tools.evaluate("window.quendrillLesson.mazeFile()"), encoding="utf-8")
        cli(CLI, "check", str(path))  # the program opens it without a word
        return str(path)

    def assert_replays(self, tools, maze, start, destination, loops):
        """The page's stack at every step, for both orderings, is the one rebuilt from trace."""
        options = [] if loops else ["--no-loop-elimination"]
        for ordering in ORDERINGS:
            tools.evaluate("window.quendrillLesson.setOrdering(%s)" % json.dumps(ordering))
            trace = Trace.of(CLI, maze, start, destination, ordering, *options)
            stacks = tools.evaluate(STACKS)
            self.assertEqual(len(stacks), trace.step_count, ordering)
            for step, stack in enumerate(stacks, 1):
                self.assertEqual(stack, trace.stack_after(step), "%s, step %d" % (ordering, step))

    def test_edits_replay_the_programs_search_on_the_saved_maze(self):
        tools = self.open(WATCH_POLICY)
        tools.wait_until("document.body.dataset.search === 'ready'")
        q = "window.quendrillLesson"
        outcome = tools.evaluate(q + ".edit({walls: ['5,1', '2,5'], free: ['3,2']})")
        outcome = tools.evaluate(q + ".edit({start: '2,1', destination: '18,3', "
                                     "loopElimination: false, ordering: 'fixed'})")
        maze = self.saved_maze(tools, "edited.txt")
        solved = json.loads(cli(CLI, "solve", maze, "--from", "2,1", "--to", "18,3",
                                "--no-apriori", "--no-loop-elimination", "--format", "json",
                                expect=(0, 1)))
        self.assertEqual(outcome, {"found": solved["found"], "length": solved.get("length")})
        self.assertEqual(tools.evaluate(q + ".state().ordering"), "fixed")
        # The answer, opened now, compares every ordering on the changed maze.
        tools.evaluate("document.querySelector('#answer summary').click()")
        table = tools.evaluate("new Promise((done) => setTimeout(() => done(Array.from("
                               "document.querySelectorAll('table.compare tr'), (tr) =>"
                               " Array.from(tr.children, (cell) => cell.textContent))), 0))")
        # So do the challenges, opened now: each says whether the changed maze meets it.
        tools.evaluate("document.querySelector('#challenges summary').click()")
        said = tools.evaluate("new Promise((done) => setTimeout(() => done(Array.from("
                              "document.querySelectorAll('#challenge-list li'), (li) =>"
                              " li.lastElementChild.textContent)), 0))")
        states = tools.evaluate(q + ".challenges()")
        self.assertEqual(len(said), len(states))
        for text, state in zip(said, states):
            self.assertIn(state["why"], text)
        for column, name in enumerate(ORDERINGS, start=1):
            solved = json.loads(cli(CLI, "solve", maze, "--from", "2,1", "--to", "18,3",
                                    "--order", name, "--no-loop-elimination", "--format",
                                    "json", expect=(0, 1)))
            self.assertEqual([row[column] for row in table[1:5]],
                             ["none" if solved.get(field) is None else str(solved[field])
                              for field in ("cellsEntered", "deadEnds",
                                            "lengthBeforeLoopElimination",
                                            "lengthAfterLoopElimination")], name)
        self.assert_replays(tools, maze, "2,1", "18,3", loops=False)
        # The shortest route is found again on the changed maze, as `lesson` finds it there.
        written = pathlib.Path(self.work.name) / "edited.html"
        cli(CLI, "lesson", maze, "--from", "2,1", "--to", "18,3", "-o", str(written),
            expect=(0, 1))
        native = lesson_shortest_route(written)
        self.assertIsNotNone(native)
        self.assertNotEqual(native, lesson_shortest_route(self.page))
        self.assertEqual(tools.evaluate(SHORTEST),
                         {"route": native, "switchOn": True,
                          "figure": str(solved["shortestLength"])})
        # Predict mode asks about the new search.
        tools.evaluate(q + ".setPredict('all'); " + q + ".show(1)")
        self.assertIsNotNone(tools.evaluate(q + ".question()"))
        tools.evaluate(q + ".setPredict(null)")
        # The address holds the changed maze: opened afresh it shows the same.
        address = tools.evaluate("new Promise((done) => setTimeout(() => done(location.href), 400))")
        self.assertIn("maze=", address)
        again = self.open()
        again.open(address)
        again.wait_until("document.body.dataset.search === 'ready'")
        self.assertEqual(again.evaluate(q + ".mazeFile()"),
                         pathlib.Path(maze).read_text(encoding="utf-8"))
        # Back to the teacher's maze and its recorded search.
        tools.evaluate(q + ".reset()")
        self.assertEqual(tools.evaluate(q + ".mazeFile()").split("\n")[1:],
                         pathlib.Path(MAZE).read_text(encoding="utf-8").split("\n")[1:])
        self.assert_replays(tools, MAZE, START, DESTINATION, loops=True)
        self.assertEqual(tools.evaluate(q + ".shortestRoute()"), lesson_shortest_route(self.page))
        self.assertEqual(tools.evaluate("window.policyViolations"), [])

    def test_challenges_read_the_searchs_figures(self):
        tools = self.open()
        tools.open(self.page.as_uri() + "#challenge=2")
        tools.wait_until("document.body.dataset.search === 'ready'")
        self.assertTrue(tools.evaluate("document.getElementById('challenges').open"))
        tools.evaluate("window.quendrillLesson.setOrdering('nearest')")
        solved = json.loads(cli(CLI, "solve", MAZE, "--from", START, "--to", DESTINATION,
                                "--format", "json", expect=(0, 1)))
        before = solved["lengthBeforeLoopElimination"]
        after = solved["lengthAfterLoopElimination"]
        states = tools.evaluate("window.quendrillLesson.challenges()")
        # On the teacher's maze: loop elimination cuts enough (met), nothing is changed (not).
        self.assertEqual(states[1]["met"], before - after >= 4)
        self.assertIn("from %d to %d moves" % (before, after), states[1]["why"])
        self.assertFalse(states[0]["met"])
        self.assertIn("with 0 cells changed", states[0]["why"])
        self.assertIn("Challenge 2 is met",
                      tools.evaluate("document.getElementById('challenge-status').textContent"))

    def picture_box(self, tools, name):
        """The picture on screen as the browser shows it (its three layers), row by row."""
        box = tools.evaluate("(() => { const b = document.querySelector('.picture-box')"
                             ".getBoundingClientRect(); return [b.left, b.top, b.right, b.bottom]"
                             ".map((v) => v * devicePixelRatio); })()")
        # Two frames, so that what was drawn is on screen.
        tools.evaluate("new Promise((done) => requestAnimationFrame(() =>"
                       " requestAnimationFrame(done)))")
        shot = tools.screenshot(str(pathlib.Path(self.work.name) / name))
        x0, y0, x1, y1 = (int(box[0]) + 1, int(box[1]) + 1, int(box[2]) - 1, int(box[3]) - 1)
        return [shot.rgb[3 * (y * shot.width + x0):3 * (y * shot.width + x1)]
                for y in range(y0, y1)]

    def assert_same_picture(self, got, want):
        self.assertEqual(len(got), len(want))
        self.assertEqual([y for y, (a, b) in enumerate(zip(got, want)) if a != b], [],
                         "rows of the picture that differ")

    def test_a_changed_maze_looks_as_if_drawn_afresh(self):
        # Cell edges fall between device pixels at this scale: a cell drawn again alone must
        # still meet its neighbours as the whole picture drawn at once does.
        tools = chromium.DevTools(scale=1.25)
        self.addCleanup(tools.close)
        tools.viewport(1280, 900, scale=1.25)
        tools.open(self.page.as_uri())
        tools.wait_until("document.body.dataset.search === 'ready'")
        maze = Maze(MAZE)
        ends = {START, DESTINATION}
        inside = [(c, r) for r in range(1, maze.rows - 1) for c in range(1, maze.columns - 1)]
        # Far from the start, so that the search stays long; and the last dead end the
        # teacher's search backs out of, so that its history changes.
        free = [c for c in inside if maze.enterable(c) and "%d,%d" % c not in ends][-3:]
        wall = [c for c in inside if maze.values[c[1]][c[0]] == "1"][-1]
        trace = Trace.of(CLI, MAZE, START, DESTINATION, "nearest")
        dead_end = tuple(trace.backed_out_by(trace.step_count)[-1])
        teacher = self.picture_box(tools, "teacher.png")
        # One change at a time: walls in, a wall out, and one cell back as the teacher had it.
        for change in ({"walls": [free[0]]}, {"walls": [free[1], free[2]]}, {"free": [wall]},
                       {"free": [free[1]]}, {"walls": [dead_end]}):
            change = {k: ["%d,%d" % cell for cell in v] for k, v in change.items()}
            tools.evaluate("window.quendrillLesson.edit(%s)" % json.dumps(change))
        changed = self.picture_box(tools, "changed.png")
        self.assertNotEqual(changed, teacher)
        # The last step jumped to from the first (its picture is made ahead, after the change)
        # and reached step by step from the first: the same picture.
        count = tools.evaluate("window.quendrillLesson.stepCount")
        self.assertGreater(count, 50, "a jump long enough to use the picture made ahead")
        tools.evaluate("window.quendrillLesson.show(%d)" % count)
        jumped = self.picture_box(tools, "jumped.png")
        tools.evaluate("(() => { for (let n = 1; n <= %d; n++) window.quendrillLesson.show(n); })()"
                       % count)
        self.assert_same_picture(jumped, self.picture_box(tools, "stepped.png"))
        tools.evaluate("window.quendrillLesson.show(1)")
        # Another width and back: the picture is drawn whole again at the same scale.
        for width in (900, 1280):
            tools.viewport(width, 900, scale=1.25)
            tools.evaluate("new Promise((done) => requestAnimationFrame(() =>"
                           " requestAnimationFrame(done)))")
        self.assert_same_picture(changed, self.picture_box(tools, "afresh.png"))

    def test_a_wall_by_keyboard(self):
        tools = self.open()
        tools.wait_until("document.body.dataset.search === 'ready'")
        tools.evaluate("document.getElementById('edit-switch').click()")
        self.assertEqual(tools.evaluate("document.activeElement.id"), "picture")
        start = [int(v) for v in START.split(",")]
        tools.key("ArrowRight")
        tools.key("Space")
        lines = tools.evaluate("window.quendrillLesson.mazeFile()").split("\n")
        self.assertEqual(lines[1 + start[1]].split(",")[start[0] + 1], "1")
        self.assertIn("(%d, %d)" % (start[0] + 1, start[1]),
                      tools.evaluate("document.getElementById('edit-status').textContent"))
        tools.key("Escape")
        self.assertEqual(tools.evaluate("document.getElementById('edit-switch')"
                                        ".getAttribute('aria-pressed')"), "false")

    def test_without_webassembly_the_recorded_search_replays(self):
        # Without WebAssembly, and in a browser that cannot unpack the module: the page says
        # why, and replays.
        for script, problem, words in ((NO_WASM, "noWasm", "WebAssembly"),
                                       (NO_UNPACKING, "noUnpacking", "Compression Streams")):
            tools = self.open(script)
            tools.wait_until("document.body.dataset.search === '%s'" % problem)
            self.assertTrue(tools.evaluate("document.getElementById('edit-switch').disabled"))
            self.assertIn(words,
                          tools.evaluate("document.getElementById('edit-status').textContent"))
            self.assert_replays(tools, MAZE, START, DESTINATION, loops=True)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
