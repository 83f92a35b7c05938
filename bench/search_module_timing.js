// SPDX-FileCopyrightText: The Quendrill developers
//
// SPDX-License-Identifier: MIT

// The lesson page's search module in Node, on the maze of bench_search's open-window case: the
// whole 21 x 14 search window free but for two walls that shut the destination (20,13) off, from
// 0,0 in the fixed order with loop elimination, so every other cell is entered and backed out
// of. Times, in the median of 101 samples of 200 calls each: the module's search alone (the
// module records every step as it goes, as the page needs) and the page's whole searchMaze
// (maze handed over, the steps decoded into events, the summary). Prints one line of JSON.
//
// Usage: node search_module_timing.js LESSON.html SOURCE_DIR

"use strict";
const fs = require("node:fs");
const path = require("node:path");

const [pagePath, sourceDir] = process.argv.slice(2);
const page = fs.readFileSync(pagePath, "utf8");
const base64 = /<script id="search-module" type="text\/plain">(.*?)<\/script>/s.exec(page)[1];
// The page's own part that drives the module.
const { searchModule, loadSearchModule, searchMaze } = new Function(
    fs.readFileSync(path.join(sourceDir, "src/cli/lesson/script/search.js"), "utf8") +
    "\nreturn { searchModule, loadSearchModule, searchMaze };")();
globalThis.atob = globalThis.atob || ((text) => Buffer.from(text, "base64").toString("binary"));

const columns = 21;
const rows = 14;
const cells = Array.from({ length: rows }, (_, r) => Array.from(
    { length: columns }, (_, c) => (c === 19 && r === 13) || (c === 20 && r === 12) ? "#" : "."
).join(""));
const maze = { columns, rows, cells };
const [from, to, ordering] = [[0, 0], [20, 13], "fixed"];

function median(work) {
    const batch = 200;
    const times = [];
    for (let s = 0; s < 101; s++) {
        const start = process.hrtime.bigint();
        for (let i = 0; i < batch; i++) {
            work();
        }
        times.push(Number(process.hrtime.bigint() - start) / batch);
    }
    times.sort((a, b) => a - b);
    return times[50];
}

loadSearchModule(base64, () => {
    const exports = searchModule.exports;
    // The maze handed over once, as searchMaze does before each search.
    const at = exports.quendrill_maze(columns, rows, columns, rows);
    const values = new Int32Array(exports.memory.buffer, at, columns * rows);
    cells.forEach((row, r) => {
        for (let c = 0; c < columns; c++) {
            values[r * columns + c] = row[c] === "#" ? 1 : 0;
        }
    });
    new Uint8Array(exports.memory.buffer, exports.quendrill_text(), ordering.length)
        .set(Array.from(ordering, (ch) => ch.charCodeAt(0)));
    const search = () => exports.quendrill_search(from[0], from[1], to[0], to[1],
                                                  ordering.length, 1);
    search();
    const moduleNs = median(search);
    const run = searchMaze(exports, maze, [columns, rows], from, to, ordering, true);
    const pageNs = median(() => searchMaze(exports, maze, [columns, rows], from, to, ordering,
                                           true));
    console.log(JSON.stringify({ found: run.summary.found, entered: run.summary.cellsEntered,
                                 moduleNs, searchMazeNs: pageNs }));
});
