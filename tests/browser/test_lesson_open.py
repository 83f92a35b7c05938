#!/usr/bin/python3

# SPDX-FileCopyrightText: The Quendrill developers
#
# SPDX-License-Identifier: MIT

"""Opening a maze file in the lesson page, in headless Chromium, as a student does it (the file
chooser given a file): a file the page saved comes back whole; a file with a bad value is taken
as the window takes it, and the page then replays the program's search on it; files the
program's reader refuses, and mazes of another size, leave the page's maze as it was and say why;
the teacher's file's bad values are worded in the page's language.

Usage: test_lesson_open.py QUENDRILL_MAZE MAZE_FILE FROM TO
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
from lessonpage import ORDERINGS, Trace, cli  # noqa: E402

CLI, MAZE, START, DESTINATION = sys.argv[1:5]
Q = "window.quendrillLesson"
STATUS = "document.getElementById('edit-status').textContent"

# Every step's stack, the page's own, in one call.
STACKS = """(() => { const q = window.quendrillLesson;
    return Array.from({length: q.stepCount}, (_, i) => (q.show(i + 1), q.state().stack)); })()"""


class OpenTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.work = tempfile.TemporaryDirectory(prefix="quendrill-open-test-")
        cls.folder = pathlib.Path(cls.work.name)
        cls.page = cls.folder / "lesson.html"
        cli(CLI, "lesson", MAZE, "--from", START, "--to", DESTINATION, "-o", str(cls.page),
            expect=(0, 1))

    @classmethod
    def tearDownClass(cls):
        cls.work.cleanup()

    def open_page(self, page=None):
        tools = chromium.DevTools()
        self.addCleanup(tools.close)
        tools.viewport(1280, 900)
        tools.open((page or self.page).as_uri())
        tools.wait_until("document.body.dataset.search === 'ready'")
        tools.evaluate("document.getElementById('edit-switch').click()")
        return tools

    def choose(self, tools, name, content):
        """The file chooser given a file, as a student picks one; returns what the page says."""
        path = self.folder / name
        path.write_bytes(content)
        tools.evaluate("document.getElementById('edit-status').textContent = ''")
        chooser = tools.call("Runtime.evaluate", {
            "expression": "document.getElementById('edit-open-file')"})["result"]["objectId"]
        tools.call("DOM.enable")
        tools.call("DOM.setFileInputFiles", {"files": [str(path)], "objectId": chooser})
        return tools.wait_until(STATUS)

    @staticmethod
    def summary(tools):
        """The summary's text, with the answer opened as a student opens it."""
        tools.evaluate("document.querySelector('#answer summary').click()")
        return tools.wait_until("document.getElementById('summary').textContent")

    def test_a_saved_maze_and_a_file_with_a_bad_value_are_opened(self):
        tools = self.open_page()
        teacher = tools.evaluate(Q + ".mazeFile()")
        tools.evaluate(Q + ".edit({walls: ['5,1', '2,5'], free: ['3,2']})")
        saved = tools.evaluate(Q + ".mazeFile()")
        tools.evaluate(Q + ".reset()")
        said = self.choose(tools, "saved.txt", saved.encode())
        self.assertIn("\u201csaved.txt\u201d is opened.", said)
        self.assertEqual(tools.evaluate(Q + ".mazeFile()"), saved)

        # A bad value on line 3: the rest of that row keeps what the page's maze held there, as
        # in the window; the page then replays the program's search on the maze it now holds.
        tools.evaluate(Q + ".reset()")
        lines = saved.split("\n")
        row = lines[2].split(",")
        row[1] = "x"
        lines[2] = ",".join(row)
        said = self.choose(tools, "bad.txt", "\r\n".join(lines).encode("utf-16"))
        self.assertIn("1 line has a bad value, first bad.txt:3: value 2 (\"x\") is not a "
                      "valid integer", said)
        expected = saved.split("\n")
        expected[2] = ",".join(row[:1] + teacher.split("\n")[2].split(",")[1:])
        opened = tools.evaluate(Q + ".mazeFile()")
        self.assertEqual(opened, "\n".join(expected))
        maze = self.folder / "opened.txt"
        maze.write_text(opened, encoding="utf-8")
        for ordering in ORDERINGS:
            tools.evaluate(Q + ".setOrdering(%s)" % json.dumps(ordering))
            trace = Trace.of(CLI, str(maze), START, DESTINATION, ordering)
            stacks = tools.evaluate(STACKS)
            self.assertEqual(len(stacks), trace.step_count, ordering)
            for step, stack in enumerate(stacks, 1):
                self.assertEqual(stack, trace.stack_after(step), "%s, step %d" % (ordering, step))

    def test_refused_files_leave_the_maze_as_it_was(self):
        tools = self.open_page()
        tools.evaluate(Q + ".edit({walls: ['5,1']})")
        before = tools.evaluate(Q + ".mazeFile()")
        columns, rows = (int(v) for v in before.split("\n")[0].split(",")[:2])
        wall_on_start = before.split("\n")
        start = [int(v) for v in START.split(",")]
        cells = wall_on_start[1 + start[1]].split(",")
        cells[start[0]] = "1"
        wall_on_start[1 + start[1]] = ",".join(cells)
        cases = [
            (b"", "The maze file is empty."),
            (b"\xef\xbb\xbf12,\n", "the header has no comma after the number of rows."),
            (b"12,\xe2\x80\xaex,\n", "\u201c\\xe2\\x80\\xaex\u201d is not a valid integer."),
            (b"-3,4,\n", "The maze size -3 \u00d7 4 is negative."),
            (b"5000,5000,\n", "exceeds the limit of 16777216 cells."),
            ((("%d,%d,\n" % (columns, rows + 1)) + "0,\n" * rows).encode(),
             "the number of rows does not match"),
            ((("%d,%d,\n" % (columns + 1, rows)) + ("0," * (columns + 1) + "\n") * rows).encode(),
             "Its maze has %d \u00d7 %d cells" % (columns + 1, rows)),
            ("\n".join(wall_on_start).encode(),
             "the start (%d, %d) is not a free cell" % tuple(start)),
        ]
        for content, words in cases:
            said = self.choose(tools, "refused.txt", content)
            self.assertIn("\u201crefused.txt\u201d is not opened: ", said)
            self.assertIn(words, said)
            self.assertEqual(tools.evaluate(Q + ".mazeFile()"), before, words)

    def test_the_teachers_bad_values_in_the_pages_language(self):
        lines = pathlib.Path(MAZE).read_text(encoding="utf-8").split("\n")
        first = lines[3].split(",")[0]
        lines[3] = "7;" + lines[3]
        maze = self.folder / "teacher.txt"
        maze.write_text("\n".join(lines), encoding="utf-8")
        page = self.folder / "de.html"
        cli(CLI, "lesson", str(maze), "--from", START, "--to", DESTINATION, "--language", "de",
            "-o", str(page), expect=(0, 1))
        tools = chromium.DevTools()
        self.addCleanup(tools.close)
        tools.open(page.as_uri())
        summary = self.summary(tools)
        self.assertIn("Warnungen", summary)
        self.assertIn("teacher.txt, Zeile 4: Wert 1 (\u201e7;%s\u201c) ist keine gültige ganze "
                      "Zahl" % first, summary)
        # In English, the words `lesson` writes on standard error.
        english = self.folder / "en.html"
        cli(CLI, "lesson", str(maze), "--from", START, "--to", DESTINATION, "--language", "en",
            "-o", str(english), expect=(0, 1))
        tools.open(english.as_uri())
        summary = self.summary(tools)
        self.assertIn("teacher.txt:4: value 1 (\"7;%s\") is not a valid integer" % first, summary)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
