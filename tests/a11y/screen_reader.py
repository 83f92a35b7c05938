# SPDX-FileCopyrightText: The Quendrill developers
#
# SPDX-License-Identifier: MIT

"""Reads Quendrill through AT-SPI as a screen reader does, while xdotool types at it.

Like Orca, it first tells the accessibility bus that a screen reader runs; the program's
toolkit sees that and puts its window on the bus.
"""

import subprocess
import sys
import time

import gi

gi.require_version("Gio", "2.0")
from gi.repository import Gio, GLib  # noqa: E402

import pyatspi  # noqa: E402

failures = []


def check(what, actual, expected):
    if actual != expected:
        failures.append(f"{what}: got {actual!r}, expected {expected!r}")
        print(f"FAIL {what}: got {actual!r}, expected {expected!r}")
    else:
        print(f"ok   {what}: {actual!r}")


def check_soon(what, get, expected, seconds=10):
    # The program answers in its own time, slower under a sanitizer on a busy machine.
    end = time.monotonic() + seconds
    while get() != expected and time.monotonic() < end:
        pump(0.1)
    check(what, get(), expected)


def announce_screen_reader():
    bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    bus.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.freedesktop.DBus.Properties", "Set",
                  GLib.Variant("(ssv)", ("org.a11y.Status", "ScreenReaderEnabled",
                                         GLib.Variant("b", True))),
                  None, Gio.DBusCallFlags.NONE, 10000, None)


def pump(seconds):
    # Events arrive through the GLib main loop.
    end = time.monotonic() + seconds
    context = GLib.MainContext.default()
    while time.monotonic() < end:
        while context.iteration(False):
            pass
        time.sleep(0.02)


def wait_for(what, find, seconds=20):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        found = find()
        if found is not None:
            return found
        pump(0.1)
    raise SystemExit(f"FAIL {what} did not appear on the accessibility bus")


def find_application():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name == "Quendrill":
            return app
    return None


def find(root, role, name):
    return pyatspi.findDescendant(root, lambda a: a.getRole() == role and a.name == name)


def xdotool(*args):
    subprocess.run(["xdotool", *args], check=True)
    pump(0.3)


def main():
    binary = sys.argv[1]
    if "--no-screen-reader" not in sys.argv:
        announce_screen_reader()
    # What each focus event tells, taken as the event arrives, as a screen reader takes it.
    heard = []

    def listen(event):
        if event.detail1 == 1:
            heard.append((event.source.getRole(), event.source.name))
    pyatspi.Registry.registerEventListener(listen, "object:state-changed:focused")

    program = subprocess.Popen([binary])
    try:
        app = wait_for("the Quendrill application", find_application)
        maze = wait_for("the maze picture", lambda: find(app, pyatspi.ROLE_TABLE, "Maze"))
        for role, name in [(pyatspi.ROLE_RADIO_BUTTON, "Wall texture 3: forest"),
                           (pyatspi.ROLE_IMAGE, "Chosen wall texture: cobbled road"),
                           (pyatspi.ROLE_SLIDER, "Movement speed"),
                           (pyatspi.ROLE_CHECK_BOX,
                            "Use apriori knowledge about final destination point"),
                           (pyatspi.ROLE_PUSH_BUTTON, "OK"),
                           (pyatspi.ROLE_PAGE_TAB, "Textures")]:
            check(f"a control named {name!r} in its role",
                  find(app, role, name) is not None, True)
        check("the maze's description", maze.description, "Map editor. Column 0, row 0: free")

        window = subprocess.run(
            ["xdotool", "search", "--sync", "--onlyvisible", "--name", "^Quendrill$"],
            check=True, capture_output=True, text=True, timeout=20).stdout.split()[0]
        xdotool("windowfocus", "--sync", window)
        xdotool("key", "Tab")
        check_soon("Tab focuses the maze",
                   lambda: maze.getState().contains(pyatspi.STATE_FOCUSED), True)
        for key in ["Right", "Right", "Down"]:
            xdotool("key", key)
        check_soon("after Right Right Down", lambda: maze.description,
                   "Map editor. Column 2, row 1: free")
        xdotool("key", "space")
        check_soon("after Space", lambda: maze.description, "Map editor. Column 2, row 1: wall")

        # Each move, and the wall drawn, is a focus on a cell named by what it is.
        def cells():
            return [name for role, name in heard if role == pyatspi.ROLE_TABLE_CELL]
        check_soon("cells focused, as heard on the bus", cells,
                   ["Map editor. Column 0, row 0: free. The maze has 32 columns and 32 rows; "
                    "the picture shows 21 columns and 14 rows.",
                    "Map editor. Column 1, row 0: free",
                    "Map editor. Column 2, row 0: free", "Map editor. Column 2, row 1: free",
                    "Map editor. Column 2, row 1: wall"])

        # F10 opens the File menu at its title; Right goes on to Mode at its title: the last
        # focus heard names the menu, not its first item nor the maze behind the menus. Down
        # and Return choose Mode › Quendrill, whose message box the screen reader hears; Return
        # closes it.
        def new_item_showing():
            item = find(app, pyatspi.ROLE_MENU_ITEM, "New")
            return item is not None and item.getState().contains(pyatspi.STATE_SHOWING)

        def last_focus():
            return heard[-1] if heard else None
        check("File › New hidden before F10", new_item_showing(), False)
        xdotool("key", "F10")
        check_soon("F10 shows File › New", new_item_showing, True)
        check_soon("F10: the last focus heard", last_focus, (pyatspi.ROLE_MENU_ITEM, "File"))
        xdotool("key", "Right")
        check_soon("Right: the last focus heard", last_focus, (pyatspi.ROLE_MENU_ITEM, "Mode"))
        xdotool("key", "Down", "Return")
        message = "Please choose the starting position."
        check_soon("the message box heard", lambda: any(
            pyatspi.findDescendant(app.getChildAtIndex(i), lambda a: a.name == message)
            is not None for i in range(app.childCount)), True)
        xdotool("key", "Return")
        check_soon("the maze's description in route finding", lambda: maze.description,
                   "Route finding: choose the start. Column 2, row 1: wall")
        check_soon("the cell focused again in route finding", lambda: cells()[-1:],
                   ["Route finding: choose the start. Column 2, row 1: wall"])

        # Up from File's title goes to its last item, File › Exit, which ends the program.
        xdotool("windowfocus", "--sync", window)
        xdotool("key", "F10")
        check_soon("F10 shows File › New again", new_item_showing, True)
        xdotool("key", "Up", "Return")
        check("File › Exit ends the program with code", program.wait(timeout=20), 0)
    finally:
        if program.poll() is None:
            program.kill()
            program.wait()
    if failures:
        raise SystemExit(f"{len(failures)} failed")
    print("the maze is heard through the accessibility bus")


main()
