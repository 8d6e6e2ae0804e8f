<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Pictures</name>
    <message>
        <source>New Game</source>
        <translation>Neues Spiel</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>High Scores</source>
        <translation>Bestenliste</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über das Spiel</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>TIME</source>
        <extracomment>Over the clock, in capitals on a small disc: one short word.</extracomment>
        <translation>ZEIT</translation>
    </message>
    <message>
        <source>MOVE</source>
        <extracomment>Over the player&apos;s count of moves, in capitals on a small disc.</extracomment>
        <translation>ZÜGE</translation>
    </message>
    <message>
        <source>COUNT</source>
        <extracomment>Over the score (won:lost), in capitals on a small disc.</extracomment>
        <translation>STAND</translation>
    </message>
    <message>
        <source>five in a row wins</source>
        <extracomment>The game&apos;s rule, one short line under the command buttons.</extracomment>
        <translation>fünf in einer Reihe gewinnt</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Reset game counter</source>
        <translation>Spielzähler zurücksetzen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Bestätigung</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>Wieder&amp;herstellen</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Einf&amp;ügen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles auswählen</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>it begins with a byte-order mark, which the settings reader does not understand (format error)</source>
        <translation>die Datei beginnt mit einer Byte-Order-Markierung, die das Einlesen der Einstellungen nicht versteht (Formatfehler)</translation>
    </message>
    <message>
        <source>line %1 holds a carriage return inside it (format error)</source>
        <translation>Zeile %1 enthält einen Wagenrücklauf (Formatfehler)</translation>
    </message>
    <message>
        <source>line %1 is not valid UTF-8 text</source>
        <translation>Zeile %1 ist kein gültiger UTF-8-Text</translation>
    </message>
    <message>
        <source>line %1 is a comment (%2), which saving the file would drop</source>
        <translation>Zeile %1 ist ein Kommentar (%2), der beim Speichern der Datei verloren ginge</translation>
    </message>
    <message>
        <source>line %1 starts a section %2; the game keeps its settings only in [General]</source>
        <translation>Zeile %1 beginnt einen Abschnitt %2; das Spiel führt seine Einstellungen nur in [General]</translation>
    </message>
    <message>
        <source>line %1 repeats the section [General]</source>
        <translation>Zeile %1 wiederholt den Abschnitt [General]</translation>
    </message>
    <message>
        <source>line %1 (%2) is not of the form name=value (format error)</source>
        <translation>Zeile %1 (%2) hat nicht die Form Name=Wert (Formatfehler)</translation>
    </message>
    <message>
        <source>line %1 (%2) sets %3 with blanks around the name, which saving the file would drop</source>
        <translation>Zeile %1 (%2) setzt %3 mit Leerzeichen um den Namen, die beim Speichern der Datei verloren gingen</translation>
    </message>
    <message>
        <source>line %1 (%2) has a name that the game does not write</source>
        <translation>Zeile %1 (%2) hat einen Namen, den das Spiel nicht schreibt</translation>
    </message>
    <message>
        <source>line %1 sets %2 before the section [General]</source>
        <translation>Zeile %1 setzt %2 vor dem Abschnitt [General]</translation>
    </message>
    <message>
        <source>line %1 sets %2 a second time; saving the file would keep only one of them</source>
        <translation>Zeile %1 setzt %2 ein zweites Mal; beim Speichern der Datei bliebe nur einer der beiden Werte</translation>
    </message>
    <message>
        <source>a whole number from 1 to 3 (REG_DWORD)</source>
        <extracomment>What a registry value should be, after &quot;it should be&quot;.</extracomment>
        <translation>eine ganze Zahl von 1 bis 3 (REG_DWORD)</translation>
    </message>
    <message>
        <source>a whole number of games from 0 to 2147483647 (REG_DWORD)</source>
        <translation>eine Anzahl Spiele von 0 bis 2147483647 (REG_DWORD)</translation>
    </message>
    <message>
        <source>a whole number, 1 for yes or 0 for no (REG_DWORD)</source>
        <translation>eine ganze Zahl, 1 für Ja oder 0 für Nein (REG_DWORD)</translation>
    </message>
    <message>
        <source>a name, as text (REG_SZ)</source>
        <translation>einen Namen als Text (REG_SZ)</translation>
    </message>
    <message>
        <source>a whole number of moves from 1 to 2147483647 (REG_DWORD)</source>
        <translation>eine Anzahl Züge von 1 bis 2147483647 (REG_DWORD)</translation>
    </message>
    <message>
        <source>a 64-bit number (REG_QWORD), %1</source>
        <translation>eine 64-Bit-Zahl (REG_QWORD), %1</translation>
    </message>
    <message numerus="yes">
        <source>binary data (REG_BINARY) of %n bytes</source>
        <translation>
            <numerusform>Binärdaten (REG_BINARY) von %n Byte</numerusform>
            <numerusform>Binärdaten (REG_BINARY) von %n Bytes</numerusform>
        </translation>
    </message>
    <message>
        <source>a list of texts (REG_MULTI_SZ), %1</source>
        <extracomment>%1 the texts, each in quotes, separated by commas.</extracomment>
        <translation>eine Liste von Texten (REG_MULTI_SZ), %1</translation>
    </message>
    <message>
        <source>a value without a type (REG_NONE)</source>
        <translation>einen Wert ohne Typ (REG_NONE)</translation>
    </message>
    <message>
        <source>a value of registry type %1</source>
        <translation>einen Wert vom Registrierungstyp %1</translation>
    </message>
    <message>
        <source>the text %1</source>
        <extracomment>What a setting holds, after &quot;but holds&quot;: %1 the text in quotes.</extracomment>
        <translation>den Text %1</translation>
    </message>
    <message>
        <source>the number %1</source>
        <translation>die Zahl %1</translation>
    </message>
    <message>
        <source>data that is neither a number nor text</source>
        <translation>Daten, die weder eine Zahl noch Text sind</translation>
    </message>
    <message>
        <source>%1 should be %2 but holds %3</source>
        <extracomment>One of the values in a list after &quot;have the wrong type:&quot; (joined by semicolons): %1 its name in quotes, %2 what it should be, %3 what it holds.</extracomment>
        <translation>%1 sollte %2 enthalten, enthält aber %3</translation>
    </message>
    <message>
        <source>The settings %1 in %2 have the wrong type: %3.</source>
        <extracomment>%1 the names in quotes (&quot;A&quot;, &quot;B&quot; and &quot;C&quot;), %2 the registry key, %3 what each should be and holds.</extracomment>
        <translation>Die Einstellungen %1 in %2 haben den falschen Typ: %3.</translation>
    </message>
    <message numerus="yes">
        <source>it is too large (more than %n bytes) to be a settings file of this game</source>
        <translation>
            <numerusform>die Datei ist zu groß (mehr als %n Byte) für eine Einstellungsdatei dieses Spiels</numerusform>
            <numerusform>die Datei ist zu groß (mehr als %n Bytes) für eine Einstellungsdatei dieses Spiels</numerusform>
        </translation>
    </message>
    <message>
        <source>it is a link to %1, which does not exist</source>
        <translation>das ist ein Link auf %1, das es nicht gibt</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>das ist ein Ordner, keine Datei</translation>
    </message>
    <message>
        <source>it is not a regular file (it is a pipe, a device or a socket)</source>
        <translation>das ist keine gewöhnliche Datei (sondern eine Pipe, ein Gerät oder ein Socket)</translation>
    </message>
    <message numerus="yes">
        <source>it is too large (%n bytes, at most %1) to be a settings file of this game</source>
        <extracomment>%n the file&apos;s size, %1 the largest size the game reads.</extracomment>
        <translation>
            <numerusform>die Datei ist zu groß (%n Byte, höchstens %1) für eine Einstellungsdatei dieses Spiels</numerusform>
            <numerusform>die Datei ist zu groß (%n Bytes, höchstens %1) für eine Einstellungsdatei dieses Spiels</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>it has %n lines, more than the %1 a settings file of this game may have</source>
        <extracomment>%n the file&apos;s lines, %1 the most the game reads.</extracomment>
        <translation>
            <numerusform>die Datei hat %n Zeile, mehr als die %1, die eine Einstellungsdatei dieses Spiels haben darf</numerusform>
            <numerusform>die Datei hat %n Zeilen, mehr als die %1, die eine Einstellungsdatei dieses Spiels haben darf</numerusform>
        </translation>
    </message>
    <message>
        <source>line %1 writes the value of %2 (%3) in a form that the game does not write; saving the file would change it</source>
        <extracomment>%1 the line&apos;s number, %2 the setting&apos;s name in quotes, %3 its value as written.</extracomment>
        <translation>Zeile %1 schreibt den Wert von %2 (%3) in einer Form, die das Spiel nicht schreibt; beim Speichern der Datei würde er geändert</translation>
    </message>
    <message numerus="yes">
        <source>saving would make the file larger than the %n bytes that the game reads back</source>
        <translation>
            <numerusform>beim Speichern würde die Datei größer als die %n Byte, die das Spiel wieder einliest</numerusform>
            <numerusform>beim Speichern würde die Datei größer als die %n Bytes, die das Spiel wieder einliest</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>saving would give the file more than the %n lines that the game reads back</source>
        <translation>
            <numerusform>beim Speichern bekäme die Datei mehr als die %n Zeile, die das Spiel wieder einliest</numerusform>
            <numerusform>beim Speichern bekäme die Datei mehr als die %n Zeilen, die das Spiel wieder einliest</numerusform>
        </translation>
    </message>
    <message>
        <source>The setting %1 cannot be written to %2: %3.</source>
        <extracomment>%1 the setting&apos;s name in quotes, %2 the settings file or registry key, %3 why (a clause: &quot;the disk is full&quot;).</extracomment>
        <translation>Die Einstellung %1 kann nicht in %2 geschrieben werden: %3.</translation>
    </message>
    <message>
        <source>The settings %1 cannot be written to %2: %3.</source>
        <translation>Die Einstellungen %1 können nicht in %2 geschrieben werden: %3.</translation>
    </message>
    <message>
        <source>The file is left as it is.</source>
        <translation>Die Datei bleibt, wie sie ist.</translation>
    </message>
    <message>
        <source>The registry key is left as it is.</source>
        <translation>Der Registrierungsschlüssel bleibt, wie er ist.</translation>
    </message>
    <message>
        <source>The game keeps the values and tries again at its next save.</source>
        <translation>Das Spiel behält die Werte und versucht es beim nächsten Speichern erneut.</translation>
    </message>
    <message>
        <source>Nothing will be saved until the file is corrected or removed and the game is started again.</source>
        <translation>Bis die Datei korrigiert oder entfernt und das Spiel neu gestartet ist, wird nichts gespeichert.</translation>
    </message>
    <message>
        <source>Nothing will be saved until the registry key is corrected or removed and the game is started again.</source>
        <translation>Bis der Registrierungsschlüssel korrigiert oder entfernt und das Spiel neu gestartet ist, wird nichts gespeichert.</translation>
    </message>
    <message>
        <source>Nothing will be saved until the game is started again.</source>
        <translation>Bis das Spiel neu gestartet ist, wird nichts gespeichert.</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be used: %2.</source>
        <extracomment>%1 the file&apos;s or the key&apos;s path, %2 why (a clause: &quot;it is a folder, not a file&quot;).</extracomment>
        <translation>Die Einstellungsdatei %1 kann nicht verwendet werden: %2.</translation>
    </message>
    <message>
        <source>The settings registry key %1 cannot be used: %2.</source>
        <translation>Der Registrierungsschlüssel der Einstellungen %1 kann nicht verwendet werden: %2.</translation>
    </message>
    <message>
        <source>a whole number from -2147483648 to 2147483647</source>
        <extracomment>What a setting should be, after &quot;it should be&quot;.</extracomment>
        <translation>eine ganze Zahl von -2147483648 bis 2147483647</translation>
    </message>
    <message>
        <source>a whole number (0 for no, any other for yes)</source>
        <translation>eine ganze Zahl (0 für Nein, jede andere für Ja)</translation>
    </message>
    <message>
        <source>text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be completed with the settings it lacks: %2.</source>
        <translation>Die Einstellungsdatei %1 kann nicht um die fehlenden Einstellungen ergänzt werden: %2.</translation>
    </message>
    <message>
        <source>The settings registry key %1 cannot be completed with the settings it lacks: %2.</source>
        <translation>Der Registrierungsschlüssel der Einstellungen %1 kann nicht um die fehlenden Einstellungen ergänzt werden: %2.</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be created: %2.</source>
        <translation>Die Einstellungsdatei %1 kann nicht angelegt werden: %2.</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be written: %2.</source>
        <translation>Die Einstellungsdatei %1 kann nicht geschrieben werden: %2.</translation>
    </message>
    <message>
        <source>The settings registry key %1 cannot be written: %2.</source>
        <translation>Der Registrierungsschlüssel der Einstellungen %1 kann nicht geschrieben werden: %2.</translation>
    </message>
    <message>
        <source>a list of texts %1</source>
        <translation>eine Liste von Texten %1</translation>
    </message>
    <message>
        <source>the list %1</source>
        <translation>die Liste %1</translation>
    </message>
    <message>
        <source>data that is not text</source>
        <translation>Daten, die kein Text sind</translation>
    </message>
    <message>
        <source>the registry key cannot be created or written</source>
        <translation>der Registrierungsschlüssel kann nicht angelegt oder geschrieben werden</translation>
    </message>
    <message>
        <source>the registry key cannot be read</source>
        <translation>der Registrierungsschlüssel kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>too many files are open</source>
        <translation>es sind zu viele Dateien geöffnet</translation>
    </message>
    <message>
        <source>permission to read it is denied</source>
        <translation>die Berechtigung zum Lesen fehlt</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>die Datei kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>der Datenträger ist voll</translation>
    </message>
    <message>
        <source>the file would be larger than the system allows</source>
        <translation>die Datei würde größer, als das System erlaubt</translation>
    </message>
    <message>
        <source>the folder %1 is on a read-only disk</source>
        <translation>der Ordner %1 liegt auf einem schreibgeschützten Datenträger</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 ist kein Ordner</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>die Datei ist schreibgeschützt</translation>
    </message>
    <message>
        <source>the folder %1 cannot be written</source>
        <translation>in den Ordner %1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>the file cannot be written (%1)</source>
        <translation>die Datei kann nicht geschrieben werden (%1)</translation>
    </message>
    <message>
        <source>the file cannot be written</source>
        <translation>die Datei kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>Joins the last two of a list of setting names: %1 is one name or several separated by commas, %2 the last name.</extracomment>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>The setting %1 in %2 has the wrong type: it should be %3 but holds %4.</source>
        <extracomment>%1 the setting&apos;s name in quotes, %2 the settings file or registry key, %3 what the setting should be (for example &quot;a whole number from 1 to 3&quot;), %4 what it holds (for example &quot;the text &quot;abc&quot;&quot;).</extracomment>
        <translation>Die Einstellung %1 in %2 hat den falschen Typ. Sie sollte %3 enthalten, enthält aber %4.</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>%1 is a link, not a lock file</source>
        <extracomment>The reasons after &quot;only one copy of it runs:&quot;, clauses of their own; %1 the path.</extracomment>
        <translation>%1 ist ein Link, keine Sperrdatei</translation>
    </message>
    <message>
        <source>%1 is a folder, not a lock file</source>
        <translation>%1 ist ein Ordner, keine Sperrdatei</translation>
    </message>
    <message>
        <source>%1 is a pipe, a device or a socket, not a lock file</source>
        <translation>%1 ist eine Pipe, ein Gerät oder ein Socket, keine Sperrdatei</translation>
    </message>
    <message>
        <source>its lock file %1 cannot be created (permission denied)</source>
        <translation>die Sperrdatei %1 kann nicht angelegt werden (Zugriff verweigert)</translation>
    </message>
    <message>
        <source>its lock file %1 cannot be created (an error the system did not name)</source>
        <translation>die Sperrdatei %1 kann nicht angelegt werden (ein Fehler, den das System nicht benennt)</translation>
    </message>
    <message>
        <source>Windows refused its lock (error %1)</source>
        <translation>Windows hat die Sperre verweigert (Fehler %1)</translation>
    </message>
    <message>
        <source>Quinarelle cannot make sure that only one copy of it runs: %1. It runs without that check, so a copy started while this one runs would run as well, on the same settings.</source>
        <extracomment>%1 why, a clause (&quot;its lock file ... cannot be created (permission denied)&quot;).</extracomment>
        <translation>Quinarelle kann nicht sicherstellen, dass nur eine Instanz des Spiels läuft: %1. Es läuft ohne diese Prüfung; eine zweite Instanz, die währenddessen gestartet wird, liefe also ebenfalls, mit denselben Einstellungen.</translation>
    </message>
    <message>
        <source>no private folder can be had for its lock (%1 cannot be made one)</source>
        <translation>für die Sperre gibt es keinen privaten Ordner (%1 kann nicht dazu gemacht werden)</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Start new game ?</source>
        <translation>Neues Spiel starten?</translation>
    </message>
    <message>
        <source>No program is set to open the help file !</source>
        <translation>Kein Programm zum Öffnen der Hilfedatei eingerichtet!</translation>
    </message>
    <message>
        <source>Help file not found !</source>
        <translation>Hilfedatei nicht gefunden!</translation>
    </message>
    <message>
        <source>Close program ?</source>
        <translation>Programm beenden?</translation>
    </message>
    <message>
        <source>You lose !</source>
        <translation>Verloren!</translation>
    </message>
    <message>
        <source>You win !</source>
        <translation>Gewonnen!</translation>
    </message>
    <message>
        <source>column %1, row %2</source>
        <translation>Spalte %1, Zeile %2</translation>
    </message>
    <message>
        <source>New Game (Ctrl+N)</source>
        <translation>Neues Spiel (Strg+N)</translation>
    </message>
    <message>
        <source>Options (Ctrl+,)</source>
        <translation>Optionen (Strg+,)</translation>
    </message>
    <message>
        <source>High Scores (Ctrl+H)</source>
        <translation>Bestenliste (Strg+H)</translation>
    </message>
    <message>
        <source>Help (F1)</source>
        <translation>Hilfe (F1)</translation>
    </message>
    <message>
        <source>About (Ctrl+I)</source>
        <translation>Über das Spiel (Strg+I)</translation>
    </message>
    <message>
        <source>Exit (Ctrl+Q)</source>
        <translation>Beenden (Strg+Q)</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Moves</source>
        <translation>Züge</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Spielbrett</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>your stone</source>
        <translation>dein Stein</translation>
    </message>
    <message>
        <source>computer&apos;s stone</source>
        <translation>Stein des Computers</translation>
    </message>
    <message>
        <source>no stones yet</source>
        <translation>noch keine Steine</translation>
    </message>
    <message>
        <source>en</source>
        <comment>language code of the help document Quinarelle.&lt;code&gt;.hlp</comment>
        <translation>de</translation>
    </message>
    <message>
        <source>The help is a web page: a web browser opens it.</source>
        <translation>Die Hilfe ist eine Webseite: Ein Webbrowser öffnet sie.</translation>
    </message>
    <message>
        <source>New game, you move first</source>
        <translation>Neues Spiel, du beginnst</translation>
    </message>
    <message>
        <source>New game; %1</source>
        <extracomment>The computer has placed the first stone: %1 that move (&quot;computer: column 10, row 10&quot;).</extracomment>
        <translation>Neues Spiel; %1</translation>
    </message>
    <message>
        <source>Won</source>
        <extracomment>Caption of the score label: the games won (and lost).</extracomment>
        <translation>Gewonnen</translation>
    </message>
    <message>
        <source>Won %1, lost %2</source>
        <extracomment>The score label read out: %1 games won, %2 games lost.</extracomment>
        <translation>Gewonnen %1, verloren %2</translation>
    </message>
    <message>
        <source>Arrow keys: move; Enter: place a stone; L: last moves; T: time and score</source>
        <translation>Pfeiltasten: bewegen; Eingabetaste: Stein setzen; L: letzte Züge; T: Zeit und Spielstand</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>The cursor&apos;s cell: %1 the cell (&quot;column 3, row 4&quot;), %2 what is on it (&quot;empty&quot;).</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>you: %1; computer: %2</source>
        <extracomment>The last two moves: %1 the cell of the player&apos;s stone, %2 of the computer&apos;s.</extracomment>
        <translation>du: %1; Computer: %2</translation>
    </message>
    <message>
        <source>you: %1</source>
        <extracomment>The player&apos;s last move: %1 its cell (&quot;column 3, row 4&quot;).</extracomment>
        <translation>du: %1</translation>
    </message>
    <message>
        <source>computer: %1</source>
        <extracomment>The computer&apos;s last move: %1 its cell (&quot;column 3, row 4&quot;).</extracomment>
        <translation>Computer: %1</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <extracomment>The status read out: %1 the time, %2 the moves, %3 the score, each with its caption.</extracomment>
        <translation>%1, %2, %3</translation>
    </message>
    <message>
        <source>You win: five in a row from %1 to %2</source>
        <extracomment>The end of a game: %1 and %2 the cells at either end of the five (&quot;column 3, row 4&quot;).</extracomment>
        <translation>Du gewinnst: fünf in einer Reihe von %1 bis %2</translation>
    </message>
    <message>
        <source>The computer wins: five in a row from %1 to %2</source>
        <extracomment>The end of a game: %1 and %2 the cells at either end of the five (&quot;column 3, row 4&quot;).</extracomment>
        <translation>Der Computer gewinnt: fünf in einer Reihe von %1 bis %2</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source> Options</source>
        <translation> Optionen</translation>
    </message>
    <message>
        <source> Field  </source>
        <translation> Spielbrett  </translation>
    </message>
    <message>
        <source> Figures  </source>
        <translation> Steine  </translation>
    </message>
    <message>
        <source> Game started  </source>
        <translation> Wer beginnt  </translation>
    </message>
    <message>
        <source>Reset game counter</source>
        <translation>Spielzähler zurücksetzen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Reset game counter ?</source>
        <translation>Spielzähler zurücksetzen?</translation>
    </message>
    <message>
        <source>Apply these settings ?</source>
        <translation>Einstellungen übernehmen?</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Spielbrett</translation>
    </message>
    <message>
        <source>Board 1</source>
        <translation>Spielbrett 1</translation>
    </message>
    <message>
        <source>Board 2</source>
        <translation>Spielbrett 2</translation>
    </message>
    <message>
        <source>Board 3</source>
        <translation>Spielbrett 3</translation>
    </message>
    <message>
        <source>Stones</source>
        <translation>Steine</translation>
    </message>
    <message>
        <source>Stones 1</source>
        <translation>Steine 1</translation>
    </message>
    <message>
        <source>Stones 2</source>
        <translation>Steine 2</translation>
    </message>
    <message>
        <source>Stones 3</source>
        <translation>Steine 3</translation>
    </message>
    <message>
        <source>Who moves first</source>
        <translation>Wer beginnt</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Du</translation>
    </message>
    <message>
        <source>The computer</source>
        <translation>Der Computer</translation>
    </message>
    <message>
        <source>%1: %2 of %3</source>
        <extracomment>An answer&apos;s place in its group: %1 the group (&quot;Board&quot;), %2 the answer&apos;s place, %3 the answers.</extracomment>
        <translation>%1: %2 von %3</translation>
    </message>
</context>
<context>
    <name>TForm3a</name>
    <message>
        <source> Game result</source>
        <translation> Spielergebnis</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TForm3b</name>
    <message>
        <source>NoName</source>
        <translation>Namenlos</translation>
    </message>
    <message>
        <source> High Scores</source>
        <translation> Bestenliste</translation>
    </message>
    <message>
        <source>Enter your name:</source>
        <translation>Dein Name:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Moves</source>
        <translation>Züge</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message numerus="yes">
        <source>%1, %n moves</source>
        <extracomment>A row of the table read out: %1 the rank and name (&quot;1. Anna&quot;), %n the moves.</extracomment>
        <translation>
            <numerusform>%1, %n Zug</numerusform>
            <numerusform>%1, %n Züge</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>You win in %n moves: a new record, rank %1 of %2.</source>
        <extracomment>%n the moves of the win, %1 its rank in the table, %2 the table&apos;s ranks.</extracomment>
        <translation>
            <numerusform>Gewonnen in %n Zug: ein neuer Rekord, Platz %1 von %2.</numerusform>
            <numerusform>Gewonnen in %n Zügen: ein neuer Rekord, Platz %1 von %2.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TForm4</name>
    <message>
        <source> About</source>
        <translation> Über das Spiel</translation>
    </message>
    <message>
        <source>Internet:</source>
        <translation>Internet:</translation>
    </message>
    <message>
        <source>E-mail:</source>
        <translation>E-Mail:</translation>
    </message>
    <message>
        <source> version </source>
        <translation> Version </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TForm5a</name>
    <message>
        <source> Confirmation</source>
        <translation> Bestätigung</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
</context>
<context>
    <name>WarningBox</name>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
</context>
</TS>
