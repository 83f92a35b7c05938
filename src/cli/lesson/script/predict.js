// SPDX-FileCopyrightText: The Quendrill developers
//
// SPDX-License-Identifier: MIT

// Predicting: the question about the next step, its answer, its reason.
// Owns: predictMode, pending, tally. Reads: T, the replay's state; calls show() to go on.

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
