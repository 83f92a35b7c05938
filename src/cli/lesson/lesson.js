// SPDX-FileCopyrightText: The Quendrill developers
//
// SPDX-License-Identifier: MIT

"use strict";
// The lesson page replays the events that the program's own search recorded; nothing here
// searches or cuts loops. Everything shown at step N is derived from events 1..N, so stepping
// back is as exact as stepping forward.
(function () {
    const data = JSON.parse(document.getElementById("lesson-data").textContent);
    const events = data.events;
    const stepCount = events.length;
    const size = data.picture.cellSize;
    const pictureWidth = data.picture.width;
    const pictureHeight = data.picture.height;
    const searchColumns = data.picture.searchColumns;
    const searchRows = data.picture.searchRows;

    const colours = {
        entered: "rgba(188, 211, 255, 0.45)",
        dead: "rgba(0, 0, 0, 0.38)",
        deadMark: "#3c3c3c",
        route: "#1f4fd8",
        halo: "rgba(255, 255, 255, 0.85)",
        current: "#ffd200",
        badge: "#1d2330",
        cut: "#ff8c00",
        join: "#00a651",
        outside: "rgba(40, 40, 40, 0.62)",
    };

    const key = (cell) => cell[0] + "," + cell[1];
    const cellText = (cell) => cell[0] + "," + cell[1];
    const centre = (cell) => [cell[0] * size + size / 2, cell[1] * size + size / 2];
    const ordinals = ["first", "second", "third", "fourth"];

    // When each cell was first entered and backed out of, over the whole run.
    const enteredAtStep = new Map();
    const backedOutAtStep = new Map();
    let reachedAtStep = Infinity;
    for (const e of events) {
        if (e.event === "enter" && !enteredAtStep.has(key(e.cell))) {
            enteredAtStep.set(key(e.cell), e.step);
        } else if (e.event === "backOut") {
            backedOutAtStep.set(key(e.cell), e.step);
        } else if (e.event === "reached") {
            reachedAtStep = e.step;
        }
    }

    // ---- State at a step ----

    // The search's stack, the cells entered and backed out of, and loop elimination's progress
    // after events 1..n.
    function stateAt(n) {
        const s = {
            step: n,
            event: events[n - 1],
            route: [],
            entered: new Set(),
            backedOut: new Set(),
            phase: "search",
            pass: 0,
            passLength: 0,
            cuts: [],
            final: n === stepCount,
        };
        for (let i = 0; i < n; i++) {
            const e = events[i];
            switch (e.event) {
            case "enter":
                s.route.length = e.index;
                s.route.push(e.cell);
                s.entered.add(key(e.cell));
                break;
            case "backOut":
                s.route.length = e.index;
                s.backedOut.add(key(e.cell));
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
                s.cuts = [];
                break;
            }
        }
        return s;
    }

    // Why the search could not step onto `cell` when it looked there, just before `step`.
    function blockedBecause(cell, step) {
        const [c, r] = cell;
        if (c < 0 || r < 0 || c >= searchColumns || r >= searchRows) {
            return "outside the search window";
        }
        if (c >= data.columns || r >= data.rows) {
            return "outside the maze";
        }
        const value = data.grid[r][c];
        if (value === 1) {
            return "a wall";
        }
        if (value !== 0) {
            return "blocked (its value is " + value + ")";
        }
        const entered = enteredAtStep.get(key(cell));
        if (entered !== undefined && entered < step) {
            return "already entered at step " + entered;
        }
        return "free";
    }

    // What became of each direction of the cell at route entry `index`, entered at `enteredAt`,
    // as far as events 1..upTo tell: went there, looked and could not go, or not looked at yet.
    function directionsOf(cell, index, upTo) {
        const enteredAt = enteredAtStep.get(key(cell));
        const tries = events[enteredAt - 1].tries || [];
        const went = new Map();
        let backedOut = null;
        for (let i = enteredAt; i < upTo; i++) {
            const e = events[i];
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
                const deadEnd = backedOutAtStep.get(key(t.cell));
                return {
                    t,
                    kind: "went",
                    step,
                    deadEnd: deadEnd !== undefined && deadEnd <= upTo ? deadEnd : null,
                };
            }
            // A direction is looked at just before the next direction is taken, or just
            // before the cell is backed out of.
            let lookedBefore = backedOut;
            for (let j = k + 1; j < tries.length; j++) {
                const later = went.get(key(tries[j].cell));
                if (later !== undefined) {
                    lookedBefore = later;
                    break;
                }
            }
            if (lookedBefore === null) {
                return { t, kind: reachedAtStep <= upTo ? "unneeded" : "pending" };
            }
            return { t, kind: "skipped", reason: blockedBecause(t.cell, lookedBefore) };
        });
    }

    // ---- Words ----

    function distanceText(t) {
        if (t.d2 === undefined) {
            return "";
        }
        return " \u00b7 " + Math.sqrt(t.d2).toFixed(2) + " away (d\u00b2 = " + t.d2 + ")";
    }

    function orderText() {
        return data.apriori ? "nearest to the destination first"
                            : "the direction table's fixed order";
    }

    function listText(parts) {
        if (parts.length <= 1) {
            return parts.join("");
        }
        return parts.slice(0, -1).join(", ") + " and " + parts[parts.length - 1];
    }

    function moves(n) {
        return n + (n === 1 ? " move" : " moves");
    }

    function sentenceFor(s) {
        const e = s.event;
        switch (e.event) {
        case "enter": {
            if (e.index === 0) {
                const order = (e.tries || []).map((t) => t.direction);
                return "The search starts at " + cellText(e.cell) + " (route entry 0). It " +
                       "will look " + listText(order) + ", in this order (" + orderText() + ").";
            }
            const parent = s.route[e.index - 1];
            const seen = directionsOf(parent, e.index - 1, s.step);
            const k = seen.findIndex((d) => d.kind === "went" && d.step === e.step);
            const passed = seen.slice(0, k).map((d) => d.t.direction + " (" +
                (d.kind === "went" ? "a dead end, backed out at step " + d.deadEnd : d.reason) +
                ")");
            const taken = seen[k].t;
            let text = "From " + cellText(parent) + " the search goes " + taken.direction +
                       " into " + cellText(e.cell) + " (route entry " + e.index + "): " +
                       taken.direction + " is " + ordinals[k] + " in the order there" +
                       (taken.d2 !== undefined ? " (" + Math.sqrt(taken.d2).toFixed(2) +
                                                     " from the destination)" : "");
            if (passed.length > 0) {
                text += ", after " + listText(passed);
            }
            return text + ".";
        }
        case "reached":
            return cellText(e.cell) + " is the destination: the search stops with a route of " +
                   moves(e.index) + ".";
        case "backOut": {
            const head = "Dead end at " + cellText(e.cell) + ": no direction leads to a free " +
                         "cell not yet entered, so the search backs out";
            if (e.index === 0) {
                return head + " of the start. Every cell it can reach has been tried: there " +
                       "is no route.";
            }
            return head + ". Entry " + e.index + " comes off the route; the search is back at " +
                   cellText(s.route[e.index - 1]) + ".";
        }
        case "message": {
            const said = "The window says \u201c" + e.text.replace(/\.$/, "") + "\u201d.";
            if (!s.final) {
                return said;
            }
            return said + (data.summary.found
                               ? " Its rabbit runs to the end of the route, which is then " +
                                 "drawn in red."
                               : " The rabbit stays at the start, which is marked in red.");
        }
        case "pass":
            return "Loop elimination, pass " + e.pass + ", on the route of " + moves(e.length) +
                   ": each entry is joined to the nearest later entry next to it, and the " +
                   "detour between them is cut.";
        case "cut": {
            const dropped = e.to - e.from - 1;
            return cellText(e.fromCell) + " (entry " + e.from + ") lies next to " +
                   cellText(e.toCell) + " (entry " + e.to + "), so entries " + (e.from + 1) +
                   (dropped > 1 ? " to " + (e.to - 1) : "") + " (" + dropped +
                   (dropped === 1 ? " cell" : " cells") + ") are cut out.";
        }
        case "passEnd": {
            const before = s.passLength;
            if (e.length < before) {
                return "Pass " + e.pass + " is done: the shorter route of " + moves(e.length) +
                       " replaces the one of " + moves(before) + ". Another pass follows, " +
                       "until one cuts nothing.";
            }
            return "Pass " + e.pass + " cuts nothing: the route keeps its " + moves(e.length) +
                   ", so loop elimination stops.";
        }
        }
        return "";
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
        li.append(d.t.direction + " \u2192 ", element("span", "cell", cellText(d.t.cell)),
                  distanceText(d.t) + ": ");
        if (d.kind === "went") {
            li.append("went there at step " + d.step +
                      (d.deadEnd !== null ? ", a dead end (backed out at step " + d.deadEnd + ")"
                                          : ""));
        } else if (d.kind === "skipped") {
            li.append(d.reason);
        } else if (d.kind === "unneeded") {
            li.append("not needed, the destination was reached");
        } else {
            li.append("still to look at");
        }
        return li;
    }

    function showPanel(s, current) {
        const box = document.getElementById("directions");
        box.replaceChildren();
        if (s.final) {
            return;
        }
        if (s.phase === "elimination") {
            box.append(element("h2", "", "Pass " + s.pass + " on the route of " +
                                             moves(s.passLength) + (s.cuts.length ? ": cuts"
                                                                                  : "")));
            const list = element("ol");
            for (const c of s.cuts) {
                list.append(element("li", "", "entry " + c.from + " (" + cellText(c.fromCell) +
                                                  ") to entry " + c.to + " (" +
                                                  cellText(c.toCell) + "): " +
                                                  c.dropped.length + " cut"));
            }
            box.append(list);
            return;
        }
        if (!current) {
            return;
        }
        if (current.isDestination) {
            box.append(element("h2", "", cellText(current.cell) + " is the destination."));
            return;
        }
        box.append(element("h2", "", "Directions at " + cellText(current.cell) +
                                         ", in the order the search looks (" + orderText() +
                                         "):"));
        const list = element("ol");
        for (const d of current.directions) {
            list.append(directionItem(d));
        }
        box.append(list);
    }

    function showCounters(s) {
        document.getElementById("step-number").textContent = s.step;
        document.getElementById("step-count").textContent = stepCount;
        document.getElementById("entered-count").textContent = s.entered.size;
        document.getElementById("dead-end-count").textContent = s.backedOut.size;
        document.getElementById("route-length").textContent =
            s.route.length > 0 ? moves(s.route.length - 1) : "none";
    }

    // ---- Drawing, one function per layer ----

    const images = {
        maze: document.getElementById("maze-image"),
        final: document.getElementById("final-image"),
        target: document.getElementById("target-image"),
    };

    // The window's picture, with the part the search never enters dimmed.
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

    // Every cell entered, tinted, and those backed out of, darkened and crossed: one path per
    // colour, so that a search of hundreds of cells still draws at once.
    function drawVisited(ctx, s) {
        const entered = new Path2D();
        const dead = new Path2D();
        const crosses = new Path2D();
        for (const k of s.entered) {
            const cell = k.split(",").map(Number);
            const backedOut = s.backedOut.has(k);
            (backedOut ? dead : entered).rect(cell[0] * size, cell[1] * size, size, size);
            if (backedOut) {
                const [x, y] = centre(cell);
                crosses.moveTo(x - 7, y - 7);
                crosses.lineTo(x + 7, y + 7);
                crosses.moveTo(x + 7, y - 7);
                crosses.lineTo(x - 7, y + 7);
            }
        }
        ctx.fillStyle = colours.entered;
        ctx.fill(entered);
        ctx.fillStyle = colours.dead;
        ctx.fill(dead);
        ctx.strokeStyle = colours.deadMark;
        ctx.lineWidth = 3;
        ctx.lineCap = "round";
        ctx.stroke(crosses);
    }

    function strokePath(ctx, cells, colour, width) {
        if (cells.length === 0) {
            return;
        }
        ctx.strokeStyle = colour;
        ctx.lineWidth = width;
        ctx.lineCap = "round";
        ctx.lineJoin = "round";
        ctx.beginPath();
        ctx.moveTo(...centre(cells[0]));
        for (const cell of cells.slice(1)) {
            ctx.lineTo(...centre(cell));
        }
        ctx.stroke();
    }

    function drawRoute(ctx, s) {
        if (s.route.length === 0) {
            return;
        }
        strokePath(ctx, s.route, colours.halo, 8);
        strokePath(ctx, s.route, colours.route, 4);
        const [x, y] = centre(s.route[0]);
        ctx.fillStyle = colours.route;
        ctx.beginPath();
        ctx.arc(x, y, 6, 0, 2 * Math.PI);
        ctx.fill();
    }

    // The current cell, outlined, with the order of its directions written just across each
    // of its sides.
    function drawCurrent(ctx, current) {
        if (!current) {
            return;
        }
        const [c, r] = current.cell;
        ctx.fillStyle = colours.current;
        ctx.fillRect(c * size, r * size, size, 3);
        ctx.fillRect(c * size, (r + 1) * size - 3, size, 3);
        ctx.fillRect(c * size, r * size, 3, size);
        ctx.fillRect((c + 1) * size - 3, r * size, 3, size);
        if (current.isDestination) {
            return;
        }
        const [x, y] = centre(current.cell);
        ctx.font = "bold 10px sans-serif";
        ctx.textAlign = "center";
        ctx.textBaseline = "middle";
        current.directions.forEach((d, k) => {
            const dx = d.t.cell[0] - c;
            const dy = d.t.cell[1] - r;
            const bx = x + dx * (size / 2 + 7);
            const by = y + dy * (size / 2 + 7);
            ctx.fillStyle = d.kind === "pending" ? colours.current : "#ffffff";
            ctx.strokeStyle = colours.badge;
            ctx.lineWidth = 1.5;
            ctx.beginPath();
            ctx.arc(bx, by, 6.5, 0, 2 * Math.PI);
            ctx.fill();
            ctx.stroke();
            ctx.fillStyle = colours.badge;
            ctx.fillText(String(k + 1), bx, by + 0.5);
        });
    }

    // The cuts of the pass so far: the entries dropped in orange, the new joins in green.
    function drawCuts(ctx, s) {
        for (const cut of s.cuts) {
            const dropped = s.route.slice(cut.from, cut.to + 1);
            strokePath(ctx, dropped, colours.cut, 5);
            strokePath(ctx, [cut.fromCell, cut.toCell], colours.join, 5);
        }
        const last = s.cuts[s.cuts.length - 1];
        if (last && s.event === last) {
            for (const cell of [last.fromCell, last.toCell]) {
                drawCurrent(ctx, { cell, isDestination: true });
            }
        }
    }

    // The window's own picture once the rabbit has arrived: the red route and the sprites.
    function drawFinal(ctx) {
        ctx.imageSmoothingEnabled = false;
        ctx.drawImage(images.final, 0, 0, pictureWidth, pictureHeight);
    }

    function currentOf(s) {
        if (s.phase !== "search" || s.route.length === 0 || s.final) {
            return null;
        }
        const index = s.route.length - 1;
        const cell = s.route[index];
        const isDestination = cell[0] === data.to[0] && cell[1] === data.to[1];
        return { cell, isDestination, directions: directionsOf(cell, index, s.step) };
    }

    // A canvas with as many device pixels as the screen shows, drawn in picture pixels.
    function prepare(canvas, scale) {
        const w = Math.round(pictureWidth * scale);
        const h = Math.round(pictureHeight * scale);
        if (canvas.width !== w || canvas.height !== h) {
            canvas.width = w;
            canvas.height = h;
        }
        const ctx = canvas.getContext("2d");
        ctx.setTransform(scale, 0, 0, scale, 0, 0);
        ctx.clearRect(0, 0, pictureWidth, pictureHeight);
        return ctx;
    }

    function drawPicture(canvas, scale, s, current) {
        const ctx = prepare(canvas, scale);
        drawMaze(ctx);
        if (s.final) {
            drawFinal(ctx);
            return ctx;
        }
        drawVisited(ctx, s);
        drawTarget(ctx);
        drawRoute(ctx, s);
        drawCurrent(ctx, current);
        drawCuts(ctx, s);
        return ctx;
    }

    // ---- Stepping ----

    const picture = document.getElementById("picture");
    const slider = document.getElementById("slider");
    const speed = document.getElementById("speed");
    const playButton = document.getElementById("play");
    let step = 1;
    let timer = null;
    let lastRedrawMs = 0;

    function show(n) {
        const started = performance.now();
        step = Math.min(Math.max(1, n), stepCount);
        const s = stateAt(step);
        const current = currentOf(s);
        drawPicture(picture, window.devicePixelRatio || 1, s, current);
        showCounters(s);
        const sentence = sentenceFor(s);
        document.getElementById("sentence").textContent = sentence;
        picture.setAttribute("aria-label", "Step " + step + " of " + stepCount + ". " + sentence);
        showPanel(s, current);
        slider.value = String(step);
        document.body.dataset.step = String(step);
        rememberStep();
        lastRedrawMs = performance.now() - started;
        if (step === stepCount) {
            pause();
        }
    }

    // The address follows the step shown, a moment after it settles: changing the address
    // costs the browser several milliseconds, too much to pay on every step of a replay.
    let addressTimer = null;
    function rememberStep() {
        clearTimeout(addressTimer);
        addressTimer = setTimeout(() => {
            try {
                history.replaceState(null, "", "#step=" + step);
            } catch (error) {
                // Some browsers refuse to change a local file's address; the step still shows.
            }
        }, 150);
    }

    function stepFromAddress() {
        const match = /step=(\d+)/.exec(location.hash);
        return match ? Number(match[1]) : 1;
    }

    function play() {
        if (step >= stepCount) {
            show(1);
        }
        clearInterval(timer);
        timer = setInterval(() => show(step + 1), 1000 / Number(speed.value));
        playButton.textContent = "\u25ae\u25ae Pause";
    }

    function pause() {
        clearInterval(timer);
        timer = null;
        playButton.textContent = "\u25b6 Play";
    }

    function togglePlay() {
        if (timer === null) {
            play();
        } else {
            pause();
        }
    }

    function connectControls() {
        slider.max = String(stepCount);
        document.getElementById("first").addEventListener("click", () => show(1));
        document.getElementById("back").addEventListener("click", () => show(step - 1));
        document.getElementById("forward").addEventListener("click", () => show(step + 1));
        document.getElementById("last").addEventListener("click", () => show(stepCount));
        playButton.addEventListener("click", togglePlay);
        slider.addEventListener("input", () => show(Number(slider.value)));
        speed.addEventListener("input", () => {
            document.getElementById("speed-value").textContent = speed.value;
            if (timer !== null) {
                play();
            }
        });
        window.addEventListener("hashchange", () => show(stepFromAddress()));
        document.addEventListener("keydown", (event) => {
            if (event.altKey || event.ctrlKey || event.metaKey) {
                return;
            }
            // A focused slider moves itself with the arrows, Home and End.
            const onSlider = event.target instanceof HTMLInputElement;
            const actions = {
                ArrowRight: () => show(step + 1),
                ArrowLeft: () => show(step - 1),
                Home: () => show(1),
                End: () => show(stepCount),
                " ": togglePlay,
            };
            const action = actions[event.key];
            if (!action || (onSlider && event.key !== " ")) {
                return;
            }
            event.preventDefault();
            if (!event.repeat || event.key !== " ") {
                action();
            }
        });
        // Space on a focused button would also click it when the key comes up.
        document.addEventListener("keyup", (event) => {
            if (event.key === " ") {
                event.preventDefault();
            }
        });
        watchScale();
    }

    // Redraws with as many device pixels as the screen has whenever the scale changes (zoom, or
    // the window moved to another screen).
    function watchScale() {
        const query = window.matchMedia("(resolution: " + (window.devicePixelRatio || 1) + "dppx)");
        query.addEventListener("change", () => {
            show(step);
            watchScale();
        }, { once: true });
    }

    // ---- Summary and the printed page ----

    function showSummary() {
        const r = data.summary;
        const orNone = (v) => (v === null || v === undefined ? "none" : String(v));
        const rows = [
            ["Maze", data.file + " (" + data.columns + " \u00d7 " + data.rows + ")"],
            ["From, to", cellText(data.from) + " to " + cellText(data.to)],
            ["Directions", orderText()],
            ["Loop elimination", data.loopElimination ? "on" : "off"],
            ["The window says", r.message],
            ["Route", r.found ? r.route.map(cellText).join(" \u2192 ") : "none"],
            ["Cells entered", String(r.cellsEntered) + " (the start included)"],
            ["Dead ends backed out of", String(r.deadEnds)],
            ["Length before loop elimination", orNone(r.lengthBeforeLoopElimination)],
            ["Length after loop elimination", orNone(r.lengthAfterLoopElimination)],
            ["Shortest possible length", orNone(r.shortestLength) +
                                         " (breadth-first search; not what the program walks)"],
            ["Steps in this lesson", String(stepCount)],
        ];
        const list = document.getElementById("summary");
        for (const [term, value] of rows) {
            list.append(element("dt", "", term), element("dd", "", value));
        }
        // Printed at twice the picture's pixels, so that paper shows it sharp.
        const last = stateAt(stepCount);
        drawPicture(document.getElementById("print-picture"), 2, last, null);
    }

    function start() {
        connectControls();
        showSummary();
        show(stepFromAddress());
    }

    // Measures the page's own redraw for the benchmark: from the first step to the last,
    // with the drawing finished.
    window.quendrillLesson = {
        stepCount,
        step: () => step,
        show,
        lastRedrawMs: () => lastRedrawMs,
        measureJump() {
            show(1);
            const started = performance.now();
            show(stepCount);
            picture.getContext("2d").getImageData(0, 0, 1, 1);
            return performance.now() - started;
        },
    };

    if (document.readyState === "complete") {
        start();
    } else {
        window.addEventListener("load", start);
    }
})();
