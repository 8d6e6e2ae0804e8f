<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Pictures</name>
    <message>
        <source>New Game</source>
        <translation>Partida nueva</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>High Scores</source>
        <translation>Récords</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>TIME</source>
        <extracomment>Over the clock, in capitals on a small disc: one short word.</extracomment>
        <translation>TIEMPO</translation>
    </message>
    <message>
        <source>MOVE</source>
        <extracomment>Over the player&apos;s count of moves, in capitals on a small disc.</extracomment>
        <translation>TURNOS</translation>
    </message>
    <message>
        <source>COUNT</source>
        <extracomment>Over the score (won:lost), in capitals on a small disc.</extracomment>
        <translation>TANTEO</translation>
    </message>
    <message>
        <source>five in a row wins</source>
        <extracomment>The game&apos;s rule, one short line under the command buttons.</extracomment>
        <translation>cinco en línea ganan</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Reset game counter</source>
        <translation>Reiniciar el contador</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Confirmación</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Cor&amp;tar</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Pegar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>it begins with a byte-order mark, which the settings reader does not understand (format error)</source>
        <translation>el archivo empieza con una marca de orden de bytes, que el lector de ajustes no entiende (error de formato)</translation>
    </message>
    <message>
        <source>line %1 holds a carriage return inside it (format error)</source>
        <translation>la línea %1 contiene un retorno de carro (error de formato)</translation>
    </message>
    <message>
        <source>line %1 is not valid UTF-8 text</source>
        <translation>la línea %1 no es texto UTF-8 válido</translation>
    </message>
    <message>
        <source>line %1 is a comment (%2), which saving the file would drop</source>
        <translation>la línea %1 es un comentario (%2), que se perdería al guardar el archivo</translation>
    </message>
    <message>
        <source>line %1 starts a section %2; the game keeps its settings only in [General]</source>
        <translation>la línea %1 abre una sección %2; el juego guarda sus ajustes solo en [General]</translation>
    </message>
    <message>
        <source>line %1 repeats the section [General]</source>
        <translation>la línea %1 repite la sección [General]</translation>
    </message>
    <message>
        <source>line %1 (%2) is not of the form name=value (format error)</source>
        <translation>la línea %1 (%2) no tiene la forma nombre=valor (error de formato)</translation>
    </message>
    <message>
        <source>line %1 (%2) sets %3 with blanks around the name, which saving the file would drop</source>
        <translation>la línea %1 (%2) define %3 con espacios alrededor del nombre, que se perderían al guardar el archivo</translation>
    </message>
    <message>
        <source>line %1 (%2) has a name that the game does not write</source>
        <translation>la línea %1 (%2) tiene un nombre que el juego no escribe</translation>
    </message>
    <message>
        <source>line %1 sets %2 before the section [General]</source>
        <translation>la línea %1 define %2 antes de la sección [General]</translation>
    </message>
    <message>
        <source>line %1 sets %2 a second time; saving the file would keep only one of them</source>
        <translation>la línea %1 define %2 por segunda vez; al guardar el archivo solo se conservaría uno de los dos</translation>
    </message>
    <message>
        <source>a whole number from 1 to 3 (REG_DWORD)</source>
        <extracomment>What a registry value should be, after &quot;it should be&quot;.</extracomment>
        <translation>un número entero del 1 al 3 (REG_DWORD)</translation>
    </message>
    <message>
        <source>a whole number of games from 0 to 2147483647 (REG_DWORD)</source>
        <translation>un número de partidas del 0 al 2147483647 (REG_DWORD)</translation>
    </message>
    <message>
        <source>a whole number, 1 for yes or 0 for no (REG_DWORD)</source>
        <translation>un número entero, 1 para sí o 0 para no (REG_DWORD)</translation>
    </message>
    <message>
        <source>a name, as text (REG_SZ)</source>
        <translation>un nombre, como texto (REG_SZ)</translation>
    </message>
    <message>
        <source>a whole number of moves from 1 to 2147483647 (REG_DWORD)</source>
        <translation>un número de jugadas del 1 al 2147483647 (REG_DWORD)</translation>
    </message>
    <message>
        <source>a 64-bit number (REG_QWORD), %1</source>
        <translation>un número de 64 bits (REG_QWORD), %1</translation>
    </message>
    <message numerus="yes">
        <source>binary data (REG_BINARY) of %n bytes</source>
        <translation>
            <numerusform>datos binarios (REG_BINARY) de %n byte</numerusform>
            <numerusform>datos binarios (REG_BINARY) de %n bytes</numerusform>
        </translation>
    </message>
    <message>
        <source>a list of texts (REG_MULTI_SZ), %1</source>
        <extracomment>%1 the texts, each in quotes, separated by commas.</extracomment>
        <translation>una lista de textos (REG_MULTI_SZ), %1</translation>
    </message>
    <message>
        <source>a value without a type (REG_NONE)</source>
        <translation>un valor sin tipo (REG_NONE)</translation>
    </message>
    <message>
        <source>a value of registry type %1</source>
        <translation>un valor del tipo de registro %1</translation>
    </message>
    <message>
        <source>the text %1</source>
        <extracomment>What a setting holds, after &quot;but holds&quot;: %1 the text in quotes.</extracomment>
        <translation>el texto %1</translation>
    </message>
    <message>
        <source>the number %1</source>
        <translation>el número %1</translation>
    </message>
    <message>
        <source>data that is neither a number nor text</source>
        <translation>datos que no son ni un número ni texto</translation>
    </message>
    <message>
        <source>%1 should be %2 but holds %3</source>
        <extracomment>One of the values in a list after &quot;have the wrong type:&quot; (joined by semicolons): %1 its name in quotes, %2 what it should be, %3 what it holds.</extracomment>
        <translation>%1 debería contener %2, pero contiene %3</translation>
    </message>
    <message>
        <source>The settings %1 in %2 have the wrong type: %3.</source>
        <extracomment>%1 the names in quotes (&quot;A&quot;, &quot;B&quot; and &quot;C&quot;), %2 the registry key, %3 what each should be and holds.</extracomment>
        <translation>Los ajustes %1 en %2 tienen un tipo incorrecto: %3.</translation>
    </message>
    <message numerus="yes">
        <source>it is too large (more than %n bytes) to be a settings file of this game</source>
        <translation>
            <numerusform>el archivo es demasiado grande (más de %n byte) para ser un archivo de ajustes de este juego</numerusform>
            <numerusform>el archivo es demasiado grande (más de %n bytes) para ser un archivo de ajustes de este juego</numerusform>
        </translation>
    </message>
    <message>
        <source>it is a link to %1, which does not exist</source>
        <translation>es un enlace a %1, que no existe</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>es una carpeta, no un archivo</translation>
    </message>
    <message>
        <source>it is not a regular file (it is a pipe, a device or a socket)</source>
        <translation>no es un archivo normal (es una tubería, un dispositivo o un socket)</translation>
    </message>
    <message numerus="yes">
        <source>it is too large (%n bytes, at most %1) to be a settings file of this game</source>
        <extracomment>%n the file&apos;s size, %1 the largest size the game reads.</extracomment>
        <translation>
            <numerusform>el archivo es demasiado grande (%n byte, como máximo %1) para ser un archivo de ajustes de este juego</numerusform>
            <numerusform>el archivo es demasiado grande (%n bytes, como máximo %1) para ser un archivo de ajustes de este juego</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>it has %n lines, more than the %1 a settings file of this game may have</source>
        <extracomment>%n the file&apos;s lines, %1 the most the game reads.</extracomment>
        <translation>
            <numerusform>el archivo tiene %n línea, más de las %1 que puede tener un archivo de ajustes de este juego</numerusform>
            <numerusform>el archivo tiene %n líneas, más de las %1 que puede tener un archivo de ajustes de este juego</numerusform>
        </translation>
    </message>
    <message>
        <source>line %1 writes the value of %2 (%3) in a form that the game does not write; saving the file would change it</source>
        <extracomment>%1 the line&apos;s number, %2 the setting&apos;s name in quotes, %3 its value as written.</extracomment>
        <translation>la línea %1 escribe el valor de %2 (%3) de una forma que el juego no escribe; al guardar el archivo cambiaría</translation>
    </message>
    <message numerus="yes">
        <source>saving would make the file larger than the %n bytes that the game reads back</source>
        <translation>
            <numerusform>al guardar, el archivo superaría el %n byte que el juego vuelve a leer</numerusform>
            <numerusform>al guardar, el archivo superaría los %n bytes que el juego vuelve a leer</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>saving would give the file more than the %n lines that the game reads back</source>
        <translation>
            <numerusform>al guardar, el archivo tendría más de la %n línea que el juego vuelve a leer</numerusform>
            <numerusform>al guardar, el archivo tendría más de las %n líneas que el juego vuelve a leer</numerusform>
        </translation>
    </message>
    <message>
        <source>The setting %1 cannot be written to %2: %3.</source>
        <extracomment>%1 the setting&apos;s name in quotes, %2 the settings file or registry key, %3 why (a clause: &quot;the disk is full&quot;).</extracomment>
        <translation>El ajuste %1 no se puede escribir en %2: %3.</translation>
    </message>
    <message>
        <source>The settings %1 cannot be written to %2: %3.</source>
        <translation>Los ajustes %1 no se pueden escribir en %2: %3.</translation>
    </message>
    <message>
        <source>The file is left as it is.</source>
        <translation>El archivo se queda como está.</translation>
    </message>
    <message>
        <source>The registry key is left as it is.</source>
        <translation>La clave del registro se queda como está.</translation>
    </message>
    <message>
        <source>The game keeps the values and tries again at its next save.</source>
        <translation>El juego conserva los valores y lo volverá a intentar la próxima vez que guarde.</translation>
    </message>
    <message>
        <source>Nothing will be saved until the file is corrected or removed and the game is started again.</source>
        <translation>No se guardará nada hasta que se corrija o elimine el archivo y se reinicie el juego.</translation>
    </message>
    <message>
        <source>Nothing will be saved until the registry key is corrected or removed and the game is started again.</source>
        <translation>No se guardará nada hasta que se corrija o elimine la clave del registro y se reinicie el juego.</translation>
    </message>
    <message>
        <source>Nothing will be saved until the game is started again.</source>
        <translation>No se guardará nada hasta que se reinicie el juego.</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be used: %2.</source>
        <extracomment>%1 the file&apos;s or the key&apos;s path, %2 why (a clause: &quot;it is a folder, not a file&quot;).</extracomment>
        <translation>No se puede usar el archivo de ajustes %1: %2.</translation>
    </message>
    <message>
        <source>The settings registry key %1 cannot be used: %2.</source>
        <translation>No se puede usar la clave del registro de ajustes %1: %2.</translation>
    </message>
    <message>
        <source>a whole number from -2147483648 to 2147483647</source>
        <extracomment>What a setting should be, after &quot;it should be&quot;.</extracomment>
        <translation>un número entero del -2147483648 al 2147483647</translation>
    </message>
    <message>
        <source>a whole number (0 for no, any other for yes)</source>
        <translation>un número entero (0 para no, cualquier otro para sí)</translation>
    </message>
    <message>
        <source>text</source>
        <translation>texto</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be completed with the settings it lacks: %2.</source>
        <translation>No se puede completar el archivo de ajustes %1 con los ajustes que le faltan: %2.</translation>
    </message>
    <message>
        <source>The settings registry key %1 cannot be completed with the settings it lacks: %2.</source>
        <translation>No se puede completar la clave del registro de ajustes %1 con los ajustes que le faltan: %2.</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be created: %2.</source>
        <translation>No se puede crear el archivo de ajustes %1: %2.</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be written: %2.</source>
        <translation>No se puede escribir el archivo de ajustes %1: %2.</translation>
    </message>
    <message>
        <source>The settings registry key %1 cannot be written: %2.</source>
        <translation>No se puede escribir la clave del registro de ajustes %1: %2.</translation>
    </message>
    <message>
        <source>a list of texts %1</source>
        <translation>una lista de textos %1</translation>
    </message>
    <message>
        <source>the list %1</source>
        <translation>la lista %1</translation>
    </message>
    <message>
        <source>data that is not text</source>
        <translation>datos que no son texto</translation>
    </message>
    <message>
        <source>the registry key cannot be created or written</source>
        <translation>la clave del registro no se puede crear ni escribir</translation>
    </message>
    <message>
        <source>the registry key cannot be read</source>
        <translation>la clave del registro no se puede leer</translation>
    </message>
    <message>
        <source>too many files are open</source>
        <translation>hay demasiados archivos abiertos</translation>
    </message>
    <message>
        <source>permission to read it is denied</source>
        <translation>no hay permiso para leerlo</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>el archivo no se puede leer</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>el disco está lleno</translation>
    </message>
    <message>
        <source>the file would be larger than the system allows</source>
        <translation>el archivo superaría el tamaño que permite el sistema</translation>
    </message>
    <message>
        <source>the folder %1 is on a read-only disk</source>
        <translation>la carpeta %1 está en un disco de solo lectura</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 no es una carpeta</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>el archivo es de solo lectura</translation>
    </message>
    <message>
        <source>the folder %1 cannot be written</source>
        <translation>no se puede escribir en la carpeta %1</translation>
    </message>
    <message>
        <source>the file cannot be written (%1)</source>
        <translation>el archivo no se puede escribir (%1)</translation>
    </message>
    <message>
        <source>the file cannot be written</source>
        <translation>el archivo no se puede escribir</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>Joins the last two of a list of setting names: %1 is one name or several separated by commas, %2 the last name.</extracomment>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>The setting %1 in %2 has the wrong type: it should be %3 but holds %4.</source>
        <extracomment>%1 the setting&apos;s name in quotes, %2 the settings file or registry key, %3 what the setting should be (for example &quot;a whole number from 1 to 3&quot;), %4 what it holds (for example &quot;the text &quot;abc&quot;&quot;).</extracomment>
        <translation>El ajuste %1 en %2 tiene un tipo incorrecto: debería contener %3, pero contiene %4.</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>%1 is a link, not a lock file</source>
        <extracomment>The reasons after &quot;only one copy of it runs:&quot;, clauses of their own; %1 the path.</extracomment>
        <translation>%1 es un enlace, no un archivo de bloqueo</translation>
    </message>
    <message>
        <source>%1 is a folder, not a lock file</source>
        <translation>%1 es una carpeta, no un archivo de bloqueo</translation>
    </message>
    <message>
        <source>%1 is a pipe, a device or a socket, not a lock file</source>
        <translation>%1 es una tubería, un dispositivo o un socket, no un archivo de bloqueo</translation>
    </message>
    <message>
        <source>its lock file %1 cannot be created (permission denied)</source>
        <translation>no se puede crear el archivo de bloqueo %1 (permiso denegado)</translation>
    </message>
    <message>
        <source>its lock file %1 cannot be created (an error the system did not name)</source>
        <translation>no se puede crear el archivo de bloqueo %1 (un error que el sistema no especificó)</translation>
    </message>
    <message>
        <source>Windows refused its lock (error %1)</source>
        <translation>Windows rechazó el bloqueo (error %1)</translation>
    </message>
    <message>
        <source>Quinarelle cannot make sure that only one copy of it runs: %1. It runs without that check, so a copy started while this one runs would run as well, on the same settings.</source>
        <extracomment>%1 why, a clause (&quot;its lock file ... cannot be created (permission denied)&quot;).</extracomment>
        <translation>Quinarelle no puede asegurarse de que solo se ejecute una copia del juego: %1. Se ejecuta sin esa comprobación, así que una copia iniciada mientras esta está abierta también se ejecutaría, con los mismos ajustes.</translation>
    </message>
    <message>
        <source>no private folder can be had for its lock (%1 cannot be made one)</source>
        <translation>no se puede obtener una carpeta privada para el bloqueo (%1 no puede convertirse en una)</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Start new game ?</source>
        <translation>¿Empezar otra partida?</translation>
    </message>
    <message>
        <source>No program is set to open the help file !</source>
        <translation>¡No hay ningún programa configurado para abrir el archivo de ayuda!</translation>
    </message>
    <message>
        <source>Help file not found !</source>
        <translation>¡No se encontró el archivo de ayuda!</translation>
    </message>
    <message>
        <source>Close program ?</source>
        <translation>¿Cerrar el programa?</translation>
    </message>
    <message>
        <source>You lose !</source>
        <translation>¡Has perdido!</translation>
    </message>
    <message>
        <source>You win !</source>
        <translation>¡Has ganado!</translation>
    </message>
    <message>
        <source>column %1, row %2</source>
        <translation>columna %1, fila %2</translation>
    </message>
    <message>
        <source>New Game (Ctrl+N)</source>
        <translation>Partida nueva (Ctrl+N)</translation>
    </message>
    <message>
        <source>Options (Ctrl+,)</source>
        <translation>Opciones (Ctrl+,)</translation>
    </message>
    <message>
        <source>High Scores (Ctrl+H)</source>
        <translation>Récords (Ctrl+H)</translation>
    </message>
    <message>
        <source>Help (F1)</source>
        <translation>Ayuda (F1)</translation>
    </message>
    <message>
        <source>About (Ctrl+I)</source>
        <translation>Acerca de (Ctrl+I)</translation>
    </message>
    <message>
        <source>Exit (Ctrl+Q)</source>
        <translation>Salir (Ctrl+Q)</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <source>Moves</source>
        <translation>Jugadas</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Tablero</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vacía</translation>
    </message>
    <message>
        <source>your stone</source>
        <translation>tu ficha</translation>
    </message>
    <message>
        <source>computer&apos;s stone</source>
        <translation>ficha del ordenador</translation>
    </message>
    <message>
        <source>no stones yet</source>
        <translation>todavía no hay fichas</translation>
    </message>
    <message>
        <source>en</source>
        <comment>language code of the help document Quinarelle.&lt;code&gt;.hlp</comment>
        <translation>es</translation>
    </message>
    <message>
        <source>The help is a web page: a web browser opens it.</source>
        <translation>La ayuda es una página web: la abre un navegador web.</translation>
    </message>
    <message>
        <source>New game, you move first</source>
        <translation>Nueva partida, empiezas tú</translation>
    </message>
    <message>
        <source>New game; %1</source>
        <extracomment>The computer has placed the first stone: %1 that move (&quot;computer: column 10, row 10&quot;).</extracomment>
        <translation>Nueva partida; %1</translation>
    </message>
    <message>
        <source>Won</source>
        <extracomment>Caption of the score label: the games won (and lost).</extracomment>
        <translation>Ganadas</translation>
    </message>
    <message>
        <source>Won %1, lost %2</source>
        <extracomment>The score label read out: %1 games won, %2 games lost.</extracomment>
        <translation>Ganadas %1, perdidas %2</translation>
    </message>
    <message>
        <source>Arrow keys: move; Enter: place a stone; L: last moves; T: time and score</source>
        <translation>Flechas: moverse; Intro: poner una ficha; L: últimas jugadas; T: tiempo y marcador</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>The cursor&apos;s cell: %1 the cell (&quot;column 3, row 4&quot;), %2 what is on it (&quot;empty&quot;).</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>you: %1; computer: %2</source>
        <extracomment>The last two moves: %1 the cell of the player&apos;s stone, %2 of the computer&apos;s.</extracomment>
        <translation>tú: %1; ordenador: %2</translation>
    </message>
    <message>
        <source>you: %1</source>
        <extracomment>The player&apos;s last move: %1 its cell (&quot;column 3, row 4&quot;).</extracomment>
        <translation>tú: %1</translation>
    </message>
    <message>
        <source>computer: %1</source>
        <extracomment>The computer&apos;s last move: %1 its cell (&quot;column 3, row 4&quot;).</extracomment>
        <translation>ordenador: %1</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <extracomment>The status read out: %1 the time, %2 the moves, %3 the score, each with its caption.</extracomment>
        <translation>%1, %2, %3</translation>
    </message>
    <message>
        <source>You win: five in a row from %1 to %2</source>
        <extracomment>The end of a game: %1 and %2 the cells at either end of the five (&quot;column 3, row 4&quot;).</extracomment>
        <translation>Ganas tú: cinco en línea de %1 a %2</translation>
    </message>
    <message>
        <source>The computer wins: five in a row from %1 to %2</source>
        <extracomment>The end of a game: %1 and %2 the cells at either end of the five (&quot;column 3, row 4&quot;).</extracomment>
        <translation>Gana el ordenador: cinco en línea de %1 a %2</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source> Options</source>
        <translation> Opciones</translation>
    </message>
    <message>
        <source> Field  </source>
        <translation> Tablero  </translation>
    </message>
    <message>
        <source> Figures  </source>
        <translation> Fichas  </translation>
    </message>
    <message>
        <source> Game started  </source>
        <translation> Quién empieza  </translation>
    </message>
    <message>
        <source>Reset game counter</source>
        <translation>Reiniciar el contador</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Reset game counter ?</source>
        <translation>¿Reiniciar el contador?</translation>
    </message>
    <message>
        <source>Apply these settings ?</source>
        <translation>¿Aplicar estos ajustes?</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Tablero</translation>
    </message>
    <message>
        <source>Board 1</source>
        <translation>Tablero 1</translation>
    </message>
    <message>
        <source>Board 2</source>
        <translation>Tablero 2</translation>
    </message>
    <message>
        <source>Board 3</source>
        <translation>Tablero 3</translation>
    </message>
    <message>
        <source>Stones</source>
        <translation>Fichas</translation>
    </message>
    <message>
        <source>Stones 1</source>
        <translation>Fichas 1</translation>
    </message>
    <message>
        <source>Stones 2</source>
        <translation>Fichas 2</translation>
    </message>
    <message>
        <source>Stones 3</source>
        <translation>Fichas 3</translation>
    </message>
    <message>
        <source>Who moves first</source>
        <translation>Quién empieza</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Tú</translation>
    </message>
    <message>
        <source>The computer</source>
        <translation>El ordenador</translation>
    </message>
    <message>
        <source>%1: %2 of %3</source>
        <extracomment>An answer&apos;s place in its group: %1 the group (&quot;Board&quot;), %2 the answer&apos;s place, %3 the answers.</extracomment>
        <translation>%1: %2 de %3</translation>
    </message>
</context>
<context>
    <name>TForm3a</name>
    <message>
        <source> Game result</source>
        <translation> Resultado</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>TForm3b</name>
    <message>
        <source>NoName</source>
        <translation>Anónimo</translation>
    </message>
    <message>
        <source> High Scores</source>
        <translation> Récords</translation>
    </message>
    <message>
        <source>Enter your name:</source>
        <translation>Tu nombre:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Alias</translation>
    </message>
    <message>
        <source>Moves</source>
        <translation>Turnos</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message numerus="yes">
        <source>%1, %n moves</source>
        <extracomment>A row of the table read out: %1 the rank and name (&quot;1. Anna&quot;), %n the moves.</extracomment>
        <translation>
            <numerusform>%1, %n jugada</numerusform>
            <numerusform>%1, %n jugadas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>You win in %n moves: a new record, rank %1 of %2.</source>
        <extracomment>%n the moves of the win, %1 its rank in the table, %2 the table&apos;s ranks.</extracomment>
        <translation>
            <numerusform>Has ganado en %n jugada: un nuevo récord, puesto %1 de %2.</numerusform>
            <numerusform>Has ganado en %n jugadas: un nuevo récord, puesto %1 de %2.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TForm4</name>
    <message>
        <source> About</source>
        <translation> Acerca de</translation>
    </message>
    <message>
        <source>Internet:</source>
        <translation>Internet:</translation>
    </message>
    <message>
        <source>E-mail:</source>
        <translation>Correo:</translation>
    </message>
    <message>
        <source> version </source>
        <translation> versión </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>TForm5a</name>
    <message>
        <source> Confirmation</source>
        <translation> Confirmación</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>WarningBox</name>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
</context>
</TS>
