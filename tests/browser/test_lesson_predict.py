#!/usr/bin/python3

# SPDX-FileCopyrightText: The Quendrill developers
#
# SPDX-License-Identifier: MIT

"""The lesson page's predict mode in headless Chromium, answered as a student would: by
keyboard only (A to the answers, the arrow keys or B to choose, Enter to answer; Tab, Space and
Enter for a cut), right and wrong, a cut answered "nothing", one answer by a click on the
picture; the right arrow alone through a lesson answers nothing; the page's questions, score and
replay checked against the trace.

Usage: test_lesson_predict.py QUENDRILL_MAZE MAZE_FILE FROM TO
"""

import os
import pathlib
import sys
import tempfile
import unittest

sys.dont_write_bytecode = True  # no __pycache__ in the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import chromium  # noqa: E402
from lessonpage import OFFSETS, Maze, Trace, cli, key, read_canvas  # noqa: E402

CLI, MAZE, START, DESTINATION = sys.argv[1:5]
CELL = 30
YELLOW = (255, 210, 0)
# The words that give the order of the directions: the start's sentence and the panel's heading.
ORDER_SHOWN = ["in this order", "in the order the search looks"]
STATE = "[quendrillLesson.state(), quendrillLesson.question(), quendrillLesson.score()]"


def arrow_towards(top, cell):
    return next(name for name, (dx, dy) in OFFSETS.items()
                if (top[0] + dx, top[1] + dy) == tuple(cell))


class PredictTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.work = tempfile.TemporaryDirectory(prefix="quendrill-predict-test-")
        page = pathlib.Path(cls.work.name) / "lesson.html"
        cli(CLI, "lesson", MAZE, "--from", START, "--to", DESTINATION, "-o", str(page))
        cls.url = page.as_uri()
        cls.maze = Maze(MAZE)
        cls.trace = Trace.of(CLI, MAZE, START, DESTINATION, "nearest")
        cls.tools = chromium.DevTools()

    @classmethod
    def tearDownClass(cls):
        cls.tools.close()
        cls.work.cleanup()

    def focus_on(self, condition, what):
        """Tabs through the page until the focused element meets `condition` (a script
        expression on `e`), as a keyboard user would."""
        for _ in range(300):
            if self.tools.evaluate("((e) => !!(%s))(document.activeElement)" % condition):
                return
            self.tools.key("Tab")
        self.fail("Tab never reaches " + what)

    def answer_cut_by_keyboard(self, cells):
        if not cells:
            self.focus_on("e.id === 'nothing-cut'", "Nothing is cut")
            self.tools.key("Enter")
            return
        for cell in cells:
            self.focus_on("e.type === 'checkbox' && e.closest('#stack li') &&"
                          " e.closest('li').dataset.cell === '%s'" % cell, "the entry " + cell)
            self.tools.key("Space")
        # Check comes after the stack's boxes: forward from the last box ticked.
        self.assertTrue(self.tools.evaluate(
            "!!(document.activeElement.compareDocumentPosition(document.getElementById('check'))"
            " & Node.DOCUMENT_POSITION_FOLLOWING)"))
        self.focus_on("e.id === 'check' && e.textContent.trim() === 'Check'", "Check")
        self.tools.key("Enter")

    def test_a_session_by_keyboard(self):
        tools = self.tools
        tools.open(self.url + "#predict")
        # From the page's opening, one Tab and Enter lead to the answers.
        tools.key("Tab")
        self.assertEqual(tools.evaluate("document.activeElement.id"), "to-question")
        tools.key("Enter")
        self.assertEqual(tools.evaluate("document.activeElement.className"), "choice")
        self.assertEqual(tools.evaluate("quendrillLesson.step()"), 1)
        tools.evaluate("document.activeElement.blur()")
        trace = self.trace
        asked = right = 0
        kinds = set()
        feedback = {}
        clicked = False
        cut_passes = dict(trace.cut_passes())
        cut_answers = []
        # The picture's frame after a back-out: on the cell now on top of the stack.
        after_back_out = [e["step"] for e in trace.events if e["event"] == "backOut"
                          and e["step"] + 1 in trace.decisions()]
        self.assertTrue(after_back_out)
        while True:
            state, question, score = tools.evaluate(STATE)
            n = state["step"]
            where = "step %d" % n
            # A wrong answer never changes the replay.
            self.assertEqual(state["stack"], trace.stack_after(n), where)
            self.assertEqual(score, {"asked": asked, "right": right}, where)
            if n == trace.step_count:
                self.assertIsNone(question)
                # At the end, the kinds of decision missed: we said "back" where the search
                # went on, and left a pass's cut unmarked.
                said = tools.evaluate("document.getElementById('feedback').textContent")
                self.assertIn("%d of %d right" % (right, asked), said)
                self.assertIn("back-outs", said)
                self.assertIn("cuts", said)
                break
            upcoming = trace.events[n]
            if question is None:
                self.assertNotIn(n + 1, trace.decisions(), where + ": a decision not asked")
                self.assertNotIn(n, cut_passes, where + ": a pass not asked")
                tools.key("ArrowRight")
                self.assertEqual(tools.evaluate("quendrillLesson.step()"), n + 1)
                continue
            kinds.add(question["kind"])
            if n in after_back_out:
                canvas = read_canvas(tools)
                top, dead = trace.route_after(n)[-1], trace.events[n - 1]["cell"]
                self.assertGreater(canvas.count(YELLOW, top[0] * CELL, top[1] * CELL, CELL), 0,
                                   where + ": the frame on the top of the stack")
                self.assertEqual(canvas.count(YELLOW, dead[0] * CELL, dead[1] * CELL, CELL), 0,
                                 where + ": no frame on the dead end left")
            # Every third answer is wrong on purpose, and a pass's cut question with one.
            answer_right = asked % 3 != 1 and question["kind"] == "next" or (
                question["kind"] == "cut" and not cut_passes[n])
            if question["kind"] == "cut":
                self.assertIn(n, cut_passes, where)
                expected = cut_passes[n]
                self.assertTrue(set(expected) <= set(question["choices"]), where)
                given = expected if answer_right else expected[:-1] or question["choices"][1:2]
                if given:
                    # Check with nothing ticked answers nothing, and says why.
                    self.focus_on("e.id === 'check'", "Check")
                    tools.key("Enter")
                    self.assertEqual(tools.evaluate(STATE)[2], score, where)
                    self.assertIn("Nothing is ticked", tools.evaluate(
                        "document.getElementById('spoken').textContent"), where)
                    # Nor does B, which answers the other kind of question.
                    tools.key("b")
                    self.assertIn("which entries are cut out", tools.evaluate(
                        "document.getElementById('spoken').textContent"), where)
                self.answer_cut_by_keyboard(given)
                cut_answers.append(given)
            else:
                self.assertEqual(question["kind"], "next", where)
                self.assertIn(n + 1, trace.decisions(), where)
                top = trace.route_after(n)[-1]
                expected = key(upcoming["cell"]) if upcoming["event"] == "enter" else "back"
                self.assertIn(expected, question["choices"], where)
                self.assertEqual(question["choices"][-1], "back", where)
                cells = [c for c in question["choices"] if c != expected and c != "back"]
                if answer_right and expected != "back" and not clicked and asked > 3:
                    # Once, as a mouse user would: a click on the cell in the picture.
                    canvas = read_canvas(tools)
                    x, y = canvas.screen_point(upcoming["cell"][0] * CELL + 15,
                                               upcoming["cell"][1] * CELL + 15)
                    tools.click(x, y)
                    clicked = True
                else:
                    # A goes to the answers, an arrow or B chooses: neither answers.
                    if answer_right:
                        choose = "b" if expected == "back" else arrow_towards(top,
                                                                             upcoming["cell"])
                    elif expected == "back":
                        choose = arrow_towards(top, [int(v) for v in cells[0].split(",")])
                    else:
                        choose = "B"
                    tools.key("a")
                    tools.key(choose, shift=choose == "B")
                    self.assertEqual(tools.evaluate(STATE)[2], score, where + ": chosen only")
                    chosen = "back" if choose in ("B", "b") else key(
                        [top[0] + OFFSETS[choose][0], top[1] + OFFSETS[choose][1]])
                    self.assertEqual(tools.evaluate("document.activeElement.dataset.choice"),
                                     chosen, where)
                    tools.key("Enter")
            asked += 1
            right += answer_right
            # The answer is marked at once, with a reason, and the page goes on to that step.
            self.assertEqual(tools.evaluate("quendrillLesson.step()"), n + 1, where)
            said = tools.evaluate("document.getElementById('feedback').textContent")
            self.assertIn("%d of %d right" % (right, asked), said, where)
            feedback.setdefault(answer_right, said)
        self.assertEqual(kinds, {"next", "cut"})
        # The last pass cuts nothing, and was answered so.
        self.assertIn([], cut_answers)
        self.assertTrue(clicked)
        self.assertEqual(asked, len(trace.decisions()) + len(cut_passes))
        self.assertGreater(right, 0)
        self.assertLess(right, asked)
        self.assertNotEqual(feedback[True][:8], feedback[False][:8], "right and wrong differ")

    def test_the_right_arrow_alone_answers_nothing(self):
        """A class stepping with the right arrow through a lesson that asks at junctions: every
        question is passed over, said so, and nothing is scored."""
        tools = self.tools
        tools.open(self.url + "#predict=junctions")
        questions = 0
        for _ in range(3 * self.trace.step_count):
            state, question, score = tools.evaluate(STATE)
            self.assertEqual(score, {"asked": 0, "right": 0}, "step %d" % state["step"])
            if state["step"] == self.trace.step_count:
                break
            questions += question is not None
            tools.key("ArrowRight")
            if question is not None:
                self.assertIn("not counted",
                              tools.evaluate("document.getElementById('spoken').textContent"))
        self.assertEqual(state["step"], self.trace.step_count)
        self.assertGreater(questions, 1)

    def yellow_around(self, cell):
        """The picture pixels just outside `cell` in the badges' yellow (an order still to
        come), the cell itself left out: its frame is yellow too."""
        canvas = read_canvas(self.tools)
        x0, y0 = cell[0] * CELL, cell[1] * CELL
        return sum(canvas.pixel(x, y) == YELLOW
                   for x in range(max(0, x0 - CELL), x0 + 2 * CELL)
                   for y in range(max(0, y0 - CELL), y0 + 2 * CELL)
                   if not (x0 <= x < x0 + CELL and y0 <= y < y0 + CELL))

    def test_a_pending_question_keeps_its_answer_back(self):
        tools = self.tools
        trace = self.trace
        visible = ("[document.getElementById('lesson').innerText,"
                   " document.getElementById('summary').checkVisibility()]")
        start = trace.route_after(1)[-1]
        # Without a question the order of the start's directions is shown, in words and badges.
        tools.open(self.url + "#step=%d" % trace.step_count)
        tools.evaluate("quendrillLesson.show(1)")
        text, _ = tools.evaluate(visible)
        for words in ORDER_SHOWN:
            self.assertIn(words, text)
        self.assertGreater(self.yellow_around(start), 0)
        # The same step asking where the search goes: neither, nor the summary opened before.
        tools.evaluate("quendrillLesson.setPredict('all')")
        self.assertEqual(tools.evaluate("quendrillLesson.question().kind"), "next")
        text, summary_shown = tools.evaluate(visible)
        for words in ORDER_SHOWN:
            self.assertNotIn(words, text)
        self.assertEqual(self.yellow_around(start), 0, "the order badges wait for the answer")
        self.assertFalse(summary_shown, "the route found waits for the answer")
        # Answered, the feedback names the cell the search went into.
        tools.evaluate("quendrillLesson.answer('back')")
        self.assertIn("(%d, %d)" % tuple(trace.route_after(2)[-1]),
                      tools.evaluate("document.getElementById('feedback').textContent"))
        # A pass's cut question: the summary's shorter route would give the cuts away.
        first_pass = trace.cut_passes()[0][0]
        tools.evaluate("quendrillLesson.show(%d)" % first_pass)
        self.assertEqual(tools.evaluate("quendrillLesson.question().kind"), "cut")
        text, summary_shown = tools.evaluate(visible)
        self.assertFalse(summary_shown)
        self.assertNotIn(" \u2192 ".join("(%d, %d)" % tuple(c) for c in
                                          trace.route_after(trace.step_count)), text)
        tools.evaluate("quendrillLesson.show(%d)" % trace.step_count)
        self.assertTrue(tools.evaluate(visible)[1], "shown at the end")

    def test_junctions_only_with_both_orderings(self):
        tools = self.tools
        for ordering in ("nearest", "fixed"):
            tools.open(self.url + "#predict=junctions")
            tools.evaluate("quendrillLesson.setOrdering('%s')" % ordering)
            trace = Trace.of(CLI, MAZE, START, DESTINATION, ordering)
            asked_at = []
            while True:
                state, question, _ = tools.evaluate(STATE)
                n = state["step"]
                self.assertEqual(state["ordering"], ordering)
                if n == trace.step_count:
                    break
                if question and question["kind"] == "next":
                    asked_at.append(n + 1)
                    # Answered through the script interface: its expected answer is the trace's.
                    reply = tools.evaluate("quendrillLesson.answer('back')")
                    upcoming = trace.events[n]
                    want = key(upcoming["cell"]) if upcoming["event"] == "enter" else "back"
                    self.assertEqual(reply["expected"], want, (ordering, n))
                    self.assertEqual(reply["correct"], want == "back", (ordering, n))
                else:
                    tools.key("ArrowRight")
            junctions = [n for n in trace.decisions()
                         if len(trace.open_neighbours(self.maze, n - 1)) > 1]
            self.assertTrue(junctions, ordering)
            self.assertLess(len(junctions), len(trace.decisions()), ordering)
            self.assertEqual(asked_at, junctions, ordering)

if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
