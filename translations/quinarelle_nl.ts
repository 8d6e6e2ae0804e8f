<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Ongedaan maken</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>Opnie&amp;uw</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Kni&amp;ppen</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiëren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>P&amp;lakken</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles selecteren</translation>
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
        <translation>Nieuw spel beginnen?</translation>
    </message>
    <message>
        <source>No program is set to open the help file !</source>
        <translation>Er is geen programma ingesteld om het helpbestand te openen!</translation>
    </message>
    <message>
        <source>Help file not found !</source>
        <translation>Helpbestand niet gevonden!</translation>
    </message>
    <message>
        <source>Close program ?</source>
        <translation>Programma afsluiten?</translation>
    </message>
    <message>
        <source>You lose !</source>
        <translation>Je hebt verloren!</translation>
    </message>
    <message>
        <source>You win !</source>
        <translation>Je hebt gewonnen!</translation>
    </message>
    <message>
        <source>column %1, row %2</source>
        <translation>kolom %1, rij %2</translation>
    </message>
    <message>
        <source>New Game (Ctrl+N)</source>
        <translation>Nieuw spel (Ctrl+N)</translation>
    </message>
    <message>
        <source>Options (Ctrl+,)</source>
        <translation>Opties (Ctrl+,)</translation>
    </message>
    <message>
        <source>High Scores (Ctrl+H)</source>
        <translation>Topscores (Ctrl+H)</translation>
    </message>
    <message>
        <source>Help (F1)</source>
        <translation>Help (F1)</translation>
    </message>
    <message>
        <source>About (Ctrl+I)</source>
        <translation>Over (Ctrl+I)</translation>
    </message>
    <message>
        <source>Exit (Ctrl+Q)</source>
        <translation>Afsluiten (Ctrl+Q)</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimaliseren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tijd</translation>
    </message>
    <message>
        <source>Moves</source>
        <translation>Zetten</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Speelbord</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leeg</translation>
    </message>
    <message>
        <source>your stone</source>
        <translation>jouw steen</translation>
    </message>
    <message>
        <source>computer&apos;s stone</source>
        <translation>steen van de computer</translation>
    </message>
    <message>
        <source>no stones yet</source>
        <translation>nog geen stenen</translation>
    </message>
    <message>
        <source>en</source>
        <comment>language code of the help document Quinarelle.&lt;code&gt;.hlp</comment>
        <translation>nl</translation>
    </message>
    <message>
        <source>The help is a web page: a web browser opens it.</source>
        <translation>De help is een webpagina: een webbrowser opent die.</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source> Options</source>
        <translation> Opties</translation>
    </message>
    <message>
        <source> Field  </source>
        <translation> Speelbord  </translation>
    </message>
    <message>
        <source> Figures  </source>
        <translation> Stenen  </translation>
    </message>
    <message>
        <source> Game started  </source>
        <translation> Wie begint  </translation>
    </message>
    <message>
        <source>Reset game counter</source>
        <translation>Teller op nul zetten</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Reset game counter ?</source>
        <translation>Teller op nul zetten?</translation>
    </message>
    <message>
        <source>Apply these settings ?</source>
        <translation>Instellingen toepassen?</translation>
    </message>
</context>
<context>
    <name>TForm3a</name>
    <message>
        <source> Game result</source>
        <translation> Uitslag</translation>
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
        <translation>Naamloos</translation>
    </message>
    <message>
        <source> High Scores</source>
        <translation> Topscores</translation>
    </message>
    <message>
        <source>Enter your name:</source>
        <translation>Je naam:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Moves</source>
        <translation>Zetten</translation>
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
        <translation> Over</translation>
    </message>
    <message>
        <source>Internet:</source>
        <translation>Internet:</translation>
    </message>
    <message>
        <source>E-mail:</source>
        <translation>E-mail:</translation>
    </message>
    <message>
        <source> version </source>
        <translation> versie </translation>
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
        <translation> Bevestiging</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nee</translation>
    </message>
</context>
<context>
    <name>WarningBox</name>
    <message>
        <source>Warning</source>
        <translation>Waarschuwing</translation>
    </message>
</context>
</TS>
