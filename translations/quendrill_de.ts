<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AboutText</name>
    <message>
        <source>Quendrill v. %1</source>
        <translation>Quendrill v. %1</translation>
    </message>
    <message>
        <source>Path finding algorithms are used for robotic navigation, route optimization and other applications.</source>
        <translation>Algorithmen zur Wegsuche werden für die Navigation von Robotern, für die Optimierung von Routen und in vielen anderen Anwendungen eingesetzt.</translation>
    </message>
    <message>
        <source>The program demonstrates Quendrill.</source>
        <translation>Das Programm führt Quendrill vor.</translation>
    </message>
    <message>
        <source>It uses Depth-First Search algorithm with Backtracking and has two optional heuristic optimizations: 1) Least Square Method for direction estimation at every search tree node and 2) elimination of small loops.</source>
        <translation>Es verwendet die Tiefensuche mit Backtracking und bietet zwei zuschaltbare heuristische Verbesserungen: 1) die Methode der kleinsten Quadrate, die an jedem Knoten des Suchbaums die Richtung abschätzt, und 2) das Entfernen kleiner Schleifen.</translation>
    </message>
    <message>
        <source>For latest version and more information please visit:</source>
        <translation>Die neueste Version und weitere Informationen findest du unter:</translation>
    </message>
    <message>
        <source>Quendrill compiled for %1, compilation date: %2, time: %3:%4</source>
        <translation>Quendrill kompiliert für %1, Kompilierdatum: %2, Uhrzeit: %3:%4</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>There is not enough memory to finish the last action.</source>
        <translation>Der Arbeitsspeicher reicht nicht aus, um die letzte Aktion abzuschließen.</translation>
    </message>
    <message>
        <source>An unexpected error stopped the last action.</source>
        <translation>Ein unerwarteter Fehler hat die letzte Aktion abgebrochen.</translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <source>Quendrill</source>
        <translation>Quendrill</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
</context>
<context>
    <name>FileKind</name>
    <message>
        <source>a folder</source>
        <translation>ein Ordner</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>eine benannte Pipe</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>ein Gerät</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>ein Socket</translation>
    </message>
    <message>
        <source>a special file</source>
        <translation>eine Spezialdatei</translation>
    </message>
</context>
<context>
    <name>FileWriter</name>
    <message>
        <source>The file &quot;%1&quot; cannot be written: %2.</source>
        <translation>Die Datei „%1“ kann nicht geschrieben werden: %2.</translation>
    </message>
    <message>
        <source>it is a link that another user made in a folder others may write to; such a link is not followed, so that no one can send your save to another file, and nothing was written</source>
        <translation>sie ist eine Verknüpfung, die ein anderer Benutzer in einem Ordner angelegt hat, in den auch andere schreiben dürfen; einer solchen Verknüpfung wird nicht gefolgt, damit niemand dein Speichern in eine andere Datei umlenken kann, und es wurde nichts geschrieben</translation>
    </message>
    <message>
        <source>it leads through &quot;%1&quot;, a link that another user made in a folder others may write to; such a link is not followed, so that no one can send your save to another file, and nothing was written</source>
        <translation>der Weg führt über „%1“, eine Verknüpfung, die ein anderer Benutzer in einem Ordner angelegt hat, in den auch andere schreiben dürfen; einer solchen Verknüpfung wird nicht gefolgt, damit niemand dein Speichern in eine andere Datei umlenken kann, und es wurde nichts geschrieben</translation>
    </message>
    <message>
        <source>a name that ends in &quot;/&quot; or &quot;/.&quot; names a folder, not a file; give the file&apos;s own name. Nothing was written</source>
        <translation>ein Name, der auf „/“ oder „/.“ endet, bezeichnet einen Ordner, keine Datei; gib den Namen der Datei selbst an. Es wurde nichts geschrieben</translation>
    </message>
    <message>
        <source>it is %1, not a regular file; nothing was written to it</source>
        <translation>sie ist %1, keine gewöhnliche Datei; es wurde nichts hineingeschrieben</translation>
    </message>
    <message>
        <source>its access lists cannot be kept: %1</source>
        <translation>ihre Zugriffslisten können nicht erhalten werden: %1</translation>
    </message>
    <message>
        <source>it belongs to another user, and in this folder (others may write to it, and it is sticky) only a file&apos;s owner or the folder&apos;s owner may replace it; nothing was written. Save under another name, or ask the file&apos;s owner to remove it</source>
        <translation>sie gehört einem anderen Benutzer, und in diesem Ordner (andere dürfen hineinschreiben, und er ist „sticky“) darf nur der Besitzer einer Datei oder des Ordners sie ersetzen; es wurde nichts geschrieben. Speichere unter einem anderen Namen oder bitte den Besitzer der Datei, sie zu entfernen</translation>
    </message>
    <message>
        <source>No file name was given.</source>
        <translation>Es wurde kein Dateiname angegeben.</translation>
    </message>
    <message>
        <source>the picture cannot be encoded as PNG</source>
        <translation>das Bild kann nicht als PNG kodiert werden</translation>
    </message>
</context>
<context>
    <name>MazeFile</name>
    <message>
        <source>Error reading MAZE file.</source>
        <translation>Fehler beim Lesen der Labyrinthdatei.</translation>
    </message>
    <message>
        <source>%1 more lines could not be read.</source>
        <translation>%1 weitere Zeilen konnten nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The maze file is empty.</source>
        <translation>Die Labyrinthdatei ist leer.</translation>
    </message>
    <message>
        <source>&quot;&quot; is not a valid integer: the header has no comma after the number of columns.</source>
        <translation>„“ ist keine gültige ganze Zahl: In der Kopfzeile fehlt das Komma nach der Zahl der Spalten.</translation>
    </message>
    <message>
        <source>&quot;&quot; is not a valid integer: the header has no comma after the number of rows.</source>
        <translation>„“ ist keine gültige ganze Zahl: In der Kopfzeile fehlt das Komma nach der Zahl der Zeilen.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a valid integer.</source>
        <translation>„%1“ ist keine gültige ganze Zahl.</translation>
    </message>
    <message>
        <source>The maze size %1 x %2 is negative.</source>
        <translation>Die Labyrinthgröße %1 × %2 ist negativ.</translation>
    </message>
    <message>
        <source>The maze size %1 x %2 exceeds the limit of %3 cells.</source>
        <translation>Die Labyrinthgröße %1 × %2 überschreitet die Grenze von %3 Zellen.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be opened: %2</source>
        <translation>Die Datei „%1“ kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be read: %2</source>
        <translation>Die Datei „%1“ kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; was replaced while it was being opened; nothing was read from it.</source>
        <translation>Die Datei „%1“ wurde ersetzt, während sie geöffnet wurde; es wurde nichts aus ihr gelesen.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is a named pipe with no writer; nothing was read from it.</source>
        <translation>Die Datei „%1“ ist eine benannte Pipe, in die niemand schreibt; es wurde nichts aus ihr gelesen.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; sent nothing for %2 seconds; it is given up, and nothing was read from it.</source>
        <translation>Die Datei „%1“ hat %2 Sekunden lang nichts gesendet; sie wird aufgegeben, und es wurde nichts aus ihr gelesen.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is a pipe or device whose first line goes on past %2 bytes without a maze header; nothing more was read from it.</source>
        <translation>Die Datei „%1“ ist eine Pipe oder ein Gerät, dessen erste Zeile über %2 Bytes hinausgeht, ohne eine Labyrinth-Kopfzeile zu sein; es wurde nichts weiter aus ihr gelesen.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is a pipe or device that sends more than its header&apos;s maze can hold (%2 bytes); nothing more was read from it.</source>
        <translation>Die Datei „%1“ ist eine Pipe oder ein Gerät, das mehr sendet, als das Labyrinth ihrer Kopfzeile fassen kann (%2 Bytes); es wurde nichts weiter aus ihr gelesen.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be opened: it leads through &quot;%2&quot;, a link that another user made in a folder others may write to; such a link is not followed, so that no one can make you read another file, and nothing was read.</source>
        <translation>Die Datei „%1“ kann nicht geöffnet werden: Der Weg führt über „%2“, eine Verknüpfung, die ein anderer Benutzer in einem Ordner angelegt hat, in den auch andere schreiben dürfen; einer solchen Verknüpfung wird nicht gefolgt, damit dich niemand eine andere Datei lesen lassen kann, und es wurde nichts gelesen.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is %2, not a regular file; nothing was read from it.</source>
        <translation>Die Datei „%1“ ist %2, keine gewöhnliche Datei; es wurde nichts aus ihr gelesen.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is %2 bytes long; a maze file may have at most %3 bytes.</source>
        <translation>Die Datei „%1“ ist %2 Bytes lang; eine Labyrinthdatei darf höchstens %3 Bytes haben.</translation>
    </message>
</context>
<context>
    <name>RouteSearch</name>
    <message>
        <source>The path length to the destination = %1</source>
        <translation>Die Weglänge bis zum Ziel = %1</translation>
    </message>
    <message>
        <source>The path to the destination does not exist.</source>
        <translation>Es gibt keinen Weg zum Ziel.</translation>
    </message>
    <message>
        <source>Error: path length exceeded 16384 (size of the memory array).</source>
        <translation>Fehler: Die Weglänge hat 16384 überschritten (die Größe des Speicherfelds).</translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message>
        <source>Menu bar</source>
        <translation>Menüleiste</translation>
    </message>
    <message>
        <source>Maze</source>
        <translation>Labyrinth</translation>
    </message>
    <message>
        <source>%1 page</source>
        <translation>Seite %1</translation>
    </message>
    <message>
        <source>Wall texture %1: %2</source>
        <translation>Mauertextur %1: %2</translation>
    </message>
    <message>
        <source>Pathway texture %1: %2</source>
        <translation>Wegtextur %1: %2</translation>
    </message>
    <message>
        <source>About Quendrill</source>
        <translation>Über Quendrill</translation>
    </message>
    <message>
        <source>Running rabbit</source>
        <translation>Rennendes Kaninchen</translation>
    </message>
    <message>
        <source>Map editor</source>
        <translation>Karteneditor</translation>
    </message>
    <message>
        <source>Route finding: choose the start</source>
        <translation>Wegsuche: Start wählen</translation>
    </message>
    <message>
        <source>Route finding: choose the destination</source>
        <translation>Wegsuche: Ziel wählen</translation>
    </message>
    <message>
        <source>Route finding</source>
        <translation>Wegsuche</translation>
    </message>
    <message>
        <source>%1. Column %2, row %3: %4</source>
        <translation>%1. Spalte %2, Zeile %3: %4</translation>
    </message>
    <message>
        <source>free</source>
        <translation>frei</translation>
    </message>
    <message>
        <source>wall</source>
        <translation>Mauer</translation>
    </message>
    <message>
        <source>blocked, value %1</source>
        <translation>gesperrt, Wert %1</translation>
    </message>
    <message>
        <source>the start</source>
        <translation>der Start</translation>
    </message>
    <message>
        <source>the destination</source>
        <translation>das Ziel</translation>
    </message>
    <message>
        <source>on the route, move %1 of %2</source>
        <translation>auf dem Weg, Schritt %1 von %2</translation>
    </message>
    <message>
        <source>Chosen wall texture: %1</source>
        <translation>Gewählte Mauertextur: %1</translation>
    </message>
    <message>
        <source>Chosen pathway texture: %1</source>
        <translation>Gewählte Wegtextur: %1</translation>
    </message>
    <message>
        <source>The maze has %1 columns and %2 rows.</source>
        <translation>Das Labyrinth hat %1 Spalten und %2 Zeilen.</translation>
    </message>
    <message>
        <source>The maze has %1 columns and %2 rows; the picture shows %3 columns and %4 rows.</source>
        <translation>Das Labyrinth hat %1 Spalten und %2 Zeilen; das Bild zeigt %3 Spalten und %4 Zeilen.</translation>
    </message>
    <message>
        <source>Left edge.</source>
        <translation>Linker Rand.</translation>
    </message>
    <message>
        <source>Top edge.</source>
        <translation>Oberer Rand.</translation>
    </message>
    <message>
        <source>Right edge.</source>
        <translation>Rechter Rand.</translation>
    </message>
    <message>
        <source>Bottom edge.</source>
        <translation>Unterer Rand.</translation>
    </message>
    <message>
        <source>Last column shown; columns %1 to %2 are outside the picture.</source>
        <translation>Letzte gezeigte Spalte; die Spalten %1 bis %2 liegen außerhalb des Bildes.</translation>
    </message>
    <message>
        <source>Last row shown; rows %1 to %2 are outside the picture.</source>
        <translation>Letzte gezeigte Zeile; die Zeilen %1 bis %2 liegen außerhalb des Bildes.</translation>
    </message>
    <message>
        <source>Not taken: the start must be a free cell.</source>
        <translation>Nicht übernommen: Der Start muss ein freies Feld sein.</translation>
    </message>
    <message>
        <source>Not taken: the destination must be a free cell.</source>
        <translation>Nicht übernommen: Das Ziel muss ein freies Feld sein.</translation>
    </message>
    <message>
        <source>Nothing to choose now: for a new route, choose Mode, Quendrill.</source>
        <translation>Jetzt gibt es nichts zu wählen: Für einen neuen Weg wähle Modus, Quendrill.</translation>
    </message>
    <message>
        <source>No route to follow: choose Mode, Quendrill, then a start and a destination.</source>
        <translation>Kein Weg zum Folgen: Wähle Modus, Quendrill, dann einen Start und ein Ziel.</translation>
    </message>
    <message>
        <source>No route to follow: none was found.</source>
        <translation>Kein Weg zum Folgen: Es wurde keiner gefunden.</translation>
    </message>
    <message>
        <source>The route ends here.</source>
        <translation>Hier endet der Weg.</translation>
    </message>
    <message>
        <source>The route begins here.</source>
        <translation>Hier beginnt der Weg.</translation>
    </message>
    <message>
        <source>%1 pixels a step</source>
        <translation>%1 Pixel pro Schritt</translation>
    </message>
    <message>
        <source>1 pixel a step</source>
        <translation>1 Pixel pro Schritt</translation>
    </message>
    <message>
        <source>a step every %1 milliseconds</source>
        <translation>ein Schritt alle %1 Millisekunden</translation>
    </message>
    <message>
        <source>a step every millisecond</source>
        <translation>ein Schritt jede Millisekunde</translation>
    </message>
</context>
<context>
    <name>TPathFindingMainForm</name>
    <message>
        <source>Maze TXT Files (*.txt)</source>
        <translation>Labyrinth-Textdateien (*.txt)</translation>
    </message>
    <message>
        <source>Quendrill</source>
        <translation>Quendrill</translation>
    </message>
    <message>
        <source>Maze</source>
        <translation>Labyrinth</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Textures</source>
        <translation>Texturen</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modus</translation>
    </message>
    <message>
        <source>Map editor</source>
        <translation>Karteneditor</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Program settings</source>
        <translation>Programmeinstellungen</translation>
    </message>
    <message>
        <source>Texture settings</source>
        <translation>Textureinstellungen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Use apriori knowledge about final destination point</source>
        <translation>Vorwissen über die Lage des Ziels nutzen</translation>
    </message>
    <message>
        <source>Use elimination of small loops in the path</source>
        <translation>Kleine Schleifen aus dem Weg entfernen</translation>
    </message>
    <message>
        <source>Movement speed</source>
        <translation>Lauftempo</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min.</translation>
    </message>
    <message>
        <source>Animation speed</source>
        <translation>Animationstempo</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max.</translation>
    </message>
    <message>
        <source>Wall</source>
        <translation>Mauer</translation>
    </message>
    <message>
        <source>Pathway</source>
        <translation>Weg</translation>
    </message>
    <message>
        <source>Pathway texture</source>
        <translation>Wegtextur</translation>
    </message>
    <message>
        <source>Wall texture</source>
        <translation>Mauertextur</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Please choose the starting position.</source>
        <translation>Wähle bitte den Startpunkt.</translation>
    </message>
    <message>
        <source>Please choose the final destination.</source>
        <translation>Wähle bitte das Ziel.</translation>
    </message>
    <message>
        <source>Error: maze file is corrupted. Number of the rows does not match Y size of the maze.</source>
        <translation>Fehler: Die Labyrinthdatei ist beschädigt. Die Zahl der Zeilen passt nicht zur Y-Größe des Labyrinths.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Anhalten</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>%1 already exists. Do you want to replace it?</source>
        <translation>%1 gibt es schon. Möchtest du die Datei ersetzen?</translation>
    </message>
</context>
<context>
    <name>Textures</name>
    <message>
        <source>cobbled road</source>
        <translation>Kopfsteinpflaster</translation>
    </message>
    <message>
        <source>dungeon stones</source>
        <translation>Kerkersteine</translation>
    </message>
    <message>
        <source>forest</source>
        <translation>Wald</translation>
    </message>
    <message>
        <source>castle</source>
        <translation>Burg</translation>
    </message>
    <message>
        <source>hills</source>
        <translation>Hügel</translation>
    </message>
    <message>
        <source>jungle</source>
        <translation>Dschungel</translation>
    </message>
    <message>
        <source>mountain</source>
        <translation>Gebirge</translation>
    </message>
    <message>
        <source>snow</source>
        <translation>Schnee</translation>
    </message>
    <message>
        <source>water</source>
        <translation>Wasser</translation>
    </message>
    <message>
        <source>grass with tufts</source>
        <translation>Gras mit Büscheln</translation>
    </message>
    <message>
        <source>desert sand</source>
        <translation>Wüstensand</translation>
    </message>
    <message>
        <source>plain grass</source>
        <translation>kurzes Gras</translation>
    </message>
    <message>
        <source>grass with flowers</source>
        <translation>Gras mit Blumen</translation>
    </message>
    <message>
        <source>grass and earth</source>
        <translation>Gras und Erde</translation>
    </message>
    <message>
        <source>dry grass</source>
        <translation>trockenes Gras</translation>
    </message>
    <message>
        <source>grass with daisies</source>
        <translation>Gras mit Gänseblümchen</translation>
    </message>
    <message>
        <source>long grass</source>
        <translation>hohes Gras</translation>
    </message>
    <message>
        <source>dark long grass</source>
        <translation>dunkles hohes Gras</translation>
    </message>
</context>
</TS>
