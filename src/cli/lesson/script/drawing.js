// SPDX-FileCopyrightText: The Quendrill developers
//
// SPDX-License-Identifier: MIT

// The picture, one function per layer, on screen and for print.
// Owns: colours, the canvases and their layers. Reads: data, the replay's state, and the view
// it is given: what a waiting question hides, and the cells a student has chosen.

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

// ---- Drawing, one function per layer ----

const images = {
    maze: document.getElementById("maze-image"),
    finals: {},
    target: document.getElementById("target-image"),
    rabbit: document.getElementById("rabbit-image"),
};
// The red route at the end, for each ordering: the one the page opens with, then the others.
images.finals[data.ordering] = document.getElementById("final-image");
for (const image of document.querySelectorAll("img[data-ordering]")) {
    images.finals[image.dataset.ordering] = image;
}

// The window's picture with the part the search never enters dimmed, and the column and
// row numbers around it: the same at every step, so on screen it is drawn once per size, on
// a canvas of its own under the others. With `region` ({x0, y0, x1, y1}, whole device pixels)
// only that part is painted again, exactly as the whole picture paints it there.
function paintBase(canvas, scale, region) {
    const ctx = canvas.getContext("2d");
    ctx.save();
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    if (region) {
        ctx.beginPath();
        ctx.rect(region.x0, region.y0, region.x1 - region.x0, region.y1 - region.y0);
        ctx.clip();
        ctx.clearRect(region.x0, region.y0, region.x1 - region.x0, region.y1 - region.y0);
    }
    ctx.setTransform(scale, 0, 0, scale, 0, 0);
    // The numbers are text, the dearest thing to draw: only where the region reaches them.
    const band = gutter * scale;
    drawGutter(ctx, !region || region.x0 < band || region.y0 < band);
    ctx.translate(gutter, gutter);
    drawMaze(ctx);
    ctx.restore();
}

// The cells whose kind changed since the base showed `rows`, each painted again; the whole
// picture once many changed (a maze from an address, or the teacher's back), or its size did.
function repaintCells(canvas, scale, rows) {
    const now = data.cells.rows;
    const sameSize = rows.length === now.length &&
                     rows.every((row, r) => row.length === now[r].length);
    const changed = [];
    now.forEach((row, r) => {
        for (let c = 0; sameSize && c < row.length; c++) {
            if (row[c] !== rows[r][c]) {
                changed.push([c, r]);
            }
        }
    });
    if (!sameSize || changed.length > 16) {
        paintBase(canvas, scale);
        return;
    }
    // Rounded outwards: the pixels a neighbour shares with the cell's edges are painted again.
    for (const [c, r] of changed) {
        paintBase(canvas, scale, {
            x0: Math.max(0, Math.floor((gutter + c * size) * scale)),
            y0: Math.max(0, Math.floor((gutter + r * size) * scale)),
            x1: Math.min(canvas.width, Math.ceil((gutter + (c + 1) * size) * scale)),
            y1: Math.min(canvas.height, Math.ceil((gutter + (r + 1) * size) * scale)),
        });
    }
}

function drawGutter(ctx, numbers) {
    ctx.fillStyle = colours.gutter;
    ctx.fillRect(0, 0, gutter + pictureWidth, gutter + pictureHeight);
    if (!numbers) {
        return;
    }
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
    drawEditedCells(ctx);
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
// Both belong to the replay they were drawn from, and are drawn again for another.
let visited = null;
const lastVisited = {};

// The cells entered at step s on `canvas`, which showed them at step `visited.step`.
function updateVisited(canvas, scale, s) {
    const r = replay();
    const reusable = visited && visited.scale === scale && visited.replay === r &&
                     Math.abs(visited.step - s.step) <= 40;
    if (!reusable) {
        const ctx = canvas.getContext("2d");
        ctx.setTransform(1, 0, 0, 1, 0, 0);
        ctx.clearRect(0, 0, canvas.width, canvas.height);
        const last = lastVisited[ordering];
        if (s.final && last && last.scale === scale && last.replay === r) {
            ctx.drawImage(last.canvas, 0, 0);
        } else {
            paintVisited(canvas, scale, s);
        }
        visited = { scale, replay: r, step: s.step };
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
    const r = replay();
    const last = lastVisited[ordering];
    if (last && last.scale === scale && last.replay === r) {
        return;
    }
    // The canvas of an older replay is reused when it has the size: a new one costs more.
    const canvas = last && last.scale === scale ? last.canvas : newLayer(scale);
    const ctx = canvas.getContext("2d");
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    ctx.clearRect(0, 0, canvas.width, canvas.height);
    paintVisited(canvas, scale, stateAt(r, r.stepCount));
    lastVisited[ordering] = { scale, replay: r, canvas };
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

// A cell's look on whole device pixels, so that neighbours meet without a seam: a copy of
// the look drawn once for the cell's size in pixels.
function paintCell(ctx, scale, cell, look) {
    const x0 = Math.round((gutter + cell[0] * size) * scale);
    const y0 = Math.round((gutter + cell[1] * size) * scale);
    const x1 = Math.round((gutter + (cell[0] + 1) * size) * scale);
    const y1 = Math.round((gutter + (cell[1] + 1) * size) * scale);
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    ctx.clearRect(x0, y0, x1 - x0, y1 - y0);
    if (look) {
        ctx.drawImage(cellStamp(scale, look, x1 - x0, y1 - y0), x0, y0);
    }
}

// The cells' looks, by look and size in pixels (a cell is one of at most four sizes, as its
// edges round), for the scale they were drawn at.
let cellStamps = { scale: 0 };
function cellStamp(scale, look, width, height) {
    if (cellStamps.scale !== scale) {
        cellStamps = { scale };
    }
    const name = look + " " + width + " " + height;
    if (!cellStamps[name]) {
        const canvas = document.createElement("canvas");
        canvas.width = width;
        canvas.height = height;
        drawCellLook(canvas.getContext("2d"), scale, look, width, height);
        cellStamps[name] = canvas;
    }
    return cellStamps[name];
}

function drawCellLook(ctx, scale, look, width, height) {
    ctx.fillStyle = look === "dead" ? colours.dead : colours.entered;
    ctx.fillRect(0, 0, width, height);
    ctx.setTransform(scale, 0, 0, scale, 0, 0);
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
function drawCurrent(ctx, current, hide) {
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
    // The order still to come may be what a question asks: then those badges wait.
    const asked = hide.order && !current.deadEnd;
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
function drawChosen(ctx, chosen) {
    ctx.strokeStyle = colours.cut;
    ctx.lineWidth = 3;
    ctx.setLineDash([4, 3]);
    for (const k of chosen) {
        const [c, r] = cellOf(k);
        ctx.strokeRect(c * size + 2.5, r * size + 2.5, size - 5, size - 5);
    }
    ctx.setLineDash([]);
}

// The window's own red route once the rabbit has arrived; on paper the route is also drawn
// dark and thick on a light halo, so grey ink shows it.
function drawFinal(ctx) {
    ctx.imageSmoothingEnabled = false;
    const route = replay().summary.route;
    if (editing.changed) {
        // A changed maze has no picture from the program: its route is drawn as the stack is.
        strokePath(ctx, route || [], colours.route, 6);
        return;
    }
    ctx.drawImage(images.finals[ordering], 0, 0, pictureWidth, pictureHeight);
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
function drawTop(canvas, scale, s, current, view) {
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
        drawCurrent(ctx, current, view.hide);
        drawCuts(ctx, s);
        drawChosen(ctx, view.chosen);
    }
    drawShortest(ctx);
    drawEditCursor(ctx);
}

// On screen: the base drawn once per size, the cells entered changed cell by cell, and
// only the top canvas drawn afresh at each step.
const layers = {
    base: document.getElementById("picture-base"),
    visited: document.getElementById("picture-visited"),
};
let baseScale = 0;
let baseRows = null; // the maze's marks the base shows
function drawScreen(s, current, view) {
    const scale = screenScale();
    if (baseScale !== scale) {
        paintBase(layers.base, scale);
        baseScale = scale;
    } else if (baseRows !== data.cells.rows) {
        repaintCells(layers.base, scale, baseRows);
    }
    baseRows = data.cells.rows;
    updateVisited(layers.visited, scale, s);
    const opacity = visitedOpacity(s);
    layers.visited.classList.toggle("faint", opacity > 0 && opacity < 1);
    layers.visited.classList.toggle("gone", opacity === 0);
    const ctx = picture.getContext("2d");
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    ctx.clearRect(0, 0, picture.width, picture.height);
    drawTop(picture, scale, s, current, view);
}

// The whole picture on one canvas, as the three on screen show it together.
function drawWhole(canvas, scale, s, current, view) {
    sizeCanvas(canvas, scale);
    paintBase(canvas, scale);
    const cells = newLayer(scale);
    paintVisited(cells, scale, s);
    const ctx = canvas.getContext("2d");
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    ctx.globalAlpha = visitedOpacity(s);
    ctx.drawImage(cells, 0, 0);
    ctx.globalAlpha = 1;
    drawTop(canvas, scale, s, current, view);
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
