#!/usr/bin/python3

# SPDX-FileCopyrightText: The Quendrill developers
#
# SPDX-License-Identifier: MIT

"""A lesson page that holds three orderings, a teacher's own among them, in headless Chromium:
the switch and setOrdering replay each ordering as trace records it, the comparison has a
column for each as solve reports it, the address keeps the ordering, and each ordering explains
its choices by its own rule.

Usage: test_lesson_orderings.py QUENDRILL_MAZE MAZE_FILE FROM TO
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
from lessonpage import Maze, Trace, cli, key  # noqa: E402

CLI, MAZE, START, DESTINATION = sys.argv[1:5]
ROUTE = ["--from", START, "--to", DESTINATION]
ORDERINGS = ["nearest", "fixed", "down,right,up,left"]
# How each ordering's choices are explained when a student picks another open neighbour.
REASONS = {
    "nearest": "cells away",
    "fixed": "in the fixed order left, up, right, down,",
    "down,right,up,left": "in the fixed order down, right, up, left,",
}
# The loop's line in the program's code, for each.
LINES = {
    "nearest": "nearest to the destination first",
    "fixed": "in the order left, up, right, down:",
    "down,right,up,left": "in the order down, right, up, left:",
}

# Every step's stack, through the page's script interface.
ALL_STACKS = """(() => {
    const lesson = window.quendrillLesson;
    const stacks = [];
    for (let n = 1; n <= lesson.stepCount; n++) {
        lesson.show(n);
        stacks.push([lesson.state().ordering, lesson.state().stack]);
    }
    return stacks;
})()"""


class OrderingsTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.work = tempfile.TemporaryDirectory(prefix="quendrill-orderings-test-")
        page = pathlib.Path(cls.work.name) / "lesson.html"
        compare = [option for name in ORDERINGS for option in ("--compare", name)]
        cli(CLI, "lesson", MAZE, *ROUTE, *compare, "-o", str(page))
        cls.url = page.as_uri()
        cls.maze = Maze(MAZE)
        cls.traces = {name: Trace(cli(CLI, "trace", MAZE, *ROUTE, "--order", name,
                                      "--format", "json", expect=(0, 1)))
                      for name in ORDERINGS}
        cls.tools = chromium.DevTools()
        cls.tools.open(cls.url)

    @classmethod
    def tearDownClass(cls):
        cls.tools.close()
        cls.work.cleanup()

    def test_the_switch_replays_each_ordering(self):
        tools = self.tools
        for name in reversed(ORDERINGS):
            tools.evaluate("document.getElementById(%s).click()" % json.dumps("ordering-" + name))
            stacks = tools.evaluate(ALL_STACKS)
            trace = self.traces[name]
            self.assertEqual(len(stacks), trace.step_count, name)
            for n, (shown, stack) in enumerate(stacks, start=1):
                self.assertEqual(shown, name)
                self.assertEqual(stack, trace.stack_after(n), "%s, step %d" % (name, n))
        self.assertEqual(len({self.traces[name].step_count for name in ORDERINGS}), 3)

    def test_set_ordering_takes_each_and_the_address_keeps_it(self):
        tools = self.tools
        for name in ORDERINGS:
            tools.evaluate("quendrillLesson.setOrdering(%s); quendrillLesson.show(3)"
                           % json.dumps(name))
            state = tools.evaluate("quendrillLesson.state()")
            self.assertEqual((state["ordering"], state["stepCount"]),
                             (name, self.traces[name].step_count))
            self.assertTrue(tools.evaluate(
                "document.getElementById(%s).checked" % json.dumps("ordering-" + name)))
            # The loop in the program's code names the ordering's own order.
            line = tools.evaluate("document.getElementById('search-code').children[3]"
                                  ".textContent")
            self.assertIn(LINES[name], line)
            address = tools.evaluate(
                "new Promise((done) => setTimeout(() => done(location.hash), 400))")
            if name != "nearest":
                self.assertIn("ordering=" + name, address)
            tools.open("%s%s" % (self.url, address))
            self.assertEqual(tools.evaluate("quendrillLesson.state().ordering"), name)
        # A name the page does not hold, even one every object answers to, is refused by
        # setOrdering and ignored in the address.
        for wrong in ("up,up,up,up", "constructor", "__proto__"):
            error = tools.evaluate("(() => { try { quendrillLesson.setOrdering(%s); }"
                                   " catch (e) { return e.name + ': ' + e.message; } })()"
                                   % json.dumps(wrong))
            self.assertIn("RangeError", error)
            for name in ORDERINGS:
                self.assertIn(json.dumps(name), error)
            tools.open("%s#step=2&ordering=%s" % (self.url, wrong))
            self.assertEqual(tools.evaluate("[quendrillLesson.state().ordering, "
                                            "quendrillLesson.step()]"), [ORDERINGS[0], 2])

    def test_the_comparison_has_a_column_for_each(self):
        tools = self.tools
        tools.open(self.url)
        tools.evaluate("document.querySelector('#answer summary').click()")
        table = tools.evaluate(
            "Array.from(document.querySelectorAll('table.compare tr'), (tr) =>"
            " Array.from(tr.children, (cell) => cell.textContent))")
        heads = table[0][1:]
        self.assertEqual(len(heads), 3)
        self.assertIn("nearest", heads[0])
        self.assertIn("left, up, right, down", heads[1])
        self.assertIn("down, right, up, left", heads[2])
        for column, name in enumerate(ORDERINGS, start=1):
            solve = json.loads(cli(CLI, "solve", MAZE, *ROUTE, "--order", name,
                                   "--format", "json"))
            self.assertEqual(solve["order"], name)
            expected = [str(solve[field]) for field in (
                "cellsEntered", "deadEnds", "lengthBeforeLoopElimination",
                "lengthAfterLoopElimination", "shortestLength")]
            self.assertEqual([row[column] for row in table[1:]], expected, name)

    def test_each_ordering_explains_a_choice_by_its_own_rule(self):
        tools = self.tools
        for name in ORDERINGS:
            tools.open(self.url)
            tools.evaluate("quendrillLesson.setOrdering(%s); quendrillLesson.setPredict("
                           "'junctions')" % json.dumps(name))
            trace = self.traces[name]
            feedback = None
            for n in range(1, trace.step_count):
                tools.evaluate("quendrillLesson.show(%d)" % n)
                question = tools.evaluate("quendrillLesson.question()")
                if not question or question["kind"] != "next":
                    continue
                expected = key(trace.events[n]["cell"])
                wrong = [k for k in map(key, trace.open_neighbours(self.maze, n))
                         if k != expected]
                if not wrong:
                    continue
                result = tools.evaluate("quendrillLesson.answer(%s)" % json.dumps(wrong[0]))
                self.assertFalse(result["correct"], name)
                feedback = tools.evaluate("document.getElementById('feedback').textContent")
                break
            self.assertIsNotNone(feedback, name)
            self.assertIn(REASONS[name], feedback)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
