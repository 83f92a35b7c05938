// SPDX-FileCopyrightText: The Quendrill developers
//
// SPDX-License-Identifier: MIT

// Every text the page shows, in German: the same keys as texts.js, which says what each is.
// Students are addressed with "du". A cell is written (Spalte|Zeile), as German schools write
// points, so that it never reads as a decimal number; decimals take a comma.
// Owns: T. Reads: nothing at load; the functions take what they word.

// ---- Every text the page shows, in German ----

// What each texture shows, by the name the page's data gives it.
const textureWords = {
    ROAD: "Kopfsteinpflaster", DUNGEON: "Kerkersteine", FOREST: "Wald", CASTLE: "Burg",
    HILLS: "Hügel", JUNGLE: "Dschungel", MOUNTAIN: "Gebirge", SNOW: "Schnee", WATER: "Wasser",
    GRASSLAND_1: "Gras mit Büscheln", DESERT: "Wüstensand", GRASSLAND_2: "kurzes Gras",
    GRASSLAND_3: "Gras mit Blumen", GRASSLAND_4: "Gras und Erde", GRASSLAND_5: "trockenes Gras",
    GRASSLAND_6: "Gras mit Gänseblümchen", GRASSLAND_7: "hohes Gras",
    GRASSLAND_8: "dunkles hohes Gras",
};

const T = {
    language: "de",
    pageTitle: "Quendrill-Lektion: %1 von %2 nach %3",
    noscript: "Diese Seite spielt die Suche Schritt für Schritt ab und lässt dich jeden " +
        "Schritt vorhersagen; dafür braucht sie JavaScript, das ausgeschaltet ist. Unten " +
        "siehst du das Ende der Suche: den roten Weg, den das Programm gefunden hat.",
    mazeAlt: "Das Labyrinth",
    cellPattern: "(%1|%2)",
    title: (file, from, to) => "Quendrill-Lektion: " + file + " von " + from + " nach " + to,
    subtitle: (columns, rows, elimination, wall, pathway) =>
        "Ein Labyrinth aus " + columns + " \u00d7 " + rows + " Feldern \u00b7 " +
        "Schleifenentfernung " + (elimination ? "an" : "aus") + " \u00b7 Texturen " +
        textureWords[wall] + " und " + textureWords[pathway],
    cell: (c, r) => "(" + c + "|" + r + ")",
    directions: { left: "links", up: "oben", right: "rechts", down: "unten" },
    arrows: { left: "\u2190", up: "\u2191", right: "\u2192", down: "\u2193" },
    predict: "Jeden Schritt vorhersagen",
    junctions: "nur wo es eine Wahl gibt",
    present: "Vorführen",
    presentTitle: "Groß, für einen Beamer, im Vollbild (F)",
    first: "\u00ab Anfang", firstTitle: "Erster Schritt (Pos1)",
    back: "\u25c0 Zurück", backTitle: "Einen Schritt zurück (Pfeil nach links)",
    play: "\u25b6 Abspielen", pause: "\u25ae\u25ae Pause",
    playTitle: "Abspielen oder anhalten (Leertaste)",
    forward: "Vor \u25b6", forwardTitle: "Einen Schritt vor (Pfeil nach rechts)",
    skip: "Überspringen \u25b6", skipTitle: "Die Frage überspringen, ohne Wertung, und den " +
        "Schritt zeigen (Pfeil nach rechts)",
    last: "Ende \u00bb", lastTitle: "Letzter Schritt (Ende)",
    slider: "Schritt", speed: "Tempo",
    speedValue: (n) => n + (Number(n) === 1 ? " Schritt pro Sekunde" : " Schritte pro Sekunde"),
    history: "Am Ende die Suche unter dem Weg zeigen",
    shortest: "Einen kürzesten Weg zeigen (Breitensuche)",
    pictureLabel: (step, count, sentence) =>
        "Das Labyrinth bei Schritt " + step + " von " + count + ". " + sentence,
    counters: (step, count, entered, dead, length) =>
        ["Schritt " + step + " von " + count, "betretene Felder " + entered,
            "Sackgassen " + dead, "Weglänge " + length],
    moves: (n) => n + (n === 1 ? " Zug" : " Züge"),
    none: "keine",
    list: (parts) => parts.length <= 1 ? parts.join("")
        : parts.slice(0, -1).join(", ") + " und " + parts[parts.length - 1],
    away: (d2) => {
        const d = Math.sqrt(d2);
        return (Number.isInteger(d) ? String(d) : d.toFixed(2).replace(".", ",")) +
            (d === 1 ? " Feld entfernt" : " Felder entfernt");
    },
    ordinals: ["erste", "zweite", "dritte", "vierte"],
    ...wordsOfTheOrderings(),
    ...wordsOfTheSearch(),
    ...wordsOfThePanel(),
    ...wordsOfPredicting(),
    ...wordsOfAsking(),
    ...wordsOfTheSummary(),
    ...wordsOfEditing(),
    ...wordsOfFiles(),
};

function wordsOfTheOrderings() {
    return {
        orderingLegend: "Reihenfolge der Richtungen",
        orderingName: {
            nearest: () => "die dem Ziel nächste zuerst",
            listed: (order) => "feste Reihenfolge: " + order,
        },
        orderingLine: {
            nearest: () => "für jede Richtung, die dem Ziel nächste zuerst:",
            listed: (order) => "für jede Richtung in der Reihenfolge " + order + ":",
        },
        directionOrder: (dirs) => dirs.join(", "),
        tieOrder: (dirs) => "zuerst " + dirs[0] + ", dann " + dirs.slice(1).join(", dann "),
        tie: (dirs, away, ties) => " " + dirs.charAt(0).toUpperCase() + dirs.slice(1) +
            " sind beide " + away + "; bei Gleichstand nimmt die Suche " + ties + ".",
        becauseTie: (cell, other, away, ties) => cell + " kommt zuerst: Es und " + other +
            " sind beide " + away + ", und bei Gleichstand nimmt die Suche " + ties + ".",
        becauseListed: (cell, dir, other, otherDir, order) => cell + " kommt zuerst: In " +
            "der festen Reihenfolge " + order + " kommt " + dir + " vor " + otherDir + " (" +
            other + ").",
        compareHeading: (n) => (n === 2 ? "Beide Reihenfolgen" : "Die " + n + " Reihenfolgen") +
            " der Richtungen",
    };
}

function wordsOfTheSearch() {
    return {
        start: (cell, order, ordering) => "Die Suche beginnt bei " + cell + " und legt das " +
            "Feld auf den Stapel. Sie schaut der Reihe nach " + order + " (" + ordering + ").",
        startAsked: (cell, ordering) => "Die Suche beginnt bei " + cell + " und legt das " +
            "Feld auf den Stapel. Sie schaut die vier Richtungen in einer festen Reihenfolge an (" +
            ordering + ").",
        went: (from, dir, into, k, away) => "Von " + from + " geht die Suche nach " + dir +
            " in " + into + (away ? ", " + away + " vom Ziel" : "") + ": " + dir + " ist " +
            "dort die " + k + " Richtung und die erste, die zu einem freien, noch nicht " +
            "betretenen Feld führt",
        after: (passed) => ", nach " + passed,
        passed: (dir, why) => dir + " (" + why + ")",
        deadEndAt: (step) => "eine Sackgasse, aus der sie bei Schritt " + step +
            " zurückging",
        reached: (cell, moves) => cell + " ist das Ziel: Die Suche hält mit einem Weg von " +
            moves + " an. Der Stapel, vom Start bis nach oben, ist der Weg.",
        deadEnd: (cell) => "Sackgasse bei " + cell + ": Keine Richtung führt zu einem " +
            "freien, noch nicht betretenen Feld, also geht die Suche zurück",
        noRoute: ", hinter den Start. Jedes Feld, das sie erreichen kann, wurde versucht: " +
            "Es gibt keinen Weg.",
        backTo: (cell) => ". Das Feld kommt vom Stapel; die Suche ist wieder bei " + cell +
            " und schaut dort die nächste Richtung an.",
        message: (text) => "Das Programm zeigt die Meldung \u201e" + text + "\u201c.",
        outcome: {
            "found": (length) => "Die Weglänge bis zum Ziel = " + length,
            "no route": () => "Es gibt keinen Weg zum Ziel.",
            "route store full": () =>
                "Fehler: Die Weglänge hat 16384 überschritten (die Größe des Speicherfelds).",
        },
        arrived: " Das Kaninchen läuft den Weg entlang, der rot gezeichnet wird.",
        arrivedOnPaper: " Das Kaninchen läuft den Weg entlang, der hier schwarz gezeichnet ist.",
        stays: " Das Kaninchen bleibt am Start.",
        pass: (pass, moves) => "Schleifenentfernung, Durchgang " + pass + ", auf dem Weg von " +
            moves + ": Jeder Eintrag wird mit dem ersten späteren Eintrag des Wegs " +
            "verbunden, der ihn berührt, und die Einträge dazwischen werden herausgeschnitten.",
        cut: (from, to, n) => from + " berührt das spätere " + to + ", also " +
            (n === 1 ? "wird der Eintrag" : "werden die " + n + " Einträge") +
            " dazwischen herausgeschnitten.",
        passShorter: (pass, after, before) => "Durchgang " + pass + " ist fertig: Der " +
            "kürzere Weg von " + after + " ersetzt den von " + before + ". Es folgt ein " +
            "weiterer Durchgang, bis einer nichts mehr herausschneidet.",
        passNothing: (pass, moves) => "Durchgang " + pass + " schneidet nichts heraus: Der " +
            "Weg behält seine " + moves + ", also endet die Schleifenentfernung.",
        blocked: {
            outsideWindow: "außerhalb des Teils des Labyrinths, den die Suche betreten darf",
            outsideMaze: "außerhalb des Labyrinths",
            wall: "eine Mauer",
            blocked: "ein gesperrtes Feld",
            entered: (step) => "schon betreten, bei Schritt " + step,
        },
    };
}

function wordsOfThePanel() {
    return {
        panelHeading: (cell, ordering) => "Richtungen bei " + cell + " in der Reihenfolge, " +
            "in der die Suche schaut (" + ordering + "):",
        lookedHeading: (cell) => "Richtungen bei " + cell + ", die schon angeschaut wurden:",
        deadEndHeading: (cell) => "Warum " + cell + " eine Sackgasse ist:",
        destinationHeading: (cell) => cell + " ist das Ziel.",
        passHeading: (pass, moves, any) => "Durchgang " + pass + " auf dem Weg von " + moves +
            (any ? ": bisher herausgeschnitten" : ""),
        cutItem: (from, to, n) => from + " verbunden mit " + to + ": " + n +
            " herausgeschnitten",
        wentThere: (step) => "bei Schritt " + step + " dorthin gegangen",
        wentDead: (step, dead) => "bei Schritt " + step + " dorthin gegangen; eine " +
            "Sackgasse, bei Schritt " + dead + " zurückgegangen",
        notNeeded: "nicht nötig: Das Ziel war erreicht",
        stillToLook: "noch anzuschauen",
        stackHeading: (n) => "Der Stapel (" + n + (n === 1 ? " Eintrag" : " Einträge") +
            ", der oberste zuletzt)",
        stackLabel: "Der Stapel der Suche, vom Start bis nach oben",
        startMark: "Start",
        topMark: "oben",
        codeHeading: "Was das Programm tut",
        searchCode: [
            "suche(feld):",
            "  lege feld auf den Stapel",
            "  wenn feld das Ziel ist: halt, der Stapel ist der Weg",
            "",
            "    nächstes := der Nachbar in dieser Richtung",
            "    wenn nächstes frei und noch nicht betreten ist:",
            "      suche(nächstes)",
            "      wenn das Ziel erreicht wurde: halt",
            "  nimm feld vom Stapel (zurückgehen)",
        ],
        eliminationCode: [
            "wiederhole, Durchgang für Durchgang:",
            "  für jeden Eintrag des Wegs, vom Start an:",
            "    finde den ersten späteren Eintrag, der ihn berührt",
            "    schneide die Einträge dazwischen heraus",
            "bis ein Durchgang nichts herausschneidet",
        ],
    };
}

function wordsOfPredicting() {
    return {
        right: "Richtig. ",
        wrong: "Nicht ganz. ",
        because: {
            first: (cell, dir) => cell + " ist das nächste: " + dir + " ist hier die erste " +
                "Richtung, die zu einem freien, noch nicht betretenen Feld führt.",
            closer: (cell, away, other, otherAway) => cell + " kommt zuerst: Es ist " + away +
                ", " + other + " ist " + otherAway + ".",
            notFree: (cell, why) => cell + " kann nicht betreten werden: Es ist " + why + ".",
            freeLeft: (cell) => "Die Suche geht noch nicht zurück: " + cell + " ist frei " +
                "und noch nicht betreten.",
            backOut: (cell) => "Jeder Nachbar von " + cell + " ist eine Mauer, liegt " +
                "außerhalb oder ist schon betreten, also geht die Suche zurück.",
            cuts: (cells) => cells ? "Dieser Durchgang schneidet " + cells + " heraus."
                                   : "Dieser Durchgang schneidet nichts heraus: Kein Eintrag " +
                                     "berührt einen späteren als den nächsten.",
        },
        score: (right, asked) => right + " von " + asked + " richtig",
        missed: (kinds) => "Verpasst: " + kinds + ".",
        allRight: "Keine Entscheidung verpasst.",
        kinds: {
            order: "Reihenfolge der Richtungen",
            tie: "Gleichstände",
            entered: "schon betreten",
            blocked: "Felder, die nicht betreten werden können",
            backOut: "Zurückgehen",
            cut: "Herausschneiden",
        },
    };
}

function wordsOfAsking() {
    return {
        askNext: (cell) => "Frage: Die Suche ist bei " + cell + ". Welches Feld betritt sie " +
            "als Nächstes, oder geht sie zurück?",
        howNext: "Zum Antworten klicke das Feld an, oder gehe zu den Antworten unten (Tab " +
            "oder A), wähle mit den Pfeiltasten oder B und drücke die Eingabetaste. Der Pfeil " +
            "nach rechts anderswo überspringt die Frage.",
        howShort: "Antworten unten; die Eingabetaste antwortet.",
        askCut: "Frage: Welche Einträge schneidet dieser Durchgang heraus?",
        howCut: "Hake sie im Stapel an (Tab oder A) oder klicke sie im Bild an, dann drücke " +
            "Prüfen unter dem Stapel; oder drücke \u201eNichts wird herausgeschnitten\u201c.",
        backChoice: "Sie geht zurück (B)",
        check: "Prüfen",
        nothingCut: "Nichts wird herausgeschnitten",
        toQuestion: "Zur Frage (A)",
        skipped: "Übersprungen: nicht gewertet.",
        goOn: "Drücke den Pfeil nach rechts oder Vor, um weiterzugehen.",
        noBackAtCut: "B beantwortet, wohin die Suche als Nächstes geht; diese Frage will " +
            "wissen, welche Einträge herausgeschnitten werden: Hake sie im Stapel an oder " +
            "drücke \u201eNichts wird herausgeschnitten\u201c.",
        nothingTicked: "Nichts ist angehakt. Hake die herausgeschnittenen Einträge an oder " +
            "drücke \u201eNichts wird herausgeschnitten\u201c.",
        noChoiceThatWay: (dir) => "Nach " + dir + " gibt es kein Feld: Dort endet das " +
            "Labyrinth.",
        currentLine: "aktuelle Zeile: ",
        currentLineSaid: (line) => "Aktuelle Zeile: " + line.replace(/:$/, "") + ".",
        questionSaid: (ask, how) => ask + " " + how,
        cutMark: ", herausgeschnitten",
    };
}

function wordsOfTheSummary() {
    return {
        answerSummary: "Die Antwort zeigen",
        compareRows: ["Betretene Felder (mit dem Start)", "Sackgassen, aus denen sie zurückging",
            "Länge vor der Schleifenentfernung", "Länge nach der Schleifenentfernung",
            "Kürzestmögliche Länge (Breitensuche)"],
        summaryRows: {
            maze: "Labyrinth", fromTo: "Von, nach", message: "Meldung", route: "Weg",
            warnings: "Warnungen", steps: "Schritte in dieser Lektion",
        },
        mazeValue: (file, columns, rows) => file + " (" + columns + " \u00d7 " + rows + ")",
        fromToValue: (from, to) => from + " nach " + to,
        howSummary: "So liest du diese Seite",
        how: [
            "Das Programm sucht einen Weg mit Tiefensuche und Backtracking. Es führt einen " +
                "Stapel von Feldern, vom Start bis zu dem Feld, auf dem es steht. Bei jedem " +
                "Feld schaut es die vier Richtungen in einer festen Reihenfolge an und geht " +
                "in den ersten Nachbarn, der frei und noch nicht betreten ist; diesen legt " +
                "es auf den Stapel.",
            "Wenn keine Richtung zu etwas Neuem führt, ist das Feld eine Sackgasse: Die " +
                "Suche nimmt es vom Stapel und geht zum Feld davor zurück, das seine nächste " +
                "Richtung anschaut. Sie hält an, wenn sie das Ziel betritt; der Stapel ist " +
                "dann der Weg. Geht sie hinter den Start zurück, gibt es keinen Weg.",
            "Die Schleifenentfernung kürzt danach den Weg: Jeder Eintrag wird mit dem " +
                "ersten späteren Eintrag verbunden, der ihn berührt, und die Einträge " +
                "dazwischen werden herausgeschnitten, Durchgang für Durchgang, bis einer " +
                "nichts mehr herausschneidet.",
            "Felder werden (Spalte|Zeile) geschrieben und ab 0 gezählt: Die Zahlen stehen " +
                "oben und links am Bild. \u201eEntfernt\u201c ist der Abstand zum Ziel in " +
                "Luftlinie, in Feldern.",
            "Schalte mit den Pfeiltasten oder den Knöpfen weiter. Im Vorhersagemodus fragt " +
                "die Seite vor jeder Entscheidung; nichts von deinen Antworten wird " +
                "gespeichert oder irgendwohin geschickt.",
        ],
        legend: {
            route: "Weg bisher (der Stapel)", start: "Start", destination: "Ziel",
            entered: "betreten", dead: "Sackgasse (zurückgegangen)",
            current: "aktuelles Feld", looked: "angeschaute Richtung (Reihenfolge)",
            pending: "noch anzuschauende Richtung", cut: "herausgeschnitten",
            join: "neue Verbindung", shortest: "ein kürzester Weg", final: "gefundener Weg",
            outside: "außerhalb des Teils, den die Suche betreten darf",
        },
    };
}

function wordsOfEditing() {
    // What a cell is, by the name the page's data gives its kind.
    const placeWords = { free: "frei", wall: "Mauer", blocked: "gesperrt" };
    const nearestFirst = "\u201edie dem Ziel nächste zuerst\u201c";
    return {
        editSwitch: "Das Labyrinth ändern",
        editToolsLegend: "Ein Druck auf ein Feld",
        editTools: {
            wall: "macht es zur Mauer oder gibt es frei (W)",
            start: "setzt den Start dorthin (S)",
            destination: "setzt das Ziel dorthin (D)",
        },
        editLoops: "Schleifenentfernung",
        editReset: "Zurück zum Labyrinth der Lehrkraft",
        editSave: "Das Labyrinth speichern",
        editOff: {
            loading: "Die Suche wird vorbereitet; gleich kannst du das Labyrinth ändern.",
            noWasm: "Das Labyrinth lässt sich nicht ändern: Dieser Browser führt kein " +
                "WebAssembly aus, das die Seite braucht, um die Suche des Programms noch einmal " +
                "laufen zu lassen. Die aufgezeichnete Suche lässt sich weiter abspielen.",
            noUnpacking: "Das Labyrinth lässt sich nicht ändern: Dieser Browser kann die Suche " +
                "der Seite nicht entpacken (ihm fehlen die Compression Streams). Die " +
                "aufgezeichnete Suche lässt sich weiter abspielen.",
            refused: "Das Labyrinth lässt sich nicht ändern: Dieser Browser hat sich geweigert, " +
                "die Suche der Seite (WebAssembly) auszuführen. Die aufgezeichnete Suche lässt " +
                "sich weiter abspielen.",
            tooLarge: "Das Labyrinth lässt sich nicht ändern: Es ist größer als der Teil des " +
                "Bildes, den die Suche betreten darf.",
        },
        editErrors: {
            wall: "eine Mauer", free: "ein freies Feld", start: "der Start",
            destination: "das Ziel",
            cell: (what, text) => "\u201e" + text + "\u201c ist kein Feld dieses Labyrinths " +
                "(SPALTE,ZEILE, ab 0); gemeint war " + what + ".",
            notFree: (what, cell) => "Das Feld " + cell + " ist nicht frei, also kann es nicht " +
                what + " sein.",
            ordering: (name) => "Es gibt keine Reihenfolge \u201e" + name + "\u201c.",
        },
        editSay: {
            howTo: "Wähle ein Feld mit den Pfeiltasten oder der Maus; die Leertaste ändert es. " +
                "W, S und D wählen, was ein Druck bewirkt; Escape beendet das Ändern.",
            cursor: (cell, place, isStart, isDestination) => cell + ": " +
                (placeWords[place] || place) + (isStart ? ", der Start" : "") +
                (isDestination ? ", das Ziel" : ""),
            changed: (tool, wasWall, cell) => tool === "start" ? "Der Start ist jetzt " + cell +
                "." : tool === "destination" ? "Das Ziel ist jetzt " + cell + "."
                : (wasWall ? "Freigegeben: " : "Mauer bei ") + cell + ".",
            endsStayFree: "Start und Ziel bleiben frei: Verschiebe sie zuerst.",
            loops: (on) => "Schleifenentfernung " + (on ? "an." : "aus."),
            outcome: (found, length) => found
                ? "Die Suche läuft noch einmal und findet einen Weg von " + length +
                    (length === 1 ? " Zug." : " Zügen.")
                : "Die Suche läuft noch einmal und findet keinen Weg.",
            reset: "Das Labyrinth der Lehrkraft ist wieder da.",
            saved: "Die Labyrinthdatei ist gespeichert: Das Programm öffnet sie mit Datei " +
                "\u203a Öffnen.",
        },
        challengesSummary: "Herausforderungen: Baue ein Labyrinth, in dem die Suche etwas " +
            "Bestimmtes tut",
        challengeTake: "Diese Herausforderung annehmen",
        challengeTakeLabel: (n) => "Herausforderung " + n + " annehmen",
        challengeMet: "Geschafft:",
        challengeUnmet: "Noch nicht:",
        challengeStatus: (n, met, why) => "Herausforderung " + n +
            (met ? " ist geschafft: " : " ist noch nicht geschafft: ") + why,
        challengeNone: (n) => "Es gibt keine Herausforderung " + n + ".",
        challenges: [
            {
                task: "Ändere höchstens 3 Felder so, dass die Suche aus mindestens 5 Sackgassen " +
                    "mehr zurückgeht als im Labyrinth der Lehrkraft.",
                why: (met, changed, now, before, order) => "mit " + changed +
                    (changed === 1 ? " geändertem Feld" : " geänderten Feldern") +
                    " geht die Suche (" + order + ") " + now + "-mal zurück, " + (now - before) +
                    "-mal öfter als im Labyrinth der Lehrkraft (" + before + "-mal).",
            },
            {
                task: "Baue ein Labyrinth, in dem die Schleifenentfernung mindestens 4 Züge aus " +
                    "dem Weg herausschneidet.",
                why: (met, found, on, before, after, order) => !found
                    ? "die Suche (" + order + ") findet keinen Weg, also gibt es nichts " +
                        "herauszuschneiden."
                    : !on ? "die Schleifenentfernung ist aus: Schalte sie ein."
                    : "die Schleifenentfernung kürzt den Weg (" + order + ") von " + before +
                        " auf " + after + " Züge: " + (before - after) + " herausgeschnitten.",
            },
            {
                task: "Baue ein Labyrinth, in dem die feste Reihenfolge einen kürzeren Weg " +
                    "findet als " + nearestFirst + ".",
                why: (met, fixed, nearest) => fixed === null || nearest === null
                    ? "beide Reihenfolgen müssen einen Weg finden; jetzt findet " +
                        (fixed === null ? "die feste Reihenfolge" : nearestFirst) + " keinen."
                    : "der Weg der festen Reihenfolge hat " + T.moves(fixed) + ", der von " +
                        nearestFirst + " " + T.moves(nearest) + ".",
            },
        ],
    };
}

function wordsOfFiles() {
    return {
        editOpen: "Eine Labyrinthdatei öffnen",
        // Ein Wert einer Labyrinthdatei, der keine ganze Zahl ist (Zeile und Wert ab 1; der
        // Text so, wie das Programm ihn zeigt).
        badValue: (file, line, value, text, missingComma) => file + ", Zeile " + line +
            ": Wert " + value +
            (missingComma && text === "" ? " fehlt: Die Zeile endet vor ihm"
                : " (\u201e" + text + "\u201c)" +
                    (missingComma ? " hat kein Komma danach" : " ist keine gültige ganze Zahl")),
        moreBadLines: (file, n) => file + ": " + n +
            (n === 1 ? " weitere Zeile hat" : " weitere Zeilen haben") +
            " einen ungültigen Wert",
        fileRefused: {
            empty: "Die Labyrinthdatei ist leer.",
            noComma: (rows) => "\u201e\u201c ist keine gültige ganze Zahl: In der Kopfzeile " +
                "fehlt das Komma nach der Zahl der " + (rows ? "Zeilen." : "Spalten."),
            notInteger: (text) => "\u201e" + text + "\u201c ist keine gültige ganze Zahl.",
            negative: (c, r) => "Die Labyrinthgröße " + c + " \u00d7 " + r + " ist negativ.",
            tooLarge: (c, r, most) => "Die Labyrinthgröße " + c + " \u00d7 " + r +
                " überschreitet die Grenze von " + most + " Feldern.",
            tooLong: (bytes, most) => "Die Datei ist " + bytes + " Bytes lang; eine " +
                "Labyrinthdatei darf höchstens " + most + " Bytes haben.",
            unreadable: "Der Browser konnte die Datei nicht lesen.",
            corrupted: "Die Labyrinthdatei ist beschädigt: Die Zahl der Zeilen passt nicht zur " +
                "Höhe des Labyrinths.",
            otherSize: (c, r, pc, pr) => "Ihr Labyrinth hat " + c + " \u00d7 " + r +
                " Felder, und diese Seite ändert nur Labyrinthe ihrer eigenen Größe, " + pc +
                " \u00d7 " + pr + ". Eine Lektion aus der Datei (quendrill-maze lesson) zeigt " +
                "es ganz.",
            endNotFree: (what, cell) => "Darin ist " + what + " " + cell + " kein freies " +
                "Feld. Verschiebe es zuerst auf der Seite und öffne die Datei dann noch einmal.",
        },
        fileOpened: (file, badLines, first) => "\u201e" + file + "\u201c ist geöffnet." +
            (badLines === 0 ? ""
                : " " + badLines + (badLines === 1 ? " Zeile hat" : " Zeilen haben") +
                    " einen ungültigen Wert, zuerst " + first + "; ab dort behalten diese " +
                    "Felder, was sie hatten."),
        fileNotOpened: (file, why) => "\u201e" + file + "\u201c wird nicht geöffnet: " + why,
    };
}
