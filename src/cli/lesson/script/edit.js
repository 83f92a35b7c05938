// SPDX-FileCopyrightText: The Quendrill developers
//
// SPDX-License-Identifier: MIT

// Changing the maze: walls, the start, the destination, the ordering and loop elimination. After
// each change the page runs the program's own search again in its module (search.js) and
// replays the new events exactly as it replays the teacher's. The maze can be saved as a maze
// file, opened from one, and shared in the address.
// Owns: the edit mode, the edited maze, edit/mazeFile/reset. Reads: everything above.

// The teacher's lesson as `lesson` wrote it, to go back to.
const teacher = {
    cells: data.cells.rows.slice(), from: data.from, to: data.to,
    loopElimination: data.loopElimination, runs: Object.assign({}, data.runs),
    shortestRoute: data.shortestRoute,
};
const editing = { on: false, changed: false, cursor: [0, 0], tool: "wall", dragging: null };

// The module takes a maze no larger than the part of the picture the search may enter.
const editableMaze = () => data.columns <= searchColumns && data.rows <= searchRows;

// Why the maze cannot be changed here, as a key of T.editOff; "" when it can.
function editProblem() {
    if (searchModule.problem) {
        return searchModule.problem;
    }
    if (!searchModule.exports) {
        return "loading";
    }
    return editableMaze() ? "" : "tooLarge";
}

// ---- The maze as the module and the files see it ----

function parseCell(text, what) {
    const match = /^\s*(\d+)\s*,\s*(\d+)\s*$/.exec(String(text));
    const cell = match ? [Number(match[1]), Number(match[2])] : null;
    if (!cell || cell[0] >= data.columns || cell[1] >= data.rows) {
        throw new RangeError(T.editErrors.cell(what, text));
    }
    return cell;
}

function setMark(rows, cell, mark) {
    const row = rows[cell[1]];
    rows[cell[1]] = row.slice(0, cell[0]) + mark + row.slice(cell[0] + 1);
}

// The text "Save the maze" writes: the header "columns,rows," and one line a row, each value
// followed by a comma, as the window writes a maze file.
function mazeText() {
    const lines = [data.columns + "," + data.rows + ","];
    for (const row of data.cells.rows) {
        lines.push(Array.from(row, (mark) => cellValues[mark] + ",").join(""));
    }
    return lines.join("\n") + "\n";
}

// ---- Running the search again ----

// The teacher's rabbit stands this far from the cell it arrived on; the same on a changed maze.
function rabbitOffset() {
    const run = teacher.runs[data.ordering];
    const route = run.summary.route;
    const cell = route ? route[route.length - 1] : teacher.from;
    return [run.rabbit[0] - cell[0] * size, run.rabbit[1] - cell[1] * size];
}
const rabbitShift = rabbitOffset();

// Runs the search on the maze as it now is, with every ordering, and replays the result; the
// shortest route is found again on it too. Returns false when the module refuses the maze.
function searchAgain() {
    const maze = { columns: data.columns, rows: data.rows, cells: data.cells.rows };
    const [from, to, loops] = [data.from, data.to, data.loopElimination];
    const search = (name) => {
        const run = searchMaze(searchModule.exports, maze, [searchColumns, searchRows], from,
                               to, name, loops);
        if (run) {
            const route = run.summary.route;
            const last = route ? route[route.length - 1] : from;
            run.rabbit = [last[0] * size + rabbitShift[0], last[1] * size + rabbitShift[1]];
        }
        return run;
    };
    // The ordering shown is searched now (the module takes or refuses a maze whatever the
    // ordering); the others when their figures are first wanted.
    const shownRun = search(ordering);
    if (!shownRun) {
        return false;
    }
    const runs = {};
    for (const { name } of orderings) {
        runs[name] = name === ordering ? shownRun : () => search(name);
    }
    Object.assign(data.runs, runs);
    indexReplays(data.runs);
    data.shortestRoute = shortestRoute(searchModule.exports, maze, [searchColumns, searchRows],
                                       data.from, data.to);
    forgetPictures();
    answered.clear();
    showSummary();
    show(1);
    // The last step's picture is made when the page is idle, so the change shows at once.
    setTimeout(prepareLast, 0);
    showChallenges();
    return true;
}

// The pictures made for the old searches. (The maze's picture changes only where the maze
// did, the next time it is drawn; the cells entered belong to their replay.)
function forgetPictures() {
    visited = null;
}

// A change to the maze, checked whole before anything changes (see the README):
// {walls: ["C,R", ...], free: ["C,R", ...], start: "C,R", destination: "C,R", ordering,
// loopElimination}. Returns {found, length} as solve reports them.
function edit(change) {
    const problem = editProblem();
    if (problem) {
        throw new Error(T.editOff[problem]);
    }
    return changeMaze(data.cells.rows, change);
}

// The change applied to the maze `cells` (one string a row, a mark a cell), which then becomes
// the page's maze; as edit().
function changeMaze(cells, change) {
    const rows = cells.slice();
    for (const text of change.walls || []) {
        setMark(rows, parseCell(text, T.editErrors.wall), "#");
    }
    for (const text of change.free || []) {
        setMark(rows, parseCell(text, T.editErrors.free), ".");
    }
    const from = change.start !== undefined ? parseCell(change.start, T.editErrors.start)
                                            : data.from;
    const to = change.destination !== undefined
        ? parseCell(change.destination, T.editErrors.destination) : data.to;
    for (const [cell, what] of [[from, T.editErrors.start], [to, T.editErrors.destination]]) {
        if (rows[cell[1]][cell[0]] !== ".") {
            throw new RangeError(T.editErrors.notFree(what, cellText(cell)));
        }
    }
    if (change.ordering !== undefined && !orderingNamed(change.ordering)) {
        throw new RangeError(T.editErrors.ordering(change.ordering));
    }
    data.cells.rows = rows;
    data.from = from;
    data.to = to;
    if (change.loopElimination !== undefined) {
        data.loopElimination = Boolean(change.loopElimination);
    }
    editing.changed = true;
    if (change.ordering !== undefined) {
        ordering = change.ordering;
        showModes();
    }
    searchAgain();
    showEditState();
    rememberStep();
    const summary = replay().summary;
    return { found: summary.found, length: summary.found ? summary.route.length - 1 : null };
}

// Back to the teacher's maze, its ends, options and recorded searches.
function reset() {
    data.cells.rows = teacher.cells.slice();
    data.from = teacher.from;
    data.to = teacher.to;
    data.loopElimination = teacher.loopElimination;
    editing.changed = false;
    Object.assign(data.runs, teacher.runs);
    indexReplays(data.runs);
    data.shortestRoute = teacher.shortestRoute;
    forgetPictures();
    answered.clear();
    showSummary();
    show(1);
    prepareLast();
    showEditState();
    showChallenges();
    rememberStep();
}

// ---- What the maze looks like after a change ----

// Cells whose kind differs from the teacher's, painted with a texture cut from a cell of that
// kind in the teacher's picture (or plainly, when it has none).
function drawEditedCells(ctx) {
    if (!editing.changed) {
        return;
    }
    for (let r = 0; r < data.rows; r++) {
        for (let c = 0; c < data.columns; c++) {
            const mark = data.cells.rows[r][c];
            if (mark === teacher.cells[r][c]) {
                continue;
            }
            const source = textureCell(mark === "#" ? "#" : ".");
            if (source) {
                ctx.drawImage(images.maze, source[0] * size, source[1] * size, size, size,
                              c * size, r * size, size, size);
            } else {
                ctx.fillStyle = mark === "#" ? "#444" : "#fff";
                ctx.fillRect(c * size, r * size, size, size);
            }
        }
    }
}

const textureCells = {};
function textureCell(mark) {
    if (!(mark in textureCells)) {
        textureCells[mark] = null;
        teacher.cells.some((row, r) => {
            const c = row.indexOf(mark);
            if (c >= 0) {
                textureCells[mark] = [c, r];
            }
            return c >= 0;
        });
    }
    return textureCells[mark];
}

// The edit cursor, while the maze is being changed.
function drawEditCursor(ctx) {
    if (!editing.on) {
        return;
    }
    const [c, r] = editing.cursor;
    ctx.strokeStyle = colours.current;
    ctx.lineWidth = 3;
    ctx.setLineDash([5, 3]);
    ctx.strokeRect(c * size + 1.5, r * size + 1.5, size - 3, size - 3);
    ctx.setLineDash([]);
}

// ---- The edit mode's controls ----

const editBox = {
    toggle: document.getElementById("edit-switch"),
    tools: document.getElementById("edit-tools"),
    status: document.getElementById("edit-status"),
    loops: document.getElementById("edit-loops"),
};

// While the maze is being changed, the picture is a grid to a screen reader, its one cell the one
// under the cursor: a screen reader hands the arrow keys and Space to a grid, where in a page it
// would move its own reading point instead. (A canvas's content is read, never drawn.)
const cursorCell = document.createElement("div");
cursorCell.id = "edit-cell";
cursorCell.setAttribute("role", "gridcell");
const cursorRow = document.createElement("div");
cursorRow.setAttribute("role", "row");
cursorRow.append(cursorCell);

// The cell under the cursor, as it is said, and where it is in the grid (counted from 1).
function cursorText() {
    const [c, r] = editing.cursor;
    cursorRow.setAttribute("aria-rowindex", String(r + 1));
    cursorCell.setAttribute("aria-colindex", String(c + 1));
    return T.editSay.cursor(cellText(editing.cursor), data.cells.kinds[data.cells.rows[r][c]].name,
                            sameCell(editing.cursor, data.from), sameCell(editing.cursor, data.to));
}

// What changing the maze did, in the edit box's own live region.
function sayInEdit(text) {
    editBox.status.textContent = text;
}

function showEditState() {
    editBox.toggle.setAttribute("aria-pressed", String(editing.on));
    editBox.tools.hidden = !editing.on;
    editBox.loops.checked = data.loopElimination;
    document.body.classList.toggle("editing", editing.on);
    if (editing.on) {
        picture.tabIndex = 0;
        picture.setAttribute("role", "grid");
        picture.setAttribute("aria-rowcount", String(data.rows));
        picture.setAttribute("aria-colcount", String(data.columns));
        cursorCell.textContent = cursorText();
        picture.append(cursorRow);
        picture.setAttribute("aria-activedescendant", cursorCell.id);
    } else {
        picture.removeAttribute("tabindex");
        picture.setAttribute("role", "img");
        for (const name of ["aria-activedescendant", "aria-rowcount", "aria-colcount"]) {
            picture.removeAttribute(name);
        }
        cursorRow.remove();
    }
    for (const tool of ["wall", "start", "destination"]) {
        document.getElementById("edit-tool-" + tool).checked = editing.tool === tool;
    }
    document.getElementById("edit-reset").disabled = !editing.changed;
}

// What a press on a cell does with the tool chosen; the search's outcome is said after it.
function useTool(cell, tool) {
    const k = key(cell);
    const change = {};
    if (tool === "start") {
        change.start = k;
    } else if (tool === "destination") {
        change.destination = k;
    } else if (sameCell(cell, data.from) || sameCell(cell, data.to)) {
        sayInEdit(T.editSay.endsStayFree);
        return;
    } else {
        change[data.cells.rows[cell[1]][cell[0]] === "#" ? "free" : "walls"] = [k];
    }
    tryEdit(change, T.editSay.changed(tool, data.cells.rows[cell[1]][cell[0]] === "#",
                                      cellText(cell)));
}

function tryEdit(change, what) {
    try {
        const outcome = edit(change);
        sayInEdit(what + " " + T.editSay.outcome(outcome.found, outcome.length));
    } catch (error) {
        sayInEdit(error.message);
    }
}

function setEditing(on) {
    const problem = editProblem();
    if (on && problem) {
        sayInEdit(T.editOff[problem]);
        return;
    }
    editing.on = on;
    if (on) {
        editing.cursor = data.from.slice();
    }
    showEditState();
    if (on) {
        sayInEdit(T.editSay.howTo);
        picture.focus();
    } else {
        sayInEdit("");
    }
    redraw();
}

function editKey(event) {
    if (!editing.on || event.target !== picture || event.altKey || event.ctrlKey ||
        event.metaKey) {
        return;
    }
    const moves = { ArrowLeft: [-1, 0], ArrowUp: [0, -1], ArrowRight: [1, 0], ArrowDown: [0, 1] };
    const tools = { w: "wall", s: "start", d: "destination" };
    if (moves[event.key]) {
        const [dx, dy] = moves[event.key];
        const c = Math.min(Math.max(editing.cursor[0] + dx, 0), data.columns - 1);
        const r = Math.min(Math.max(editing.cursor[1] + dy, 0), data.rows - 1);
        editing.cursor = [c, r];
        const text = cursorText();
        cursorCell.textContent = text;
        sayInEdit(text);
        redraw();
    } else if (event.key === " " || event.key === "Enter") {
        useTool(editing.cursor, editing.tool);
    } else if (tools[event.key]) {
        editing.tool = tools[event.key];
        showEditState();
        sayInEdit(T.editTools[editing.tool]);
    } else if (event.key === "Escape") {
        setEditing(false);
        // Back where changing began, rather than on a picture that no longer takes keys.
        editBox.toggle.focus();
    } else {
        return;
    }
    event.preventDefault();
    event.stopPropagation();
}

// A press on the start or the destination drags it; a press elsewhere uses the tool.
function editPointer(event) {
    if (!editing.on) {
        return;
    }
    const cell = cellAt(picture, event.clientX, event.clientY);
    event.stopImmediatePropagation();
    if (!cell || cell[0] >= data.columns || cell[1] >= data.rows) {
        return;
    }
    if (event.type === "pointerdown") {
        editing.cursor = cell;
        editing.dragging = sameCell(cell, data.from) ? "start"
            : sameCell(cell, data.to) ? "destination" : null;
        if (!editing.dragging) {
            useTool(cell, editing.tool);
        }
    } else if (event.type === "pointerup" && editing.dragging) {
        const tool = editing.dragging;
        editing.dragging = null;
        if (!sameCell(cell, tool === "start" ? data.from : data.to)) {
            useTool(cell, tool);
        }
    }
}

// "Save the maze": the maze file, from the page itself (nothing is sent anywhere).
function saveMaze() {
    const link = document.createElement("a");
    link.href = URL.createObjectURL(new Blob([mazeText()], { type: "text/plain" }));
    link.download = "changed-maze.txt";
    document.body.append(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 1000);
    sayInEdit(T.editSay.saved);
}

// ---- The address: #maze=COLUMNSxROWS:MARKS&from=C,R&to=C,R&loops=0|1 ----

const addressMarks = { ".": "0", "#": "1", "+": "2" };
function editedAddress() {
    const challenge = challengeShown ? ["challenge=" + challengeShown] : [];
    if (!editing.changed) {
        return challenge;
    }
    const marks = data.cells.rows.map((row) => Array.from(row, (m) => addressMarks[m]).join(""));
    return ["maze=" + data.columns + "x" + data.rows + ":" + marks.join(""),
            "from=" + key(data.from), "to=" + key(data.to),
            "loops=" + (data.loopElimination ? 1 : 0)].concat(challenge);
}

// The maze an address holds, applied; false when there is none or it does not fit this lesson.
function readEditedAddress() {
    const hash = location.hash;
    const maze = /maze=(\d+)x(\d+):([012]+)/.exec(hash);
    if (!maze || Number(maze[1]) !== data.columns || Number(maze[2]) !== data.rows ||
        maze[3].length !== data.columns * data.rows) {
        return false;
    }
    const marks = { 0: ".", 1: "#", 2: "+" };
    const walls = [];
    const free = [];
    Array.from(maze[3]).forEach((m, i) => {
        const k = (i % data.columns) + "," + Math.floor(i / data.columns);
        (marks[m] === "#" ? walls : free).push(k);
    });
    const from = /from=(\d+,\d+)/.exec(hash);
    const to = /to=(\d+,\d+)/.exec(hash);
    const loops = /loops=([01])/.exec(hash);
    try {
        edit({ walls, free, start: from ? from[1] : undefined,
               destination: to ? to[1] : undefined,
               loopElimination: loops ? loops[1] === "1" : undefined });
        return true;
    } catch (error) {
        sayInEdit(error.message);
        return false;
    }
}

function fillEditTexts() {
    const set = (id, text) => {
        document.getElementById(id).textContent = text;
    };
    set("edit-switch", T.editSwitch);
    set("edit-tool-legend", T.editToolsLegend);
    for (const tool of ["wall", "start", "destination"]) {
        set("edit-tool-" + tool + "-label", T.editTools[tool]);
    }
    set("edit-loops-label", T.editLoops);
    set("edit-reset", T.editReset);
    set("edit-save", T.editSave);
    document.getElementById("edit").setAttribute("aria-label", T.editSwitch);
    sayInEdit(T.editOff.loading);
}

function connectEditing() {
    fillEditTexts();
    editBox.toggle.addEventListener("click", () => setEditing(!editing.on));
    for (const tool of ["wall", "start", "destination"]) {
        document.getElementById("edit-tool-" + tool).addEventListener("change", () => {
            editing.tool = tool;
            showEditState();
        });
    }
    editBox.loops.addEventListener("change", () => tryEdit(
        { loopElimination: editBox.loops.checked }, T.editSay.loops(editBox.loops.checked)));
    document.getElementById("edit-reset").addEventListener("click", () => {
        reset();
        sayInEdit(T.editSay.reset);
    });
    document.getElementById("edit-save").addEventListener("click", saveMaze);
    document.addEventListener("keydown", editKey, true);
    picture.addEventListener("pointerdown", editPointer, true);
    picture.addEventListener("pointerup", editPointer, true);
    picture.addEventListener("click", (event) => {
        if (editing.on) {
            event.stopImmediatePropagation();
        }
    }, true);
    const base64 = document.getElementById("search-module").textContent.trim();
    loadSearchModule(base64, () => {
        const problem = editProblem();
        editBox.toggle.disabled = Boolean(problem);
        sayInEdit(problem ? T.editOff[problem] : "");
        document.body.dataset.search = problem || "ready";
        if (!problem && readEditedAddress()) {
            show(readAddress());
        }
    });
}
