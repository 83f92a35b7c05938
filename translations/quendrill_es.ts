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
    <name>FileKind</name>
    <message>
        <source>a folder</source>
        <translation>una carpeta</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>una tubería con nombre</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>un dispositivo</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>un socket</translation>
    </message>
    <message>
        <source>a special file</source>
        <translation>un archivo especial</translation>
    </message>
</context>
<context>
    <name>FileWriter</name>
    <message>
        <source>The file &quot;%1&quot; cannot be written: %2.</source>
        <translation>No se puede escribir el archivo «%1»: %2.</translation>
    </message>
    <message>
        <source>it is a link that another user made in a folder others may write to; such a link is not followed, so that no one can send your save to another file, and nothing was written</source>
        <translation>es un enlace que otro usuario creó en una carpeta en la que otros pueden escribir; un enlace así no se sigue, para que nadie pueda desviar lo que guardas a otro archivo, y no se escribió nada</translation>
    </message>
    <message>
        <source>it leads through &quot;%1&quot;, a link that another user made in a folder others may write to; such a link is not followed, so that no one can send your save to another file, and nothing was written</source>
        <translation>el camino pasa por «%1», un enlace que otro usuario creó en una carpeta en la que otros pueden escribir; un enlace así no se sigue, para que nadie pueda desviar lo que guardas a otro archivo, y no se escribió nada</translation>
    </message>
    <message>
        <source>a name that ends in &quot;/&quot; or &quot;/.&quot; names a folder, not a file; give the file&apos;s own name. Nothing was written</source>
        <translation>un nombre que termina en «/» o «/.» designa una carpeta, no un archivo; indica el nombre del propio archivo. No se escribió nada</translation>
    </message>
    <message>
        <source>it is %1, not a regular file; nothing was written to it</source>
        <translation>es %1, no un archivo normal; no se escribió nada en él</translation>
    </message>
    <message>
        <source>its access lists cannot be kept: %1</source>
        <translation>no se pueden conservar sus listas de acceso: %1</translation>
    </message>
    <message>
        <source>it belongs to another user, and in this folder (others may write to it, and it is sticky) only a file&apos;s owner or the folder&apos;s owner may replace it; nothing was written. Save under another name, or ask the file&apos;s owner to remove it</source>
        <translation>pertenece a otro usuario, y en esta carpeta (otros pueden escribir en ella y tiene el bit «sticky») solo el dueño del archivo o el de la carpeta puede reemplazarlo; no se escribió nada. Guarda con otro nombre o pide al dueño del archivo que lo elimine</translation>
    </message>
    <message>
        <source>No file name was given.</source>
        <translation>No se indicó ningún nombre de archivo.</translation>
    </message>
    <message>
        <source>the picture cannot be encoded as PNG</source>
        <translation>la imagen no se puede codificar como PNG</translation>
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
    <message>
        <source>The maze file is empty.</source>
        <translation>El archivo del laberinto está vacío.</translation>
    </message>
    <message>
        <source>&quot;&quot; is not a valid integer: the header has no comma after the number of columns.</source>
        <translation>«» no es un número entero válido: en la cabecera falta la coma después del número de columnas.</translation>
    </message>
    <message>
        <source>&quot;&quot; is not a valid integer: the header has no comma after the number of rows.</source>
        <translation>«» no es un número entero válido: en la cabecera falta la coma después del número de filas.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a valid integer.</source>
        <translation>«%1» no es un número entero válido.</translation>
    </message>
    <message>
        <source>The maze size %1 x %2 is negative.</source>
        <translation>El tamaño del laberinto %1 × %2 es negativo.</translation>
    </message>
    <message>
        <source>The maze size %1 x %2 exceeds the limit of %3 cells.</source>
        <translation>El tamaño del laberinto %1 × %2 supera el límite de %3 celdas.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be opened: %2</source>
        <translation>No se puede abrir el archivo «%1»: %2</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be read: %2</source>
        <translation>No se puede leer el archivo «%1»: %2</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; was replaced while it was being opened; nothing was read from it.</source>
        <translation>El archivo «%1» fue reemplazado mientras se abría; no se leyó nada de él.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is a named pipe with no writer; nothing was read from it.</source>
        <translation>El archivo «%1» es una tubería con nombre en la que nadie escribe; no se leyó nada de él.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; sent nothing for %2 seconds; it is given up, and nothing was read from it.</source>
        <translation>El archivo «%1» no envió nada durante %2 segundos; se abandona y no se leyó nada de él.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is a pipe or device whose first line goes on past %2 bytes without a maze header; nothing more was read from it.</source>
        <translation>El archivo «%1» es una tubería o un dispositivo cuya primera línea pasa de %2 bytes sin ser una cabecera de laberinto; no se leyó nada más de él.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is a pipe or device that sends more than its header&apos;s maze can hold (%2 bytes); nothing more was read from it.</source>
        <translation>El archivo «%1» es una tubería o un dispositivo que envía más de lo que cabe en el laberinto de su cabecera (%2 bytes); no se leyó nada más de él.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be opened: it leads through &quot;%2&quot;, a link that another user made in a folder others may write to; such a link is not followed, so that no one can make you read another file, and nothing was read.</source>
        <translation>No se puede abrir el archivo «%1»: el camino pasa por «%2», un enlace que otro usuario creó en una carpeta en la que otros pueden escribir; un enlace así no se sigue, para que nadie pueda hacerte leer otro archivo, y no se leyó nada.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is %2, not a regular file; nothing was read from it.</source>
        <translation>El archivo «%1» es %2, no un archivo normal; no se leyó nada de él.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is %2 bytes long; a maze file may have at most %3 bytes.</source>
        <translation>El archivo «%1» tiene %2 bytes; un archivo de laberinto puede tener como máximo %3 bytes.</translation>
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
