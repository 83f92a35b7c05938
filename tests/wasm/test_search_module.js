// SPDX-FileCopyrightText: The Quendrill developers
//
// SPDX-License-Identifier: MIT

// The lesson page's search module, run by Node as the page runs it (the page's own search.js on
// the module the page carries), against the program's own search: for each maze of a table and
// each option, the events and the summary the module gives equal those `lesson` recorded with
// the native search, event for event, and so does the shortest route the page draws. Also: the
// deepest search the window can make (an open
// field of the whole search window) runs, and a maze larger than the window is refused.
//
// Usage: node test_search_module.js QUENDRILL_MAZE SOURCE_DIR

"use strict";
const assert = require("node:assert/strict");
const { execFileSync } = require("node:child_process");
const fs = require("node:fs");
const os = require("node:os");
const path = require("node:path");

const [program, sourceDir] = process.argv.slice(2);
const work = fs.mkdtempSync(path.join(os.tmpdir(), "quendrill-module-"));

// The page's script part that drives the module, on its own.
const searchScript = fs.readFileSync(
    path.join(sourceDir, "src/cli/lesson/script/search.js"), "utf8");
const page = new Function(searchScript +
    "\nreturn { searchModule, loadSearchModule, searchMaze, shortestRoute };")();

const mazeText = (rows) => rows[0].split(",").length - 1 + "," + rows.length + ",\n" +
    rows.map((row) => row + "\n").join("");
const open = (columns, rows) =>
    Array.from({ length: rows }, () => "0,".repeat(columns));
// Of the many shortest routes across an open field, the one pages and sheets have always shown:
// along the start's row, then along the destination's column.
const alongRowThenColumn = ([c0, r0], [c1, r1]) => {
    const cells = [];
    for (let c = c0; c !== c1; c += Math.sign(c1 - c0)) {
        cells.push([c, r0]);
    }
    for (let r = r0; r !== r1; r += Math.sign(r1 - r0)) {
        cells.push([c1, r]);
    }
    return cells.concat([[c1, r1]]);
};

// Mazes with what each shows: backing out, loops cut, no route, the start as destination,
// cells of other values, the deepest search.
const cases = [
    { name: "lesson maze", file: fs.readFileSync(
        path.join(sourceDir, "tests/data/lesson/lesson_maze.txt"), "utf8"),
      from: "1,1", to: "13,9" },
    { name: "open field, whole window", file: mazeText(open(21, 14)),
      from: "0,0", to: "20,13", shortest: alongRowThenColumn },
    { name: "open field, back to the corner", file: mazeText(open(21, 14)),
      from: "20,13", to: "0,0", shortest: alongRowThenColumn },
    { name: "no route", file: mazeText(["0,0,0,1,0,", "0,1,0,1,0,", "0,0,0,1,0,"]),
      from: "0,0", to: "4,2" },
    { name: "start is the destination", file: mazeText(["0,0,", "0,0,"]),
      from: "1,1", to: "1,1" },
    { name: "other values", file: mazeText(["0,0,0,0,0,", "0,7,-1,2,0,", "0,0,0,0,0,",
                                            "1,0,1,0,0,"]),
      from: "1,3", to: "4,1" },
    { name: "a room of loops", file: mazeText(["0,0,0,0,0,0,", "0,0,0,0,0,0,", "0,0,1,1,0,0,",
                                               "0,0,0,0,0,0,", "0,0,0,0,0,0,"]),
      from: "2,1", to: "3,4" },
    { name: "lesson maze, orderings a teacher writes", file: fs.readFileSync(
        path.join(sourceDir, "tests/data/lesson/lesson_maze.txt"), "utf8"),
      from: "1,1", to: "13,9",
      options: ["--compare", "down,right,up,left", "--compare", "right,down,left,up"] },
];

function lessonPage(maze, from, to, loops, options) {
    const file = path.join(work, "maze.txt");
    const html = path.join(work, "page.html");
    fs.writeFileSync(file, maze);
    const args = ["lesson", file, "--from", from, "--to", to, "-o", html, ...options];
    if (!loops) {
        args.push("--no-loop-elimination");
    }
    try {
        execFileSync(program, args, { stdio: "pipe" });
    } catch (error) {
        assert.equal(error.status, 1, String(error.stderr)); // 1: no route, page written
    }
    const text = fs.readFileSync(html, "utf8");
    const data = JSON.parse(/<script id="lesson-data" type="application\/json">(.*?)<\/script>/s
        .exec(text)[1]);
    const module = /<script id="search-module" type="text\/plain">(.*?)<\/script>/s
        .exec(text)[1];
    return { data, module };
}

function loadModule(base64) {
    return new Promise((resolve) => page.loadSearchModule(base64, () => {
        assert.equal(page.searchModule.problem, "", "the module is refused");
        resolve(page.searchModule.exports);
    }));
}

async function main() {
    let exports = null;
    let compared = 0;
    for (const c of cases) {
        for (const loops of [true, false]) {
            const { data, module } = lessonPage(c.file, c.from, c.to, loops, c.options || []);
            exports = exports || await loadModule(module);
            const maze = { columns: data.columns, rows: data.rows, cells: data.cells.rows };
            const window = [data.picture.searchColumns, data.picture.searchRows];
            const shortest = page.shortestRoute(exports, maze, window, data.from, data.to);
            assert.deepEqual(shortest, data.shortestRoute, c.name + ": shortest route");
            if (c.shortest) {
                assert.deepEqual(shortest, c.shortest(data.from, data.to),
                                 c.name + ": which shortest route");
            }
            for (const { name: ordering } of data.orderings) {
                const what = c.name + ", " + ordering + ", loops " + (loops ? "cut" : "kept");
                const run = page.searchMaze(exports, maze, window, data.from, data.to, ordering,
                                            loops);
                assert.ok(run, what + ": refused");
                const recorded = data.runs[ordering];
                assert.equal(run.events.length, recorded.events.length, what + ": event count");
                run.events.forEach((event, i) =>
                    assert.deepEqual(event, recorded.events[i], what + ": event " + (i + 1)));
                assert.deepEqual(run.summary, recorded.summary, what + ": summary");
                compared++;
            }
        }
    }
    // The deepest search: the fixed order snakes through every cell of the open window.
    const field = { columns: 21, rows: 14, cells: Array(14).fill(".".repeat(21)) };
    const deep = page.searchMaze(exports, field, [21, 14], [0, 0], [0, 13], "fixed", false);
    assert.equal(Math.max(...deep.events.filter((e) => e[0] === "e").map((e) => e[1])),
                 21 * 14 - 1, "the open field's search goes through every cell");
    // A maze larger than the search window, or a window deeper than the module's stack, is
    // refused, not searched.
    const wide = { columns: 22, rows: 14, cells: Array(14).fill(".".repeat(22)) };
    assert.equal(page.searchMaze(exports, wide, [21, 14], [0, 0], [1, 1], "fixed", true), null);
    const huge = { columns: 40, rows: 40, cells: Array(40).fill(".".repeat(40)) };
    assert.equal(page.searchMaze(exports, huge, [40, 40], [0, 0], [1, 1], "fixed", true), null);
    assert.throws(() => page.searchMaze(exports, field, [21, 14], [0, 0], [1, 1], "sideways",
                                        true), RangeError);
    console.log("module and native search agree on " + compared + " searches");
}

main().then(() => fs.rmSync(work, { recursive: true }), (error) => {
    console.error(error);
    process.exitCode = 1;
});
