// SPDX-FileCopyrightText: The Quendrill developers
//
// SPDX-License-Identifier: MIT

// The sentence for a step: what the search did and why, each choice explained by the reason
// the ordering gives.
// Owns: sentenceFor and its helpers, the orderings' words. Reads: T, the replay's state.

// ---- Words for an ordering, from its reason and its own directions ----

const directionWords = (dirs) => T.directionOrder(dirs.map((d) => T.directions[d]));

// Its name on the switch, in the comparison and in sentences (the one shown unless told).
function orderingText(name = ordering) {
    const o = orderingNamed(name);
    return T.orderingName[o.reason](directionWords(o.directions));
}

// The loop's line in the program's code.
function orderingLine(name = ordering) {
    const o = orderingNamed(name);
    return T.orderingLine[o.reason](directionWords(o.directions));
}

// Whether the ordering shown takes the nearest direction first, and how it breaks a tie.
const byDistance = () => orderingNamed(ordering).reason === "nearest";
const tieWords = () => T.tieOrder(orderingNamed(ordering).ties.map((d) => T.directions[d]));

// Why the search tries `want` before `got`, two directions of one cell, as the ordering says.
function comparedReason(want, got) {
    const because = T.because;
    if (!byDistance()) {
        return T.becauseListed(cellText(want.cell), T.directions[want.direction],
                               cellText(got.cell), T.directions[got.direction],
                               directionWords(orderingNamed(ordering).directions));
    }
    if (want.d2 === got.d2) {
        return T.becauseTie(cellText(want.cell), cellText(got.cell), T.away(want.d2),
                            tieWords());
    }
    return because.closer(cellText(want.cell), T.away(want.d2), cellText(got.cell),
                          T.away(got.d2));
}

// ---- Words for a step ----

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
        return T.message(T.outcome[e.outcome](e.length).replace(/\.$/, "")) +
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
    // The order is left out while it is asked for.
    if (hides().order) {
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
                      T.ordinals[k], byDistance() ? T.away(taken.d2) : "");
    if (passed.length > 0) {
        text += T.after(T.list(passed));
    }
    text += ".";
    // A tie decided the order when a later direction is just as near.
    const tied = !byDistance() ? [] : seen.slice(k + 1).filter((d) =>
        d.t.d2 === taken.d2 && blockedBecause(r, d.t.cell, s.step) === null);
    if (tied.length > 0) {
        text += T.tie(T.list([taken, ...tied.map((d) => d.t)]
            .map((t) => T.directions[t.direction])), T.away(taken.d2), tieWords());
    }
    return text;
}
