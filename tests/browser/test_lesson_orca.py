#!/usr/bin/python3

# SPDX-FileCopyrightText: The Quendrill developers
#
# SPDX-License-Identifier: MIT

"""What a blind student hears of the lesson page in predict mode: Chromium on an X server of its
own, read by Orca, typed at with xdotool as a student types, in Orca's browse mode (the mode a
page opens in). The question is said when it appears, the answer is given by Tab and Enter, and
the verdict and the current line of the code are said.

Run by tests/a11y/orca_session.sh (the X server, the buses, the private home and speech to a
file), with QUENDRILL_ORCA_SCRIPT naming this file.
Usage: test_lesson_orca.py QUENDRILL_MAZE MAZE_FILE FROM TO
"""

import os
import pathlib
import re
import subprocess
import sys
import tempfile

sys.dont_write_bytecode = True  # no __pycache__ in the source tree
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "a11y"))
import chromium  # noqa: E402
import orca_session  # noqa: E402
from lessonpage import Maze, Trace, cli  # noqa: E402

CLI, MAZE, START, DESTINATION = sys.argv[1:5]


def tab_until(orca, pattern, what, presses=30):
    """Tab, as a student does, until Orca names the control `pattern` matches. After each Tab
    Orca is given as long as it needs to say where the focus went (it always says something),
    and a moment to finish, before the next."""
    for _ in range(presses):
        orca.mark()
        orca_session.run("xdotool", "key", "Tab")
        orca_session.poll("Orca says where " + what + " is looked for",
                          orca.spoken_since_mark, 60)
        settled = []
        orca_session.poll("Orca finishes", lambda: settled.append(
            len(orca.spoken_since_mark())) or settled[-10:] == [settled[-1]] * 10, 60)
        said = orca.spoken_since_mark()
        if any(re.search(pattern, line) for line in said):
            return said
    raise SystemExit("FAIL Tab never reaches " + what)


def main():
    scratch = os.environ["QUENDRILL_SCRATCH"]
    work = tempfile.mkdtemp(prefix="lesson-", dir=scratch)
    page = pathlib.Path(work) / "lesson.html"
    cli(CLI, "lesson", MAZE, "--from", START, "--to", DESTINATION, "-o", str(page))
    # A step after which the next one asks, in junctions mode: the question appears on Forward.
    trace = Trace.of(CLI, MAZE, START, DESTINATION, "nearest")
    maze = Maze(MAZE)
    junctions = [n for n in trace.decisions() if len(trace.open_neighbours(maze, n - 1)) > 1]
    before = next(n - 2 for n in junctions if n - 2 >= 1 and n - 1 not in junctions)
    url = page.as_uri() + "#predict=junctions&step=%d" % before

    wm = orca_session.start_window_manager()
    orca = orca_session.Orca(scratch, "lesson")
    profile = tempfile.mkdtemp(prefix="chromium-", dir=scratch)
    browser = subprocess.Popen(
        [chromium.binary(), "--no-sandbox", "--disable-gpu", "--no-first-run",
         "--no-default-browser-check", "--password-store=basic", "--disable-dev-shm-usage",
         "--force-renderer-accessibility", "--user-data-dir=" + profile,
         "--window-size=1000,740", "--window-position=0,0", url],
        stdout=subprocess.DEVNULL, stderr=open(os.path.join(scratch, "chromium.err"), "w"))
    try:
        window = orca_session.poll("Chromium shows the page", lambda: subprocess.run(
            ["xdotool", "search", "--onlyvisible", "--name", "Quendrill lesson"],
            capture_output=True, text=True).stdout.split(), 120)[-1]
        orca_session.run("xdotool", "windowactivate", "--sync", window)
        orca_session.heard(orca, "the page opens", ["Quendrill lesson"], seconds=90)
        tab_until(orca, r"Forward", "the Forward button")
        # Asked to go on, the page shows the next step and asks: said at once, with how to
        # answer, while the reader stays on the button.
        orca_session.press(orca, "Return", [r"Question: the search is at \(\d+, \d+\)",
                                            r"To answer, .*Enter"])
        said = tab_until(orca, r"^(← left|↑ up|→ right|↓ down|It backs out)",
                         "an answer", presses=12)
        print("ok   Tab to an answer: %s" % said)
        orca_session.press(orca, "Return", [r"^(Right|Not quite)\. .*\d+ of 1 right",
                                            r"Current line: "],
                           [r"Question: .*\bQuestion: "])
    finally:
        if browser.poll() is None:
            browser.terminate()
            try:
                browser.wait(timeout=20)
            except subprocess.TimeoutExpired:
                browser.kill()
                browser.wait()
        orca.stop()
        orca_session.stop(wm)
    lines = [f"{keys}: " + " / ".join(said) for keys, said in orca_session.transcript]
    if "--transcript" in sys.argv:
        with open(sys.argv[sys.argv.index("--transcript") + 1], "w", encoding="utf-8") as out:
            out.write("\n".join(lines) + "\n")
    if orca_session.failures:
        raise SystemExit(f"{len(orca_session.failures)} failed: {orca_session.failures}")
    print("Orca says the question, the verdict and the current line")


main()
