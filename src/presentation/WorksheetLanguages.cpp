// SPDX-FileCopyrightText: The Quendrill developers
//
// SPDX-License-Identifier: MIT

// The sheets' texts in German and Spanish: one table per language, the same fields as the
// English table in Worksheet.cpp, which says what each is. Students are addressed with "du" and
// "tú". The Spanish sheets mark the start S (salida) and the destination D (destino); the German
// ones S (Start) and Z (Ziel). A cell is written (Spalte|Zeile) in German, as German schools write
// points, and (columna; fila) in Spanish, so that it never reads as a decimal number with a comma.

#include "presentation/Worksheet.h"

// Built on the first call and kept until the program ends. The designated initializers have to
// follow the field order WorksheetTexts declares, so a new field goes in at its declared place
// here as in the other tables. Each sentence that names the destination writes Z, the same letter
// as destinationMark, so the rules and tasks name the cell the sheet marks.
const WorksheetTexts& GermanWorksheetTexts() {
    // The rule texts are written to be joined: rulesMoves has no full stop, rulesApriori and
    // rulesFixed begin with "; ", and rulesBackOut, rulesStack and rulesLoops begin with a space.
    // The tie-break in rulesApriori is the NearestFirst rule of Ordering.h for the directions {0,
    // 1, 2, 3}. Of two neighbours equally near Z, the one later in that list is tried first, so
    // down (3) comes before right (2). If the nearest ordering's directions change, this sentence
    // has to change with them.
    static const WorksheetTexts texts{
        .documentTitle = QStringLiteral("Wegsuche von Hand: Arbeitsblätter"),
        .title = QStringLiteral("Wegsuche von Hand – Blatt %1"),
        .keyTitle = QStringLiteral("Lösungen – Blatt %1 (%2)"),
        .nameLine =
            QStringLiteral("Name: ______________________________     Datum: ______________"),
        .rulesMoves = QStringLiteral(
            "Die Suche beginnt auf S und geht Feld für Feld nach links, oben, rechts oder unten, "
            "nie auf eine Mauer und nie auf ein Feld, das sie schon betreten hat"),
        .rulesApriori = QStringLiteral(
            "; von jedem Feld aus versucht sie zuerst den Nachbarn, der Z am nächsten ist (in "
            "Luftlinie), und von zwei gleich nahen versucht sie unten vor rechts, rechts vor oben "
            "und oben vor links."),
        .rulesFixed =
            QStringLiteral("; von jedem Feld aus versucht sie die Nachbarn in der Reihenfolge %1."),
        .directions = {QStringLiteral("links"), QStringLiteral("oben"), QStringLiteral("rechts"),
                       QStringLiteral("unten")},
        .rulesBackOut = QStringLiteral(
            " Wenn kein Nachbar mehr zu versuchen ist, ist das Feld eine Sackgasse: Die Suche "
            "geht zu dem Feld zurück, von dem sie kam, und versucht dort den nächsten Nachbarn."),
        .rulesStack = QStringLiteral(
            " Der Stapel ist die Liste der Felder von S bis zu dem Feld, auf dem die Suche steht: "
            "Jedes Feld, das sie betritt, kommt oben drauf, und das Zurückgehen aus einer "
            "Sackgasse nimmt dieses Feld oben wieder weg."),
        .rulesLoops = QStringLiteral(
            " Wenn sie Z erreicht, kürzt sie den Weg: Wo der Weg neben einem späteren Stück von "
            "sich selbst vorbeiführt, tritt sie hinüber und lässt die Schleife dazwischen weg."),
        .tasksHeading = QStringLiteral("Aufgaben"),
        .answersHeading = QStringLiteral("Lösungen"),
        .itemLabel = QStringLiteral("%1."),
        .keyFirstLabel = QStringLiteral("1–2."),
        .taskNumbers = QStringLiteral(
            "Schreibe 1, 2, 3, … in die Felder, die die Suche nach S betritt, in der Reihenfolge, "
            "in der sie sie betritt, bis %1 (oder bis Z, wenn die Suche Z früher erreicht)."),
        .taskCross = QStringLiteral("Streiche jedes Feld durch, aus dem die Suche zurückgeht."),
        .taskRoute = QStringLiteral("Zeichne den Weg ein, den die Suche von S nach Z findet."),
        .taskRoutes = QStringLiteral(
            "Zeichne den Weg, den die Suche von S nach Z geht, gestrichelt ein, dann den Weg nach "
            "der Schleifenentfernung als durchgezogene Linie."),
        .taskRouteNone = QStringLiteral(
            "Erreicht die Suche Z? Wenn ja, zeichne den Weg ein, den sie findet; wenn nicht, "
            "schreibe „nein“."),
        .taskLengths = QStringLiteral("Wie viele Züge hat der Weg?   Vor der Schleifenentfernung: "
                                      "________ Züge.   Danach: ________ Züge."),
        .taskLength = QStringLiteral("Wie viele Züge hat der Weg?   ________ Züge."),
        .taskStack = QStringLiteral(
            "Fülle den Stapel im Moment des ersten Zurückgehens aus, von S unten (Kästchen 0) bis "
            "zur Sackgasse oben, als (Spalte|Zeile). Geht die Suche nie zurück, schreibe "
            "„keine“."),
        .stackBox = QStringLiteral("(%1|%2)"),
        .keyEntered = QStringLiteral(
            "Betretene Felder, S mitgezählt: %1. Die Zahlen geben die Reihenfolge nach S an."),
        .keyDeadEnds = QStringLiteral("Sackgassen (Felder, aus denen sie zurückging, "
                                      "durchgestrichen): %1."),
        .keyNumbered =
            QStringLiteral("Die Zahlen, die Aufgabe 1 verlangt (bis %1), sind umkreist."),
        .keyRoute = QStringLiteral("Der Weg ist rot eingezeichnet."),
        .keyRoutes = QStringLiteral("Der gegangene Weg ist gestrichelt; nach der "
                                    "Schleifenentfernung ist er rot eingezeichnet."),
        .keyNoRoute = QStringLiteral("Die Suche erreicht Z nicht: Es gibt keinen Weg."),
        .keyLengths = QStringLiteral("%1 Züge vor der Schleifenentfernung, %2 danach."),
        .keyLength = QStringLiteral("Der Weg hat %1 Züge."),
        .keyShortest = QStringLiteral(
            "Kürzestmöglicher Weg: %1 Züge (Breitensuche; die Tiefensuche muss ihn nicht "
            "finden)."),
        .keyNoShortest = QStringLiteral("Es gibt überhaupt keinen Weg von S nach Z."),
        .keyStack = QStringLiteral("Der Stapel beim ersten Zurückgehen, von unten:"),
        .keyNoBackOut = QStringLiteral("Die Suche geht nie zurück: „keine“ schreiben."),
        .startMark = QStringLiteral("S"),
        .destinationMark = QStringLiteral("Z"),
    };
    // WorksheetTextsFor returns the address of this static. The word taskStack asks for when the
    // search never backs out, „keine“, is the one keyNoBackOut gives, so the two change together.
    // keyFirstLabel spans tasks 1 and 2 because the key's first answer covers both. keyNumbered's
    // %1 is the same count as taskNumbers' %1.
    return texts;
}

// This table has the same layout as the German one, with the destination marked D. stackBox writes
// a cell as "(%1; %2)", column then row, and taskStack tells the student to use that same form, so
// the two strings have to agree.
const WorksheetTexts& SpanishWorksheetTexts() {
    // Several literals here are split over lines and joined by the compiler into one string; the
    // spaces at the ends of the pieces are part of the text. The tie-break in rulesApriori (abajo
    // before derecha before arriba before izquierda) follows the same rule from Ordering.h as the
    // German table and must change with it.
    static const WorksheetTexts texts{
        .documentTitle = QStringLiteral("Búsqueda de rutas a mano: fichas"),
        .title = QStringLiteral("Búsqueda de rutas a mano – ficha %1"),
        .keyTitle = QStringLiteral("Soluciones – ficha %1 (%2)"),
        .nameLine =
            QStringLiteral("Nombre: ____________________________     Fecha: ______________"),
        .rulesMoves = QStringLiteral(
            "La búsqueda empieza en S (la salida) y avanza de casilla en casilla a la izquierda, "
            "arriba, a la "
            "derecha o abajo, nunca sobre un muro ni sobre una casilla en la que ya ha estado"),
        .rulesApriori = QStringLiteral(
            "; desde cada casilla prueba primero la vecina más cercana a D (el destino, en línea "
            "recta), y "
            "de dos igual de cercanas prueba abajo antes que derecha, derecha antes que arriba y "
            "arriba antes que izquierda."),
        .rulesFixed = QStringLiteral("; desde cada casilla prueba las vecinas en el orden %1."),
        .directions = {QStringLiteral("izquierda"), QStringLiteral("arriba"),
                       QStringLiteral("derecha"), QStringLiteral("abajo")},
        .rulesBackOut = QStringLiteral(
            " Cuando no queda ninguna vecina por probar, la casilla es un callejón sin salida: "
            "la búsqueda retrocede a la casilla de la que vino y prueba la siguiente vecina de "
            "esa casilla."),
        .rulesStack = QStringLiteral(
            " La pila es la lista de casillas desde S hasta la casilla en la que está la "
            "búsqueda: cada casilla en la que entra va arriba, y al retroceder de un callejón sin "
            "salida esa casilla sale de arriba."),
        .rulesLoops = QStringLiteral(
            " Cuando llega a D, acorta la ruta: allí donde la ruta pasa al lado de una parte "
            "posterior de sí misma, la cruza y deja fuera el bucle que hay entre ellas."),
        .tasksHeading = QStringLiteral("Tareas"),
        .answersHeading = QStringLiteral("Soluciones"),
        .itemLabel = QStringLiteral("%1."),
        .keyFirstLabel = QStringLiteral("1–2."),
        .taskNumbers = QStringLiteral(
            "Escribe 1, 2, 3, … en las casillas en las que entra la búsqueda después de S, en el "
            "orden en que entra en ellas, hasta %1 (o hasta D, si la búsqueda llega antes a D)."),
        .taskCross = QStringLiteral("Tacha cada casilla de la que retrocede la búsqueda."),
        .taskRoute = QStringLiteral("Dibuja la ruta que encuentra la búsqueda de S a D."),
        .taskRoutes = QStringLiteral(
            "Dibuja con línea discontinua la ruta que recorre la búsqueda de S a D, y luego con "
            "línea continua la ruta después de eliminar bucles."),
        .taskRouteNone = QStringLiteral(
            "¿Llega la búsqueda a D? Si llega, dibuja la ruta que encuentra; si no, escribe "
            "«no»."),
        .taskLengths = QStringLiteral("¿Cuántos movimientos tiene la ruta?   Antes de eliminar "
                                      "bucles: ________.   Después: ________."),
        .taskLength = QStringLiteral("¿Cuántos movimientos tiene la ruta?   ________."),
        .taskStack = QStringLiteral(
            "Completa la pila en el momento del primer retroceso, desde S abajo (casilla 0) "
            "hasta el callejón sin salida arriba, como (columna; fila). Si la búsqueda nunca "
            "retrocede, escribe «ninguno»."),
        .stackBox = QStringLiteral("(%1; %2)"),
        .keyEntered = QStringLiteral(
            "Casillas visitadas, incluida S: %1. Los números dan el orden después de S."),
        .keyDeadEnds =
            QStringLiteral("Callejones sin salida (casillas de las que retrocedió, tachadas): %1."),
        .keyNumbered = QStringLiteral(
            "Los números que pide la tarea 1 (hasta %1) están rodeados con un círculo."),
        .keyRoute = QStringLiteral("La ruta está dibujada en rojo."),
        .keyRoutes = QStringLiteral("La ruta recorrida está en línea discontinua; después de "
                                    "eliminar bucles está dibujada en rojo."),
        .keyNoRoute = QStringLiteral("La búsqueda no llega a D: no hay ruta."),
        .keyLengths = QStringLiteral("%1 movimientos antes de eliminar bucles, %2 después."),
        .keyLength = QStringLiteral("La ruta tiene %1 movimientos."),
        .keyShortest = QStringLiteral(
            "Ruta más corta posible: %1 movimientos (búsqueda en anchura; la búsqueda en "
            "profundidad no tiene por qué encontrarla)."),
        .keyNoShortest = QStringLiteral("No existe ninguna ruta de S a D."),
        .keyStack = QStringLiteral("La pila en el primer retroceso, empezando por abajo:"),
        .keyNoBackOut = QStringLiteral("La búsqueda nunca retrocede: escribir «ninguno»."),
        .startMark = QStringLiteral("S"),
        .destinationMark = QStringLiteral("D"),
    };
    // The answer word in keyNoBackOut, «ninguno», is the one taskStack tells the student to write,
    // so the two change together. Likewise, the count in keyNumbered is the one taskNumbers
    // states.
    return texts;
}

// Each code here has a branch in WorksheetTextsFor, and English comes first. A new language needs
// a table of its own and an entry in both functions.
QStringList WorksheetLanguages() {
    // These are exactly the codes WorksheetTextsFor accepts, so a choice offered from this list
    // always finds a table.
    return {QStringLiteral("en"), QStringLiteral("de"), QStringLiteral("es")};
}

// The whole code is compared, case included: "de" finds the German table, while "DE" or "de-DE"
// gives nullptr, which the caller has to check before using the table.
const WorksheetTexts* WorksheetTextsFor(const QString& language) {
    if (language == u"en") {
        return &EnglishWorksheetTexts();
    }
    if (language == u"de") {
        return &GermanWorksheetTexts();
    }
    if (language == u"es") {
        return &SpanishWorksheetTexts();
    }
    // Any other code gets nullptr rather than a default table.
    return nullptr;
}
