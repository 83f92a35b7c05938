// SPDX-FileCopyrightText: The Quendrill developers
//
// SPDX-License-Identifier: MIT

// Stepping, playing, the address, the controls and keys, the texts that do not change and
// the summary of every ordering.
// Owns: step, timer and the controls. Reads: everything above.

// ---- Stepping ----

const picture = document.getElementById("picture");
const slider = document.getElementById("slider");
const speed = document.getElementById("speed");
const playButton = document.getElementById("play");
let step = 1;
let timer = null;
let printing = false;
let lastDrawMs = 0;
let shown = null;

function show(n, feedback) {
    const started = performance.now();
    const r = replay();
    step = Math.min(Math.max(1, Math.floor(Number(n)) || 1), r.stepCount);
    pending = predictMode ? questionAbout(r, step + 1) : null;
    const s = stateAt(r, step);
    s.passLengthBefore = passLengthBefore(r, step);
    // A question is about its own cell: after a back-out, the one now on top of the stack.
    const current = (pending && kindOf(pending).current(r, pending)) || currentOf(r, s);
    const view = { hide: hides(), chosen: chosenCells() };
    shown = { s, current, view };
    const sentence = sentenceFor(r, s);
    document.getElementById("sentence").textContent = sentence;
    picture.setAttribute("aria-label", T.pictureLabel(step, r.stepCount, sentence));
    drawScreen(s, current, view);
    showCounters(s);
    showPanel(s, current);
    showStack(s);
    const line = showCode(s);
    showQuestion();
    showCutChoices();
    // The summary names the route found, which answers any question still pending.
    document.getElementById("answer").hidden = view.hide.summary;
    slider.max = String(r.stepCount);
    slider.value = String(step);
    document.body.dataset.step = String(step);
    if (step === r.stepCount) {
        document.getElementById("answer").open = true;
        if (summaryWaits) {
            showSummary();
        }
    }
    const said = feedbackText(feedback);
    document.getElementById("feedback").textContent = said;
    if (step === r.stepCount || pending) {
        pause(true);
    }
    // While playing, steps come faster than anyone can listen: each is said when paused.
    if (timer === null) {
        say(spokenStep(said, sentence, line));
    }
    rememberStep();
    lastDrawMs = performance.now() - started;
}

// The route's length when the pass that a pass-end closes began.
function passLengthBefore(r, n) {
    for (let i = n - 1; i >= 0; i--) {
        if (r.events[i].event === "pass") {
            return r.events[i].length;
        }
    }
    return 0;
}

function redraw() {
    if (shown) {
        shown.view.chosen = chosenCells();
        drawScreen(shown.s, shown.current, shown.view);
        showCutChoices();
    }
}

function forward() {
    if (pending) {
        // Skipped: the question is not counted, and the page says so.
        skip();
    } else {
        show(step + 1);
    }
}

// The address follows the step shown, a moment after it settles: changing the address
// costs the browser several milliseconds, too much to pay on every step of a replay.
let addressTimer = null;
function rememberStep() {
    clearTimeout(addressTimer);
    addressTimer = setTimeout(() => {
        const parts = editedAddress();
        if (predictMode) {
            parts.push(predictMode === "junctions" ? "predict=junctions" : "predict");
        }
        if (ordering !== data.ordering) {
            parts.push("ordering=" + ordering);
        }
        parts.push("step=" + step);
        try {
            history.replaceState(null, "", "#" + parts.join("&"));
        } catch (error) {
            // Some browsers refuse to change a local file's address; the step still shows.
        }
    }, 150);
}

function readAddress() {
    const hash = location.hash;
    const predict = /predict(=junctions)?/.exec(hash);
    predictMode = predict ? (predict[1] ? "junctions" : "all") : null;
    const chosen = /ordering=([^&]+)/.exec(hash);
    const name = chosen ? decodeURIComponent(chosen[1]) : data.ordering;
    ordering = orderingNamed(name) ? name : data.ordering;
    const match = /step=(\d+)/.exec(hash);
    showModes();
    return match ? Number(match[1]) : 1;
}

function play() {
    if (step >= replay().stepCount) {
        show(1);
    }
    clearInterval(timer);
    timer = setInterval(() => (pending ? pause() : show(step + 1)),
                        1000 / Number(speed.value));
    playButton.textContent = T.pause;
}

// Paused, the step shown is said (unless the caller says it).
function pause(quiet) {
    const playing = timer !== null;
    clearInterval(timer);
    timer = null;
    playButton.textContent = T.play;
    if (playing && !quiet && shown) {
        say(spokenStep("", document.getElementById("sentence").textContent,
                       showCode(shown.s)));
    }
}

function togglePlay() {
    if (timer === null) {
        play();
    } else {
        pause();
    }
}

function setOrdering(name) {
    if (!orderingNamed(name)) {
        throw new RangeError("ordering must be one of " +
                             orderings.map((o) => JSON.stringify(o.name)).join(", "));
    }
    ordering = name;
    showModes();
    showSummary();
    show(step);
    prepareLast();
}

function setPredict(mode) {
    predictMode = mode === "junctions" || mode === "all" ? mode : null;
    showModes();
    show(step);
}

function showModes() {
    document.getElementById("ordering-" + ordering).checked = true;
    document.getElementById("predict-switch").checked = predictMode !== null;
    const junctions = document.getElementById("junctions");
    junctions.checked = predictMode === "junctions";
    junctions.disabled = predictMode === null;
}

// ---- Controls and keys ----

function connectControls() {
    const on = (id, type, action) => document.getElementById(id).addEventListener(type, action);
    on("first", "click", () => show(1));
    on("back", "click", () => show(step - 1));
    on("forward", "click", forward);
    on("last", "click", () => show(replay().stepCount));
    on("play", "click", togglePlay);
    on("slider", "input", () => show(Number(slider.value)));
    on("speed", "input", () => {
        document.getElementById("speed-value").textContent = T.speedValue(speed.value);
        if (timer !== null) {
            play();
        }
    });
    on("predict-switch", "change", (event) => setPredict(event.target.checked ? "all"
                                                                              : null));
    on("junctions", "change", (event) => setPredict(event.target.checked ? "junctions"
                                                                         : "all"));
    on("show-history", "change", redraw);
    on("answer", "toggle", () => summaryWaits && showSummary());
    on("show-shortest", "change", redraw);
    on("present", "click", togglePresent);
    document.addEventListener("fullscreenchange", () => document.fullscreenElement ||
                                                        setPresenting(false));
    on("picture", "click", (event) => pickCell(cellAt(picture, event.clientX,
                                                      event.clientY)));
    for (const o of orderings) {
        on("ordering-" + o.name, "change", () => setOrdering(o.name));
    }
    window.addEventListener("hashchange", () => show(readAddress()));
    document.addEventListener("keydown", onKey);
    new ResizeObserver((entries) => {
        shownWidth = entries[entries.length - 1].contentRect.width;
        redraw();
        prepareLast();
    }).observe(picture);
    window.addEventListener("beforeprint", () => setPrinting(true));
    window.addEventListener("afterprint", () => setPrinting(false));
    watchScale();
}

function pickCell(cell) {
    if (!cell || !pending) {
        return;
    }
    kindOf(pending).pick(pending, key(cell));
}

// The keys. The arrows, Home and End step and Space plays, wherever the keyboard is but in a
// slider, a box or (for Space and Enter) a button; → at a question goes on without answering,
// which is said, never scored. In the answers the arrows go to the neighbour that way and B
// to backing out, and Enter or Space answers: choosing and answering are two acts. A (or
// Enter elsewhere) takes the keyboard to the question; a key with nothing to do there says why.
function onKey(event) {
    if (event.altKey || event.ctrlKey || event.metaKey) {
        return;
    }
    const target = event.target;
    const inInput = target instanceof HTMLInputElement;
    const onButton = target instanceof HTMLButtonElement || target.tagName === "SUMMARY" ||
                     target.tagName === "A";
    if (inInput || (onButton && (event.key === " " || event.key === "Enter"))) {
        return;
    }
    const action = questionKey(event.key, target) || stepKey(event.key);
    if (!action) {
        return;
    }
    event.preventDefault();
    if (!event.repeat || event.key !== " ") {
        action();
    }
}

function questionKey(name, target) {
    if (!pending) {
        return null;
    }
    const inChoices = target.closest && target.closest("#choices") !== null;
    if (kindOf(pending).answersIn === "choices" && (inChoices || name === "b" || name === "B")) {
        const choose = choiceKey(name);
        if (choose) {
            return choose;
        }
    }
    const why = kindOf(pending).idleKey(name);
    if (why) {
        return () => say(why);
    }
    return name === "a" || name === "A" || name === "Enter" ? focusQuestion : null;
}

function stepKey(name) {
    const actions = {
        ArrowRight: forward,
        ArrowLeft: () => show(step - 1),
        Home: () => show(1),
        End: () => show(replay().stepCount),
        " ": togglePlay,
        f: togglePresent,
        F: togglePresent,
    };
    return actions[name] || null;
}

// Presenting: the page laid out for a projector (see the style sheet), full screen where the
// browser allows it. Leaving full screen (Esc) ends it too.
function togglePresent() {
    const on = !document.documentElement.classList.contains("presenting");
    setPresenting(on);
    if (on && document.documentElement.requestFullscreen) {
        document.documentElement.requestFullscreen().catch(() => {});
    } else if (!on && document.fullscreenElement) {
        document.exitFullscreen();
    }
}

function setPresenting(on) {
    document.documentElement.classList.toggle("presenting", on);
    document.getElementById("present").setAttribute("aria-pressed", String(on));
}

function setPrinting(on) {
    printing = on;
    redraw();
    if (shown) {
        document.getElementById("sentence").textContent = sentenceFor(replay(), shown.s);
    }
}

// Redraws with as many device pixels as the screen has whenever the scale changes (zoom,
// or the window moved to another screen).
function watchScale() {
    const query = window.matchMedia("(resolution: " + (window.devicePixelRatio || 1) + "dppx)");
    query.addEventListener("change", () => {
        baseScale = 0;
        redraw();
        watchScale();
    }, { once: true });
}

// ---- The texts that do not change with the step ----

function fillTexts() {
    const title = T.title(data.file, cellText(data.from), cellText(data.to));
    document.title = title;
    const set = (id, text) => {
        document.getElementById(id).textContent = text;
    };
    set("title", title);
    set("subtitle", T.subtitle(data.columns, data.rows, data.loopElimination, data.wall,
                               data.pathway));
    for (const [id, text, tip] of [["first", T.first, T.firstTitle],
        ["back", T.back, T.backTitle], ["play", T.play, T.playTitle],
        ["forward", T.forward, T.forwardTitle], ["last", T.last, T.lastTitle],
        ["present", T.present, T.presentTitle]]) {
        set(id, text);
        document.getElementById(id).title = tip;
    }
    for (const [id, text] of [["slider-label", T.slider], ["speed-label", T.speed],
        ["speed-value", T.speedValue(speed.value)], ["predict-label", T.predict],
        ["junctions-label", T.junctions], ["history-label", T.history],
        ["shortest-label", T.shortest], ["stack-heading", T.stackHeading(0)],
        ["code-heading", T.codeHeading], ["how-summary", T.howSummary],
        ["answer-summary", T.answerSummary], ["ordering-legend", T.orderingLegend],
        ["to-question", T.toQuestion], ["check", T.check], ["nothing-cut", T.nothingCut]]) {
        set(id, text);
    }
    document.getElementById("stack-scroll").setAttribute("aria-label", T.stackLabel);
    document.getElementById("stack-scroll").setAttribute("role", "region");
    fillOrderings();
    buildQuestion();
    fillCode();
    fillHow();
    fillLegend();
}

function fillOrderings() {
    const box = document.getElementById("ordering");
    for (const o of orderings) {
        const input = element("input");
        input.type = "radio";
        input.name = "ordering";
        input.id = "ordering-" + o.name;
        const label = element("label", "switch");
        label.append(input, " " + orderingText(o.name));
        box.append(label);
    }
}

function fillCode() {
    for (const [id, lines] of [["search-code", T.searchCode],
        ["elimination-code", T.eliminationCode]]) {
        document.getElementById(id).replaceChildren(
            ...lines.map((line) => element("li", "", line)));
    }
}

function fillHow() {
    document.getElementById("how-text").replaceChildren(
        ...T.how.map((text) => element("p", "", text)));
}

function fillLegend() {
    const keys = ["route", "start", "destination", "entered", "dead", "current", "looked",
        "pending", "cut", "join", "shortest", "final", "outside"];
    document.getElementById("legend").replaceChildren(...keys.map((k) => {
        const li = element("li");
        li.append(element("i", "key key-" + k), T.legend[k]);
        return li;
    }));
    const pepper = images.target.cloneNode();
    pepper.removeAttribute("id"); // the hidden original keeps its id, which is unique
    document.querySelector(".key-destination").append(pepper);
}

// ---- The answer: the summary, and every ordering's side by side ----

// The answer is filled in when it can be seen: while it is closed it waits, and a change to
// the maze does not search with every ordering for a table nobody sees.
let summaryWaits = false;
function showSummary() {
    summaryWaits = !document.getElementById("answer").open;
    if (summaryWaits) {
        return;
    }
    const box = document.getElementById("summary");
    const r = replay().summary;
    const rows = [
        [T.summaryRows.maze, T.mazeValue(data.file, data.columns, data.rows)],
        [T.summaryRows.fromTo, T.fromToValue(cellText(data.from), cellText(data.to))],
        [T.summaryRows.message, T.outcome[r.outcome](r.outcomeLength)],
        [T.summaryRows.route, r.route ? r.route.map(cellText).join(" \u2192 ") : T.none],
        [T.summaryRows.steps, String(replay().stepCount)],
    ];
    const warnings = fileWarnings();
    if (warnings.length > 0) {
        rows.push([T.summaryRows.warnings, warnings.join("\n")]);
    }
    const list = element("dl");
    for (const [term, value] of rows) {
        list.append(element("dt", "", term), element("dd", "", value));
    }
    box.replaceChildren(list, compareTable());
}

function compareTable() {
    const table = element("table", "compare");
    table.append(element("caption", "", T.compareHeading(orderings.length)));
    const names = orderings.map((o) => o.name);
    const head = element("tr");
    head.append(element("td"), ...names.map((name) => {
        const th = element("th", name === ordering ? "shown" : "", orderingText(name));
        th.scope = "col";
        return th;
    }));
    table.append(head);
    const orNone = (v) => (v === null || v === undefined ? T.none : String(v));
    const shortest = data.shortestRoute ? data.shortestRoute.length - 1 : null;
    const values = (name) => {
        const s = replays[name].summary;
        return [s.cellsEntered, s.deadEnds, s.lengthBefore, s.lengthAfter, shortest];
    };
    T.compareRows.forEach((label, k) => {
        const tr = element("tr");
        const th = element("th", "", label);
        th.scope = "row";
        tr.append(th, ...names.map((name) =>
            element("td", "", orNone(values(name)[k]))));
        table.append(tr);
    });
    return table;
}
