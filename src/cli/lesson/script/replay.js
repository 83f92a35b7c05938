// SPDX-FileCopyrightText: The Quendrill developers
//
// SPDX-License-Identifier: MIT

// The lesson's data and the recorded replays, indexed once, and the state at any step.
// Owns: data, the picture's figures, cells, the orderings, replays, ordering, stateAt and the
// questions' facts about a step. Reads: T (for a cell's words).

const data = JSON.parse(document.getElementById("lesson-data").textContent);
const size = data.picture.cellSize;
const pictureWidth = data.picture.width;
const pictureHeight = data.picture.height;
const searchColumns = data.picture.searchColumns;
const searchRows = data.picture.searchRows;
// Room for the column numbers above the picture and the row numbers left of it.
const gutter = 22;

// ---- Cells ----

const key = (cell) => cell[0] + "," + cell[1];
const cellOf = (text) => text.split(",").map(Number);
const cellText = (cell) => T.cell(cell[0], cell[1]);
const sameCell = (a, b) => a[0] === b[0] && a[1] === b[1];
const centre = (cell) => [cell[0] * size + size / 2, cell[1] * size + size / 2];
const neighbourOffsets = { left: [-1, 0], up: [0, -1], right: [1, 0], down: [0, 1] };

// The kind of a cell as `lesson` wrote it from the program's own rule, or where it lies.
function placeOf(cell) {
    const [c, r] = cell;
    if (c < 0 || r < 0 || c >= data.columns || r >= data.rows) {
        return "outsideMaze";
    }
    if (c >= searchColumns || r >= searchRows) {
        return "outsideWindow";
    }
    const kind = data.cells.kinds[data.cells.rows[r][c]];
    return kind.enterable ? "free" : kind.name;
}

// ---- One replay per ordering, indexed once ----

// The orderings the page holds, in the order it lists them: each with its name, the key of
// the reason it gives for a choice, its directions and, when it goes by distance, the order it
// takes equally near neighbours in (data.orderings).
const orderings = data.orderings;
const orderingNamed = (name) => orderings.find((o) => o.name === name);

// The replays by ordering name, from runs by name (a run, or a function that makes it, then
// replaced by the run it made): made at start, and again whenever the runs are made anew. Each
// is indexed the first time it is asked for, so a change to the maze searches and indexes only
// the orderings the page shows.
const replays = {};
function indexReplays(runs) {
    for (const name of Object.keys(replays)) {
        delete replays[name];
    }
    for (const o of orderings) {
        Object.defineProperty(replays, o.name, {
            configurable: true,
            enumerable: true,
            get() {
                if (typeof runs[o.name] === "function") {
                    runs[o.name] = runs[o.name]();
                }
                const r = indexReplay(runs[o.name]);
                Object.defineProperty(replays, o.name, { value: r, configurable: true,
                                                         enumerable: true, writable: true });
                return r;
            },
        });
    }
}
indexReplays(data.runs);
let ordering = data.ordering;
const replay = () => replays[ordering];

// The events as `trace --format json` writes them, from the short form `lesson` stores.
function expandEvents(compact) {
    return compact.map((a, i) => Object.assign({ step: i + 1 }, expandEvent(a)));
}

function expandEvent(a) {
    const pairs = (flat) => flat.reduce((cells, v, i) =>
        (i % 2 ? cells[cells.length - 1].push(v) : cells.push([v]), cells), []);
    switch (a[0]) {
    case "e":
        return { event: "enter", index: a[1], cell: [a[2], a[3]], tries: expandTries(a) };
    case "r":
    case "b":
        return { event: a[0] === "r" ? "reached" : "backOut", index: a[1],
                 cell: [a[2], a[3]] };
    case "m":
        return { event: "message", outcome: a[1], length: a[2] };
    case "p":
        return { event: "pass", pass: a[1], length: a[2] };
    case "c":
        return { event: "cut", pass: a[1], from: a[2], to: a[3], fromCell: [a[4], a[5]],
                 toCell: [a[6], a[7]], dropped: pairs(a[8]) };
    }
    return { event: "passEnd", pass: a[1], length: a[2], route: pairs(a[3]) };
}

// Each direction tried, in the order the search tried it, with its neighbour and, when
// the search ordered them by distance, the squared distance it computed.
function expandTries(a) {
    const names = { l: "left", u: "up", r: "right", d: "down" };
    return Array.from(a[4], (letter, k) => {
        const direction = names[letter];
        const [dx, dy] = neighbourOffsets[direction];
        const t = { direction, cell: [a[2] + dx, a[3] + dy] };
        if (a[5]) {
            t.d2 = a[5][k];
        }
        return t;
    });
}

function indexReplay(run) {
    const events = expandEvents(run.events);
    const r = {
        events, summary: run.summary, stepCount: events.length, rabbit: run.rabbit,
        enteredAt: new Map(), backedOutAt: new Map(), reachedAt: Infinity,
        enteredBy: new Int32Array(events.length + 1),
        deadBy: new Int32Array(events.length + 1),
        checkpoints: [{ step: 0, route: [], phase: "search", pass: 0, passLength: 0,
                        cuts: [] }],
    };
    for (const e of events) {
        if (e.event === "enter" && !r.enteredAt.has(key(e.cell))) {
            r.enteredAt.set(key(e.cell), e.step);
        } else if (e.event === "backOut") {
            r.backedOutAt.set(key(e.cell), e.step);
        } else if (e.event === "reached") {
            r.reachedAt = e.step;
        }
        r.enteredBy[e.step] = r.enteredAt.size;
        r.deadBy[e.step] = r.backedOutAt.size;
    }
    return r;
}

// ---- State at a step ----

// The search's stack, the cells entered and backed out of, and loop elimination's progress
// after events 1..n.
// A step costs at most `checkpointEvery` events from the state saved before it, and builds
// no set of cells: each cell is entered once and backed out of once at most, so the replay's
// index says which were by step n. (Rebuilding everything from the first event made garbage
// in proportion to the step, and the collector's pauses made the slowest steps.)
const checkpointEvery = 32;
function stateAt(r, n) {
    const from = checkpointBefore(r, n);
    const s = {
        step: n, event: r.events[n - 1], route: from.route.slice(), phase: from.phase,
        pass: from.pass, passLength: from.passLength, cuts: from.cuts.slice(),
        entered: cellsBy(r.enteredAt, r.enteredBy, n),
        backedOut: cellsBy(r.backedOutAt, r.deadBy, n), final: n === r.stepCount,
    };
    for (let i = from.step; i < n; i++) {
        applyEvent(s, r.events[i]);
    }
    if (s.final) {
        s.phase = "end";
    }
    return s;
}

// The saved state after the most events that are a multiple of `checkpointEvery` and at
// most n, made the first time it is needed.
function checkpointBefore(r, n) {
    const k = Math.floor(n / checkpointEvery);
    while (r.checkpoints.length <= k) {
        const last = r.checkpoints[r.checkpoints.length - 1];
        const next = Object.assign({}, last, { step: last.step + checkpointEvery,
                                               route: last.route.slice(),
                                               cuts: last.cuts.slice() });
        for (let i = last.step; i < next.step; i++) {
            applyEvent(next, r.events[i]);
        }
        r.checkpoints.push(next);
    }
    return r.checkpoints[k];
}

// The cells of `at` (cell to step) reached by step n, as a read-only set.
function cellsBy(at, counts, n) {
    return {
        size: counts[n],
        has: (k) => at.has(k) && at.get(k) <= n,
        * [Symbol.iterator]() {
            for (const [k, when] of at) {
                if (when <= n) {
                    yield k;
                }
            }
        },
    };
}

function applyEvent(s, e) {
    switch (e.event) {
    case "enter":
        s.route.length = e.index;
        s.route.push(e.cell);
        break;
    case "backOut":
        s.route.length = e.index;
        break;
    case "pass":
        s.phase = "elimination";
        s.pass = e.pass;
        s.passLength = e.length;
        s.cuts = [];
        break;
    case "cut":
        s.cuts.push(e);
        break;
    case "passEnd":
        s.route = e.route.slice();
        s.passLength = e.length;
        s.cuts = [];
        break;
    }
}

// Why the search could not step onto `cell` when it looked there, just before `step`, or
// null when it could.
function blockedBecause(r, cell, step) {
    const place = placeOf(cell);
    if (place !== "free") {
        return T.blocked[place];
    }
    const entered = r.enteredAt.get(key(cell));
    return entered !== undefined && entered < step ? T.blocked.entered(entered) : null;
}

// What became of each direction of the cell at stack entry `index`, as far as events
// 1..upTo tell: went there, looked and could not go, or not looked at yet.
function directionsOf(r, cell, index, upTo) {
    const enteredAt = r.enteredAt.get(key(cell));
    const tries = r.events[enteredAt - 1].tries || [];
    const went = new Map();
    let backedOut = null;
    for (let i = enteredAt; i < upTo; i++) {
        const e = r.events[i];
        if (e.event === "enter" && e.index === index + 1) {
            went.set(key(e.cell), e.step);
        } else if (e.event === "backOut" && e.index === index) {
            backedOut = e.step;
            break;
        }
    }
    return tries.map((t, k) => {
        const step = went.get(key(t.cell));
        if (step !== undefined) {
            const dead = r.backedOutAt.get(key(t.cell));
            return { t, kind: "went", step, dead: dead !== undefined && dead <= upTo ? dead
                                                                                     : null };
        }
        // A direction is looked at just before the next one is taken, or just before the
        // cell is backed out of.
        const later = tries.slice(k + 1).map((u) => went.get(key(u.cell)))
            .find((v) => v !== undefined);
        const lookedBefore = later !== undefined ? later : backedOut;
        if (lookedBefore === null) {
            return { t, kind: r.reachedAt <= upTo ? "unneeded" : "pending" };
        }
        return { t, kind: "skipped", reason: blockedBecause(r, t.cell, lookedBefore) };
    });
}

// The cell the page is about at this step: the top of the stack, or the dead end just
// backed out of, so that its reasons stay in view.
function currentOf(r, s) {
    if (s.phase !== "search" || s.final) {
        return null;
    }
    if (s.event.event === "backOut") {
        const cell = s.event.cell;
        return { cell, deadEnd: true, directions: directionsOf(r, cell, s.event.index,
                                                               s.step) };
    }
    if (s.route.length === 0) {
        return null;
    }
    const index = s.route.length - 1;
    const cell = s.route[index];
    if (sameCell(cell, data.to)) {
        return { cell, destination: true, directions: [] };
    }
    return { cell, directions: directionsOf(r, cell, index, s.step) };
}
