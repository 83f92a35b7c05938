// SPDX-FileCopyrightText: The Quendrill developers
//
// SPDX-License-Identifier: MIT

// Predicting: the question about the next step, its answer, its reason, and what the page
// says aloud. Each kind of question is one row of `questionKinds`: what it asks, its choices,
// how it is judged, what it hides while it waits and which cell it is about.
// Owns: predictMode, pending, tally, the question box, the spoken line. Reads: T, the
// replay's state; calls show() to go on.

// ---- Predicting ----

let predictMode = null; // null, "all" or "junctions"
let pending = null;     // the question asked about the next step
const answered = new Set();
const tally = { asked: 0, right: 0, missed: {} };

const nothingHidden = { order: false, summary: false };

const questionKinds = {
    // Where the search goes from the cell on top of the stack: a neighbour, or back out.
    next: {
        ask: (q) => T.askNext(cellText(q.top)),
        how: () => T.howNext,
        judge: (q, given) => normalisedChoice(given) === q.expected,
        reason: (q, given) => nextReason(q, normalisedChoice(given)),
        mistake: (q, given) => mistakeKind(q, normalisedChoice(given)),
        expected: (q) => q.expected,
        // The order still to come is the answer; so is the route found.
        hides: { order: true, summary: true },
        codeLine: ["search", 3],
        // The cell the question is about: the top of the stack, also just after a back-out.
        current: (r, q) => ({ cell: q.top,
                              directions: directionsOf(r, q.top, q.s.route.length - 1,
                                                       q.s.step) }),
        // Answered with the buttons of #choices, one a neighbour (or backing out).
        answersIn: "choices",
        choiceFor: (q, way) => (way === "back" ? "back" : key(neighbourTowards(q.top, way))),
        // A click on a neighbour answers.
        pick: (q, k) => q.choices.includes(k) && answer(k),
        idleKey: () => null,
    },
    // Which entries a pass of loop elimination cuts out: a set of the stack's entries.
    cut: {
        ask: () => T.askCut,
        how: () => T.howCut,
        judge: (q, given) => {
            const cells = normalisedCells(given);
            return cells.length === q.expected.length &&
                   q.expected.every((k) => cells.includes(k));
        },
        reason: (q) => cutReason(q),
        mistake: () => "cut",
        expected: (q) => q.expected.slice(),
        // The summary's shorter route is the answer.
        hides: { order: false, summary: true },
        codeLine: ["elimination", 2],
        current: () => null,
        // Answered by ticking the stack's entries, then Check (or "Nothing is cut").
        answersIn: "stack",
        choiceFor: () => null,
        // A click on an entry ticks or unticks it.
        pick: (q, k) => toggleCut(k),
        // Keys that answer a "next" question do nothing here; the page says why.
        idleKey: (name) => (name === "b" || name === "B" ? T.noBackAtCut : null),
    },
};

const kindOf = (q) => questionKinds[q.kind];

// What the page keeps back while the question waits: the drawing and the panel read this.
function hides() {
    return pending ? kindOf(pending).hides : nothingHidden;
}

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
    const kind = kindOf(q);
    const correct = kind.judge(q, choice);
    answered.add(ordering + ":" + q.step);
    tally.asked++;
    if (correct) {
        tally.right++;
    } else {
        const missed = kind.mistake(q, choice);
        tally.missed[missed] = (tally.missed[missed] || 0) + 1;
    }
    const reason = kind.reason(q, choice);
    pending = null;
    show(q.step, (correct ? T.right : T.wrong) + reason);
    return { correct, expected: kind.expected(q) };
}

// Goes on to the step asked about without answering: not counted, and said.
function skip() {
    if (!pending) {
        return;
    }
    const q = pending;
    answered.add(ordering + ":" + q.step);
    pending = null;
    show(q.step, T.skipped);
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

function cutReason(q) {
    return T.because.cuts(q.expected.length ? T.list(q.expected.map((k) => cellText(cellOf(k))))
                                            : null);
}

// The verdict and its reason (or a word on a skip), the score, and at the end what was
// missed; with nothing asked next, how to go on.
function feedbackText(text) {
    const finished = step === replay().stepCount && tally.asked > 0;
    let said = text || "";
    if (tally.asked > 0 && text) {
        said += " " + T.score(tally.right, tally.asked) + ".";
    }
    if (finished) {
        const kinds = Object.keys(tally.missed).map((k) => T.kinds[k]);
        said += (said ? " " : "") + T.score(tally.right, tally.asked) + ". " +
            (kinds.length ? T.missed(T.list(kinds)) : T.allRight);
    } else if (text && !pending) {
        said += " " + T.goOn;
    }
    return said;
}

// ---- The question box: built once, its controls shown or hidden by kind ----

const choiceButtons = {};
function buildQuestion() {
    const choices = document.getElementById("choices");
    for (const way of [...Object.keys(neighbourOffsets), "back"]) {
        const button = element("button", "choice");
        button.type = "button";
        button.dataset.way = way;
        if (way === "back") {
            button.textContent = T.backChoice;
        } else {
            // The cell changes with the question; what a screen reader calls the button does
            // not, so answering never makes it read the buttons again.
            button.append(T.arrows[way] + " " + T.directions[way] + " ");
            const cell = element("span", "choice-cell");
            cell.setAttribute("aria-hidden", "true");
            button.append(cell);
        }
        // Shown only while a question answered here waits.
        button.addEventListener("click", () => pending && answer(button.dataset.choice));
        choiceButtons[way] = button;
        choices.append(button);
    }
    const on = (id, action) => document.getElementById(id).addEventListener("click", action);
    on("check", () => {
        if (!pending) {
            return;
        }
        if (pending.selected.size === 0) {
            say(T.nothingTicked);
            return;
        }
        answer(Array.from(pending.selected));
    });
    on("nothing-cut", () => pending && answer([]));
    on("to-question", (event) => {
        event.preventDefault();
        focusQuestion();
    });
}

function showQuestion() {
    const box = document.getElementById("question");
    const wasAsking = !box.hidden;
    box.hidden = !pending;
    document.getElementById("to-question").hidden = !pending;
    document.getElementById("cut-controls").hidden = !pending ||
                                                      kindOf(pending).answersIn !== "stack";
    document.getElementById("forward").textContent = pending ? T.skip : T.forward;
    document.getElementById("forward").title = pending ? T.skipTitle : T.forwardTitle;
    const focused = document.activeElement;
    if (pending) {
        document.getElementById("question-text").textContent = kindOf(pending).ask(pending);
        document.getElementById("question-how").textContent = kindOf(pending).how(pending);
    }
    for (const [way, button] of Object.entries(choiceButtons)) {
        const choice = pending ? kindOf(pending).choiceFor(pending, way) : null;
        button.hidden = choice === null || !pending.choices.includes(choice);
        if (!button.hidden) {
            button.dataset.choice = choice;
            const cell = button.querySelector(".choice-cell");
            if (cell) {
                cell.textContent = cellText(cellOf(choice));
            }
        }
    }
    // The keyboard stays where it was; only a control that has gone hands it on.
    const gone = focused && focused !== document.body && focused.getClientRects().length === 0;
    if (wasAsking && gone) {
        if (pending) {
            focusQuestion();
        } else {
            document.getElementById("forward").focus();
        }
    }
}

function neighbourTowards(cell, way) {
    const [dx, dy] = neighbourOffsets[way];
    return [cell[0] + dx, cell[1] + dy];
}

// Takes the keyboard to the question's first control: a choice, or the stack's first box.
function focusQuestion() {
    if (!pending) {
        return;
    }
    const first = kindOf(pending).answersIn === "stack"
        ? document.querySelector("#stack input")
        : Object.values(choiceButtons).find((b) => !b.hidden);
    if (first) {
        first.focus();
    }
}

// The arrows in the choices go to the neighbour that way, B to backing out: they choose,
// and Enter or Space answers.
function choiceKey(name) {
    const way = { ArrowLeft: "left", ArrowUp: "up", ArrowRight: "right", ArrowDown: "down",
                  b: "back", B: "back" }[name];
    if (!way) {
        return null;
    }
    return () => {
        const button = choiceButtons[way];
        if (button.hidden) {
            say(T.noChoiceThatWay(T.directions[way] || ""));
        } else {
            button.focus();
        }
    };
}

// In a cut question, the stack's entries can be ticked as well as clicked on the picture.
function showCutChoices() {
    const list = document.getElementById("stack");
    const asking = pending && kindOf(pending).answersIn === "stack";
    for (const li of list.children) {
        let box = li.querySelector("input");
        if (!asking) {
            if (box) {
                box.remove();
            }
            li.classList.remove("chosen");
            continue;
        }
        if (!box) {
            box = element("input");
            box.type = "checkbox";
            box.setAttribute("aria-label", cellText(cellOf(li.dataset.cell)));
            box.addEventListener("change", () => toggleCut(li.dataset.cell, box.checked));
            li.prepend(box);
        }
        box.checked = pending.selected.has(li.dataset.cell);
        li.classList.toggle("chosen", box.checked);
    }
}

function toggleCut(cellKey, on) {
    if (!pending || !pending.selected || !pending.choices.includes(cellKey)) {
        return;
    }
    if (on === undefined ? !pending.selected.has(cellKey) : on) {
        pending.selected.add(cellKey);
    } else {
        pending.selected.delete(cellKey);
    }
    redraw();
}

// The cells a student has chosen, for the picture.
function chosenCells() {
    return pending && pending.selected ? pending.selected : new Set();
}

// ---- What a screen reader says ----

// One polite live region says everything the page says by itself, in reading order: the
// verdict and its reason, the step, the current line of the code, then the next question.
let lastSaid = "";
const howSaid = new Set();
function say(text) {
    const region = document.getElementById("spoken");
    // The same words again are said again: a changed region is what a screen reader reads.
    const words = text === lastSaid ? text + "\u00a0" : text;
    region.textContent = words;
    lastSaid = words;
}

function spokenStep(feedback, sentence, line) {
    const parts = [];
    if (feedback) {
        parts.push(feedback);
    }
    parts.push(sentence);
    if (line) {
        parts.push(T.currentLineSaid(line));
    }
    if (pending) {
        // How to answer in full the first time a kind is asked, in short after that.
        const kind = kindOf(pending);
        parts.push(T.questionSaid(kind.ask(pending), howSaid.has(pending.kind)
            ? T.howShort : kind.how(pending)));
        howSaid.add(pending.kind);
    }
    return parts.join(" ");
}
