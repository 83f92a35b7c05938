// SPDX-FileCopyrightText: The Quendrill developers
//
// SPDX-License-Identifier: MIT

// The program's own search, built for WebAssembly and carried in the page, run again when a
// student changes the maze. Nothing here searches: it hands the maze to the module and turns the
// steps the module reports into the events `lesson` records, in the same short form.
// Owns: the module, searchMaze, shortestRoute. Reads: nothing of the page (the tests load it
// on its own).

const searchModule = { exports: null, problem: "" };

// Compiles the module from its base64 text, zlib-packed; `done` is called once it is ready or
// refused, with the reason in searchModule.problem ("noWasm", "noUnpacking" or "refused").
function loadSearchModule(base64, done) {
    const refuse = (problem) => {
        searchModule.problem = problem;
        done();
    };
    if (typeof WebAssembly !== "object" || typeof WebAssembly.instantiate !== "function") {
        refuse("noWasm");
        return;
    }
    if (typeof DecompressionStream !== "function") {
        refuse("noUnpacking");
        return;
    }
    const packed = Uint8Array.from(atob(base64), (ch) => ch.charCodeAt(0));
    new Response(new Blob([packed]).stream().pipeThrough(new DecompressionStream("deflate")))
        .arrayBuffer()
        .then((bytes) => WebAssembly.instantiate(bytes, {}))
        .then(({ instance }) => {
            instance.exports._initialize();
            searchModule.exports = instance.exports;
            done();
        }, () => refuse("refused"));
}

// A cell's value in the maze file and in the module, from the kind `lesson` gave it: a blocked
// cell holds a value the search never enters.
const cellValues = { ".": 0, "#": 1, "+": -1 };

// The module's steps as the short form of the events (see the module's source for the words).
function decodeWords(exports, words) {
    const letters = [0, 1, 2, 3].map((d) => {
        const dx = exports.quendrill_direction_x(d);
        const dy = exports.quendrill_direction_y(d);
        return dx < 0 ? "l" : dx > 0 ? "r" : dy < 0 ? "u" : "d";
    });
    const letter = (d) => letters[d & 3];
    // The outcomes in the order of the program's SearchOutcome.
    const outcomeNames = ["found", "no route", "route store full"];
    const take = (n) => Array.from(words.subarray(i, (i += n)));
    const events = [];
    let i = 0;
    while (i < words.length) {
        const kind = words[i++];
        if (kind === 0) {
            const [index, c, r, count, withDistances] = take(5);
            const event = ["e", index, c, r, take(count).map(letter).join("")];
            if (withDistances && count) {
                event.push(take(count));
            }
            events.push(event);
        } else if (kind === 1 || kind === 2) {
            events.push([kind === 1 ? "r" : "b"].concat(take(3)));
        } else if (kind === 3) {
            const [outcome, length] = take(2);
            // As trace writes it: a length only with a route.
            events.push(["m", outcomeNames[outcome], outcome === 0 ? length : null]);
        } else if (kind === 4) {
            events.push(["p"].concat(take(2)));
        } else if (kind === 5) {
            const head = take(7);
            events.push(["c"].concat(head, [take(2 * words[i++])]));
        } else {
            const head = take(2);
            events.push(["P"].concat(head, [take(2 * words[i++])]));
        }
    }
    return events;
}

// Hands `maze` ({columns, rows, cells: one string a row, a mark a cell}) to the module, inside a
// search window of `window` ([columns, rows]); false when the module cannot take it (larger than
// the window, or than the search can go deep).
function fillModuleMaze(exports, maze, window) {
    const at = exports.quendrill_maze(maze.columns, maze.rows, window[0], window[1]);
    if (!at) {
        return false;
    }
    writeCells(exports, at, maze);
    return true;
}

// Writes `maze`'s cells (one string a row, a mark a cell) as values, row by row, at `at` in the
// module's memory.
function writeCells(exports, at, maze) {
    const cells = new Int32Array(exports.memory.buffer, at, maze.columns * maze.rows);
    maze.cells.forEach((row, r) => {
        for (let c = 0; c < maze.columns; c++) {
            cells[r * maze.columns + c] = cellValues[row[c]];
        }
    });
}

// One search on `maze` inside `window` (as fillModuleMaze takes them) with the ordering named
// `ordering`: its events in the short form, or null when the module cannot take the maze. An
// ordering the module does not know is an error.
function moduleEvents(exports, maze, window, from, to, ordering, loopElimination) {
    if (!fillModuleMaze(exports, maze, window)) {
        return null;
    }
    const name = new Uint8Array(exports.memory.buffer, exports.quendrill_text(),
                                exports.quendrill_text_room());
    const length = Math.min(ordering.length, name.length);
    for (let k = 0; k < length; k++) {
        name[k] = ordering.charCodeAt(k) & 0x7f;
    }
    const count = exports.quendrill_search(from[0], from[1], to[0], to[1],
                                           ordering.length > name.length ? -1 : length,
                                           loopElimination ? 1 : 0);
    if (count < 0) {
        throw new RangeError("the search knows no ordering " + JSON.stringify(ordering));
    }
    return decodeWords(exports, new Int32Array(exports.memory.buffer,
                                               exports.quendrill_words(), count));
}

// The search with one ordering (its name: "nearest", "fixed", "down,right,up,left"), as
// `lesson` records it: {events, summary} with the summary's figures read from the events (the
// lengths with and without loop elimination, as solve reports them; without it, the length after
// it from a second search with it); null when the module refuses the maze.
function searchMaze(exports, maze, window, from, to, ordering, loopElimination) {
    const events = moduleEvents(exports, maze, window, from, to, ordering, loopElimination);
    if (!events) {
        return null;
    }
    const reachedIndex = (list) => {
        const reached = list.find((e) => e[0] === "r");
        return reached ? reached[1] : null;
    };
    const lastLength = (list) => {
        const ends = list.filter((e) => e[0] === "P");
        return ends.length ? ends[ends.length - 1][2] : reachedIndex(list);
    };
    let route = [];
    for (const e of events) {
        if (e[0] === "e" || e[0] === "b") {
            route.length = e[1];
            if (e[0] === "e") {
                route.push([e[2], e[3]]);
            }
        } else if (e[0] === "P") {
            route = [];
            for (let k = 0; k < e[3].length; k += 2) {
                route.push([e[3][k], e[3][k + 1]]);
            }
        }
    }
    const found = reachedIndex(events) !== null;
    const lastOutcome = events.filter((e) => e[0] === "m").pop();
    const entered = events.filter((e) => e[0] === "e" && maze.cells[e[3]][e[2]] === ".").length;
    const lengthBefore = found ? reachedIndex(events) : null;
    // Without loop elimination, its length comes from a second search with it.
    const eliminated = !found || loopElimination ? events
        : moduleEvents(exports, maze, window, from, to, ordering, true);
    return {
        events,
        summary: {
            outcome: lastOutcome[1],
            outcomeLength: lastOutcome[1] === "found" ? lastOutcome[2] : null,
            found,
            route: found ? route : null,
            cellsEntered: entered,
            // Every entered cell off the route found was backed out of; without a route, every
            // cell entered was.
            deadEnds: found ? entered - (lengthBefore + 1) : entered,
            lengthBefore,
            lengthAfter: found ? lastLength(eliminated) : null,
        },
    };
}

// A fewest-moves route on `maze` inside `window` (as fillModuleMaze takes them), found by the
// module as `lesson` finds the teacher's (data.shortestRoute): its cells from `from` to `to`,
// [[column, row], ...]; null when the destination cannot be reached or the module cannot take
// the maze.
function shortestRoute(exports, maze, window, from, to) {
    if (!fillModuleMaze(exports, maze, window)) {
        return null;
    }
    const count = exports.quendrill_shortest(from[0], from[1], to[0], to[1]);
    if (count <= 0) {
        return null;
    }
    const words = new Int32Array(exports.memory.buffer, exports.quendrill_shortest_cells(),
                                 2 * count);
    return Array.from({ length: count }, (_, k) => [words[2 * k], words[2 * k + 1]]);
}
