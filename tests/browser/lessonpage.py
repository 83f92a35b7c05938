# SPDX-FileCopyrightText: The Quendrill developers
#
# SPDX-License-Identifier: MIT

"""What the lesson page's browser tests share: quendrill-maze run as a process, the trace of the
same search as the page must replay it, and the page's picture read back from its canvas."""

import base64
import json
import os
import re
import subprocess

# The search's window: the top-left cells of the maze it may enter.
SEARCH_COLUMNS, SEARCH_ROWS = 21, 14
ORDERINGS = {"nearest": [], "fixed": ["--no-apriori"]}
OFFSETS = {"ArrowLeft": (-1, 0), "ArrowUp": (0, -1), "ArrowRight": (1, 0), "ArrowDown": (0, 1)}


def route_colour():
    """The route's red as the core names it once (src/maze/RouteLook.h), as (r, g, b)."""
    header = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "src", "maze",
                          "RouteLook.h")
    with open(header, encoding="utf-8") as f:
        argb = int(re.search(r"Colour = 0x([0-9a-fA-F]{8})", f.read()).group(1), 16)
    return ((argb >> 16) & 0xFF, (argb >> 8) & 0xFF, argb & 0xFF)


def cli(program, *arguments, expect=(0,)):
    result = subprocess.run([program, *arguments], capture_output=True, text=True)
    if result.returncode not in expect:
        raise AssertionError("quendrill-maze %s: exit %d\n%s%s" % (
            " ".join(arguments), result.returncode, result.stdout, result.stderr))
    return result.stdout


def key(cell):
    return "%d,%d" % tuple(cell)


def neighbours(a, b):
    return abs(a[0] - b[0]) + abs(a[1] - b[1]) <= 1


class Maze:
    """A maze file's values, read as plainly as possible: one row a line after the size."""

    def __init__(self, path):
        with open(path, encoding="utf-8") as f:
            lines = f.read().split("\n")
        self.columns, self.rows = (int(v) for v in lines[0].split(",")[:2])
        self.values = [[v.strip() for v in line.split(",")[:self.columns]]
                       for line in lines[1:self.rows + 1]]

    def enterable(self, cell):
        c, r = cell
        return (0 <= c < min(self.columns, SEARCH_COLUMNS) and 0 <= r < min(self.rows, SEARCH_ROWS)
                and self.values[r][c] == "0")


class Trace:
    """The events of `trace --format json`, and what the page must show after each."""

    def __init__(self, text):
        objects = [json.loads(line) for line in text.splitlines() if line.strip()]
        self.summary = objects[-1]
        assert self.summary["event"] == "summary"
        self.events = objects[:-1]
        self.step_count = len(self.events)

    @classmethod
    def of(cls, program, maze, start, destination, ordering, *options):
        return cls(cli(program, "trace", maze, "--from", start, "--to", destination,
                       "--format", "json", *ORDERINGS[ordering], *options, expect=(0, 1)))

    def route_after(self, step):
        """The search's stack (a pass's route during loop elimination) after events 1..step."""
        route = []
        for event in self.events[:step]:
            if event["event"] == "enter":
                route = route[:event["index"]] + [event["cell"]]
            elif event["event"] == "backOut":
                route = route[:event["index"]]
            elif event["event"] == "passEnd":
                route = event["route"]
        return route

    def stack_after(self, step):
        return [key(cell) for cell in self.route_after(step)]

    def phase_after(self, step):
        if step == self.step_count:
            return "end"
        passes = [e["step"] for e in self.events if e["event"] == "pass"]
        return "elimination" if passes and step >= passes[0] else "search"

    def entered_by(self, step):
        return {key(e["cell"]) for e in self.events[:step] if e["event"] == "enter"}

    def backed_out_by(self, step):
        return [e["cell"] for e in self.events[:step] if e["event"] == "backOut"]

    def open_neighbours(self, maze, step):
        """The neighbours of the cell on top of the stack after `step` that the search could
        still enter: free, inside the search window, not entered yet."""
        top = self.route_after(step)[-1]
        entered = self.entered_by(step)
        return [cell for cell in ([top[0] + dx, top[1] + dy] for dx, dy in OFFSETS.values())
                if maze.enterable(cell) and key(cell) not in entered]

    def decisions(self):
        """The steps that decide where the search goes: an entry after the start, or a
        back-out, during the search."""
        return [e["step"] for e in self.events
                if (e["event"] == "enter" and e["index"] > 0) or e["event"] == "backOut"]

    def cut_passes(self):
        """For each pass of loop elimination: its step, and the cells its cuts drop."""
        passes = []
        for e in self.events:
            if e["event"] == "pass":
                passes.append((e["step"], []))
            elif e["event"] == "cut":
                passes[-1][1].extend(key(cell) for cell in e["dropped"])
        return passes


# The picture's pixels as the page shows them: its canvases stacked as the style sheet stacks them
# (each with its opacity), with the cell size and the room for the column and row numbers worked
# out from what is shown (640 x 480 picture pixels).
READ_CANVAS = """(() => {
    const canvas = document.getElementById('picture');
    const box = canvas.getBoundingClientRect();
    const gutter = Math.round((640 * box.height - 480 * box.width) / (box.width - box.height));
    const shown = document.createElement('canvas');
    shown.width = canvas.width;
    shown.height = canvas.height;
    const ctx = shown.getContext('2d');
    for (const layer of canvas.parentElement.querySelectorAll('canvas')) {
        const style = getComputedStyle(layer);
        if (style.display === 'none' || style.visibility === 'hidden') {
            continue;
        }
        ctx.globalAlpha = parseFloat(style.opacity);
        ctx.drawImage(layer, 0, 0);
    }
    const pixels = ctx.getImageData(0, 0, shown.width, shown.height).data;
    return {gutter, width: shown.width, height: shown.height,
            box: [box.left, box.top, box.width, box.height],
            pixels: btoa(Array.from(pixels, (v) => String.fromCharCode(v)).join(''))};
})()"""


class Canvas:
    def __init__(self, read):
        self.gutter = read["gutter"]
        self.width, self.height = read["width"], read["height"]
        self.box = read["box"]
        self.scale = self.width / (self.gutter + 640)
        self.rgba = base64.b64decode(read["pixels"])

    def pixel(self, x, y):
        """The canvas's colour at the centre of picture pixel (x, y)."""
        cx = int((self.gutter + x + 0.5) * self.scale)
        cy = int((self.gutter + y + 0.5) * self.scale)
        i = 4 * (cy * self.width + cx)
        return tuple(self.rgba[i:i + 3])

    def count(self, colour, x0, y0, size):
        """How many picture pixels of the square (x0, y0, size) show `colour`."""
        return sum(self.pixel(x, y) == colour for x in range(x0, x0 + size)
                   for y in range(y0, y0 + size))

    def screen_point(self, x, y):
        """Where picture pixel (x, y) is on the screen, in CSS pixels."""
        unit = self.box[2] / (self.gutter + 640)
        return (self.box[0] + (self.gutter + x) * unit, self.box[1] + (self.gutter + y) * unit)


def read_canvas(tools):
    return Canvas(tools.evaluate(READ_CANVAS))
