// SPDX-FileCopyrightText: The Quendrill developers
//
// SPDX-License-Identifier: MIT

// Every text the page shows, in one table (a translation is one more table like it).
// Owns: T. Reads: nothing at load; the functions take what they word.

// ---- Every text the page shows (a translation is one more table like this) ----

const T = {
    // Shown before the script runs, and read by the program that writes the page: each a string
    // or strings joined by +, on lines of their own. %1, %2, %3 in pageTitle are the maze
    // file's name, the start and the destination; in cellPattern the column and the row.
    language: "en",
    pageTitle: "Quendrill lesson: %1 from %2 to %3",
    noscript: "This page replays the search step by step and asks you to predict it, and for " +
        "that it needs JavaScript, which is off. Below is the end of the search: the red " +
        "route the program found.",
    mazeAlt: "The maze",
    cellPattern: "(%1, %2)",
    title: (file, from, to) => "Quendrill lesson: " + file + " from " + from + " to " + to,
    subtitle: (columns, rows, elimination, wall, pathway) =>
        "A maze of " + columns + " \u00d7 " + rows + " cells \u00b7 loop elimination " +
        (elimination ? "on" : "off") + " \u00b7 textures " + wall + " and " + pathway,
    cell: (c, r) => "(" + c + ", " + r + ")",
    directions: { left: "left", up: "up", right: "right", down: "down" },
    arrows: { left: "\u2190", up: "\u2191", right: "\u2192", down: "\u2193" },
    predict: "Predict each step",
    junctions: "only where there is a choice",
    present: "Present",
    presentTitle: "Large, for a projector, full screen (F)",
    first: "\u00ab First", firstTitle: "First step (Home)",
    back: "\u25c0 Back", backTitle: "One step back (Left arrow)",
    play: "\u25b6 Play", pause: "\u25ae\u25ae Pause", playTitle: "Play or pause (Space)",
    forward: "Forward \u25b6", forwardTitle: "One step forward (Right arrow)",
    skip: "Skip \u25b6", skipTitle: "Skip the question, not counted, and show the step " +
        "(Right arrow)",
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
    ...wordsOfTheOrderings(),
    ...wordsOfTheSearch(),
    ...wordsOfThePanel(),
    ...wordsOfPredicting(),
    ...wordsOfAsking(),
    ...wordsOfTheSummary(),
    ...wordsOfEditing(),
    ...wordsOfFiles(),
};

// What an ordering is called and why it takes one direction before another, by the key of the
// reason it gives ("nearest", "listed"), worded with its own directions: a new ordering with
// one of these reasons needs no words of its own.
function wordsOfTheOrderings() {
    return {
        orderingLegend: "Order of the directions",
        orderingName: {
            nearest: () => "nearest to the destination first",
            listed: (order) => "fixed order: " + order,
        },
        orderingLine: {
            nearest: () => "for each direction, nearest to the destination first:",
            listed: (order) => "for each direction in the order " + order + ":",
        },
        // Four directions in the order an ordering takes them.
        directionOrder: (dirs) => dirs.join(", "),
        tieOrder: (dirs) => dirs[0] + " first, then " + dirs.slice(1).join(", then "),
        tie: (dirs, away, ties) => " " + dirs.charAt(0).toUpperCase() + dirs.slice(1) +
            " are both " + away + "; on a tie the search takes " + ties + ".",
        becauseTie: (cell, other, away, ties) => cell + " comes first: it and " + other +
            " are both " + away + ", and on a tie the search takes " + ties + ".",
        becauseListed: (cell, dir, other, otherDir, order) => cell + " comes first: in " +
            "the fixed order " + order + ", " + dir + " comes before " + otherDir + " (" +
            other + ").",
        compareHeading: (n) => (n === 2 ? "Both orderings" : "The " + n + " orderings") +
            " of the directions",
    };
}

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
        // The window's message for how the search ended, by the outcome's name in the data.
        outcome: {
            "found": (length) => "The path length to the destination = " + length,
            "no route": () => "The path to the destination does not exist.",
            "route store full": () =>
                "Error: path length exceeded 16384 (size of the memory array).",
        },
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
            "    next := the neighbour that way",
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
        right: "Right. ",
        wrong: "Not quite. ",
        because: {
            first: (cell, dir) => cell + " is next: " + dir + " is the first direction " +
                "here that leads to a free cell not yet entered.",
            closer: (cell, away, other, otherAway) => cell + " comes first: it is " + away +
                ", " + other + " is " + otherAway + ".",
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

// Asking: the question, how to answer it by keyboard, mouse or screen reader, and the words
// for what a key or an answer did.
function wordsOfAsking() {
    return {
        askNext: (cell) => "Question: the search is at " + cell + ". Which cell does it " +
            "enter next, or does it back out?",
        howNext: "To answer, click the cell, or go to the answers below (Tab, or A), choose " +
            "with the arrow keys or B, and press Enter. The right arrow elsewhere skips " +
            "the question.",
        howShort: "Answers below; Enter answers.",
        askCut: "Question: which entries does this pass cut out?",
        howCut: "Tick them in the stack (Tab, or A) or click them on the picture, then " +
            "press Check under the stack; or press \u201cNothing is cut\u201d.",
        backChoice: "It backs out (B)",
        check: "Check",
        nothingCut: "Nothing is cut",
        toQuestion: "Go to the question (A)",
        skipped: "Skipped: not counted.",
        goOn: "Press the right arrow or Forward to go on.",
        noBackAtCut: "B answers where the search goes next; this question asks which " +
            "entries are cut out: tick them in the stack, or press \u201cNothing is cut\u201d.",
        nothingTicked: "Nothing is ticked. Tick the entries cut out, or press " +
            "\u201cNothing is cut\u201d.",
        noChoiceThatWay: (dir) => "There is no cell " + dir + ": it is outside the maze.",
        currentLine: "current line: ",
        currentLineSaid: (line) => "Current line: " + line.replace(/:$/, "") + ".",
        questionSaid: (ask, how) => ask + " " + how,
        cutMark: ", cut out",
    };
}

function wordsOfTheSummary() {
    return {
        answerSummary: "Show the answer",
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

function wordsOfEditing() {
    return {
        editSwitch: "Change the maze",
        editToolsLegend: "A press on a cell",
        editTools: {
            wall: "turns it into a wall or frees it (W)",
            start: "puts the start there (S)",
            destination: "puts the destination there (D)",
        },
        editLoops: "Loop elimination",
        editReset: "Back to the teacher\u2019s maze",
        editSave: "Save the maze",
        editOff: {
            loading: "The search is being made ready; the maze can be changed in a moment.",
            noWasm: "Changing the maze is off: this browser runs no WebAssembly, which the " +
                "page needs to run the program\u2019s search again. The recorded search still " +
                "replays.",
            noUnpacking: "Changing the maze is off: this browser cannot unpack the page\u2019s " +
                "search (it has no Compression Streams). The recorded search still replays.",
            refused: "Changing the maze is off: this browser refused to run the page\u2019s " +
                "search (WebAssembly). The recorded search still replays.",
            tooLarge: "Changing the maze is off: it is larger than the part of the picture " +
                "the search may enter.",
        },
        editErrors: {
            wall: "a wall", free: "a free cell", start: "the start",
            destination: "the destination",
            cell: (what, text) => "Not a cell of this maze for " + what + ": \u201c" + text +
                "\u201d (COLUMN,ROW, from 0).",
            notFree: (what, cell) => "The cell " + cell + " is not free, so it cannot be " +
                what + ".",
            ordering: (name) => "There is no ordering \u201c" + name + "\u201d.",
        },
        editSay: {
            howTo: "Choose a cell with the arrow keys or the mouse; Space changes it. W, S " +
                "and D choose what a press does; Escape ends changing.",
            cursor: (cell, place, isStart, isDestination) => cell + ": " + place +
                (isStart ? ", the start" : "") + (isDestination ? ", the destination" : ""),
            changed: (tool, wasWall, cell) => tool === "start" ? "The start is now " + cell + "."
                : tool === "destination" ? "The destination is now " + cell + "."
                : (wasWall ? "Freed " : "Wall at ") + cell + ".",
            endsStayFree: "The start and the destination stay free: move them first.",
            loops: (on) => "Loop elimination " + (on ? "on." : "off."),
            outcome: (found, length) => found
                ? "The search runs again and finds a route of " + length +
                    (length === 1 ? " move." : " moves.")
                : "The search runs again and finds no route.",
            reset: "The teacher\u2019s maze is back.",
            saved: "The maze file is saved: the program opens it with File \u203a Open.",
        },
        challengesSummary: "Challenges: build a maze that makes the search do something",
        challengeTake: "Take this challenge",
        challengeTakeLabel: (n) => "Take challenge " + n,
        challengeMet: "Met:",
        challengeUnmet: "Not yet:",
        challengeStatus: (n, met, why) => "Challenge " + n + (met ? " is met: " : " is not met yet: ") +
            why,
        challengeNone: (n) => "There is no challenge " + n + ".",
        challenges: [
            {
                task: "Change at most 3 cells so that the search backs out of at least 5 more " +
                    "dead ends than on the teacher\u2019s maze.",
                why: (met, changed, now, before, order) => "with " + changed +
                    (changed === 1 ? " cell" : " cells") + " changed, the search (" + order +
                    ") backs out " + now + " times, " + (now - before) + " more than the " +
                    before + " on the teacher\u2019s maze.",
            },
            {
                task: "Make a maze where loop elimination cuts at least 4 moves from the route.",
                why: (met, found, on, before, after, order) => !found
                    ? "the search (" + order + ") finds no route, so there is nothing to cut."
                    : !on ? "loop elimination is off: switch it on."
                    : "loop elimination takes the route (" + order + ") from " + before +
                        " to " + after + " moves: " + (before - after) + " cut.",
            },
            {
                task: "Make a maze where the fixed order finds a shorter route than " +
                    "nearest-first.",
                why: (met, fixed, nearest) => fixed === null || nearest === null
                    ? "both orderings must find a route; now " +
                        (fixed === null ? "the fixed order" : "nearest-first") + " finds none."
                    : "the fixed order\u2019s route has " + fixed + " moves, nearest-first\u2019s " +
                        nearest + ".",
            },
        ],
    };
}

function wordsOfFiles() {
    return {
        editOpen: "Open a maze file",
        // A value of a maze file that is not a whole number, as `lesson` reports it on standard
        // error (line and value from 1; the text as the program shows it).
        badValue: (file, line, value, text, missingComma) => file + ":" + line + ": value " +
            value + (missingComma && text === "" ? " is missing: the line ends before it"
                : " (\"" + text + "\")" +
                    (missingComma ? " has no comma after it" : " is not a valid integer")),
        moreBadLines: (file, n) => file + ": " + n + (n === 1 ? " more line has" :
            " more lines have") + " a bad value",
        fileRefused: {
            empty: "The maze file is empty.",
            noComma: (rows) => "\u201c\u201d is not a valid integer: the header has no comma " +
                "after the number of " + (rows ? "rows." : "columns."),
            notInteger: (text) => "\u201c" + text + "\u201d is not a valid integer.",
            negative: (c, r) => "The maze size " + c + " \u00d7 " + r + " is negative.",
            tooLarge: (c, r, most) => "The maze size " + c + " \u00d7 " + r +
                " exceeds the limit of " + most + " cells.",
            tooLong: (bytes, most) => "The file is " + bytes + " bytes long; a maze file may " +
                "have at most " + most + " bytes.",
            unreadable: "The browser could not read the file.",
            corrupted: "The maze file is corrupted: the number of rows does not match the " +
                "maze\u2019s height.",
            otherSize: (c, r, pc, pr) => "Its maze has " + c + " \u00d7 " + r + " cells, and " +
                "this page changes mazes of its own size only, " + pc + " \u00d7 " + pr +
                ". A lesson made from the file (quendrill-maze lesson) shows it whole.",
            endNotFree: (what, cell) => "in it, " + what + " " + cell + " is not a free cell. " +
                "Move it in the page first, then open the file again.",
        },
        fileOpened: (file, badLines, first) => "\u201c" + file + "\u201d is opened." +
            (badLines === 0 ? ""
                : " " + badLines + (badLines === 1 ? " line has" : " lines have") +
                    " a bad value, first " + first + "; from there on, those cells keep what " +
                    "they held."),
        fileNotOpened: (file, why) => "\u201c" + file + "\u201d is not opened: " + why,
    };
}
