// SPDX-FileCopyrightText: The Quendrill developers
//
// SPDX-License-Identifier: MIT

// Every text the page shows, in Spanish: the same keys as texts.js, which says what each is.
// Students are addressed with "tú". A cell is written (columna; fila), with a semicolon, so
// that it never reads as a decimal number; decimals take a comma.
// Owns: T. Reads: nothing at load; the functions take what they word.

// ---- Every text the page shows, in Spanish ----

// What each texture shows, by the name the page's data gives it.
const textureWords = {
    ROAD: "camino empedrado", DUNGEON: "piedras de mazmorra", FOREST: "bosque", CASTLE: "castillo",
    HILLS: "colinas", JUNGLE: "selva", MOUNTAIN: "montaña", SNOW: "nieve", WATER: "agua",
    GRASSLAND_1: "hierba con matas", DESERT: "arena del desierto", GRASSLAND_2: "hierba corta",
    GRASSLAND_3: "hierba con flores", GRASSLAND_4: "hierba y tierra", GRASSLAND_5: "hierba seca",
    GRASSLAND_6: "hierba con margaritas", GRASSLAND_7: "hierba alta",
    GRASSLAND_8: "hierba alta oscura",
};

// Where a direction leads, as a sentence says it: "va a la izquierda", "va hacia arriba".
const towards = {
    izquierda: "a la izquierda", arriba: "hacia arriba", derecha: "a la derecha",
    abajo: "hacia abajo",
};

const T = {
    language: "es",
    pageTitle: "Lección de Quendrill: %1 de %2 a %3",
    noscript: "Esta página reproduce la búsqueda paso a paso y te pide que predigas cada " +
        "paso, y para eso necesita JavaScript, que está desactivado. Abajo ves el final de " +
        "la búsqueda: la ruta roja que encontró el programa.",
    mazeAlt: "El laberinto",
    cellPattern: "(%1; %2)",
    title: (file, from, to) => "Lección de Quendrill: " + file + " de " + from + " a " + to,
    subtitle: (columns, rows, elimination, wall, pathway) =>
        "Un laberinto de " + columns + " \u00d7 " + rows + " casillas \u00b7 eliminación " +
        "de bucles " + (elimination ? "activada" : "desactivada") + " \u00b7 texturas " +
        textureWords[wall] + " y " + textureWords[pathway],
    cell: (c, r) => "(" + c + "; " + r + ")",
    directions: { left: "izquierda", up: "arriba", right: "derecha", down: "abajo" },
    arrows: { left: "\u2190", up: "\u2191", right: "\u2192", down: "\u2193" },
    predict: "Predecir cada paso",
    junctions: "solo donde hay que elegir",
    present: "Presentar",
    presentTitle: "Grande, para un proyector, a pantalla completa (F)",
    first: "\u00ab Inicio", firstTitle: "Primer paso (Inicio)",
    back: "\u25c0 Atrás", backTitle: "Un paso atrás (flecha izquierda)",
    play: "\u25b6 Reproducir", pause: "\u25ae\u25ae Pausa",
    playTitle: "Reproducir o pausar (espacio)",
    forward: "Adelante \u25b6", forwardTitle: "Un paso adelante (flecha derecha)",
    skip: "Saltar \u25b6", skipTitle: "Saltar la pregunta, sin contarla, y mostrar el paso " +
        "(flecha derecha)",
    last: "Final \u00bb", lastTitle: "Último paso (Fin)",
    slider: "Paso", speed: "Velocidad",
    speedValue: (n) => n + (Number(n) === 1 ? " paso por segundo" : " pasos por segundo"),
    history: "Mostrar la búsqueda bajo la ruta al final",
    shortest: "Mostrar una ruta más corta (búsqueda en anchura)",
    pictureLabel: (step, count, sentence) =>
        "El laberinto en el paso " + step + " de " + count + ". " + sentence,
    counters: (step, count, entered, dead, length) =>
        ["Paso " + step + " de " + count, "casillas visitadas " + entered,
            "callejones sin salida " + dead, "longitud de la ruta " + length],
    moves: (n) => n + (n === 1 ? " movimiento" : " movimientos"),
    none: "ninguna",
    list: (parts) => parts.length <= 1 ? parts.join("")
        : parts.slice(0, -1).join(", ") + " y " + parts[parts.length - 1],
    away: (d2) => {
        const d = Math.sqrt(d2);
        return "a " + (Number.isInteger(d) ? String(d) : d.toFixed(2).replace(".", ",")) +
            (d === 1 ? " casilla" : " casillas");
    },
    ordinals: ["primera", "segunda", "tercera", "cuarta"],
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
        orderingLegend: "Orden de las direcciones",
        orderingName: {
            nearest: () => "primero la más cercana al destino",
            listed: (order) => "orden fijo: " + order,
        },
        orderingLine: {
            nearest: () => "para cada dirección, primero la más cercana al destino:",
            listed: (order) => "para cada dirección en el orden " + order + ":",
        },
        directionOrder: (dirs) => dirs.join(", "),
        tieOrder: (dirs) => "primero " + dirs[0] + ", luego " + dirs.slice(1).join(", luego "),
        tie: (dirs, away, ties) => " " + dirs.charAt(0).toUpperCase() + dirs.slice(1) +
            " están las dos " + away + "; en caso de empate la búsqueda toma " + ties + ".",
        becauseTie: (cell, other, away, ties) => cell + " va primero: ella y " + other +
            " están las dos " + away + ", y en caso de empate la búsqueda toma " + ties + ".",
        becauseListed: (cell, dir, other, otherDir, order) => cell + " va primero: en el " +
            "orden fijo " + order + ", " + dir + " va antes que " + otherDir + " (" + other +
            ").",
        compareHeading: (n) => (n === 2 ? "Los dos órdenes" : "Los " + n + " órdenes") +
            " de las direcciones",
    };
}

function wordsOfTheSearch() {
    return {
        start: (cell, order, ordering) => "La búsqueda empieza en " + cell + " y pone esa " +
            "casilla en la pila. Mirará " + order + ", en este orden (" + ordering + ").",
        startAsked: (cell, ordering) => "La búsqueda empieza en " + cell + " y pone esa " +
            "casilla en la pila. Mira las cuatro direcciones en un orden fijo (" + ordering + ").",
        went: (from, dir, into, k, away) => "Desde " + from + " la búsqueda va " +
            (towards[dir] || dir) + ", a " + into + (away ? ", " + away + " del destino" : "") +
            ": " + dir + " es allí la " + k + " dirección, y la primera que lleva a una " +
            "casilla libre aún no visitada",
        after: (passed) => ", después de " + passed,
        passed: (dir, why) => dir + " (" + why + ")",
        deadEndAt: (step) => "un callejón sin salida del que retrocedió en el paso " + step,
        reached: (cell, moves) => cell + " es el destino: la búsqueda se detiene con una " +
            "ruta de " + moves + ". La pila, desde el inicio hasta la cima, es la ruta.",
        deadEnd: (cell) => "Callejón sin salida en " + cell + ": ninguna dirección lleva a " +
            "una casilla libre aún no visitada, así que la búsqueda retrocede",
        noRoute: " desde el inicio. Ya probó todas las casillas a las que puede llegar: " +
            "no hay ruta.",
        backTo: (cell) => ". La casilla sale de la pila; la búsqueda vuelve a " + cell +
            " y mira su siguiente dirección.",
        message: (text) => "El programa muestra el mensaje \u00ab" + text + "\u00bb.",
        outcome: {
            "found": (length) => "La longitud del camino hasta el destino = " + length,
            "no route": () => "No existe ningún camino hasta el destino.",
            "route store full": () =>
                "Error: la longitud del camino superó 16384 (el tamaño de la tabla en memoria).",
        },
        arrived: " El conejo recorre la ruta, que se dibuja en rojo.",
        arrivedOnPaper: " El conejo recorre la ruta, dibujada aquí en negro.",
        stays: " El conejo se queda en el inicio.",
        pass: (pass, moves) => "Eliminación de bucles, pasada " + pass + ", sobre la ruta de " +
            moves + ": cada entrada se une a la primera entrada posterior de la ruta que " +
            "la toca, y las entradas entre ellas se eliminan.",
        cut: (from, to, n) => from + " toca " + to + ", más adelante en la ruta, así que " +
            (n === 1 ? "se elimina la entrada" : "se eliminan las " + n + " entradas") +
            " que hay entre ellas.",
        passShorter: (pass, after, before) => "La pasada " + pass + " ha terminado: la ruta " +
            "más corta de " + after + " sustituye a la de " + before + ". Sigue otra " +
            "pasada, hasta que una no elimine nada.",
        passNothing: (pass, moves) => "La pasada " + pass + " no elimina nada: la ruta " +
            "conserva sus " + moves + ", así que la eliminación de bucles termina.",
        blocked: {
            outsideWindow: "fuera de la parte del laberinto en la que puede entrar la búsqueda",
            outsideMaze: "fuera del laberinto",
            wall: "un muro",
            blocked: "una casilla bloqueada",
            entered: (step) => "ya visitada, en el paso " + step,
        },
    };
}

function wordsOfThePanel() {
    return {
        panelHeading: (cell, ordering) => "Direcciones en " + cell + ", en el orden en que " +
            "mira la búsqueda (" + ordering + "):",
        lookedHeading: (cell) => "Direcciones en " + cell + " ya miradas:",
        deadEndHeading: (cell) => "Por qué " + cell + " es un callejón sin salida:",
        destinationHeading: (cell) => cell + " es el destino.",
        passHeading: (pass, moves, any) => "Pasada " + pass + " sobre la ruta de " + moves +
            (any ? ": eliminaciones hasta ahora" : ""),
        cutItem: (from, to, n) => from + " unida a " + to + ": " + n +
            (n === 1 ? " eliminada" : " eliminadas"),
        wentThere: (step) => "fue allí en el paso " + step,
        wentDead: (step, dead) => "fue allí en el paso " + step + "; un callejón sin " +
            "salida, retrocedió en el paso " + dead,
        notNeeded: "no hace falta: ya se llegó al destino",
        stillToLook: "falta mirarla",
        stackHeading: (n) => "La pila (" + n + (n === 1 ? " entrada" : " entradas") +
            ", la cima al final)",
        stackLabel: "La pila de la búsqueda, desde el inicio hasta la cima",
        startMark: "inicio",
        topMark: "cima",
        codeHeading: "Lo que hace el programa",
        searchCode: [
            "buscar(casilla):",
            "  poner casilla en la pila",
            "  si casilla es el destino: parar, la pila es la ruta",
            "",
            "    siguiente := la vecina en esa dirección",
            "    si siguiente está libre y aún no visitada:",
            "      buscar(siguiente)",
            "      si se llegó al destino: parar",
            "  quitar casilla de la pila (retroceder)",
        ],
        eliminationCode: [
            "repetir, pasada tras pasada:",
            "  para cada entrada de la ruta, desde el inicio:",
            "    buscar la primera entrada posterior que la toca",
            "    eliminar las entradas entre ellas",
            "hasta que una pasada no elimine nada",
        ],
    };
}

function wordsOfPredicting() {
    return {
        right: "Correcto. ",
        wrong: "No del todo. ",
        because: {
            first: (cell, dir) => cell + " es la siguiente: " + dir + " es aquí la primera " +
                "dirección que lleva a una casilla libre aún no visitada.",
            closer: (cell, away, other, otherAway) => cell + " va primero: está " + away +
                ", y " + other + " está " + otherAway + ".",
            notFree: (cell, why) => "No se puede entrar en " + cell + ": es " + why + ".",
            freeLeft: (cell) => "La búsqueda aún no retrocede: " + cell + " está libre y " +
                "aún no visitada.",
            backOut: (cell) => "Cada vecina de " + cell + " es un muro, está fuera o ya " +
                "fue visitada, así que la búsqueda retrocede.",
            cuts: (cells) => cells ? "Esta pasada elimina " + cells + "."
                                   : "Esta pasada no elimina nada: ninguna entrada toca " +
                                     "una posterior a la siguiente.",
        },
        score: (right, asked) => right + " de " + asked + " correctas",
        missed: (kinds) => "Fallos: " + kinds + ".",
        allRight: "Ninguna decisión fallada.",
        kinds: {
            order: "orden de las direcciones",
            tie: "empates",
            entered: "ya visitadas",
            blocked: "casillas en las que no se puede entrar",
            backOut: "retrocesos",
            cut: "eliminaciones",
        },
    };
}

function wordsOfAsking() {
    return {
        askNext: (cell) => "Pregunta: la búsqueda está en " + cell + ". ¿En qué casilla " +
            "entra ahora, o retrocede?",
        howNext: "Para responder, haz clic en la casilla, o ve a las respuestas de abajo (Tab " +
            "o A), elige con las teclas de flecha o B y pulsa Intro. La flecha derecha, en " +
            "otro sitio, salta la pregunta.",
        howShort: "Respuestas abajo; Intro responde.",
        askCut: "Pregunta: ¿qué entradas elimina esta pasada?",
        howCut: "Márcalas en la pila (Tab o A) o haz clic en ellas en la imagen, y luego pulsa " +
            "Comprobar debajo de la pila; o pulsa \u00abNo se elimina nada\u00bb.",
        backChoice: "Retrocede (B)",
        check: "Comprobar",
        nothingCut: "No se elimina nada",
        toQuestion: "Ir a la pregunta (A)",
        skipped: "Saltada: no cuenta.",
        goOn: "Pulsa la flecha derecha o Adelante para seguir.",
        noBackAtCut: "B responde adónde va ahora la búsqueda; esta pregunta pide qué entradas " +
            "se eliminan: márcalas en la pila o pulsa \u00abNo se elimina nada\u00bb.",
        nothingTicked: "No hay nada marcado. Marca las entradas que se eliminan o pulsa " +
            "\u00abNo se elimina nada\u00bb.",
        noChoiceThatWay: (dir) => "No hay ninguna casilla " + (towards[dir] || dir) +
            ": está fuera del laberinto.",
        currentLine: "línea actual: ",
        currentLineSaid: (line) => "Línea actual: " + line.replace(/:$/, "") + ".",
        questionSaid: (ask, how) => ask + " " + how,
        cutMark: ", eliminada",
    };
}

function wordsOfTheSummary() {
    return {
        answerSummary: "Mostrar la respuesta",
        compareRows: ["Casillas visitadas (incluido el inicio)",
            "Callejones sin salida de los que retrocedió",
            "Longitud antes de eliminar bucles", "Longitud después de eliminar bucles",
            "Longitud más corta posible (búsqueda en anchura)"],
        summaryRows: {
            maze: "Laberinto", fromTo: "De, a", message: "Mensaje", route: "Ruta",
            warnings: "Avisos", steps: "Pasos de esta lección",
        },
        mazeValue: (file, columns, rows) => file + " (" + columns + " \u00d7 " + rows + ")",
        fromToValue: (from, to) => from + " a " + to,
        howSummary: "Cómo leer esta página",
        how: [
            "El programa busca una ruta mediante búsqueda en profundidad con vuelta atrás. " +
                "Lleva una pila de casillas, desde el inicio hasta la casilla en la que " +
                "está. En cada casilla mira las cuatro direcciones en un orden fijo y entra " +
                "en la primera vecina libre y aún no visitada, que pone en la pila.",
            "Cuando ninguna dirección lleva a un sitio nuevo, la casilla es un callejón sin " +
                "salida: la búsqueda la quita de la pila y vuelve a la casilla anterior, que " +
                "mira su siguiente dirección. Se detiene al entrar en el destino; la pila es " +
                "entonces la ruta. Si retrocede desde el inicio, no hay ruta.",
            "Después, la eliminación de bucles acorta la ruta: cada entrada se une a la " +
                "primera entrada posterior que la toca, y las entradas entre ellas se " +
                "eliminan, pasada tras pasada, hasta que una pasada no elimina nada.",
            "Las casillas se escriben (columna; fila), contando desde 0: los números están " +
                "arriba y a la izquierda de la imagen. \u00abA n casillas\u00bb es la " +
                "distancia en línea recta hasta el destino, en casillas.",
            "Avanza con las teclas de flecha o con los botones. En el modo de predicción la " +
                "página pregunta antes de cada decisión; nada de lo que respondes se guarda " +
                "ni se envía a ningún sitio.",
        ],
        legend: {
            route: "ruta hasta ahora (la pila)", start: "inicio", destination: "destino",
            entered: "visitada", dead: "callejón sin salida (retrocedió)",
            current: "casilla actual", looked: "dirección mirada (orden)",
            pending: "dirección que falta mirar", cut: "eliminada",
            join: "nueva unión", shortest: "una ruta más corta", final: "ruta encontrada",
            outside: "fuera de la parte en la que puede entrar la búsqueda",
        },
    };
}

function wordsOfEditing() {
    // What a cell is, by the name the page's data gives its kind.
    const placeWords = { free: "libre", wall: "muro", blocked: "bloqueada" };
    const nearestFirst = "\u00abprimero la más cercana al destino\u00bb";
    return {
        editSwitch: "Cambiar el laberinto",
        editToolsLegend: "Al pulsar una casilla",
        editTools: {
            wall: "la convierte en muro o la deja libre (W)",
            start: "pone allí el inicio (S)",
            destination: "pone allí el destino (D)",
        },
        editLoops: "Eliminación de bucles",
        editReset: "Volver al laberinto del docente",
        editSave: "Guardar el laberinto",
        editOff: {
            loading: "La búsqueda se está preparando; en un momento podrás cambiar el laberinto.",
            noWasm: "No se puede cambiar el laberinto: este navegador no ejecuta WebAssembly, " +
                "que la página necesita para volver a ejecutar la búsqueda del programa. La " +
                "búsqueda grabada se sigue reproduciendo.",
            noUnpacking: "No se puede cambiar el laberinto: este navegador no puede " +
                "descomprimir la búsqueda de la página (le faltan los Compression Streams). La " +
                "búsqueda grabada se sigue reproduciendo.",
            refused: "No se puede cambiar el laberinto: este navegador se ha negado a ejecutar " +
                "la búsqueda de la página (WebAssembly). La búsqueda grabada se sigue " +
                "reproduciendo.",
            tooLarge: "No se puede cambiar el laberinto: es más grande que la parte de la " +
                "imagen en la que puede entrar la búsqueda.",
        },
        editErrors: {
            wall: "un muro", free: "una casilla libre", start: "el inicio",
            destination: "el destino",
            cell: (what, text) => "No es una casilla de este laberinto para " + what + ": \u00ab" +
                text + "\u00bb (COLUMNA,FILA, desde 0).",
            notFree: (what, cell) => "La casilla " + cell + " no está libre, así que no puede " +
                "ser " + what + ".",
            ordering: (name) => "No hay ningún orden \u00ab" + name + "\u00bb.",
        },
        editSay: {
            howTo: "Elige una casilla con las teclas de flecha o con el ratón; la barra " +
                "espaciadora la cambia. W, S y D eligen lo que hace una pulsación; Escape " +
                "termina los cambios.",
            cursor: (cell, place, isStart, isDestination) => cell + ": " +
                (placeWords[place] || place) + (isStart ? ", el inicio" : "") +
                (isDestination ? ", el destino" : ""),
            changed: (tool, wasWall, cell) => tool === "start" ? "El inicio está ahora en " +
                cell + "." : tool === "destination" ? "El destino está ahora en " + cell + "."
                : (wasWall ? "Liberada " : "Muro en ") + cell + ".",
            endsStayFree: "El inicio y el destino se quedan libres: muévelos primero.",
            loops: (on) => "Eliminación de bucles " + (on ? "activada." : "desactivada."),
            outcome: (found, length) => found
                ? "La búsqueda se ejecuta de nuevo y encuentra una ruta de " + length +
                    (length === 1 ? " movimiento." : " movimientos.")
                : "La búsqueda se ejecuta de nuevo y no encuentra ninguna ruta.",
            reset: "Ha vuelto el laberinto del docente.",
            saved: "El archivo del laberinto está guardado: el programa lo abre con Archivo " +
                "\u203a Abrir.",
        },
        challengesSummary: "Retos: construye un laberinto con el que la búsqueda haga algo " +
            "concreto",
        challengeTake: "Aceptar este reto",
        challengeTakeLabel: (n) => "Aceptar el reto " + n,
        challengeMet: "Conseguido:",
        challengeUnmet: "Todavía no:",
        challengeStatus: (n, met, why) => "El reto " + n +
            (met ? " está conseguido: " : " todavía no está conseguido: ") + why,
        challengeNone: (n) => "No hay ningún reto " + n + ".",
        challenges: [
            {
                task: "Cambia como máximo 3 casillas para que la búsqueda retroceda de al menos " +
                    "5 callejones sin salida más que en el laberinto del docente.",
                why: (met, changed, now, before, order) => "con " + changed +
                    (changed === 1 ? " casilla cambiada" : " casillas cambiadas") +
                    ", la búsqueda (" + order + ") retrocede " + now +
                    (now === 1 ? " vez, " : " veces, ") + (now - before) + " más que las " +
                    before + " del laberinto del docente.",
            },
            {
                task: "Construye un laberinto en el que la eliminación de bucles quite al menos " +
                    "4 movimientos de la ruta.",
                why: (met, found, on, before, after, order) => !found
                    ? "la búsqueda (" + order + ") no encuentra ninguna ruta, así que no hay " +
                        "nada que quitar."
                    : !on ? "la eliminación de bucles está desactivada: actívala."
                    : "la eliminación de bucles lleva la ruta (" + order + ") de " + before +
                        " a " + after + " movimientos: " + (before - after) + " quitados.",
            },
            {
                task: "Construye un laberinto en el que el orden fijo encuentre una ruta más " +
                    "corta que " + nearestFirst + ".",
                why: (met, fixed, nearest) => fixed === null || nearest === null
                    ? "los dos órdenes tienen que encontrar una ruta; ahora " +
                        (fixed === null ? "el orden fijo" : nearestFirst) +
                        " no encuentra ninguna."
                    : "la ruta del orden fijo tiene " + T.moves(fixed) + "; la de " +
                        nearestFirst + ", " + T.moves(nearest) + ".",
            },
        ],
    };
}

function wordsOfFiles() {
    return {
        editOpen: "Abrir un archivo de laberinto",
        // Un valor de un archivo de laberinto que no es un número entero (línea y valor desde
        // 1; el texto tal como lo muestra el programa).
        badValue: (file, line, value, text, missingComma) => file + ", línea " + line +
            ": el valor " + value +
            (missingComma && text === "" ? " falta: la línea termina antes"
                : " (\u00ab" + text + "\u00bb)" +
                    (missingComma ? " no lleva coma detrás" : " no es un número entero válido")),
        moreBadLines: (file, n) => file + ": " + n +
            (n === 1 ? " línea más tiene" : " líneas más tienen") +
            " un valor no válido",
        fileRefused: {
            empty: "El archivo del laberinto está vacío.",
            noComma: (rows) => "\u00ab\u00bb no es un número entero válido: en la cabecera " +
                "falta la coma después del número de " + (rows ? "filas." : "columnas."),
            notInteger: (text) => "\u00ab" + text + "\u00bb no es un número entero válido.",
            negative: (c, r) => "El tamaño del laberinto " + c + " \u00d7 " + r +
                " es negativo.",
            tooLarge: (c, r, most) => "El tamaño del laberinto " + c + " \u00d7 " + r +
                " supera el límite de " + most + " casillas.",
            tooLong: (bytes, most) => "El archivo tiene " + bytes + " bytes; un archivo de " +
                "laberinto puede tener como máximo " + most + " bytes.",
            unreadable: "El navegador no pudo leer el archivo.",
            corrupted: "El archivo del laberinto está dañado: el número de filas no coincide " +
                "con la altura del laberinto.",
            otherSize: (c, r, pc, pr) => "Su laberinto tiene " + c + " \u00d7 " + r +
                " casillas, y esta página solo cambia laberintos de su propio tamaño, " + pc +
                " \u00d7 " + pr + ". Una lección hecha con el archivo (quendrill-maze lesson) " +
                "lo muestra entero.",
            endNotFree: (what, cell) => "en él, " + what + " " + cell + " no es una casilla " +
                "libre. Muévelo primero en la página y luego abre el archivo otra vez.",
        },
        fileOpened: (file, badLines, first) => "\u00ab" + file + "\u00bb está abierto." +
            (badLines === 0 ? ""
                : " " + badLines + (badLines === 1 ? " línea tiene" : " líneas tienen") +
                    " un valor no válido, la primera " + first + "; desde ahí, esas casillas " +
                    "conservan lo que tenían."),
        fileNotOpened: (file, why) => "\u00ab" + file + "\u00bb no se abre: " + why,
    };
}
