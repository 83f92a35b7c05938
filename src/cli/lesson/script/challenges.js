// SPDX-FileCopyrightText: The Quendrill developers
//
// SPDX-License-Identifier: MIT

// Challenges: tasks a student meets by changing the maze, checked on the figures of the
// program's own search (the replays' summaries and events), never by a search of their own.
// Owns: the challenges. Reads: replays, the edited maze (edit.js), T.

// Each challenge's figures from the searches shown, and whether they meet it.
const challengeRules = [
    // At most 3 cells changed, and the search backs out at least 5 times more than on the
    // teacher's maze (with the ordering shown).
    () => {
        const changed = changedCells();
        const backOuts = (r) => r.events.filter((e) => e.event === "backOut").length;
        const now = backOuts(replay());
        const before = backOuts(teacherReplay(ordering));
        return { met: changed <= 3 && now - before >= 5,
                 figures: [changed, now, before, orderingText(ordering)] };
    },
    // Loop elimination cuts at least 4 moves from the route found (ordering shown).
    () => {
        const s = replay().summary;
        const cut = s.found && data.loopElimination ? s.lengthBefore - s.lengthAfter : 0;
        return { met: cut >= 4, figures: [s.found, data.loopElimination, s.lengthBefore,
                                          s.lengthAfter, orderingText(ordering)] };
    },
    // The fixed order finds a shorter route than nearest-first.
    () => {
        const length = (name) => {
            const s = replays[name] && replays[name].summary;
            return s && s.found ? s.route.length - 1 : null;
        };
        const fixed = length("fixed");
        const nearest = length("nearest");
        return { met: fixed !== null && nearest !== null && fixed < nearest,
                 figures: [fixed, nearest] };
    },
];

let challengeShown = null; // the number (from 1) of the challenge taken, or null

// The teacher's replay of an ordering, indexed once.
const teacherReplays = {};
function teacherReplay(name) {
    if (!teacherReplays[name]) {
        teacherReplays[name] = indexReplay(teacher.runs[name]);
    }
    return teacherReplays[name];
}

// How many cells differ from the teacher's maze.
function changedCells() {
    let changed = 0;
    data.cells.rows.forEach((row, r) => {
        for (let c = 0; c < row.length; c++) {
            changed += row[c] !== teacher.cells[r][c] ? 1 : 0;
        }
    });
    return changed;
}

// Every challenge: its task, whether the searches now shown meet it, and why in one sentence.
function challengeStates() {
    return challengeRules.map((rule, k) => {
        const { met, figures } = rule();
        return { number: k + 1, task: T.challenges[k].task, met,
                 why: T.challenges[k].why(met, ...figures) };
    });
}

// The list is filled in when it can be seen (open, or a challenge taken): until then it waits,
// and a change to the maze does not search with every ordering for figures nobody sees.
let challengesWait = false;
function showChallenges() {
    challengesWait = !document.getElementById("challenges").open && !challengeShown;
    if (challengesWait) {
        return;
    }
    const list = document.getElementById("challenge-list");
    const states = challengeStates();
    list.replaceChildren(...states.map((c) => {
        const item = element("li", c.number === challengeShown ? "taken" : "");
        const take = element("button", "", T.challengeTake);
        take.type = "button";
        take.setAttribute("aria-label", T.challengeTakeLabel(c.number));
        take.addEventListener("click", () => takeChallenge(c.number));
        item.append(element("p", "task", c.task), take,
                    element("p", c.met ? "met" : "unmet", (c.met ? T.challengeMet
                                                                 : T.challengeUnmet) + " " + c.why));
        return item;
    }));
    const taken = states[challengeShown - 1];
    document.getElementById("challenge-status").textContent = taken
        ? T.challengeStatus(taken.number, taken.met, taken.why) : "";
}

function takeChallenge(number) {
    if (!challengeRules[number - 1]) {
        throw new RangeError(T.challengeNone(number));
    }
    challengeShown = number;
    document.getElementById("challenges").open = true;
    showChallenges();
    if (!editing.on && !editProblem()) {
        setEditing(true);
    }
}

function connectChallenges() {
    document.getElementById("challenges-summary").textContent = T.challengesSummary;
    document.getElementById("challenges").addEventListener("toggle", () => challengesWait &&
                                                                       showChallenges());
    const match = /challenge=(\d+)/.exec(location.hash);
    if (match && challengeRules[Number(match[1]) - 1]) {
        challengeShown = Number(match[1]);
        document.getElementById("challenges").open = true;
    }
    showChallenges();
}
