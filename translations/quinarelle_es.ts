<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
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
