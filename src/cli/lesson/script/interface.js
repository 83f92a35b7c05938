// SPDX-FileCopyrightText: The Quendrill developers
//
// SPDX-License-Identifier: MIT

// Start-up, and window.quendrillLesson: the replay driven from a script (README).
// Owns: the interface. Reads: everything above.

// ---- Start ----

function start() {
    document.getElementById("still").hidden = true;
    document.getElementById("lesson").hidden = false;
    fillTexts();
    connectControls();
    connectEditing();
    connectFiles();
    connectChallenges();
    const first = readAddress();
    showSummary();
    document.getElementById("answer").open = false;
    show(first);
    prepareLast();
}

// The last step's picture of the cells entered, made as soon as the ordering or the size is
// known, so that going to the last step costs one copy.
function prepareLast() {
    if (shown) {
        prepareLastVisited(screenScale());
    }
}

// For teachers' own pages and for the tests: the replay driven from a script.
window.quendrillLesson = {
    get stepCount() {
        return replay().stepCount;
    },
    step: () => step,
    show,
    state() {
        const s = stateAt(replay(), step);
        return {
            step, stepCount: replay().stepCount, ordering, phase: s.phase,
            stack: s.route.map(key), answerShown: document.getElementById("answer").open,
        };
    },
    setOrdering,
    // A change to the maze, the search run again on it (README); the maze file of the maze
    // shown; the teacher's maze back.
    edit,
    mazeFile: mazeText,
    reset,
    // The shortest route the page draws on request, for the maze shown.
    shortestRoute: () => (data.shortestRoute ? data.shortestRoute.map(key) : null),
    // Every challenge with whether the maze shown meets it, and why; taking one by number.
    challenges: challengeStates,
    takeChallenge,
    setPredict,
    question: () => (pending ? { kind: pending.kind, choices: pending.choices.slice() }
                             : null),
    answer,
    score: () => ({ asked: tally.asked, right: tally.right }),
    get lastDrawMs() {
        return lastDrawMs;
    },
    lastRedrawMs: () => lastDrawMs,
    // The page's own redraw from step `from` to step `to` (or from the first step to the
    // last), the picture's drawing finished, in milliseconds.
    measureStep(from, to) {
        const finish = () => [layers.base, layers.visited, picture].forEach(
            (canvas) => canvas.getContext("2d").getImageData(0, 0, 1, 1));
        show(from);
        finish();
        const started = performance.now();
        show(to);
        finish();
        return performance.now() - started;
    },
    measureJump() {
        return this.measureStep(1, replay().stepCount);
    },
    // The picture of the step shown, numbers around it included, drawn with `scale` pixels
    // for each of the window's picture pixels, as a PNG data address.
    snapshot(scale = 1) {
        const canvas = document.createElement("canvas");
        drawWhole(canvas, scale, shown.s, shown.current, shown.view);
        return canvas.toDataURL("image/png");
    },
    // Where a cell is on the screen, for a script that clicks it.
    cellRect(c, r) {
        const box = picture.getBoundingClientRect();
        const unit = box.width / (gutter + pictureWidth);
        return { x: box.left + (gutter + c * size) * unit, y: box.top + (gutter + r * size) * unit,
                 width: size * unit, height: size * unit };
    },
};

if (document.readyState === "complete") {
    start();
} else {
    window.addEventListener("load", start);
}
