// SPDX-FileCopyrightText: The Quendrill developers
//
// SPDX-License-Identifier: MIT

"use strict";
// The lesson page replays the events that the program's own search recorded, with the
// directions nearest first and in the fixed order; nothing here searches or cuts loops.
// Everything shown at step N is derived from events 1..N, so stepping back is as exact as
// stepping forward. A student may be asked to predict each decision first; an answer never
// changes the replay, and nothing is stored or sent anywhere.
(function () {
    const data = JSON.parse(document.getElementById("lesson-data").textContent);
    const size = data.picture.cellSize;
    const pictureWidth = data.picture.width;
    const pictureHeight = data.picture.height;
    const searchColumns = data.picture.searchColumns;
    const searchRows = data.picture.searchRows;
    // Room for the column numbers above the picture and the row numbers left of it.
    const gutter = 22;

    // ---- Every text the page shows (a translation is one more table like this) ----

    const T = {
        title: (file, from, to) => "Quendrill lesson: " + file + " from " + from + " to " + to,
        subtitle: (columns, rows, elimination, wall, pathway) =>
            "A maze of " + columns + " \u00d7 " + rows + " cells \u00b7 loop elimination " +
            (elimination ? "on" : "off") + " \u00b7 textures " + wall + " and " + pathway,
        cell: (c, r) => "(" + c + ", " + r + ")",
        directions: { left: "left", up: "up", right: "right", down: "down" },
        arrows: { left: "\u2190", up: "\u2191", right: "\u2192", down: "\u2193" },
        orderingLegend: "Order of the directions",
        orderings: {
            nearest: "nearest to the destination first",
            fixed: "fixed order: left, up, right, down",
        },
        orderingLine: {
            nearest: "for each direction, nearest to the destination first:",
            fixed: "for each direction in the order left, up, right, down:",
        },
        predict: "Predict each step",
        junctions: "only where there is a choice",
        present: "Present",
        presentTitle: "Full screen (F)",
        first: "\u00ab First", firstTitle: "First step (Home)",
        back: "\u25c0 Back", backTitle: "One step back (Left arrow)",
        play: "\u25b6 Play", pause: "\u25ae\u25ae Pause", playTitle: "Play or pause (Space)",
        forward: "Forward \u25b6", forwardTitle: "One step forward (Right arrow)",
        skip: "Skip \u25b6", skipTitle: "Skip the question and show the step",
        last: "Last \u00bb", lastTitle: "Last step (End)",
        slider: "Step", speed: "Speed", speedValue: (n) => n + " steps a second",
        history: "Show the search under the route at the end",
        shortest: "Show a shortest route (breadth-first search)",
        pictureLabel: (step, count, sentence) =>
            "The maze at step " + step + " of " + count + ". " + sentence,
        counters: (step, count, entered, dead, length) =>
            ["Step " + step + " of " + count, "cells entered " + entered,
                "dead ends " + dead, "route length " + length],
        moves: (n) => n + (n === 1 ? " move" : " moves"),
        none: "none",
        list: (parts) => parts.length <= 1 ? parts.join("")
            : parts.slice(0, -1).join(", ") + " and " + parts[parts.length - 1],
        away: (d2) => {
            const d = Math.sqrt(d2);
            return (Number.isInteger(d) ? String(d) : d.toFixed(2)) + " cells away";
        },
        ordinals: ["first", "second", "third", "fourth"],
        ...wordsOfTheSearch(),
        ...wordsOfThePanel(),
        ...wordsOfPredicting(),
        ...wordsOfTheSummary(),
    };

    function wordsOfTheSearch() {
        return {
            start: (cell, order, ordering) => "The search starts at " + cell + " and puts it " +
                "on the stack. It will look " + order + ", in this order (" + ordering + ").",
            startAsked: (cell, ordering) => "The search starts at " + cell + " and puts it " +
                "on the stack. It looks at the four directions in a set order (" + ordering +
                ").",
            went: (from, dir, into, k, away) => "From " + from + " the search goes " + dir +
                " into " + into + (away ? ", " + away + " from the destination" : "") + ": " +
                dir + " is the " + k + " direction there, and the first that leads to a free " +
                "cell not yet entered",
            after: (passed) => ", after " + passed,
            tie: (dirs, away) => " " + dirs.charAt(0).toUpperCase() + dirs.slice(1) +
                " are both " + away + "; " +
                "on a tie the search takes down first, then right, then up, then left.",
            passed: (dir, why) => dir + " (" + why + ")",
            deadEndAt: (step) => "a dead end it backed out of at step " + step,
            reached: (cell, moves) => cell + " is the destination: the search stops with a " +
                "route of " + moves + ". The stack, from the start to the top, is the route.",
            deadEnd: (cell) => "Dead end at " + cell + ": no direction leads to a free cell " +
                "not yet entered, so the search backs out",
            noRoute: " of the start. Every cell it can reach has been tried: there is no route.",
            backTo: (cell) => ". The cell comes off the stack; the search is back at " + cell +
                " and looks at its next direction.",
            message: (text) => "The program shows the message \u201c" + text + "\u201d.",
            arrived: " The rabbit runs along the route, which is drawn in red.",
            arrivedOnPaper: " The rabbit runs along the route, drawn here in black.",
            stays: " The rabbit stays at the start.",
            pass: (pass, moves) => "Loop elimination, pass " + pass + ", on the route of " +
                moves + ": each entry is joined to the first entry further along the route " +
                "that touches it, and the entries between them are cut out.",
            cut: (from, to, n) => from + " touches " + to + ", further along the route, so " +
                "the " + (n === 1 ? "entry" : n + " entries") + " between them " +
                (n === 1 ? "is" : "are") + " cut out.",
            passShorter: (pass, after, before) => "Pass " + pass + " is done: the shorter " +
                "route of " + after + " replaces the one of " + before + ". Another pass " +
                "follows, until one cuts nothing.",
            passNothing: (pass, moves) => "Pass " + pass + " cuts nothing: the route keeps " +
                "its " + moves + ", so loop elimination stops.",
            blocked: {
                outsideWindow: "outside the part of the maze the search may enter",
                outsideMaze: "outside the maze",
                wall: "a wall",
                blocked: "a blocked cell",
                entered: (step) => "already entered, at step " + step,
            },
        };
    }

    function wordsOfThePanel() {
        return {
            panelHeading: (cell, ordering) => "Directions at " + cell + ", in the order the " +
                "search looks (" + ordering + "):",
            lookedHeading: (cell) => "Directions at " + cell + " already looked at:",
            deadEndHeading: (cell) => "Why " + cell + " is a dead end:",
            destinationHeading: (cell) => cell + " is the destination.",
            passHeading: (pass, moves, any) => "Pass " + pass + " on the route of " + moves +
                (any ? ": cuts so far" : ""),
            cutItem: (from, to, n) => from + " joined to " + to + ": " + n + " cut",
            wentThere: (step) => "went there at step " + step,
            wentDead: (step, dead) => "went there at step " + step + "; a dead end, backed " +
                "out at step " + dead,
            notNeeded: "not needed: the destination was reached",
            stillToLook: "still to look at",
            stackHeading: (n) => "The stack (" + n + (n === 1 ? " entry" : " entries") +
                ", the top last)",
            stackLabel: "The search's stack, from the start to the top",
            startMark: "start",
            topMark: "top",
            codeHeading: "What the program does",
            searchCode: [
                "search(cell):",
                "  put cell on the stack",
                "  if cell is the destination: stop, the stack is the route",
                "",
                "    next \u2190 the neighbour that way",
                "    if next is free and not yet entered:",
                "      search(next)",
                "      if the destination was reached: stop",
                "  take cell off the stack (back out)",
            ],
            eliminationCode: [
                "repeat, pass after pass:",
                "  for each entry of the route, from the start:",
                "    find the first entry further along that touches it",
                "    cut out the entries between them",
                "until a pass cuts nothing",
            ],
        };
    }

    function wordsOfPredicting() {
        return {
            askNext: "Which cell does the search enter next? Click it, or press the arrow " +
                "key for it, or B if the search backs out.",
            askCut: "Which entries does this pass cut out? Select them on the picture or " +
                "in the stack, then Check.",
            backChoice: "It backs out (B)",
            check: "Check",
            right: "Right. ",
            wrong: "Not quite. ",
            because: {
                first: (cell, dir) => cell + " is next: " + dir + " is the first direction " +
                    "here that leads to a free cell not yet entered.",
                closer: (cell, away, other, otherAway) => cell + " comes first: it is " + away +
                    ", " + other + " is " + otherAway + ".",
                tie: (cell, other, away) => cell + " comes first: it and " + other + " are both " +
                    away + ", and on a tie the search takes down first, then right, then up, " +
                    "then left.",
                fixedOrder: (cell, dir, other, otherDir) => cell + " comes first: in the " +
                    "fixed order left, up, right, down, " + dir + " comes before " + otherDir +
                    " (" + other + ").",
                notFree: (cell, why) => cell + " cannot be entered: it is " + why + ".",
                freeLeft: (cell) => "The search does not back out yet: " + cell + " is free " +
                    "and not yet entered.",
                backOut: (cell) => "Every neighbour of " + cell + " is a wall, outside, or " +
                    "already entered, so the search backs out.",
                cuts: (cells) => cells ? "This pass cuts out " + cells + "."
                                       : "This pass cuts nothing: no entry touches one " +
                                         "further along than the next.",
            },
            score: (right, asked) => right + " of " + asked + " right",
            missed: (kinds) => "Missed: " + kinds + ".",
            allRight: "No decision missed.",
            kinds: {
                order: "direction order",
                tie: "ties",
                entered: "already entered",
                blocked: "cells that cannot be entered",
                backOut: "back-outs",
                cut: "cuts",
            },
        };
    }

    function wordsOfTheSummary() {
        return {
            answerSummary: "Show the answer",
            compareHeading: "Both orderings of the directions",
            compareRows: ["Cells entered (the start included)", "Dead ends backed out of",
                "Length before loop elimination", "Length after loop elimination",
                "Shortest possible length (breadth-first search)"],
            summaryRows: {
                maze: "Maze", fromTo: "From, to", message: "Message", route: "Route",
                warnings: "Warnings", steps: "Steps in this lesson",
            },
            mazeValue: (file, columns, rows) => file + " (" + columns + " \u00d7 " + rows + ")",
            fromToValue: (from, to) => from + " to " + to,
            howSummary: "How to read this page",
            how: [
                "The program looks for a route by depth-first search with backtracking. It " +
                    "keeps a stack of cells, from the start to the cell it stands on. At each " +
                    "cell it looks at the four directions in a set order and goes into the " +
                    "first neighbour that is free and not yet entered, putting it on the stack.",
                "When no direction leads anywhere new, the cell is a dead end: the search " +
                    "takes it off the stack and goes back to the cell before, which looks at " +
                    "its next direction. It stops when it enters the destination; the stack is " +
                    "then the route. If it backs out of the start, there is no route.",
                "Loop elimination then shortens the route: each entry is joined to the first " +
                    "entry further along the route that touches it, and the entries between " +
                    "them are cut out, pass after pass, until a pass cuts nothing.",
                "Cells are written (column, row), counted from 0: the numbers are along the " +
                    "top and down the left of the picture. \u201cAway\u201d is the " +
                    "straight-line distance to the destination, in cells.",
                "Step with the arrow keys or the buttons. In predict mode the page asks " +
                    "before each decision; nothing you answer is kept or sent anywhere.",
            ],
            legend: {
                route: "route so far (the stack)", start: "start", destination: "destination",
                entered: "entered", dead: "dead end (backed out of)",
                current: "current cell", looked: "direction looked at (order)",
                pending: "direction still to look at", cut: "cut out",
                join: "new join", shortest: "a shortest route", final: "route found",
                outside: "outside the part the search may enter",
            },
        };
    }

    // ---- Colours: defined once, as the style sheet's custom properties ----

    const colours = readColours();

    function readColours() {
        const style = getComputedStyle(document.documentElement);
        const names = ["entered", "entered-mark", "dead", "dead-mark", "route", "halo",
            "current", "current-edge", "badge", "badge-looked", "cut", "cut-mark", "join",
            "join-edge", "outside", "shortest", "print-route", "gutter", "gutter-ink"];
        const read = {};
        for (const name of names) {
            const camel = name.replace(/-(\w)/g, (_, c) => c.toUpperCase());
            read[camel] = style.getPropertyValue("--colour-" + name).trim();
        }
        return read;
    }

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

    const replays = {};
    for (const name of ["nearest", "fixed"]) {
        replays[name] = indexReplay(data.runs[name]);
    }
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
            return { event: "message", text: a[1] };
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

    // ---- Words for a step ----

    function orderingText() {
        return T.orderings[ordering];
    }

    function sentenceFor(r, s) {
        const e = s.event;
        switch (e.event) {
        case "enter":
            return e.index === 0 ? startSentence(e) : enterSentence(r, s);
        case "reached":
            return T.reached(cellText(e.cell), T.moves(e.index));
        case "backOut":
            return T.deadEnd(cellText(e.cell)) +
                (e.index === 0 ? T.noRoute : T.backTo(cellText(s.route[e.index - 1])));
        case "message":
            return T.message(e.text.replace(/\.$/, "")) +
                (s.final ? (r.summary.found ? (printing ? T.arrivedOnPaper : T.arrived) : T.stays)
                         : "");
        case "pass":
            return T.pass(e.pass, T.moves(e.length));
        case "cut":
            return T.cut(cellText(e.fromCell), cellText(e.toCell), e.to - e.from - 1);
        case "passEnd":
            return e.length < s.passLengthBefore
                ? T.passShorter(e.pass, T.moves(e.length), T.moves(s.passLengthBefore))
                : T.passNothing(e.pass, T.moves(e.length));
        }
        return "";
    }

    function startSentence(e) {
        if (asksNext()) {
            return T.startAsked(cellText(e.cell), orderingText());
        }
        const order = (e.tries || []).map((t) => T.directions[t.direction]);
        return T.start(cellText(e.cell), T.list(order), orderingText());
    }

    function enterSentence(r, s) {
        const e = s.event;
        const parent = s.route[e.index - 1];
        const seen = directionsOf(r, parent, e.index - 1, s.step);
        const k = seen.findIndex((d) => d.kind === "went" && d.step === e.step);
        const taken = seen[k].t;
        const passed = seen.slice(0, k).map((d) => T.passed(T.directions[d.t.direction],
            d.kind === "went" ? T.deadEndAt(d.dead) : d.reason));
        let text = T.went(cellText(parent), T.directions[taken.direction], cellText(e.cell),
                          T.ordinals[k], taken.d2 !== undefined ? T.away(taken.d2) : "");
        if (passed.length > 0) {
            text += T.after(T.list(passed));
        }
        text += ".";
        // A tie decided the order when a later direction is just as near.
        const tied = seen.slice(k + 1).filter((d) => d.t.d2 !== undefined &&
            d.t.d2 === taken.d2 && blockedBecause(r, d.t.cell, s.step) === null);
        if (tied.length > 0) {
            text += T.tie(T.list([taken, ...tied.map((d) => d.t)]
                .map((t) => T.directions[t.direction])), T.away(taken.d2));
        }
        return text;
    }

    // ---- The side panel ----

    function element(tag, className, text) {
        const node = document.createElement(tag);
        if (className) {
            node.className = className;
        }
        if (text !== undefined) {
            node.textContent = text;
        }
        return node;
    }

    function directionItem(d) {
        const li = element("li", d.kind);
        const away = d.t.d2 !== undefined ? ", " + T.away(d.t.d2) : "";
        li.append(T.directions[d.t.direction] + " \u2192 " + cellText(d.t.cell) + away + ": ");
        const outcome = {
            went: () => (d.dead !== null ? T.wentDead(d.step, d.dead) : T.wentThere(d.step)),
            skipped: () => d.reason,
            unneeded: () => T.notNeeded,
            pending: () => T.stillToLook,
        }[d.kind]();
        li.append(outcome);
        return li;
    }

    function showPanel(s, current) {
        const box = document.getElementById("directions");
        box.replaceChildren();
        if (s.phase === "elimination") {
            box.append(element("h2", "", T.passHeading(s.pass, T.moves(s.passLength),
                                                       s.cuts.length > 0)));
            const list = element("ol");
            for (const c of s.cuts) {
                list.append(element("li", "", T.cutItem(cellText(c.fromCell), cellText(c.toCell),
                                                        c.dropped.length)));
            }
            box.append(list);
            return;
        }
        if (!current) {
            return;
        }
        if (current.destination) {
            box.append(element("h2", "", T.destinationHeading(cellText(current.cell))));
            return;
        }
        // With a question pending, only what the search has already looked at shows: the order
        // still to come is the answer.
        const asked = asksNext() && !current.deadEnd;
        const directions = current.directions.filter((d) => !asked || d.kind !== "pending");
        if (directions.length === 0) {
            return;
        }
        const cell = cellText(current.cell);
        box.append(element("h2", "", current.deadEnd ? T.deadEndHeading(cell)
            : asked ? T.lookedHeading(cell) : T.panelHeading(cell, orderingText())));
        const list = element("ol");
        for (const d of directions) {
            list.append(directionItem(d));
        }
        box.append(list);
    }

    function showCounters(s) {
        const length = s.route.length > 0 ? T.moves(s.route.length - 1) : T.none;
        const parts = T.counters(s.step, replay().stepCount, s.entered.size, s.backedOut.size,
                                 length);
        document.getElementById("counters").replaceChildren(
            ...parts.map((p) => element("span", "", p)));
    }

    // The stack as a list that grows and shrinks with the search: only the entries that
    // changed are touched, so a long route costs nothing per step.
    // The cells listed, as the events hold them: the same cell is the same object at every
    // step, so comparing costs no string.
    const stackShown = [];
    function showStack(s) {
        const list = document.getElementById("stack");
        let same = 0;
        while (same < stackShown.length && same < s.route.length &&
               stackShown[same] === s.route[same]) {
            same++;
        }
        while (stackShown.length > same) {
            list.lastElementChild.remove();
            stackShown.pop();
        }
        stackShown.push(...s.route.slice(same));
        for (let i = same; i < s.route.length; i++) {
            const li = element("li", "", cellText(s.route[i]));
            li.dataset.cell = key(s.route[i]);
            list.append(li);
        }
        markStackEnds(list, s);
        document.getElementById("stack-heading").textContent = T.stackHeading(s.route.length);
    }

    function markStackEnds(list, s) {
        const old = list.querySelector(".top");
        if (old) {
            old.classList.remove("top");
            old.removeAttribute("aria-current");
            delete old.dataset.mark;
        }
        const top = list.lastElementChild;
        if (top && s.phase === "search" && !s.final) {
            top.classList.add("top");
            top.setAttribute("aria-current", "step");
            top.dataset.mark = T.topMark;
        }
        const first = list.firstElementChild;
        if (first && !first.dataset.mark) {
            first.dataset.mark = T.startMark;
        }
    }

    // The line of the code that this step carries out.
    function codeLine(s) {
        if (pending) {
            return pending.kind === "cut" ? ["elimination", 2] : ["search", 3];
        }
        const e = s.event;
        const lines = {
            enter: ["search", e.index === 0 ? 1 : 6], reached: ["search", 2],
            backOut: ["search", 8], pass: ["elimination", 0], cut: ["elimination", 3],
            passEnd: ["elimination", 4],
        };
        return lines[e.event] || [null, -1];
    }

    function showCode(s) {
        const [which, line] = codeLine(s);
        for (const name of ["search", "elimination"]) {
            const list = document.getElementById(name + "-code");
            Array.from(list.children).forEach((li, k) => {
                const on = which === name && k === line;
                li.classList.toggle("now", on);
                if (on) {
                    li.setAttribute("aria-current", "step");
                } else {
                    li.removeAttribute("aria-current");
                }
            });
        }
        document.getElementById("search-code").children[3].textContent =
            "  " + T.orderingLine[ordering];
    }

    // ---- Drawing, one function per layer ----

    const images = {
        maze: document.getElementById("maze-image"),
        finals: {},
        target: document.getElementById("target-image"),
        rabbit: document.getElementById("rabbit-image"),
    };
    images.finals[data.ordering] = document.getElementById("final-image");
    images.finals[data.ordering === "nearest" ? "fixed" : "nearest"] =
        document.getElementById("other-final-image");

    // The window's picture with the part the search never enters dimmed, and the column and
    // row numbers around it: the same at every step, so on screen it is drawn once per size, on
    // a canvas of its own under the others.
    function paintBase(canvas, scale) {
        const ctx = canvas.getContext("2d");
        ctx.setTransform(scale, 0, 0, scale, 0, 0);
        drawGutter(ctx);
        ctx.translate(gutter, gutter);
        drawMaze(ctx);
    }

    function drawGutter(ctx) {
        ctx.fillStyle = colours.gutter;
        ctx.fillRect(0, 0, gutter + pictureWidth, gutter + pictureHeight);
        ctx.fillStyle = colours.gutterInk;
        ctx.font = "11px sans-serif";
        ctx.textAlign = "center";
        ctx.textBaseline = "middle";
        // Only whole cells are numbered: a part-cell at the edge is never entered.
        for (let c = 0; (c + 1) * size <= pictureWidth; c++) {
            ctx.fillText(String(c), gutter + c * size + size / 2, gutter / 2);
        }
        ctx.textAlign = "right";
        for (let r = 0; (r + 1) * size <= pictureHeight; r++) {
            ctx.fillText(String(r), gutter - 4, gutter + r * size + size / 2);
        }
    }

    function drawMaze(ctx) {
        ctx.imageSmoothingEnabled = false;
        ctx.drawImage(images.maze, 0, 0, pictureWidth, pictureHeight);
        ctx.fillStyle = colours.outside;
        const right = searchColumns * size;
        const bottom = searchRows * size;
        ctx.fillRect(right, 0, pictureWidth - right, pictureHeight);
        ctx.fillRect(0, bottom, right, pictureHeight - bottom);
    }

    // The destination as the window marks it when it is chosen.
    function drawTarget(ctx) {
        const [c, r] = data.to;
        ctx.drawImage(images.target, c * size, r * size + data.picture.targetOffset);
    }

    // Every cell entered, tinted and dotted, and those backed out of, darkened and crossed,
    // on a picture of their own that follows the steps: a step forward or back redraws only
    // the cells it changes, and the last step's picture is made ahead, so a jump there is free.
    let visited = null;
    const lastVisited = {};

    // The cells entered at step s on `canvas`, which showed them at step `visited.step`.
    function updateVisited(canvas, scale, s) {
        const r = replay();
        const reusable = visited && visited.scale === scale && visited.ordering === ordering &&
                         Math.abs(visited.step - s.step) <= 40;
        if (!reusable) {
            const ctx = canvas.getContext("2d");
            ctx.setTransform(1, 0, 0, 1, 0, 0);
            ctx.clearRect(0, 0, canvas.width, canvas.height);
            if (s.final && lastVisited[ordering] && lastVisited[ordering].scale === scale) {
                ctx.drawImage(lastVisited[ordering].canvas, 0, 0);
            } else {
                paintVisited(canvas, scale, s);
            }
            visited = { scale, ordering, step: s.step };
            return;
        }
        const ctx = canvas.getContext("2d");
        for (let n = visited.step + 1; n <= s.step; n++) {
            changeCell(ctx, scale, r.events[n - 1], true);
        }
        for (let n = visited.step; n > s.step; n--) {
            changeCell(ctx, scale, r.events[n - 1], false);
        }
        visited.step = s.step;
    }

    function prepareLastVisited(scale) {
        const name = ordering;
        if (!lastVisited[name] || lastVisited[name].scale !== scale) {
            const canvas = newLayer(scale);
            paintVisited(canvas, scale, stateAt(replay(), replay().stepCount));
            lastVisited[name] = { scale, canvas };
        }
    }

    function newLayer(scale) {
        const canvas = document.createElement("canvas");
        canvas.width = Math.round((gutter + pictureWidth) * scale);
        canvas.height = Math.round((gutter + pictureHeight) * scale);
        return canvas;
    }

    function paintVisited(canvas, scale, s) {
        const ctx = canvas.getContext("2d");
        for (const k of s.entered) {
            paintCell(ctx, scale, cellOf(k), s.backedOut.has(k) ? "dead" : "entered");
        }
    }

    // What one event changes, done (`forward`) or undone.
    function changeCell(ctx, scale, e, forward) {
        if (e.event === "enter") {
            paintCell(ctx, scale, e.cell, forward ? "entered" : null);
        } else if (e.event === "backOut") {
            paintCell(ctx, scale, e.cell, forward ? "dead" : "entered");
        }
    }

    // A cell's look on whole device pixels, so that neighbours meet without a seam.
    function paintCell(ctx, scale, cell, look) {
        const x0 = Math.round((gutter + cell[0] * size) * scale);
        const y0 = Math.round((gutter + cell[1] * size) * scale);
        const x1 = Math.round((gutter + (cell[0] + 1) * size) * scale);
        const y1 = Math.round((gutter + (cell[1] + 1) * size) * scale);
        ctx.setTransform(1, 0, 0, 1, 0, 0);
        ctx.clearRect(x0, y0, x1 - x0, y1 - y0);
        if (!look) {
            return;
        }
        ctx.fillStyle = look === "dead" ? colours.dead : colours.entered;
        ctx.fillRect(x0, y0, x1 - x0, y1 - y0);
        ctx.setTransform(scale, 0, 0, scale, x0, y0);
        const c = size / 2;
        ctx.beginPath();
        if (look === "dead") {
            ctx.moveTo(c - 7, c - 7);
            ctx.lineTo(c + 7, c + 7);
            ctx.moveTo(c + 7, c - 7);
            ctx.lineTo(c - 7, c + 7);
            ctx.strokeStyle = colours.deadMark;
            ctx.lineWidth = 3;
            ctx.lineCap = "round";
            ctx.stroke();
        } else {
            ctx.arc(c + 9, c - 9, 2.5, 0, 2 * Math.PI);
            ctx.fillStyle = colours.enteredMark;
            ctx.fill();
        }
    }

    function strokePath(ctx, cells, colour, width, dash) {
        if (cells.length === 0) {
            return;
        }
        ctx.strokeStyle = colour;
        ctx.lineWidth = width;
        ctx.lineCap = "round";
        ctx.lineJoin = "round";
        ctx.setLineDash(dash || []);
        ctx.beginPath();
        ctx.moveTo(...centre(cells[0]));
        for (let i = 1; i < cells.length; i++) {
            ctx.lineTo(...centre(cells[i]));
        }
        ctx.stroke();
        ctx.setLineDash([]);
    }

    // The stack as a line from the start, on a light halo; on paper dark and thick.
    function drawRoute(ctx, s) {
        if (s.route.length === 0) {
            return;
        }
        const ink = printing ? colours.printRoute : colours.route;
        strokePath(ctx, s.route, colours.halo, printing ? 11 : 8);
        strokePath(ctx, s.route, ink, printing ? 6 : 4);
        const [x, y] = centre(s.route[0]);
        ctx.fillStyle = colours.halo;
        ctx.beginPath();
        ctx.arc(x, y, 8, 0, 2 * Math.PI);
        ctx.fill();
        ctx.fillStyle = ink;
        ctx.beginPath();
        ctx.arc(x, y, 6, 0, 2 * Math.PI);
        ctx.fill();
    }

    function drawShortest(ctx) {
        if (!document.getElementById("show-shortest").checked || !data.shortestRoute) {
            return;
        }
        strokePath(ctx, data.shortestRoute, colours.halo, 5, [1, 7]);
        strokePath(ctx, data.shortestRoute, colours.shortest, 3, [1, 7]);
    }

    // The current cell framed twice (light outside, dark inside), with the order of its
    // directions in badges: across each side, or just inside it where the picture ends.
    function drawCurrent(ctx, current) {
        if (!current) {
            return;
        }
        const [c, r] = current.cell;
        const x0 = c * size;
        const y0 = r * size;
        ctx.fillStyle = colours.current;
        ctx.fillRect(x0, y0, size, 3);
        ctx.fillRect(x0, y0 + size - 3, size, 3);
        ctx.fillRect(x0, y0, 3, size);
        ctx.fillRect(x0 + size - 3, y0, 3, size);
        ctx.strokeStyle = colours.currentEdge;
        ctx.lineWidth = 1;
        ctx.strokeRect(x0 + 3.5, y0 + 3.5, size - 7, size - 7);
        // The order still to come is what a pending question asks: those badges wait.
        const asked = asksNext() && !current.deadEnd;
        current.directions.forEach((d, k) => (asked && d.kind === "pending") ||
                                             drawBadge(ctx, current.cell, d, k));
    }

    function drawBadge(ctx, cell, d, k) {
        const [x, y] = centre(cell);
        const [dx, dy] = neighbourOffsets[d.t.direction];
        const [nc, nr] = [cell[0] + dx, cell[1] + dy];
        const inside = nc >= 0 && nr >= 0 && (nc + 1) * size <= pictureWidth &&
                       (nr + 1) * size <= pictureHeight;
        const reach = inside ? size / 2 + 7 : size / 2 - 8;
        const stamp = badgeStamps(ctx.getTransform().a)[d.kind === "pending" ? "pending"
                                                                               : "looked"][k];
        ctx.drawImage(stamp, x + dx * reach - 8, y + dy * reach - 8, 16, 16);
    }

    // The four order numbers, looked at and still to look at, drawn once per size: text costs
    // more to draw than anything else at a step.
    let badges = null;
    function badgeStamps(scale) {
        if (badges && badges.scale === scale) {
            return badges;
        }
        const stamp = (pending, k) => {
            const canvas = document.createElement("canvas");
            canvas.width = canvas.height = Math.ceil(16 * scale);
            const ctx = canvas.getContext("2d");
            ctx.setTransform(canvas.width / 16, 0, 0, canvas.width / 16, 0, 0);
            ctx.fillStyle = pending ? colours.current : colours.badgeLooked;
            ctx.strokeStyle = colours.badge;
            ctx.lineWidth = pending ? 2.5 : 1.5;
            ctx.beginPath();
            ctx.arc(8, 8, 6.5, 0, 2 * Math.PI);
            ctx.fill();
            ctx.stroke();
            ctx.fillStyle = colours.badge;
            ctx.font = "bold 10px sans-serif";
            ctx.textAlign = "center";
            ctx.textBaseline = "middle";
            ctx.fillText(String(k + 1), 8, 8.5);
            return canvas;
        };
        badges = { scale, looked: [0, 1, 2, 3].map((k) => stamp(false, k)),
                   pending: [0, 1, 2, 3].map((k) => stamp(true, k)) };
        return badges;
    }

    // The cuts of the pass so far: the entries cut out in orange, crossed where they part,
    // and each new join in green with a dark edge; the latest join's two cells ringed.
    function drawCuts(ctx, s) {
        for (const cut of s.cuts) {
            const dropped = s.route.slice(cut.from, cut.to + 1);
            strokePath(ctx, dropped, colours.cut, 7);
            strokePath(ctx, dropped, colours.cutMark, 2, [3, 5]);
            strokePath(ctx, [cut.fromCell, cut.toCell], colours.joinEdge, 9);
            strokePath(ctx, [cut.fromCell, cut.toCell], colours.join, 5);
        }
        const last = s.cuts[s.cuts.length - 1];
        if (!last || s.event !== last) {
            return;
        }
        ctx.strokeStyle = colours.joinEdge;
        ctx.lineWidth = 2.5;
        for (const cell of [last.fromCell, last.toCell]) {
            ctx.beginPath();
            ctx.arc(...centre(cell), size / 2 - 3, 0, 2 * Math.PI);
            ctx.stroke();
        }
    }

    // The cells a student has chosen for a cut question, ringed and hatched.
    function drawChosen(ctx) {
        if (!pending || pending.kind !== "cut") {
            return;
        }
        ctx.strokeStyle = colours.cut;
        ctx.lineWidth = 3;
        ctx.setLineDash([4, 3]);
        for (const k of pending.selected) {
            const [c, r] = cellOf(k);
            ctx.strokeRect(c * size + 2.5, r * size + 2.5, size - 5, size - 5);
        }
        ctx.setLineDash([]);
    }

    // The window's own red route once the rabbit has arrived; on paper the route is also drawn
    // dark and thick on a light halo, so grey ink shows it.
    function drawFinal(ctx) {
        ctx.imageSmoothingEnabled = false;
        ctx.drawImage(images.finals[ordering], 0, 0, pictureWidth, pictureHeight);
        const route = replay().summary.route;
        if (printing && route) {
            strokePath(ctx, route, colours.halo, 11);
            strokePath(ctx, route, colours.printRoute, 6);
        }
    }

    // The rabbit where the window shows it once it has arrived.
    function drawRabbit(ctx) {
        const [x, y] = replay().rabbit;
        ctx.drawImage(images.rabbit, x, y);
    }

    // How strongly the cells entered show: at the end the search's history stays faintly under
    // the route, unless it is hidden.
    function visitedOpacity(s) {
        if (!s.final) {
            return 1;
        }
        return document.getElementById("show-history").checked ? 0.5 : 0;
    }

    // The layers that change with every step, on a transparent canvas over the others.
    function drawTop(canvas, scale, s, current) {
        const ctx = canvas.getContext("2d");
        ctx.setTransform(scale, 0, 0, scale, gutter * scale, gutter * scale);
        ctx.imageSmoothingEnabled = false;
        if (s.final) {
            drawFinal(ctx);
            drawTarget(ctx);
            drawRabbit(ctx);
        } else {
            drawRoute(ctx, s);
            drawTarget(ctx);
            drawCurrent(ctx, current);
            drawCuts(ctx, s);
            drawChosen(ctx);
        }
        drawShortest(ctx);
    }

    // On screen: the base drawn once per size, the cells entered changed cell by cell, and
    // only the top canvas drawn afresh at each step.
    const layers = {
        base: document.getElementById("picture-base"),
        visited: document.getElementById("picture-visited"),
    };
    let baseScale = 0;
    function drawScreen(s, current) {
        const scale = screenScale();
        if (baseScale !== scale) {
            paintBase(layers.base, scale);
            baseScale = scale;
        }
        updateVisited(layers.visited, scale, s);
        const opacity = visitedOpacity(s);
        layers.visited.classList.toggle("faint", opacity > 0 && opacity < 1);
        layers.visited.classList.toggle("gone", opacity === 0);
        const ctx = picture.getContext("2d");
        ctx.setTransform(1, 0, 0, 1, 0, 0);
        ctx.clearRect(0, 0, picture.width, picture.height);
        drawTop(picture, scale, s, current);
    }

    // The whole picture on one canvas, as the three on screen show it together.
    function drawWhole(canvas, scale, s, current) {
        sizeCanvas(canvas, scale);
        paintBase(canvas, scale);
        const cells = newLayer(scale);
        paintVisited(cells, scale, s);
        const ctx = canvas.getContext("2d");
        ctx.setTransform(1, 0, 0, 1, 0, 0);
        ctx.globalAlpha = visitedOpacity(s);
        ctx.drawImage(cells, 0, 0);
        ctx.globalAlpha = 1;
        drawTop(canvas, scale, s, current);
    }

    // The picture fills the width it is given, with as many device pixels as the screen has.
    // The width is noted when the layout changes, so a step never waits for a layout.
    let shownWidth = 0;
    function screenScale() {
        if (!shownWidth) {
            shownWidth = picture.getBoundingClientRect().width || gutter + pictureWidth;
        }
        const scale = (shownWidth / (gutter + pictureWidth)) * (window.devicePixelRatio || 1);
        let resized = false;
        for (const canvas of [layers.base, layers.visited, picture]) {
            resized = sizeCanvas(canvas, scale) || resized;
        }
        if (resized) {
            baseScale = 0;
            visited = null;
        }
        return Math.round((gutter + pictureWidth) * scale) / (gutter + pictureWidth);
    }

    // Gives `canvas` the pixels for `scale`; whether it had to change (which clears it).
    function sizeCanvas(canvas, scale) {
        const w = Math.round((gutter + pictureWidth) * scale);
        const h = Math.round((gutter + pictureHeight) * scale);
        if (canvas.width === w && canvas.height === h) {
            return false;
        }
        canvas.width = w;
        canvas.height = h;
        return true;
    }

    // The cell under a point of the picture as the reader sees it, or null.
    function cellAt(canvas, clientX, clientY) {
        const box = canvas.getBoundingClientRect();
        const unit = box.width / (gutter + pictureWidth);
        const c = Math.floor(((clientX - box.left) / unit - gutter) / size);
        const r = Math.floor(((clientY - box.top) / unit - gutter) / size);
        return c >= 0 && r >= 0 && c * size < pictureWidth && r * size < pictureHeight ? [c, r]
                                                                                        : null;
    }

    // ---- Predicting ----

    let predictMode = null; // null, "all" or "junctions"
    let pending = null;     // the question asked about the next step
    const answered = new Set();
    const asksNext = () => pending !== null && pending.kind === "next";
    const tally = { asked: 0, right: 0, missed: {} };

    // The question about step n, when events 1..n-1 are shown and step n is a decision.
    function questionAbout(r, n) {
        const e = r.events[n - 1];
        const before = n >= 2 ? r.events[n - 2] : null;
        if (!e || answered.has(ordering + ":" + n)) {
            return null;
        }
        if (before && before.event === "pass") {
            return cutQuestion(r, n);
        }
        const decides = (e.event === "enter" && e.index > 0) || e.event === "backOut";
        if (!decides || r.events[n - 2] === undefined) {
            return null;
        }
        const s = stateAt(r, n - 1);
        const top = s.route[s.route.length - 1];
        const open = neighboursOf(top).filter((cell) => blockedBecause(r, cell, n) === null);
        if (predictMode === "junctions" && open.length < 2) {
            return null;
        }
        const choices = neighboursOf(top).filter((cell) => placeOf(cell) !== "outsideMaze");
        return {
            kind: "next", step: n, top, s,
            choices: choices.map(key).concat(["back"]),
            expected: e.event === "backOut" ? "back" : key(e.cell),
        };
    }

    function neighboursOf(cell) {
        return Object.values(neighbourOffsets).map(([dx, dy]) => [cell[0] + dx, cell[1] + dy]);
    }

    function cutQuestion(r, n) {
        const s = stateAt(r, n - 1);
        const expected = [];
        for (let i = n - 1; i < r.stepCount && r.events[i].event === "cut"; i++) {
            expected.push(...r.events[i].dropped.map(key));
        }
        return { kind: "cut", step: n, s, choices: s.route.map(key), expected,
                 selected: new Set() };
    }

    // Marks an answer, explains it in one sentence and goes on to the step asked about.
    function answer(choice) {
        if (!pending) {
            return null;
        }
        const q = pending;
        const given = q.kind === "cut" ? normalisedCells(choice) : normalisedChoice(choice);
        const correct = q.kind === "cut"
            ? given.length === q.expected.length && q.expected.every((k) => given.includes(k))
            : given === q.expected;
        answered.add(ordering + ":" + q.step);
        tally.asked++;
        if (correct) {
            tally.right++;
        } else {
            const kind = q.kind === "cut" ? "cut" : mistakeKind(q, given);
            tally.missed[kind] = (tally.missed[kind] || 0) + 1;
        }
        const reason = q.kind === "cut" ? cutReason(q) : nextReason(q, given);
        const answering = ["question", "stack"].some((id) =>
            document.getElementById(id).contains(document.activeElement));
        pending = null;
        show(q.step);
        showFeedback((correct ? T.right : T.wrong) + reason);
        if (answering) {
            // The control answered with is gone: the keyboard goes on to the next question.
            (document.querySelector("#choices button") || document.getElementById("forward"))
                .focus();
        }
        return { correct, expected: q.kind === "cut" ? q.expected.slice() : q.expected };
    }

    function normalisedChoice(choice) {
        if (Array.isArray(choice)) {
            return key(choice);
        }
        return String(choice).replace(/\s/g, "").replace(/^\((.*)\)$/, "$1");
    }

    function normalisedCells(cells) {
        return (Array.isArray(cells) ? cells : [cells]).map(normalisedChoice);
    }

    // What kind of decision a wrong answer to a "next" question missed.
    function mistakeKind(q, given) {
        if (q.expected === "back" || given === "back" || !q.choices.includes(given)) {
            return "backOut";
        }
        const r = replay();
        const why = blockedBecause(r, cellOf(given), q.step);
        if (why !== null) {
            return r.enteredAt.has(given) ? "entered" : "blocked";
        }
        const want = tryOf(q, q.expected);
        const got = tryOf(q, given);
        return want && got && want.d2 !== undefined && want.d2 === got.d2 ? "tie" : "order";
    }

    // Why the search does what it does at a "next" question, against the answer given.
    function nextReason(q, given) {
        const r = replay();
        const because = T.because;
        if (q.expected === "back") {
            return given === "back" ? because.backOut(cellText(q.top))
                                    : because.notFree(cellText(cellOf(given)),
                                                      blockedBecause(r, cellOf(given), q.step));
        }
        const want = cellOf(q.expected);
        if (!q.choices.includes(given)) {
            return because.first(cellText(want), T.directions[tryOf(q, q.expected).direction]);
        }
        if (given === "back") {
            return because.freeLeft(cellText(want));
        }
        const why = blockedBecause(r, cellOf(given), q.step);
        if (given !== q.expected && why !== null) {
            return because.notFree(cellText(cellOf(given)), why);
        }
        const wantTry = tryOf(q, q.expected);
        const gotTry = tryOf(q, given);
        if (given === q.expected || !gotTry) {
            return because.first(cellText(want), T.directions[wantTry.direction]);
        }
        return comparedReason(wantTry, gotTry);
    }

    // The direction of the question's cell that leads to the cell `k`, as the search tried it.
    function tryOf(q, k) {
        const r = replay();
        return r.events[r.enteredAt.get(key(q.top)) - 1].tries.find((t) => key(t.cell) === k);
    }

    function comparedReason(want, got) {
        const because = T.because;
        if (want.d2 === undefined) {
            return because.fixedOrder(cellText(want.cell), T.directions[want.direction],
                                      cellText(got.cell), T.directions[got.direction]);
        }
        if (want.d2 === got.d2) {
            return because.tie(cellText(want.cell), cellText(got.cell), T.away(want.d2));
        }
        return because.closer(cellText(want.cell), T.away(want.d2), cellText(got.cell),
                              T.away(got.d2));
    }

    function cutReason(q) {
        return T.because.cuts(q.expected.length ? T.list(q.expected.map((k) => cellText(cellOf(k))))
                                                : null);
    }

    function showFeedback(text) {
        const finished = step === replay().stepCount && tally.asked > 0;
        let shown = text;
        if (tally.asked > 0) {
            shown += (shown ? " " : "") + T.score(tally.right, tally.asked) + ".";
        }
        if (finished) {
            const kinds = Object.keys(tally.missed).map((k) => T.kinds[k]);
            shown += " " + (kinds.length ? T.missed(T.list(kinds)) : T.allRight);
        }
        document.getElementById("feedback").textContent = shown;
    }

    function showQuestion() {
        const box = document.getElementById("question");
        box.hidden = !pending;
        document.getElementById("forward").textContent = pending ? T.skip : T.forward;
        document.getElementById("forward").title = pending ? T.skipTitle : T.forwardTitle;
        if (!pending) {
            return;
        }
        document.getElementById("question-text").textContent =
            pending.kind === "cut" ? T.askCut : T.askNext;
        const choices = document.getElementById("choices");
        choices.replaceChildren();
        if (pending.kind === "cut") {
            const check = element("button", "", T.check);
            check.type = "button";
            check.id = "check";
            check.addEventListener("click", () => answer(Array.from(pending.selected)));
            choices.append(check);
            return;
        }
        for (const choice of pending.choices) {
            const button = element("button", "", choice === "back" ? T.backChoice
                : choiceLabel(cellOf(choice)));
            button.type = "button";
            button.dataset.choice = choice;
            button.addEventListener("click", () => answer(choice));
            choices.append(button);
        }
    }

    function choiceLabel(cell) {
        const dir = Object.keys(neighbourOffsets).find((d) =>
            sameCell([pending.top[0] + neighbourOffsets[d][0],
                pending.top[1] + neighbourOffsets[d][1]], cell));
        return T.arrows[dir] + " " + T.directions[dir] + " " + cellText(cell);
    }

    // In a cut question, the stack's entries can be ticked as well as clicked on the picture.
    function showCutChoices() {
        const list = document.getElementById("stack");
        for (const li of list.children) {
            let box = li.querySelector("input");
            if (!pending || pending.kind !== "cut") {
                if (box) {
                    box.remove();
                }
                continue;
            }
            if (!box) {
                box = element("input");
                box.type = "checkbox";
                box.setAttribute("aria-label", li.textContent);
                box.addEventListener("change", () => toggleCut(li.dataset.cell, box.checked));
                li.prepend(box);
            }
            box.checked = pending.selected.has(li.dataset.cell);
        }
    }

    function toggleCut(cellKey, on) {
        if (!pending || pending.kind !== "cut" || !pending.choices.includes(cellKey)) {
            return;
        }
        if (on === undefined ? !pending.selected.has(cellKey) : on) {
            pending.selected.add(cellKey);
        } else {
            pending.selected.delete(cellKey);
        }
        redraw();
    }

    // ---- Stepping ----

    const picture = document.getElementById("picture");
    const slider = document.getElementById("slider");
    const speed = document.getElementById("speed");
    const playButton = document.getElementById("play");
    let step = 1;
    let timer = null;
    let printing = false;
    let lastDrawMs = 0;
    let shown = null;

    function show(n) {
        const started = performance.now();
        const r = replay();
        step = Math.min(Math.max(1, Math.floor(Number(n)) || 1), r.stepCount);
        pending = predictMode ? questionAbout(r, step + 1) : null;
        const s = stateAt(r, step);
        s.passLengthBefore = passLengthBefore(r, step);
        const current = currentOf(r, s);
        shown = { s, current };
        const sentence = sentenceFor(r, s);
        document.getElementById("sentence").textContent = sentence;
        picture.setAttribute("aria-label", T.pictureLabel(step, r.stepCount, sentence));
        drawScreen(s, current);
        showCounters(s);
        showPanel(s, current);
        showStack(s);
        showCode(s);
        showQuestion();
        showCutChoices();
        // The summary names the route found, which answers any question still pending.
        document.getElementById("answer").hidden = pending !== null;
        document.getElementById("feedback").textContent = "";
        slider.max = String(r.stepCount);
        slider.value = String(step);
        document.body.dataset.step = String(step);
        if (step === r.stepCount) {
            document.getElementById("answer").open = true;
            showFeedback("");
            pause();
        } else if (pending) {
            pause();
        }
        rememberStep();
        lastDrawMs = performance.now() - started;
    }

    // The route's length when the pass that a pass-end closes began.
    function passLengthBefore(r, n) {
        for (let i = n - 1; i >= 0; i--) {
            if (r.events[i].event === "pass") {
                return r.events[i].length;
            }
        }
        return 0;
    }

    function redraw() {
        if (shown) {
            drawScreen(shown.s, shown.current);
            showCutChoices();
        }
    }

    function forward() {
        if (pending) {
            // Skipped: the question is not counted, and the step is shown.
            answered.add(ordering + ":" + pending.step);
            pending = null;
        }
        show(step + 1);
    }

    // The address follows the step shown, a moment after it settles: changing the address
    // costs the browser several milliseconds, too much to pay on every step of a replay.
    let addressTimer = null;
    function rememberStep() {
        clearTimeout(addressTimer);
        addressTimer = setTimeout(() => {
            const parts = [];
            if (predictMode) {
                parts.push(predictMode === "junctions" ? "predict=junctions" : "predict");
            }
            if (ordering !== data.ordering) {
                parts.push("ordering=" + ordering);
            }
            parts.push("step=" + step);
            try {
                history.replaceState(null, "", "#" + parts.join("&"));
            } catch (error) {
                // Some browsers refuse to change a local file's address; the step still shows.
            }
        }, 150);
    }

    function readAddress() {
        const hash = location.hash;
        const predict = /predict(=junctions)?/.exec(hash);
        predictMode = predict ? (predict[1] ? "junctions" : "all") : null;
        const chosen = /ordering=(nearest|fixed)/.exec(hash);
        ordering = chosen ? chosen[1] : data.ordering;
        const match = /step=(\d+)/.exec(hash);
        showModes();
        return match ? Number(match[1]) : 1;
    }

    function play() {
        if (step >= replay().stepCount) {
            show(1);
        }
        clearInterval(timer);
        timer = setInterval(() => (pending ? pause() : show(step + 1)),
                            1000 / Number(speed.value));
        playButton.textContent = T.pause;
    }

    function pause() {
        clearInterval(timer);
        timer = null;
        playButton.textContent = T.play;
    }

    function togglePlay() {
        if (timer === null) {
            play();
        } else {
            pause();
        }
    }

    function setOrdering(name) {
        if (!replays[name]) {
            throw new RangeError("ordering must be \"nearest\" or \"fixed\"");
        }
        ordering = name;
        showModes();
        showSummary();
        show(step);
        prepareLast();
    }

    function setPredict(mode) {
        predictMode = mode === "junctions" || mode === "all" ? mode : null;
        showModes();
        show(step);
    }

    function showModes() {
        document.getElementById("ordering-" + ordering).checked = true;
        document.getElementById("predict-switch").checked = predictMode !== null;
        const junctions = document.getElementById("junctions");
        junctions.checked = predictMode === "junctions";
        junctions.disabled = predictMode === null;
    }

    // ---- Controls and keys ----

    function connectControls() {
        const on = (id, type, action) => document.getElementById(id).addEventListener(type, action);
        on("first", "click", () => show(1));
        on("back", "click", () => show(step - 1));
        on("forward", "click", forward);
        on("last", "click", () => show(replay().stepCount));
        on("play", "click", togglePlay);
        on("slider", "input", () => show(Number(slider.value)));
        on("speed", "input", () => {
            document.getElementById("speed-value").textContent = T.speedValue(speed.value);
            if (timer !== null) {
                play();
            }
        });
        on("predict-switch", "change", (event) => setPredict(event.target.checked ? "all"
                                                                                  : null));
        on("junctions", "change", (event) => setPredict(event.target.checked ? "junctions"
                                                                             : "all"));
        on("show-history", "change", redraw);
        on("show-shortest", "change", redraw);
        on("present", "click", togglePresent);
        on("picture", "click", (event) => pickCell(cellAt(picture, event.clientX,
                                                          event.clientY)));
        for (const name of Object.keys(replays)) {
            on("ordering-" + name, "change", () => setOrdering(name));
        }
        window.addEventListener("hashchange", () => show(readAddress()));
        document.addEventListener("keydown", onKey);
        new ResizeObserver((entries) => {
            shownWidth = entries[entries.length - 1].contentRect.width;
            redraw();
            prepareLast();
        }).observe(picture);
        window.addEventListener("beforeprint", () => setPrinting(true));
        window.addEventListener("afterprint", () => setPrinting(false));
        watchScale();
    }

    function pickCell(cell) {
        if (!cell || !pending) {
            return;
        }
        if (pending.kind === "cut") {
            toggleCut(key(cell));
        } else if (pending.choices.includes(key(cell))) {
            answer(key(cell));
        }
    }

    // The keys: with a "next" question asked, an arrow names the neighbour that way and B the
    // back-out; otherwise the arrows step. A focused slider, switch or button keeps its keys.
    function onKey(event) {
        if (event.altKey || event.ctrlKey || event.metaKey) {
            return;
        }
        const target = event.target;
        const inInput = target instanceof HTMLInputElement;
        const onButton = target instanceof HTMLButtonElement || target.tagName === "SUMMARY";
        if (inInput || (onButton && (event.key === " " || event.key === "Enter"))) {
            return;
        }
        const action = answerKey(event.key) || stepKey(event.key);
        if (!action) {
            return;
        }
        event.preventDefault();
        if (!event.repeat || event.key !== " ") {
            action();
        }
    }

    function answerKey(name) {
        if (!pending || pending.kind !== "next") {
            return null;
        }
        const way = { ArrowLeft: "left", ArrowUp: "up", ArrowRight: "right",
                      ArrowDown: "down" }[name];
        if (way) {
            const [dx, dy] = neighbourOffsets[way];
            const choice = key([pending.top[0] + dx, pending.top[1] + dy]);
            // Off the edge of the maze there is nothing to choose.
            return () => pending.choices.includes(choice) && answer(choice);
        }
        return name === "b" || name === "B" ? () => answer("back") : null;
    }

    function stepKey(name) {
        const actions = {
            ArrowRight: forward,
            ArrowLeft: () => show(step - 1),
            Home: () => show(1),
            End: () => show(replay().stepCount),
            " ": togglePlay,
            f: togglePresent,
            F: togglePresent,
        };
        return actions[name] || null;
    }

    function togglePresent() {
        if (document.fullscreenElement) {
            document.exitFullscreen();
        } else if (document.documentElement.requestFullscreen) {
            document.documentElement.requestFullscreen().catch(() => {});
        }
    }

    function setPrinting(on) {
        printing = on;
        redraw();
        if (shown) {
            document.getElementById("sentence").textContent = sentenceFor(replay(), shown.s);
        }
    }

    // Redraws with as many device pixels as the screen has whenever the scale changes (zoom,
    // or the window moved to another screen).
    function watchScale() {
        const query = window.matchMedia("(resolution: " + (window.devicePixelRatio || 1) + "dppx)");
        query.addEventListener("change", () => {
            baseScale = 0;
            redraw();
            watchScale();
        }, { once: true });
    }

    // ---- The texts that do not change with the step ----

    function fillTexts() {
        const title = T.title(data.file, cellText(data.from), cellText(data.to));
        document.title = title;
        const set = (id, text) => {
            document.getElementById(id).textContent = text;
        };
        set("title", title);
        set("subtitle", T.subtitle(data.columns, data.rows, data.loopElimination, data.wall,
                                   data.pathway));
        for (const [id, text, tip] of [["first", T.first, T.firstTitle],
            ["back", T.back, T.backTitle], ["play", T.play, T.playTitle],
            ["forward", T.forward, T.forwardTitle], ["last", T.last, T.lastTitle],
            ["present", T.present, T.presentTitle]]) {
            set(id, text);
            document.getElementById(id).title = tip;
        }
        for (const [id, text] of [["slider-label", T.slider], ["speed-label", T.speed],
            ["speed-value", T.speedValue(speed.value)], ["predict-label", T.predict],
            ["junctions-label", T.junctions], ["history-label", T.history],
            ["shortest-label", T.shortest], ["stack-heading", T.stackHeading(0)],
            ["code-heading", T.codeHeading], ["how-summary", T.howSummary],
            ["answer-summary", T.answerSummary], ["ordering-legend", T.orderingLegend]]) {
            set(id, text);
        }
        document.getElementById("stack-scroll").setAttribute("aria-label", T.stackLabel);
        document.getElementById("stack-scroll").setAttribute("role", "region");
        fillOrderings();
        fillCode();
        fillHow();
        fillLegend();
    }

    function fillOrderings() {
        const box = document.getElementById("ordering");
        for (const name of Object.keys(replays)) {
            const input = element("input");
            input.type = "radio";
            input.name = "ordering";
            input.id = "ordering-" + name;
            const label = element("label", "switch");
            label.append(input, " " + T.orderings[name]);
            box.append(label);
        }
    }

    function fillCode() {
        for (const [id, lines] of [["search-code", T.searchCode],
            ["elimination-code", T.eliminationCode]]) {
            document.getElementById(id).replaceChildren(
                ...lines.map((line) => element("li", "", line)));
        }
    }

    function fillHow() {
        document.getElementById("how-text").replaceChildren(
            ...T.how.map((text) => element("p", "", text)));
    }

    function fillLegend() {
        const keys = ["route", "start", "destination", "entered", "dead", "current", "looked",
            "pending", "cut", "join", "shortest", "final", "outside"];
        document.getElementById("legend").replaceChildren(...keys.map((k) => {
            const li = element("li");
            li.append(element("i", "key key-" + k), T.legend[k]);
            return li;
        }));
        const pepper = images.target.cloneNode();
        pepper.removeAttribute("id"); // the hidden original keeps its id, which is unique
        document.querySelector(".key-destination").append(pepper);
    }

    // ---- The answer: the summary of both orderings ----

    function showSummary() {
        const box = document.getElementById("summary");
        const r = replay().summary;
        const rows = [
            [T.summaryRows.maze, T.mazeValue(data.file, data.columns, data.rows)],
            [T.summaryRows.fromTo, T.fromToValue(cellText(data.from), cellText(data.to))],
            [T.summaryRows.message, r.message],
            [T.summaryRows.route, r.route ? r.route.map(cellText).join(" \u2192 ") : T.none],
            [T.summaryRows.steps, String(replay().stepCount)],
        ];
        if (data.warnings.length > 0) {
            rows.push([T.summaryRows.warnings, data.warnings.join("\n")]);
        }
        const list = element("dl");
        for (const [term, value] of rows) {
            list.append(element("dt", "", term), element("dd", "", value));
        }
        box.replaceChildren(list, compareTable());
    }

    function compareTable() {
        const table = element("table", "compare");
        table.append(element("caption", "", T.compareHeading));
        const head = element("tr");
        head.append(element("td"), ...["nearest", "fixed"].map((name) => {
            const th = element("th", name === ordering ? "shown" : "", T.orderings[name]);
            th.scope = "col";
            return th;
        }));
        table.append(head);
        const orNone = (v) => (v === null || v === undefined ? T.none : String(v));
        const shortest = data.shortestRoute ? data.shortestRoute.length - 1 : null;
        const values = (name) => {
            const s = replays[name].summary;
            return [s.cellsEntered, s.deadEnds, s.lengthBefore, s.lengthAfter, shortest];
        };
        T.compareRows.forEach((label, k) => {
            const tr = element("tr");
            const th = element("th", "", label);
            th.scope = "row";
            tr.append(th, ...["nearest", "fixed"].map((name) =>
                element("td", "", orNone(values(name)[k]))));
            table.append(tr);
        });
        return table;
    }

    // ---- Start ----

    function start() {
        document.getElementById("still").hidden = true;
        document.getElementById("lesson").hidden = false;
        fillTexts();
        connectControls();
        const first = readAddress();
        showSummary();
        document.getElementById("answer").open = false;
        show(first);
        prepareLast();
    }

    // The last step's picture of the cells entered, made as soon as the ordering or the size is
    // known, so that going to the last step costs one copy.
    function prepareLast() {
        if (shown) {
            prepareLastVisited(screenScale());
        }
    }

    // For teachers' own pages and for the tests: the replay driven from a script.
    window.quendrillLesson = {
        get stepCount() {
            return replay().stepCount;
        },
        step: () => step,
        show,
        state() {
            const s = stateAt(replay(), step);
            return {
                step, stepCount: replay().stepCount, ordering, phase: s.phase,
                stack: s.route.map(key), answerShown: document.getElementById("answer").open,
            };
        },
        setOrdering,
        setPredict,
        question: () => (pending ? { kind: pending.kind, choices: pending.choices.slice() }
                                 : null),
        answer,
        score: () => ({ asked: tally.asked, right: tally.right }),
        get lastDrawMs() {
            return lastDrawMs;
        },
        lastRedrawMs: () => lastDrawMs,
        // The page's own redraw from step `from` to step `to` (or from the first step to the
        // last), the picture's drawing finished, in milliseconds.
        measureStep(from, to) {
            const finish = () => [layers.base, layers.visited, picture].forEach(
                (canvas) => canvas.getContext("2d").getImageData(0, 0, 1, 1));
            show(from);
            finish();
            const started = performance.now();
            show(to);
            finish();
            return performance.now() - started;
        },
        measureJump() {
            return this.measureStep(1, replay().stepCount);
        },
        // The picture of the step shown, numbers around it included, drawn with `scale` pixels
        // for each of the window's picture pixels, as a PNG data address.
        snapshot(scale = 1) {
            const canvas = document.createElement("canvas");
            drawWhole(canvas, scale, shown.s, shown.current);
            return canvas.toDataURL("image/png");
        },
        // Where a cell is on the screen, for a script that clicks it.
        cellRect(c, r) {
            const box = picture.getBoundingClientRect();
            const unit = box.width / (gutter + pictureWidth);
            return { x: box.left + (gutter + c * size) * unit, y: box.top + (gutter + r * size) * unit,
                     width: size * unit, height: size * unit };
        },
    };

    if (document.readyState === "complete") {
        start();
    } else {
        window.addEventListener("load", start);
    }
})();
