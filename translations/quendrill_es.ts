<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AboutText</name>
    <message>
        <source>Quendrill v. %1</source>
        <translation>Quendrill v. %1</translation>
    </message>
    <message>
        <source>Path finding algorithms are used for robotic navigation, route optimization and other applications.</source>
        <translation>Los algoritmos de búsqueda de caminos se usan en la navegación de robots, en la optimización de rutas y en otras muchas aplicaciones.</translation>
    </message>
    <message>
        <source>The program demonstrates Quendrill.</source>
        <translation>Este programa es una demostración de Quendrill.</translation>
    </message>
    <message>
        <source>It uses Depth-First Search algorithm with Backtracking and has two optional heuristic optimizations: 1) Least Square Method for direction estimation at every search tree node and 2) elimination of small loops.</source>
        <translation>Usa el algoritmo de búsqueda en profundidad con vuelta atrás y ofrece dos mejoras heurísticas opcionales: 1) el método de mínimos cuadrados, que estima la dirección en cada nodo del árbol de búsqueda, y 2) la eliminación de bucles pequeños.</translation>
    </message>
    <message>
        <source>For latest version and more information please visit:</source>
        <translation>Para obtener la última versión y más información, visita:</translation>
    </message>
    <message>
        <source>Quendrill compiled for %1, compilation date: %2, time: %3:%4</source>
        <translation>Quendrill compilado para %1, fecha de compilación: %2, hora: %3:%4</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>There is not enough memory to finish the last action.</source>
        <translation>No hay memoria suficiente para terminar la última acción.</translation>
    </message>
    <message>
        <source>An unexpected error stopped the last action.</source>
        <translation>Un error inesperado detuvo la última acción.</translation>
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
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
</context>
<context>
    <name>MazeFile</name>
    <message>
        <source>Error reading MAZE file.</source>
        <translation>Error al leer el archivo del laberinto.</translation>
    </message>
    <message>
        <source>%1 more lines could not be read.</source>
        <translation>No se pudieron leer %1 líneas más.</translation>
    </message>
</context>
<context>
    <name>RouteSearch</name>
    <message>
        <source>The path length to the destination = %1</source>
        <translation>La longitud del camino hasta el destino = %1</translation>
    </message>
    <message>
        <source>The path to the destination does not exist.</source>
        <translation>No existe ningún camino hasta el destino.</translation>
    </message>
    <message>
        <source>Error: path length exceeded 16384 (size of the memory array).</source>
        <translation>Error: la longitud del camino superó 16384 (el tamaño de la tabla en memoria).</translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message>
        <source>Menu bar</source>
        <translation>Barra de menús</translation>
    </message>
    <message>
        <source>Maze</source>
        <translation>Laberinto</translation>
    </message>
    <message>
        <source>%1 page</source>
        <translation>Página %1</translation>
    </message>
    <message>
        <source>Wall texture %1: %2</source>
        <translation>Textura de muro %1: %2</translation>
    </message>
    <message>
        <source>Pathway texture %1: %2</source>
        <translation>Textura de camino %1: %2</translation>
    </message>
    <message>
        <source>About Quendrill</source>
        <translation>Acerca de Quendrill</translation>
    </message>
    <message>
        <source>Running rabbit</source>
        <translation>Conejo corriendo</translation>
    </message>
    <message>
        <source>Map editor</source>
        <translation>Editor de mapas</translation>
    </message>
    <message>
        <source>Route finding: choose the start</source>
        <translation>Búsqueda de ruta: elige el inicio</translation>
    </message>
    <message>
        <source>Route finding: choose the destination</source>
        <translation>Búsqueda de ruta: elige el destino</translation>
    </message>
    <message>
        <source>Route finding</source>
        <translation>Búsqueda de ruta</translation>
    </message>
    <message>
        <source>%1. Column %2, row %3: %4</source>
        <translation>%1. Columna %2, fila %3: %4</translation>
    </message>
    <message>
        <source>free</source>
        <translation>libre</translation>
    </message>
    <message>
        <source>wall</source>
        <translation>muro</translation>
    </message>
    <message>
        <source>blocked, value %1</source>
        <translation>bloqueada, valor %1</translation>
    </message>
    <message>
        <source>the start</source>
        <translation>el inicio</translation>
    </message>
    <message>
        <source>the destination</source>
        <translation>el destino</translation>
    </message>
    <message>
        <source>on the route, move %1 of %2</source>
        <translation>en la ruta, paso %1 de %2</translation>
    </message>
    <message>
        <source>Chosen wall texture: %1</source>
        <translation>Textura de muro elegida: %1</translation>
    </message>
    <message>
        <source>Chosen pathway texture: %1</source>
        <translation>Textura de camino elegida: %1</translation>
    </message>
    <message>
        <source>The maze has %1 columns and %2 rows.</source>
        <translation>El laberinto tiene %1 columnas y %2 filas.</translation>
    </message>
    <message>
        <source>The maze has %1 columns and %2 rows; the picture shows %3 columns and %4 rows.</source>
        <translation>El laberinto tiene %1 columnas y %2 filas; la imagen muestra %3 columnas y %4 filas.</translation>
    </message>
    <message>
        <source>Left edge.</source>
        <translation>Borde izquierdo.</translation>
    </message>
    <message>
        <source>Top edge.</source>
        <translation>Borde superior.</translation>
    </message>
    <message>
        <source>Right edge.</source>
        <translation>Borde derecho.</translation>
    </message>
    <message>
        <source>Bottom edge.</source>
        <translation>Borde inferior.</translation>
    </message>
    <message>
        <source>Last column shown; columns %1 to %2 are outside the picture.</source>
        <translation>Última columna visible; las columnas %1 a %2 quedan fuera de la imagen.</translation>
    </message>
    <message>
        <source>Last row shown; rows %1 to %2 are outside the picture.</source>
        <translation>Última fila visible; las filas %1 a %2 quedan fuera de la imagen.</translation>
    </message>
    <message>
        <source>Not taken: the start must be a free cell.</source>
        <translation>No aceptado: el inicio debe ser una casilla libre.</translation>
    </message>
    <message>
        <source>Not taken: the destination must be a free cell.</source>
        <translation>No aceptado: el destino debe ser una casilla libre.</translation>
    </message>
    <message>
        <source>Nothing to choose now: for a new route, choose Mode, Quendrill.</source>
        <translation>Ahora no hay nada que elegir: para una ruta nueva, elige Modo, Quendrill.</translation>
    </message>
    <message>
        <source>No route to follow: choose Mode, Quendrill, then a start and a destination.</source>
        <translation>No hay ruta que seguir: elige Modo, Quendrill, y luego un inicio y un destino.</translation>
    </message>
    <message>
        <source>No route to follow: none was found.</source>
        <translation>No hay ruta que seguir: no se encontró ninguna.</translation>
    </message>
    <message>
        <source>The route ends here.</source>
        <translation>Aquí termina la ruta.</translation>
    </message>
    <message>
        <source>The route begins here.</source>
        <translation>Aquí empieza la ruta.</translation>
    </message>
    <message>
        <source>%1 pixels a step</source>
        <translation>%1 píxeles por paso</translation>
    </message>
    <message>
        <source>1 pixel a step</source>
        <translation>1 píxel por paso</translation>
    </message>
    <message>
        <source>a step every %1 milliseconds</source>
        <translation>un paso cada %1 milisegundos</translation>
    </message>
    <message>
        <source>a step every millisecond</source>
        <translation>un paso cada milisegundo</translation>
    </message>
</context>
<context>
    <name>TPathFindingMainForm</name>
    <message>
        <source>Maze TXT Files (*.txt)</source>
        <translation>Archivos de laberinto TXT (*.txt)</translation>
    </message>
    <message>
        <source>Quendrill</source>
        <translation>Quendrill</translation>
    </message>
    <message>
        <source>Maze</source>
        <translation>Laberinto</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Textures</source>
        <translation>Texturas</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>Map editor</source>
        <translation>Editor de mapas</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Program settings</source>
        <translation>Ajustes del programa</translation>
    </message>
    <message>
        <source>Texture settings</source>
        <translation>Ajustes de texturas</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Use apriori knowledge about final destination point</source>
        <translation>Usar lo que se sabe de antemano sobre el destino</translation>
    </message>
    <message>
        <source>Use elimination of small loops in the path</source>
        <translation>Eliminar los bucles pequeños del camino</translation>
    </message>
    <message>
        <source>Movement speed</source>
        <translation>Velocidad de movimiento</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Mín.</translation>
    </message>
    <message>
        <source>Animation speed</source>
        <translation>Velocidad de animación</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Máx.</translation>
    </message>
    <message>
        <source>Wall</source>
        <translation>Muro</translation>
    </message>
    <message>
        <source>Pathway</source>
        <translation>Camino</translation>
    </message>
    <message>
        <source>Pathway texture</source>
        <translation>Textura de camino</translation>
    </message>
    <message>
        <source>Wall texture</source>
        <translation>Textura de muro</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Please choose the starting position.</source>
        <translation>Por favor, elige la posición de inicio.</translation>
    </message>
    <message>
        <source>Please choose the final destination.</source>
        <translation>Por favor, elige el destino final.</translation>
    </message>
    <message>
        <source>Error: maze file is corrupted. Number of the rows does not match Y size of the maze.</source>
        <translation>Error: el archivo del laberinto está dañado. El número de filas no coincide con el tamaño Y del laberinto.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>%1 already exists. Do you want to replace it?</source>
        <translation>%1 ya existe. ¿Quieres reemplazarlo?</translation>
    </message>
</context>
<context>
    <name>Textures</name>
    <message>
        <source>cobbled road</source>
        <translation>camino empedrado</translation>
    </message>
    <message>
        <source>dungeon stones</source>
        <translation>piedras de mazmorra</translation>
    </message>
    <message>
        <source>forest</source>
        <translation>bosque</translation>
    </message>
    <message>
        <source>castle</source>
        <translation>castillo</translation>
    </message>
    <message>
        <source>hills</source>
        <translation>colinas</translation>
    </message>
    <message>
        <source>jungle</source>
        <translation>selva</translation>
    </message>
    <message>
        <source>mountain</source>
        <translation>montaña</translation>
    </message>
    <message>
        <source>snow</source>
        <translation>nieve</translation>
    </message>
    <message>
        <source>water</source>
        <translation>agua</translation>
    </message>
    <message>
        <source>grass with tufts</source>
        <translation>hierba con matas</translation>
    </message>
    <message>
        <source>desert sand</source>
        <translation>arena del desierto</translation>
    </message>
    <message>
        <source>plain grass</source>
        <translation>hierba corta</translation>
    </message>
    <message>
        <source>grass with flowers</source>
        <translation>hierba con flores</translation>
    </message>
    <message>
        <source>grass and earth</source>
        <translation>hierba y tierra</translation>
    </message>
    <message>
        <source>dry grass</source>
        <translation>hierba seca</translation>
    </message>
    <message>
        <source>grass with daisies</source>
        <translation>hierba con margaritas</translation>
    </message>
    <message>
        <source>long grass</source>
        <translation>hierba alta</translation>
    </message>
    <message>
        <source>dark long grass</source>
        <translation>hierba alta oscura</translation>
    </message>
</context>
</TS>
