// SPDX-FileCopyrightText: The Quendrill developers
//
// SPDX-License-Identifier: MIT

// The side panel: directions, counters, the stack and the code line of the step shown.
// Owns: showPanel, showStack, showCode. Reads: T, the replay's state, what a waiting question
// hides and where it asks (hides(), kindOf(pending)).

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
    li.append(T.directions[d.t.direction] + ", " + cellText(d.t.cell) + away + ": ");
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
    const asked = hides().order && !current.deadEnd;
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
    markCutEntries(list, s);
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

// The entries the cuts of this pass take out, marked in words as the picture marks them.
function markCutEntries(list, s) {
    for (const old of list.querySelectorAll(".cut-out")) {
        old.classList.remove("cut-out");
        old.querySelector(".cut-mark").remove();
    }
    if (s.phase !== "elimination") {
        return;
    }
    for (const cut of s.cuts) {
        for (let i = cut.from + 1; i < cut.to && i < list.children.length; i++) {
            const li = list.children[i];
            li.classList.add("cut-out");
            li.append(element("span", "cut-mark", T.cutMark));
        }
    }
}

// The line of the code that this step carries out (a question: the line it asks about).
function codeLine(s) {
    if (pending) {
        return kindOf(pending).codeLine;
    }
    const e = s.event;
    const lines = {
        enter: ["search", e.index === 0 ? 1 : 6], reached: ["search", 2],
        backOut: ["search", 8], pass: ["elimination", 0], cut: ["elimination", 3],
        passEnd: ["elimination", 4],
    };
    return lines[e.event] || [null, -1];
}

// Marks the current line in colour and, for a screen reader, in words; gives its text.
function showCode(s) {
    const [which, line] = codeLine(s);
    let said = "";
    for (const [name, lines] of [["search", T.searchCode], ["elimination", T.eliminationCode]]) {
        const list = document.getElementById(name + "-code");
        Array.from(list.children).forEach((li, k) => {
            const on = which === name && k === line;
            const text = name === "search" && k === 3 ? "  " + orderingLine() : lines[k];
            if (on) {
                said = text.trim();
            }
            if (li.classList.contains("now") === on && li.dataset.text === text) {
                return;
            }
            li.dataset.text = text;
            li.classList.toggle("now", on);
            if (on) {
                li.setAttribute("aria-current", "step");
                li.replaceChildren(element("span", "visually-hidden", T.currentLine), text);
            } else {
                li.removeAttribute("aria-current");
                li.replaceChildren(text);
            }
        });
    }
    return said;
}
