#!/usr/bin/python3

# SPDX-FileCopyrightText: The Quendrill developers
#
# SPDX-License-Identifier: MIT

"""The lesson page on a phone, a laptop and a projector, on paper, and through the checkers:
axe-core (WCAG 2.2 A and AA) at several states and the Nu HTML checker, in headless Chromium.

Usage: test_lesson_screens.py QUENDRILL_MAZE MAZE_FILE FROM TO CHECKERS_FOLDER
(CHECKERS_FOLDER is where tests/browser/install_checkers.sh put axe-core and vnu-jar)
"""

import json
import os
import pathlib
import re
import subprocess
import sys
import tempfile
import unittest

sys.dont_write_bytecode = True  # no __pycache__ in the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import chromium  # noqa: E402
from lessonpage import Trace, cli  # noqa: E402

CLI, MAZE, START, DESTINATION, CHECKERS = sys.argv[1:6]
MODULES = os.path.join(CHECKERS, "node_modules")
AXE = os.path.join(MODULES, "axe-core", "axe.min.js")
VNU = os.path.join(MODULES, "vnu-jar", "build", "dist", "vnu.jar")
AXE_TAGS = ["wcag2a", "wcag2aa", "wcag21a", "wcag21aa", "wcag22a", "wcag22aa"]

LAYOUT = """(() => {
    const box = (e) => { const r = e.getBoundingClientRect(); return [r.left, r.right, r.width]; };
    return {scrollWidth: document.documentElement.scrollWidth, innerWidth, scrollY,
            picture: box(document.getElementById('picture')),
            controls: Array.from(document.querySelectorAll('button, input, summary'))
                .filter((e) => e.offsetParent !== null).map((e) => [e.id || e.tagName, ...box(e)]),
            small: Array.from(document.querySelectorAll('button, input, summary'))
                .filter((e) => e.offsetParent !== null).map((e) => [e.id || e.tagName,
                    e.getBoundingClientRect().width, e.getBoundingClientRect().height])
                .filter(([, w, h]) => w < 24 || h < 24),
            textSize: parseFloat(getComputedStyle(document.getElementById('sentence')).fontSize),
            tops: Object.fromEntries(['picture', 'sentence', 'forward', 'predict-switch']
                .map((id) => [id, document.getElementById(id).getBoundingClientRect().top]))};
})()"""


# Every text shown, with its size if under 28 CSS px.
SMALL_TEXT = """(() => {
    const small = [];
    const walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
    for (let node = walker.nextNode(); node; node = walker.nextNode()) {
        const e = node.parentElement;
        if (!node.textContent.trim() || !e.checkVisibility() || e.closest('.visually-hidden')) {
            continue;
        }
        const size = parseFloat(getComputedStyle(e).fontSize);
        if (size < 28) {
            small.push(node.textContent.trim().slice(0, 40) + ': ' + size);
        }
    }
    return small;
})()"""


def words(text):
    return " ".join(text.split())


class ScreensTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.work = tempfile.TemporaryDirectory(prefix="quendrill-screens-test-")
        cls.page = pathlib.Path(cls.work.name) / "lesson.html"
        cli(CLI, "lesson", MAZE, "--from", START, "--to", DESTINATION, "-o", str(cls.page))
        cls.url = cls.page.as_uri()
        cls.trace = Trace.of(CLI, MAZE, START, DESTINATION, "nearest")
        cls.middle = next(e["step"] for e in cls.trace.events if e["event"] == "backOut") + 1
        cls.tools = chromium.DevTools()

    @classmethod
    def tearDownClass(cls):
        cls.tools.close()
        cls.work.cleanup()

    def test_phone_laptop_and_projector(self):
        tools = self.tools
        layouts = {}
        for width, height, address in [(320, 640, "#step=%d" % self.middle),
                                       (320, 640, "#predict"),
                                       (1280, 800, "#step=%d" % self.middle),
                                       (1920, 1080, "#step=%d" % self.middle)]:
            tools.viewport(width, height, mobile=width < 500)
            tools.open(self.url + address)
            layout = tools.evaluate(LAYOUT)
            layouts[width] = layout
            where = "%d px, %s" % (width, address)
            self.assertEqual(layout["innerWidth"], width, where)
            self.assertLessEqual(layout["scrollWidth"], width, where + ": sideways scrolling")
            left, right, _ = layout["picture"]
            self.assertGreaterEqual(left, 0, where)
            self.assertLessEqual(right, width, where)
            for name, left, right, _ in layout["controls"]:
                self.assertLessEqual(right, width, "%s: %s" % (where, name))
                self.assertGreaterEqual(left, 0, "%s: %s" % (where, name))
            # Every control is 24 × 24 px itself: room between small ones would hang on whether
            # their labels wrap, which hangs on the machine's fonts.
            self.assertEqual(layout["small"], [], where + ": targets under 24 × 24 px")
            if width < 500:
                # On a phone the picture comes first, its sentence under it, then the buttons.
                # The page opens at its top: no address scrolls to a switch far down.
                tops = layout["tops"]
                self.assertEqual(layout["scrollY"], 0, where)
                self.assertLess(tops["picture"], height / 3, where + ": the picture first")
                self.assertLess(tops["picture"], tops["sentence"], where)
                self.assertLess(tops["sentence"], tops["forward"], where)
                self.assertLess(tops["forward"], tops["predict-switch"], where)
        tools.call("Emulation.clearDeviceMetricsOverride")
        self.assertGreaterEqual(layouts[320]["picture"][2], 320 * 0.85, "the picture fills a phone")
        self.assertGreaterEqual(layouts[1920]["picture"][2], 1920 / 2, "half a projector")
        self.assertGreater(layouts[1920]["textSize"], layouts[1280]["textSize"],
                           "the text grows on a projector")

    def test_present_on_a_projector(self):
        """Present at 1920 x 1080, turned on by its key: what the class must read is on the screen
        at once, every text at least 28 px, and the summary still there to open."""
        tools = self.tools
        tools.viewport(1920, 1080)
        trace = self.trace
        back_out = next(e["step"] for e in trace.events if e["event"] == "backOut"
                        and e["step"] + 1 in trace.decisions())
        first_pass = trace.cut_passes()[0][0]
        needed = ["picture", "sentence", "counters", "#stack li:last-child", ".code li.now"]
        for address, more in [("#predict&step=%d" % back_out, ["question", "feedback"]),
                              ("#predict&step=%d" % first_pass, ["question", "check"]),
                              ("#step=%d" % self.middle, []),
                              ("#step=%d" % (first_pass + 1), []),
                              ("#step=%d" % trace.step_count, ["answer"])]:
            tools.open(self.url + address)
            where = "Present, " + address
            if "feedback" in more:
                # The verdict of an answer given just before is part of what is read.
                tools.evaluate("quendrillLesson.setPredict(null); quendrillLesson.show(%d);"
                               " quendrillLesson.setPredict('all');" % (back_out - 1))
                tools.evaluate("quendrillLesson.answer('back')")
                self.assertEqual(tools.evaluate("quendrillLesson.step()"), back_out, where)
            tools.key("f")
            self.assertTrue(tools.evaluate(
                "document.documentElement.classList.contains('presenting')"), where)
            last = tools.evaluate("quendrillLesson.step()") == trace.step_count
            # At the end the route is found: no stack, no line of the code.
            shown = [e for e in needed + more if not (last and " " in e)]
            boxes = tools.evaluate(
                "(%s).map((k) => { const e = /[#. ]/.test(k) ? document.querySelector(k)"
                " : document.getElementById(k); if (!e || !e.checkVisibility()) { return [k]; }"
                " const r = e.getBoundingClientRect();"
                " return [k, r.left, r.top, r.right, r.bottom]; })" % json.dumps(shown))
            for box in boxes:
                self.assertEqual(len(box), 5, "%s: %s is not shown" % (where, box[0]))
                name, left, top, right, bottom = box
                if name == "answer":
                    continue  # shown, under the rest: a Tab or a scroll away
                self.assertGreaterEqual(left, 0, "%s: %s" % (where, name))
                self.assertGreaterEqual(top, 0, "%s: %s" % (where, name))
                self.assertLessEqual(right, 1920, "%s: %s" % (where, name))
                self.assertLessEqual(bottom, 1080, "%s: %s off the screen" % (where, name))
            small = tools.evaluate(SMALL_TEXT)
            self.assertEqual(small, [], where + ": texts under 28 px")
            tools.key("f")
            self.assertFalse(tools.evaluate(
                "document.documentElement.classList.contains('presenting')"), where)
        tools.call("Emulation.clearDeviceMetricsOverride")

    def test_printing_a_middle_step(self):
        tools = self.tools
        tools.viewport(1280, 800)
        tools.open("%s#step=%d" % (self.url, self.middle))
        sentence = tools.evaluate("document.getElementById('sentence').textContent")
        top = self.trace.route_after(self.middle)[-1]
        pdf = os.path.join(self.work.name, "middle.pdf")
        tools.print_pdf(pdf)
        tools.call("Emulation.clearDeviceMetricsOverride")
        info = subprocess.run(["pdfinfo", pdf], capture_output=True, text=True, check=True).stdout
        self.assertRegex(info, r"(?m)^Pages:\s+1$")
        text = words(subprocess.run(["pdftotext", pdf, "-"], capture_output=True, text=True,
                                    check=True).stdout)
        self.assertGreater(len(sentence), 20)
        self.assertIn(words(sentence), text, "the step's sentence is printed")
        self.assertIn("(%d, %d)" % tuple(top), text, "the stack is printed")
        self.assertNotIn(self.trace.summary["message"], text, "the answer is kept back")
        for button in ("Forward", "Play"):
            self.assertNotIn(button, text)
        # The legend's key for the route is as black as the printed route beside its words.
        self.assertGreater(self.dark_key_pixels(pdf, ["route", "so", "far"]), 20)

    def dark_key_pixels(self, pdf, label):
        """The near-black pixels of the printed legend key left of the words `label`."""
        page = subprocess.run(["pdftotext", "-bbox", pdf, "-"], capture_output=True, text=True,
                              check=True).stdout
        found = re.findall(r'<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="[\d.]+" '
                           r'yMax="([\d.]+)">([^<]*)</word>', page)
        at = next(i for i in range(len(found))
                  if [w[3] for w in found[i:i + len(label)]] == label)
        x, top, bottom = (float(found[at][k]) for k in range(3))
        subprocess.run(["pdftoppm", "-png", "-r", "144", "-singlefile", pdf, pdf[:-4]],
                       check=True)
        picture = chromium.read_png(pdf[:-4] + ".png")
        dots = 2  # pixels a point at 144 dpi
        return sum(max(picture.pixel(px, py)) < 60
                   for px in range(int((x - 16) * dots), int(x * dots))
                   for py in range(int(top * dots), int(bottom * dots)))

    def axe_violations(self):
        found = self.tools.evaluate(
            "axe.run(document, {runOnly: {type: 'tag', values: %s}}).then((r) =>"
            " r.violations.map((v) => v.id + ': ' + v.nodes.map((n) => n.target.join(' '))"
            ".join(', ')))" % json.dumps(AXE_TAGS))
        return found

    def test_axe_finds_no_violation(self):
        tools = self.tools
        with open(AXE, encoding="utf-8") as f:
            axe = f.read()
        last = self.trace.step_count
        states = [("start", "#step=1", None),
                  ("a question", "#predict", "quendrillLesson.question() !== null"),
                  ("middle", "#step=%d" % self.middle, None),
                  ("end", "#step=%d" % last, None),
                  ("present", "#predict", "document.getElementById('present').click() || true"),
                  # The picture is a grid while the maze is changed (once the search is ready).
                  ("changing the maze", "#step=1",
                   "new Promise((done) => { const look = () => document.body.dataset.search"
                   " === 'ready' ? done(document.getElementById('edit-switch').click() || true)"
                   " : requestAnimationFrame(look); look(); })"),
                  ("answer shown", "#step=%d" % self.middle,
                   "document.querySelector('#answer summary').click() || true")]
        for viewport in ((1280, 800), (320, 640)):
            tools.viewport(*viewport, mobile=viewport[0] < 500)
            for name, address, then in states:
                tools.open(self.url + address)
                if then:
                    self.assertTrue(tools.evaluate(then), name)
                tools.evaluate(axe)
                self.assertEqual(self.axe_violations(), [], "%s at %d px" % (name, viewport[0]))
        self.assertTrue(tools.evaluate("quendrillLesson.state().answerShown"))
        tools.call("Emulation.clearDeviceMetricsOverride")

    def test_the_nu_checker_finds_no_error(self):
        # The file as written, and the document as the script leaves it with a question shown.
        tools = self.tools
        tools.open(self.url + "#predict")
        live = os.path.join(self.work.name, "live.html")
        with open(live, "w", encoding="utf-8") as f:
            f.write("<!DOCTYPE html>\n" + tools.evaluate("document.documentElement.outerHTML"))
        result = subprocess.run(["java", "-jar", VNU, "--errors-only", "--format", "gnu",
                                 str(self.page), live], capture_output=True, text=True)
        self.assertEqual(result.stdout + result.stderr, "")
        self.assertEqual(result.returncode, 0)
        # The checker does find errors: a copy with one is refused.
        broken = os.path.join(self.work.name, "broken.html")
        with open(self.page, encoding="utf-8") as f:
            html = f.read()
        with open(broken, "w", encoding="utf-8") as f:
            f.write(re.sub(r"<label ", "<label for=nothing ", html, count=1))
        refused = subprocess.run(["java", "-jar", VNU, "--errors-only", broken],
                                 capture_output=True, text=True)
        self.assertNotEqual(refused.returncode, 0)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
