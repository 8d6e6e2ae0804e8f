<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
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
