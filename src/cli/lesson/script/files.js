// SPDX-FileCopyrightText: The Quendrill developers
//
// SPDX-License-Identifier: MIT

// "Open a maze file": the file is read by the program's own maze reader, carried in the search
// module (nothing here parses it), and taken as the window takes it; then the search runs again
// as after any change. Also the words for a file's bad values, which the summary uses for the
// teacher's file too.
// Owns: openMaze, the file's problems in words. Reads: the module, edit.js's change.

// The reader's refusals, in the order of its kinds (1 empty, 2 no comma, ...), as the table's keys.
const refusalKeys = [null, "empty", "noComma", "notInteger", "negative", "tooLarge"];

// A bad value of the file `file` in the table's words: {line, value, text, missingComma}.
function badValueText(file, bad) {
    return T.badValue(file, bad.line, bad.value, bad.text, bad.missingComma);
}

// The teacher's file's bad values as the summary lists them: the first ones, then a count.
function fileWarnings() {
    const bad = data.badValues || [];
    const lines = bad.map((value) => badValueText(data.file, value));
    if (data.badLineCount > bad.length) {
        lines.push(T.moreBadLines(data.file, data.badLineCount - bad.length));
    }
    return lines;
}

// Reads the maze file `name`'s bytes with the module: {refused: words} or {columns, rows, cells (one
// string a row, a mark a cell), badLines, first}. The page's maze is where a bad value leaves
// cells as they were.
function readMazeFile(exports, name, bytes) {
    if (bytes.length > exports.quendrill_max_file_bytes()) {
        return { refused: T.fileRefused.tooLong(bytes.length,
                                                exports.quendrill_max_file_bytes()) };
    }
    writeCells(exports, exports.quendrill_current(data.columns, data.rows),
               { columns: data.columns, rows: data.rows, cells: data.cells.rows });
    new Uint8Array(exports.memory.buffer, exports.quendrill_file_room(bytes.length),
                   bytes.length).set(bytes);
    const refusal = exports.quendrill_read();
    // Read after the read: the module's memory may have grown, which detaches older views.
    const figures = new Int32Array(exports.memory.buffer, exports.quendrill_read_figures(), 10);
    const text = new TextDecoder().decode(new Uint8Array(
        exports.memory.buffer, exports.quendrill_read_text(), exports.quendrill_read_text_length()));
    const [, number, columns, rows, , outcome, badLines, line, value, comma] = figures;
    const words = T.fileRefused;
    if (refusal) {
        const key = refusalKeys[refusal];
        const why = key === "noComma" ? words.noComma(number === 1)
            : key === "notInteger" ? words.notInteger(text)
            : key === "negative" ? words.negative(columns, rows)
            : key === "tooLarge" ? words.tooLarge(columns, rows, exports.quendrill_max_maze_cells())
            : words.empty;
        return { refused: why };
    }
    if (outcome !== 0) {
        return { refused: words.corrupted };
    }
    if (columns !== data.columns || rows !== data.rows) {
        return { refused: words.otherSize(columns, rows, data.columns, data.rows) };
    }
    const values = new Int32Array(exports.memory.buffer, exports.quendrill_read_cells(),
                                  columns * rows);
    const cells = [];
    for (let r = 0; r < rows; r++) {
        let row = "";
        for (let c = 0; c < columns; c++) {
            const v = values[r * columns + c];
            row += v === 0 ? "." : v === 1 ? "#" : "+";
        }
        cells.push(row);
    }
    const first = badLines
        ? badValueText(name, { line, value, text, missingComma: comma === 1 }) : "";
    return { columns, rows, cells, badLines, first };
}

// Takes a maze file's bytes as the page's maze, or says why not; what happened is said in the
// edit box. Returns the words said.
function openMaze(name, bytes) {
    const problem = editProblem();
    let said;
    if (problem) {
        said = T.editOff[problem];
    } else {
        const file = readMazeFile(searchModule.exports, name, bytes);
        let why = file.refused;
        if (!why) {
            for (const [cell, what] of [[data.from, T.editErrors.start],
                                        [data.to, T.editErrors.destination]]) {
                if (!why && file.cells[cell[1]][cell[0]] !== ".") {
                    why = T.fileRefused.endNotFree(what, cellText(cell));
                }
            }
        }
        if (why) {
            said = T.fileNotOpened(name, why);
        } else {
            const outcome = changeMaze(file.cells, {});
            said = T.fileOpened(name, file.badLines, file.first) + " " +
                T.editSay.outcome(outcome.found, outcome.length);
        }
    }
    sayInEdit(said);
    return said;
}

function connectFiles() {
    const button = document.getElementById("edit-open");
    const chooser = document.getElementById("edit-open-file");
    button.textContent = T.editOpen;
    button.addEventListener("click", () => chooser.click());
    chooser.addEventListener("change", () => {
        const chosen = chooser.files[0];
        chooser.value = "";
        if (!chosen) {
            return;
        }
        // A file larger than the reader takes is not even read into the page.
        const problem = editProblem();
        const most = problem ? 0 : searchModule.exports.quendrill_max_file_bytes();
        if (problem || chosen.size > most) {
            sayInEdit(problem ? T.editOff[problem]
                : T.fileNotOpened(chosen.name, T.fileRefused.tooLong(chosen.size, most)));
            return;
        }
        chosen.arrayBuffer().then((buffer) => openMaze(chosen.name, new Uint8Array(buffer)),
                                  () => sayInEdit(T.fileNotOpened(chosen.name,
                                                                  T.fileRefused.unreadable)));
    });
}
