#!/usr/bin/python3

# SPDX-FileCopyrightText: The Quendrill developers
#
# SPDX-License-Identifier: MIT

"""What a blind student hears of the lesson page: Chromium on an X server of its own, read by
Orca, typed at with xdotool as a student types, starting in Orca's browse mode (the mode a page
opens in). Two sessions, one a run:

predict  In predict mode the question is said when it appears, the answer is given by Tab and
         Enter, and the verdict and the current line of the code are said.
edit     "Change the maze" is turned on from the keyboard: how to change it is said, each cell
         the arrow keys reach is said, and after Space puts a wall in, the wall and the outcome
         of the search run again are said.

Run by tests/a11y/orca_session.sh (the X server, the buses, the private home and speech to a
file), with QUENDRILL_ORCA_SCRIPT naming this file.
Usage: test_lesson_orca.py QUENDRILL_MAZE MAZE_FILE FROM TO predict|edit [--transcript FILE]
"""

import json
import os
import pathlib
import re
import subprocess
import sys
import tempfile
import time

sys.dont_write_bytecode = True  # no __pycache__ in the source tree
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "a11y"))
import chromium  # noqa: E402
import pyatspi  # noqa: E402
import orca_session  # noqa: E402
from lessonpage import OFFSETS, Maze, Trace, cli, key  # noqa: E402

CLI, MAZE, START, DESTINATION, SESSION = sys.argv[1:6]
# The page's English table of texts: what the page says is worded there, and only there.
TEXTS = os.path.join(HERE, "..", "..", "src", "cli", "lesson", "script", "texts.js")


def tab_until(orca, pattern, what, presses=30):
    """Tab, as a student does, until Orca names the control `pattern` matches. After each Tab
    Orca is given time to say where the focus went (it always says something), and a moment to
    finish, before the next. A Tab Orca stays silent on (a key lost while a busy machine was
    still handing the page to Orca) is pressed again, as a student would; Orca silent for every
    press fails."""
    for _ in range(presses):
        orca.mark()
        orca_session.run("xdotool", "key", "Tab")
        end = time.monotonic() + 20
        while not orca.spoken_since_mark() and time.monotonic() < end:
            time.sleep(0.05)
        if not orca.spoken_since_mark():
            continue
        settled = []
        orca_session.poll("Orca finishes", lambda: settled.append(
            len(orca.spoken_since_mark())) or settled[-10:] == [settled[-1]] * 10, 60)
        said = orca.spoken_since_mark()
        if any(re.search(pattern, line) for line in said):
            return said
    raise SystemExit("FAIL Tab never reaches " + what)


def worded(expression):
    """`expression` evaluated by Node over the page's table T: the words the page says, with no
    copy of them here."""
    with open(TEXTS, encoding="utf-8") as f:
        table = f.read()
    return json.loads(subprocess.run(
        ["node", "-e", table + "\nconsole.log(JSON.stringify(" + expression + "));"],
        check=True, capture_output=True, text=True, timeout=60).stdout)


def said_whole(text):
    """A pattern for one utterance that is `text`, every word of it (Orca ends a name it reads
    from a control with a full stop of its own)."""
    return "^" + re.escape(text.strip()) + r"\.?$"


def predict_session(orca):
    """Predict mode, opened at a step after which the next one asks (in junctions mode the
    question appears on Forward); the answer by Tab and Enter."""
    orca_session.poll("Orca has read the page", settled(orca), 240)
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


def predict_address():
    trace = Trace.of(CLI, MAZE, START, DESTINATION, "nearest")
    maze = Maze(MAZE)
    junctions = [n for n in trace.decisions() if len(trace.open_neighbours(maze, n - 1)) > 1]
    before = next(n - 2 for n in junctions if n - 2 >= 1 and n - 1 not in junctions)
    return "#predict=junctions&step=%d" % before


def edit_words(page):
    """Changing the maze by keyboard, worded by the page's table and data: the arrow key that
    takes the cursor (which starts on the start) to a free cell, and what is said on the way
    there and when Space puts a wall in it, with the outcome of the program's own search on
    that maze."""
    data = json.loads(re.search(r'<script id="lesson-data" type="application/json">(.*?)</script>',
                                page.read_text(encoding="utf-8"), re.S).group(1))
    free = data["cells"]["kinds"]["."]["name"]
    maze = Maze(MAZE)
    start = [int(v) for v in START.split(",")]
    arrow, cell = next((name.replace("Arrow", ""), [start[0] + dx, start[1] + dy])
                       for name, (dx, dy) in OFFSETS.items()
                       if maze.enterable([start[0] + dx, start[1] + dy])
                       and key([start[0] + dx, start[1] + dy]) != DESTINATION)
    walled = page.parent / "walled.txt"
    rows = [list(row) for row in maze.values]
    rows[cell[1]][cell[0]] = "1"
    walled.write_text("%d,%d,\n" % (maze.columns, maze.rows)
                      + "".join("".join(v + "," for v in row) + "\n" for row in rows),
                      encoding="utf-8")
    summary = Trace.of(CLI, str(walled), START, DESTINATION, "nearest").summary
    words = worded("""{switch: T.editSwitch, howTo: T.editSay.howTo,
        start: T.editSay.cursor(T.cell(%d, %d), %s, true, false),
        free: T.editSay.cursor(T.cell(%d, %d), %s, false, false),
        wall: T.editSay.changed("wall", false, T.cell(%d, %d)),
        outcome: T.editSay.outcome(%s, %d)}""" % (
        *start, json.dumps(free), *cell, json.dumps(free), *cell, json.dumps(summary["found"]),
        summary["length"] or 0))
    return arrow, words


def pressable(name):
    """The page's toggle button `name` on the accessibility bus, once it can be pressed: the
    page enables it when its search is ready, however long that takes. The tree is searched
    until the button is found, then only its state is asked, so as not to keep Chromium and
    Orca busy answering."""
    found = []

    def find():
        if not found:
            desktop = pyatspi.Registry.getDesktop(0)
            for app in (desktop.getChildAtIndex(i) for i in range(desktop.childCount)):
                if app is not None and app.name == "Chromium":
                    button = pyatspi.findDescendant(
                        app, lambda a: a is not None and a.name == name
                        and a.getRole() == pyatspi.ROLE_TOGGLE_BUTTON)
                    if button is not None:
                        found.append(button)
        return found and found[0].getState().contains(pyatspi.STATE_SENSITIVE)
    return find


def settled(orca):
    """Whether Orca has written nothing to its log for the last second: it has read what the
    page did so far (on a busy machine that can take long), and a key is not queued behind it."""
    lengths = []

    def quiet():
        lengths.append(len(orca.read_all()))
        return len(lengths) >= 20 and lengths[-20:] == [lengths[-1]] * 20
    return quiet


def edit_session(orca, arrow, words):
    orca_session.poll("the page's search is ready", pressable(words["switch"]), 120)
    orca_session.poll("Orca has read the page", settled(orca), 240)
    tab_until(orca, "^" + re.escape(words["switch"]), "the button that changes the maze")
    # Turned on, the mode says how it works, and the picture, focused, says the cell under the
    # cursor (the start); Orca says it is in focus mode: the keys now reach the page, not Orca's
    # reading of it (a key pressed before that would move Orca's reading point).
    orca_session.press(orca, "Return", [said_whole(words["howTo"]), said_whole(words["start"]),
                                        "^Focus mode$"])
    orca_session.press(orca, arrow, [said_whole(words["free"])])
    orca_session.press(orca, "space", [said_whole(words["wall"] + " " + words["outcome"])])
    # Escape ends it where it began.
    orca_session.press(orca, "Escape", ["^" + re.escape(words["switch"]) + ".*button"])


def main():
    scratch = os.environ["QUENDRILL_SCRATCH"]
    work = tempfile.mkdtemp(prefix="lesson-", dir=scratch)
    page = pathlib.Path(work) / "lesson.html"
    # In English whatever the machine's locale: the words looked for are the English table's.
    cli(CLI, "lesson", MAZE, "--from", START, "--to", DESTINATION, "--language", "en",
        "-o", str(page))
    if SESSION == "predict":
        url = page.as_uri() + predict_address()
        session = predict_session
    else:
        url = page.as_uri()
        arrow, words = edit_words(page)
        session = lambda orca: edit_session(orca, arrow, words)  # noqa: E731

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
        session(orca)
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
    print("Orca says what the student needs to hear")


main()
