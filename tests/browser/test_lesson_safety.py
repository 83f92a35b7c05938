#!/usr/bin/python3

# SPDX-FileCopyrightText: The Quendrill developers
#
# SPDX-License-Identifier: MIT

"""The lesson page's defences in headless Chromium: a maze file whose name holds markup, and a
copy of the page with a script, an event handler and a form put into it, as an attacker who can
edit the file would; nothing of it may run or leave the page.

Usage: test_lesson_safety.py QUENDRILL_MAZE MAZE_FILE FROM TO
"""

import http.server
import os
import pathlib
import shutil
import sys
import tempfile
import threading
import unittest

sys.dont_write_bytecode = True  # no __pycache__ in the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import chromium  # noqa: E402
from lessonpage import cli  # noqa: E402

CLI, MAZE, START, DESTINATION = sys.argv[1:5]
NAME = "open <!--<script> <img src=x id=injected onerror=alert(1)> in.txt"

WATCH_POLICY = """window.policyViolations = [];
document.addEventListener('securitypolicyviolation', (e) =>
    window.policyViolations.push(e.violatedDirective));"""


class Listener(http.server.BaseHTTPRequestHandler):
    received = []

    def do_POST(self):  # noqa: N802 (the standard library's name)
        Listener.received.append(self.path)
        self.send_response(204)
        self.end_headers()

    do_GET = do_POST

    def log_message(self, *arguments):
        pass


class SafetyTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.work = tempfile.TemporaryDirectory(prefix="quendrill-safety-test-")
        work = pathlib.Path(cls.work.name)
        folder = work / "private-folder"
        folder.mkdir()
        cls.maze = folder / NAME
        shutil.copyfile(MAZE, cls.maze)
        cls.page = work / "lesson.html"
        cli(CLI, "lesson", str(cls.maze), "--from", START, "--to", DESTINATION,
            "-o", str(cls.page))
        cls.server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Listener)
        threading.Thread(target=cls.server.serve_forever, daemon=True).start()
        cls.tools = chromium.DevTools()
        cls.tools.call("Page.addScriptToEvaluateOnNewDocument", {"source": WATCH_POLICY})

    @classmethod
    def tearDownClass(cls):
        cls.tools.close()
        cls.server.shutdown()
        cls.work.cleanup()

    def test_a_name_with_markup_stays_text(self):
        tools = self.tools
        tools.open(self.page.as_uri())
        # The page's script started, with the data read as the browser reads it.
        self.assertGreater(tools.evaluate("quendrillLesson.stepCount"), 20)
        self.assertFalse(tools.evaluate("document.getElementById('lesson').hidden"))
        data = tools.evaluate("document.getElementById('lesson-data').textContent")
        self.assertNotIn("<", data)
        self.assertIn("open \\u003c!--\\u003cscript>", data)
        self.assertIsNone(tools.evaluate("document.getElementById('injected')"))
        self.assertIn(NAME, tools.evaluate("document.title"))
        self.assertIn(NAME, tools.evaluate("document.body.innerText"))
        self.assertEqual(tools.evaluate("window.policyViolations"), [])
        # The name only: the folder is nowhere in the page.
        self.assertNotIn("private-folder", self.page.read_text(encoding="utf-8"))
        self.assertNotIn("private-folder", tools.evaluate("document.documentElement.outerHTML"))

    def test_injected_code_and_forms_do_not_run_or_leave(self):
        port = self.server.server_address[1]
        html = self.page.read_text(encoding="utf-8")
        injected = (
            '<script>window.scriptRan = true</script>'
            '<img src="data:," onerror="window.handlerRan = true">'
            '<form id="leak" action="http://127.0.0.1:%d/leak" method="post">'
            '<input name="secret" value="answers"></form>' % port)
        copy = pathlib.Path(self.work.name) / "edited.html"
        copy.write_text(html.replace("<body>", "<body>" + injected, 1), encoding="utf-8")
        tools = self.tools
        tools.open(copy.as_uri())
        self.assertGreater(tools.evaluate("quendrillLesson.stepCount"), 20, "its own script runs")
        self.assertEqual(tools.evaluate("[typeof scriptRan, typeof handlerRan]"),
                         ["undefined", "undefined"])
        self.assertIn("script-src-elem", tools.evaluate("window.policyViolations"))
        tools.evaluate("document.getElementById('leak').submit()")
        tools.wait_until("window.policyViolations.includes('form-action')")
        # Refused by the policy, so the page stays and nothing reached the listener.
        self.assertEqual(Listener.received, [])
        self.assertEqual(tools.evaluate("location.href").split("#")[0], copy.as_uri())


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
