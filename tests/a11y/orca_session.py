# SPDX-FileCopyrightText: The Quendrill developers
#
# SPDX-License-Identifier: MIT

"""A short session with Quendrill under Orca, checked by what Orca says after each key.

Orca's debug log holds a "SPEECH OUTPUT: '...'" line for everything it speaks; that is what a
blind student hears. Run by orca_session.sh, which provides the X server, the buses and a home.
Prints the transcript; with --transcript FILE also writes it there.
"""

import os
import pty
import re
import signal
import subprocess
import sys
import threading
import time
import tty

import pyatspi

# What Orca's debug log says as it enters its event loop, listening.
READY = "ORCA: Starting ATSPI registry."
# The utterance, then the voice Orca chose for it, if any.
SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*)'(?:\{.*\})?$", re.MULTILINE)

failures = []
transcript = []


def poll(what, condition, seconds):
    # Orca, speech-dispatcher and the program answer in their own time, slower under a
    # sanitizer or on a busy machine: wait for the condition, never a fixed time.
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        found = condition()
        if found:
            return found
        time.sleep(0.05)
    raise SystemExit(f"FAIL {what} (waited {seconds} s)")


def run(*args):
    return subprocess.run(args, check=True, capture_output=True, text=True, timeout=30).stdout


class Orca:
    """Orca, with its debug log read as it is written.

    Orca writes its log through a buffer that it never flushes, so a file would show the last
    words late; a terminal is written line by line, so the log goes to one, which a thread reads.
    """

    def __init__(self, scratch, name):
        self.path = os.path.join(scratch, f"orca-{name}.log")
        self.master, self.slave = pty.openpty()
        tty.setraw(self.slave)
        self.text = []
        self.lock = threading.Lock()
        threading.Thread(target=self.drain, daemon=True).start()
        self.process = subprocess.Popen(
            # Under a name of its own, beside any other Orca on the machine; no --replace: it
            # ends every Orca of this user, the developer's own and another test's included.
            [sys.executable, os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                          "own_orca.py"), "--debug-file", os.ttyname(self.slave)],
            stdout=subprocess.DEVNULL, stderr=open(self.path + ".err", "w"))
        self.offset = 0
        # Ready once Orca says it enters its event loop, its listeners registered; however long
        # that takes on a busy machine. Ended before that, it says why in its error output.
        poll("Orca starts", lambda: READY in self.read_all() or self.process.poll() is not None,
             240)
        if READY not in self.read_all():
            with open(self.path + ".err", encoding="utf-8", errors="replace") as err:
                raise SystemExit(f"FAIL Orca ended at start (exit {self.process.poll()}): "
                                 + err.read())

    def drain(self):
        with open(self.path, "w", encoding="utf-8") as copy:
            while True:
                try:
                    chunk = os.read(self.master, 65536)
                except OSError:
                    return
                text = chunk.decode("utf-8", errors="replace")
                copy.write(text)
                copy.flush()
                with self.lock:
                    self.text.append(text)

    def read_all(self):
        with self.lock:
            return "".join(self.text)

    def spoken_since_mark(self):
        return [m.group(1) for m in SPOKEN.finditer(self.read_all()[self.offset:])]

    def mark(self):
        self.offset = len(self.read_all())

    def stop(self):
        if self.process.poll() is None:
            self.process.send_signal(signal.SIGTERM)
            try:
                self.process.wait(timeout=20)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()


def heard(orca, step, expected, unheard=(), seconds=60):
    """Waits until Orca has said, since its last mark, something that matches each pattern of
    `expected` (regular expressions, searched in each utterance); then nothing may match a
    pattern of `unheard`."""
    def all_said():
        said = orca.spoken_since_mark()
        return said if all(any(re.search(text, line) for line in said) for text in expected) \
            else None
    try:
        said = poll(step, all_said, seconds)
        wrong = [line for line in said for text in unheard if re.search(text, line)]
        if wrong:
            failures.append(step)
            print(f"FAIL {step}: Orca said {wrong}, which it should not")
        else:
            print(f"ok   {step}: {said}")
    except SystemExit:
        said = orca.spoken_since_mark()
        failures.append(step)
        print(f"FAIL {step}: expected {expected}, Orca said {said}")
    transcript.append((step, said))


def press(orca, keys, expected, unheard=()):
    orca.mark()
    run("xdotool", "key", "--delay", "100", *keys.split())
    heard(orca, keys, expected, unheard)


def start_window_manager():
    wm = subprocess.Popen(["openbox"], stdout=subprocess.DEVNULL,
                          stderr=open(os.path.join(os.environ["QUENDRILL_SCRATCH"], "openbox.err"), "w"))
    poll("openbox manages the screen",
         lambda: subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"],
                                capture_output=True, text=True).stdout.count("window id"), 60)
    return wm


def on_accessibility_bus(name):
    """Whether the application `name` has put itself on the accessibility bus."""
    desktop = pyatspi.Registry.getDesktop(0)
    return any(app is not None and app.name == name
               for app in (desktop.getChildAtIndex(i) for i in range(desktop.childCount)))


def start_quendrill(binary):
    """Starts the program and makes its window the active one, however long it takes to show
    (xdotool's own waits end after the 30 s that run() gives them)."""
    program = subprocess.Popen([binary], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    window = poll("the window is shown", lambda: subprocess.run(
        ["xdotool", "search", "--onlyvisible", "--name", "^Quendrill$"],
        capture_output=True, text=True).stdout.split(), 240)[0]
    run("xdotool", "windowactivate", "--sync", window)
    return program


def stop(program):
    if program.poll() is None:
        program.kill()
        program.wait()


# A wall at (1, 0), the start at (3, 0), the destination at (0, 0): the shortest way round the
# wall is five moves, and the search with its start-up options finds it.
SESSION = [
    # Coming into the maze says its size; an edge, Home and End are heard.
    ("Tab", ["Map editor. Column 0, row 0: free. The maze has 32 columns and 32 rows; the "
             "picture shows 21 columns and 14 rows."]),
    ("Left", ["Map editor. Column 0, row 0: free. Left edge."]),
    ("End", ["Map editor. Column 20, row 0: free"]),
    ("End", ["Column 20, row 0: free. Last column shown; columns 21 to 31 are outside the "
             "picture."]),
    ("Home", ["Map editor. Column 0, row 0: free"]),
    ("Right", ["Map editor. Column 1, row 0: free"]),
    ("space", ["Map editor. Column 1, row 0: wall"]),
    # A menu opens at its title, which Orca says; Down goes to its first item. Going on to the
    # next menu, the maze (which Qt focuses again behind the menus, unseen) is not heard. The
    # Mode items say which mode is on.
    ("F10", ["^File"]),
    ("Right", ["^Mode"], ["Column"]),
    ("Down", ["^Quendrill"], ["checked"]),
    ("Down", ["^Map editor checked"]),
    ("Up", ["^Quendrill"]),
    ("Return", ["Please choose the starting position."]),
    ("Return", ["Route finding: choose the start. Column 1, row 0: wall"]),
    # A refused press says why.
    ("space", ["Column 1, row 0: wall. Not taken: the start must be a free cell."]),
    ("Right", ["Route finding: choose the start. Column 2, row 0: free"]),
    ("Right", ["Route finding: choose the start. Column 3, row 0: free"]),
    ("space", ["Please choose the final destination."]),
    ("Return", ["Route finding: choose the destination. Column 3, row 0: the start"]),
    ("Left", ["Route finding: choose the destination. Column 2, row 0: free"]),
    ("Left", ["Column 1, row 0: wall"]),
    ("space", ["Not taken: the destination must be a free cell."]),
    ("Left", ["Column 0, row 0: free"]),
    ("space", ["The path length to the destination = 5."]),
    ("Return", ["Route finding. Column 0, row 0: the destination"]),
    ("space", ["Nothing to choose now: for a new route, choose Mode, Quendrill."]),
    # P and N follow the route back and forth.
    ("p", ["Route finding. Column 0, row 1: on the route, move 4 of 5"]),
    ("p", ["Route finding. Column 1, row 1: on the route, move 3 of 5"]),
    ("n", ["Route finding. Column 0, row 1: on the route, move 4 of 5"]),
    ("n", ["Route finding. Column 0, row 0: the destination"]),
    ("n", ["Column 0, row 0: the destination. The route ends here."]),
    ("Down", ["Route finding. Column 0, row 1: on the route, move 4 of 5"]),
    ("Down", ["Route finding. Column 0, row 2: free"]),
    ("n", ["Route finding. Column 3, row 0: the start"]),
    ("n", ["Route finding. Column 2, row 0: on the route, move 1 of 5"]),
    ("F10", ["^File"]),
    ("Right", ["^Mode"]),
    ("Down", ["^Quendrill checked"]),
    # Back from the menu is not coming into the maze: its size is not said again.
    ("Escape Escape", ["Column 2, row 0: on the route, move 1 of 5"], ["The maze has"]),
    ("F10", ["^File"]),
    ("Right Right Down Down Return", ["OK push button"]),
    ("Tab", ["Pathway page tab list"]),
    ("Tab", ["Pathway texture 1: grass with tufts"]),
    ("Right", ["Pathway texture 2: desert sand"]),
    ("space", ["^selected$"]),
    # The sliders say what their positions mean when they are reached. (Orca 43 says only the
    # number when a slider moves: it cannot read the description that Qt reports changed.)
    ("F10", ["^File"]),
    ("Right Right Down Return", ["Animation speed", "a step every 100 milliseconds"]),
    ("Right", ["^1$"]),
    ("Tab", ["Movement speed", "4 pixels a step"]),
    ("shift+Tab", ["Animation speed", "a step every 99 milliseconds"]),
    # About is read from its first line.
    ("F10", ["^File"]),
    ("Left Down Return", ["Quendrill v. 2.0"]),
]


def session_heard_as_it_happens(binary, scratch):
    orca = Orca(scratch, "first")
    program = start_quendrill(binary)
    try:
        heard(orca, "the window opens", ["Quendrill"])
        for keys, *expected in SESSION:
            press(orca, keys, *expected)
    finally:
        stop(program)
        orca.stop()


def screen_reader_started_later(binary, scratch):
    program = start_quendrill(binary)
    try:
        # Whether the program put itself on the bus without a screen reader running is only
        # known once one starts and looks for it. A key pressed before the program is there
        # moves the focus unheard, so the first is pressed once it is, however long that takes.
        orca = Orca(scratch, "later")
        try:
            poll("the program is on the accessibility bus",
                 lambda: on_accessibility_bus("Quendrill"), 240)
            press(orca, "Tab", ["Map editor. Column 0, row 0: free"])
            press(orca, "Down", ["Map editor. Column 0, row 1: free"])
        finally:
            orca.stop()
    finally:
        stop(program)


def main():
    binary = sys.argv[1]
    scratch = os.environ["QUENDRILL_SCRATCH"]
    wm = start_window_manager()
    try:
        # First, while no screen reader has yet switched the desktop's accessibility on.
        screen_reader_started_later(binary, scratch)
        session_heard_as_it_happens(binary, scratch)
    finally:
        stop(wm)
    lines = [f"{keys}: " + " / ".join(said) for keys, said in transcript]
    if "--transcript" in sys.argv:
        with open(sys.argv[sys.argv.index("--transcript") + 1], "w", encoding="utf-8") as out:
            out.write("\n".join(lines) + "\n")
    if failures:
        raise SystemExit(f"{len(failures)} failed: {failures}")
    print("Orca speaks every step of the session")


if __name__ == "__main__":
    main()
