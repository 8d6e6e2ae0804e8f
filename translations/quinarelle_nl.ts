<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>Pictures</name>
    <message>
        <source>New Game</source>
        <translation>Nieuw spel</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opties</translation>
    </message>
    <message>
        <source>High Scores</source>
        <translation>Topscores</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Over</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>TIME</source>
        <extracomment>Over the clock, in capitals on a small disc: one short word.</extracomment>
        <translation>TIJD</translation>
    </message>
    <message>
        <source>MOVE</source>
        <extracomment>Over the player&apos;s count of moves, in capitals on a small disc.</extracomment>
        <translation>ZETTEN</translation>
    </message>
    <message>
        <source>COUNT</source>
        <extracomment>Over the score (won:lost), in capitals on a small disc.</extracomment>
        <translation>STAND</translation>
    </message>
    <message>
        <source>five in a row wins</source>
        <extracomment>The game&apos;s rule, one short line under the command buttons.</extracomment>
        <translation>vijf op een rij wint</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Reset game counter</source>
        <translation>Teller op nul zetten</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nee</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Bevestiging</translation>
    </message>
</context>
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
    <name>SettingsStore</name>
    <message>
        <source>it begins with a byte-order mark, which the settings reader does not understand (format error)</source>
        <translation>het bestand begint met een bytevolgordemarkering, die de instellingenlezer niet begrijpt (opmaakfout)</translation>
    </message>
    <message>
        <source>line %1 holds a carriage return inside it (format error)</source>
        <translation>regel %1 bevat een regelterugloop (opmaakfout)</translation>
    </message>
    <message>
        <source>line %1 is not valid UTF-8 text</source>
        <translation>regel %1 is geen geldige UTF-8-tekst</translation>
    </message>
    <message>
        <source>line %1 is a comment (%2), which saving the file would drop</source>
        <translation>regel %1 is een opmerking (%2), die bij het opslaan van het bestand zou verdwijnen</translation>
    </message>
    <message>
        <source>line %1 starts a section %2; the game keeps its settings only in [General]</source>
        <translation>regel %1 begint een sectie %2; het spel bewaart zijn instellingen alleen in [General]</translation>
    </message>
    <message>
        <source>line %1 repeats the section [General]</source>
        <translation>regel %1 herhaalt de sectie [General]</translation>
    </message>
    <message>
        <source>line %1 (%2) is not of the form name=value (format error)</source>
        <translation>regel %1 (%2) heeft niet de vorm naam=waarde (opmaakfout)</translation>
    </message>
    <message>
        <source>line %1 (%2) sets %3 with blanks around the name, which saving the file would drop</source>
        <translation>regel %1 (%2) stelt %3 in met spaties rond de naam, die bij het opslaan van het bestand zouden verdwijnen</translation>
    </message>
    <message>
        <source>line %1 (%2) has a name that the game does not write</source>
        <translation>regel %1 (%2) heeft een naam die het spel niet schrijft</translation>
    </message>
    <message>
        <source>line %1 sets %2 before the section [General]</source>
        <translation>regel %1 stelt %2 in vóór de sectie [General]</translation>
    </message>
    <message>
        <source>line %1 sets %2 a second time; saving the file would keep only one of them</source>
        <translation>regel %1 stelt %2 een tweede keer in; bij het opslaan van het bestand zou er maar één overblijven</translation>
    </message>
    <message>
        <source>a whole number from 1 to 3 (REG_DWORD)</source>
        <extracomment>What a registry value should be, after &quot;it should be&quot;.</extracomment>
        <translation>een geheel getal van 1 tot en met 3 (REG_DWORD)</translation>
    </message>
    <message>
        <source>a whole number of games from 0 to 2147483647 (REG_DWORD)</source>
        <translation>een aantal partijen van 0 tot en met 2147483647 (REG_DWORD)</translation>
    </message>
    <message>
        <source>a whole number, 1 for yes or 0 for no (REG_DWORD)</source>
        <translation>een geheel getal, 1 voor ja of 0 voor nee (REG_DWORD)</translation>
    </message>
    <message>
        <source>a name, as text (REG_SZ)</source>
        <translation>een naam, als tekst (REG_SZ)</translation>
    </message>
    <message>
        <source>a whole number of moves from 1 to 2147483647 (REG_DWORD)</source>
        <translation>een aantal zetten van 1 tot en met 2147483647 (REG_DWORD)</translation>
    </message>
    <message>
        <source>a 64-bit number (REG_QWORD), %1</source>
        <translation>een 64-bits getal (REG_QWORD), %1</translation>
    </message>
    <message numerus="yes">
        <source>binary data (REG_BINARY) of %n bytes</source>
        <translation>
            <numerusform>binaire gegevens (REG_BINARY) van %n byte</numerusform>
            <numerusform>binaire gegevens (REG_BINARY) van %n bytes</numerusform>
        </translation>
    </message>
    <message>
        <source>a list of texts (REG_MULTI_SZ), %1</source>
        <extracomment>%1 the texts, each in quotes, separated by commas.</extracomment>
        <translation>een lijst met teksten (REG_MULTI_SZ), %1</translation>
    </message>
    <message>
        <source>a value without a type (REG_NONE)</source>
        <translation>een waarde zonder type (REG_NONE)</translation>
    </message>
    <message>
        <source>a value of registry type %1</source>
        <translation>een waarde van registertype %1</translation>
    </message>
    <message>
        <source>the text %1</source>
        <extracomment>What a setting holds, after &quot;but holds&quot;: %1 the text in quotes.</extracomment>
        <translation>de tekst %1</translation>
    </message>
    <message>
        <source>the number %1</source>
        <translation>het getal %1</translation>
    </message>
    <message>
        <source>data that is neither a number nor text</source>
        <translation>gegevens die geen getal en geen tekst zijn</translation>
    </message>
    <message>
        <source>%1 should be %2 but holds %3</source>
        <extracomment>One of the values in a list after &quot;have the wrong type:&quot; (joined by semicolons): %1 its name in quotes, %2 what it should be, %3 what it holds.</extracomment>
        <translation>%1 zou %2 moeten bevatten, maar bevat %3</translation>
    </message>
    <message>
        <source>The settings %1 in %2 have the wrong type: %3.</source>
        <extracomment>%1 the names in quotes (&quot;A&quot;, &quot;B&quot; and &quot;C&quot;), %2 the registry key, %3 what each should be and holds.</extracomment>
        <translation>De instellingen %1 in %2 hebben het verkeerde type: %3.</translation>
    </message>
    <message numerus="yes">
        <source>it is too large (more than %n bytes) to be a settings file of this game</source>
        <translation>
            <numerusform>het bestand is te groot (meer dan %n byte) voor een instellingenbestand van dit spel</numerusform>
            <numerusform>het bestand is te groot (meer dan %n bytes) voor een instellingenbestand van dit spel</numerusform>
        </translation>
    </message>
    <message>
        <source>it is a link to %1, which does not exist</source>
        <translation>het is een koppeling naar %1, dat niet bestaat</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>het is een map, geen bestand</translation>
    </message>
    <message>
        <source>it is not a regular file (it is a pipe, a device or a socket)</source>
        <translation>het is geen gewoon bestand (het is een pipe, een apparaat of een socket)</translation>
    </message>
    <message numerus="yes">
        <source>it is too large (%n bytes, at most %1) to be a settings file of this game</source>
        <extracomment>%n the file&apos;s size, %1 the largest size the game reads.</extracomment>
        <translation>
            <numerusform>het bestand is te groot (%n byte, hoogstens %1) voor een instellingenbestand van dit spel</numerusform>
            <numerusform>het bestand is te groot (%n bytes, hoogstens %1) voor een instellingenbestand van dit spel</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>it has %n lines, more than the %1 a settings file of this game may have</source>
        <extracomment>%n the file&apos;s lines, %1 the most the game reads.</extracomment>
        <translation>
            <numerusform>het bestand heeft %n regel, meer dan de %1 die een instellingenbestand van dit spel mag hebben</numerusform>
            <numerusform>het bestand heeft %n regels, meer dan de %1 die een instellingenbestand van dit spel mag hebben</numerusform>
        </translation>
    </message>
    <message>
        <source>line %1 writes the value of %2 (%3) in a form that the game does not write; saving the file would change it</source>
        <extracomment>%1 the line&apos;s number, %2 the setting&apos;s name in quotes, %3 its value as written.</extracomment>
        <translation>regel %1 schrijft de waarde van %2 (%3) in een vorm die het spel niet schrijft; bij het opslaan van het bestand zou die veranderen</translation>
    </message>
    <message numerus="yes">
        <source>saving would make the file larger than the %n bytes that the game reads back</source>
        <translation>
            <numerusform>door het opslaan zou het bestand groter worden dan de %n byte die het spel terugleest</numerusform>
            <numerusform>door het opslaan zou het bestand groter worden dan de %n bytes die het spel terugleest</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>saving would give the file more than the %n lines that the game reads back</source>
        <translation>
            <numerusform>door het opslaan zou het bestand meer dan de %n regel krijgen die het spel terugleest</numerusform>
            <numerusform>door het opslaan zou het bestand meer dan de %n regels krijgen die het spel terugleest</numerusform>
        </translation>
    </message>
    <message>
        <source>The setting %1 cannot be written to %2: %3.</source>
        <extracomment>%1 the setting&apos;s name in quotes, %2 the settings file or registry key, %3 why (a clause: &quot;the disk is full&quot;).</extracomment>
        <translation>De instelling %1 kan niet naar %2 worden geschreven: %3.</translation>
    </message>
    <message>
        <source>The settings %1 cannot be written to %2: %3.</source>
        <translation>De instellingen %1 kunnen niet naar %2 worden geschreven: %3.</translation>
    </message>
    <message>
        <source>The file is left as it is.</source>
        <translation>Het bestand blijft zoals het is.</translation>
    </message>
    <message>
        <source>The registry key is left as it is.</source>
        <translation>De registersleutel blijft zoals hij is.</translation>
    </message>
    <message>
        <source>The game keeps the values and tries again at its next save.</source>
        <translation>Het spel bewaart de waarden en probeert het opnieuw bij de volgende keer opslaan.</translation>
    </message>
    <message>
        <source>Nothing will be saved until the file is corrected or removed and the game is started again.</source>
        <translation>Er wordt niets opgeslagen totdat het bestand is verbeterd of verwijderd en het spel opnieuw is gestart.</translation>
    </message>
    <message>
        <source>Nothing will be saved until the registry key is corrected or removed and the game is started again.</source>
        <translation>Er wordt niets opgeslagen totdat de registersleutel is verbeterd of verwijderd en het spel opnieuw is gestart.</translation>
    </message>
    <message>
        <source>Nothing will be saved until the game is started again.</source>
        <translation>Er wordt niets opgeslagen totdat het spel opnieuw is gestart.</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be used: %2.</source>
        <extracomment>%1 the file&apos;s or the key&apos;s path, %2 why (a clause: &quot;it is a folder, not a file&quot;).</extracomment>
        <translation>Het instellingenbestand %1 kan niet worden gebruikt: %2.</translation>
    </message>
    <message>
        <source>The settings registry key %1 cannot be used: %2.</source>
        <translation>De registersleutel met instellingen %1 kan niet worden gebruikt: %2.</translation>
    </message>
    <message>
        <source>a whole number from -2147483648 to 2147483647</source>
        <extracomment>What a setting should be, after &quot;it should be&quot;.</extracomment>
        <translation>een geheel getal van -2147483648 tot en met 2147483647</translation>
    </message>
    <message>
        <source>a whole number (0 for no, any other for yes)</source>
        <translation>een geheel getal (0 voor nee, elk ander voor ja)</translation>
    </message>
    <message>
        <source>text</source>
        <translation>tekst</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be completed with the settings it lacks: %2.</source>
        <translation>Het instellingenbestand %1 kan niet worden aangevuld met de instellingen die het mist: %2.</translation>
    </message>
    <message>
        <source>The settings registry key %1 cannot be completed with the settings it lacks: %2.</source>
        <translation>De registersleutel met instellingen %1 kan niet worden aangevuld met de instellingen die hij mist: %2.</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be created: %2.</source>
        <translation>Het instellingenbestand %1 kan niet worden aangemaakt: %2.</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be written: %2.</source>
        <translation>Het instellingenbestand %1 kan niet worden geschreven: %2.</translation>
    </message>
    <message>
        <source>The settings registry key %1 cannot be written: %2.</source>
        <translation>De registersleutel met instellingen %1 kan niet worden geschreven: %2.</translation>
    </message>
    <message>
        <source>a list of texts %1</source>
        <translation>een lijst met teksten %1</translation>
    </message>
    <message>
        <source>the list %1</source>
        <translation>de lijst %1</translation>
    </message>
    <message>
        <source>data that is not text</source>
        <translation>gegevens die geen tekst zijn</translation>
    </message>
    <message>
        <source>the registry key cannot be created or written</source>
        <translation>de registersleutel kan niet worden aangemaakt of geschreven</translation>
    </message>
    <message>
        <source>the registry key cannot be read</source>
        <translation>de registersleutel kan niet worden gelezen</translation>
    </message>
    <message>
        <source>too many files are open</source>
        <translation>er zijn te veel bestanden geopend</translation>
    </message>
    <message>
        <source>permission to read it is denied</source>
        <translation>er is geen toestemming om het te lezen</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>het bestand kan niet worden gelezen</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>de schijf is vol</translation>
    </message>
    <message>
        <source>the file would be larger than the system allows</source>
        <translation>het bestand zou groter worden dan het systeem toestaat</translation>
    </message>
    <message>
        <source>the folder %1 is on a read-only disk</source>
        <translation>de map %1 staat op een alleen-lezen schijf</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 is geen map</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>het bestand is alleen-lezen</translation>
    </message>
    <message>
        <source>the folder %1 cannot be written</source>
        <translation>er kan niet in de map %1 worden geschreven</translation>
    </message>
    <message>
        <source>the file cannot be written (%1)</source>
        <translation>het bestand kan niet worden geschreven (%1)</translation>
    </message>
    <message>
        <source>the file cannot be written</source>
        <translation>het bestand kan niet worden geschreven</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>Joins the last two of a list of setting names: %1 is one name or several separated by commas, %2 the last name.</extracomment>
        <translation>%1 en %2</translation>
    </message>
    <message>
        <source>The setting %1 in %2 has the wrong type: it should be %3 but holds %4.</source>
        <extracomment>%1 the setting&apos;s name in quotes, %2 the settings file or registry key, %3 what the setting should be (for example &quot;a whole number from 1 to 3&quot;), %4 what it holds (for example &quot;the text &quot;abc&quot;&quot;).</extracomment>
        <translation>De instelling %1 in %2 heeft het verkeerde type: ze zou %3 moeten bevatten, maar bevat %4.</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>%1 is a link, not a lock file</source>
        <extracomment>The reasons after &quot;only one copy of it runs:&quot;, clauses of their own; %1 the path.</extracomment>
        <translation>%1 is een koppeling, geen vergrendelingsbestand</translation>
    </message>
    <message>
        <source>%1 is a folder, not a lock file</source>
        <translation>%1 is een map, geen vergrendelingsbestand</translation>
    </message>
    <message>
        <source>%1 is a pipe, a device or a socket, not a lock file</source>
        <translation>%1 is een pipe, een apparaat of een socket, geen vergrendelingsbestand</translation>
    </message>
    <message>
        <source>its lock file %1 cannot be created (permission denied)</source>
        <translation>het vergrendelingsbestand %1 kan niet worden aangemaakt (toegang geweigerd)</translation>
    </message>
    <message>
        <source>its lock file %1 cannot be created (an error the system did not name)</source>
        <translation>het vergrendelingsbestand %1 kan niet worden aangemaakt (een fout die het systeem niet noemde)</translation>
    </message>
    <message>
        <source>Windows refused its lock (error %1)</source>
        <translation>Windows weigerde de vergrendeling (fout %1)</translation>
    </message>
    <message>
        <source>Quinarelle cannot make sure that only one copy of it runs: %1. It runs without that check, so a copy started while this one runs would run as well, on the same settings.</source>
        <extracomment>%1 why, a clause (&quot;its lock file ... cannot be created (permission denied)&quot;).</extracomment>
        <translation>Quinarelle kan niet garanderen dat er maar één exemplaar van het spel draait: %1. Het draait zonder die controle, dus een exemplaar dat gestart wordt terwijl dit draait, zou ook draaien, met dezelfde instellingen.</translation>
    </message>
    <message>
        <source>no private folder can be had for its lock (%1 cannot be made one)</source>
        <translation>er is geen privémap voor de vergrendeling te krijgen (%1 kan er geen worden)</translation>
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
    <message>
        <source>New game, you move first</source>
        <translation>Nieuw spel, jij begint</translation>
    </message>
    <message>
        <source>New game; %1</source>
        <extracomment>The computer has placed the first stone: %1 that move (&quot;computer: column 10, row 10&quot;).</extracomment>
        <translation>Nieuw spel; %1</translation>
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
        <translation>Pijltjestoetsen: verplaatsen; Enter: steen zetten; L: laatste zetten; T: tijd en stand</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>The cursor&apos;s cell: %1 the cell (&quot;column 3, row 4&quot;), %2 what is on it (&quot;empty&quot;).</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>you: %1; computer: %2</source>
        <extracomment>The last two moves: %1 the cell of the player&apos;s stone, %2 of the computer&apos;s.</extracomment>
        <translation>jij: %1; computer: %2</translation>
    </message>
    <message>
        <source>you: %1</source>
        <extracomment>The player&apos;s last move: %1 its cell (&quot;column 3, row 4&quot;).</extracomment>
        <translation>jij: %1</translation>
    </message>
    <message>
        <source>computer: %1</source>
        <extracomment>The computer&apos;s last move: %1 its cell (&quot;column 3, row 4&quot;).</extracomment>
        <translation>computer: %1</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <extracomment>The status read out: %1 the time, %2 the moves, %3 the score, each with its caption.</extracomment>
        <translation>%1, %2, %3</translation>
    </message>
    <message>
        <source>You win: five in a row from %1 to %2</source>
        <extracomment>The end of a game: %1 and %2 the cells at either end of the five (&quot;column 3, row 4&quot;).</extracomment>
        <translation>Jij wint: vijf op een rij van %1 tot %2</translation>
    </message>
    <message>
        <source>The computer wins: five in a row from %1 to %2</source>
        <extracomment>The end of a game: %1 and %2 the cells at either end of the five (&quot;column 3, row 4&quot;).</extracomment>
        <translation>De computer wint: vijf op een rij van %1 tot %2</translation>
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
    <message>
        <source>Board</source>
        <translation>Speelbord</translation>
    </message>
    <message>
        <source>Board 1</source>
        <translation>Speelbord 1</translation>
    </message>
    <message>
        <source>Board 2</source>
        <translation>Speelbord 2</translation>
    </message>
    <message>
        <source>Board 3</source>
        <translation>Speelbord 3</translation>
    </message>
    <message>
        <source>Stones</source>
        <translation>Stenen</translation>
    </message>
    <message>
        <source>Stones 1</source>
        <translation>Stenen 1</translation>
    </message>
    <message>
        <source>Stones 2</source>
        <translation>Stenen 2</translation>
    </message>
    <message>
        <source>Stones 3</source>
        <translation>Stenen 3</translation>
    </message>
    <message>
        <source>Who moves first</source>
        <translation>Wie begint</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Jij</translation>
    </message>
    <message>
        <source>The computer</source>
        <translation>De computer</translation>
    </message>
    <message>
        <source>%1: %2 of %3</source>
        <extracomment>An answer&apos;s place in its group: %1 the group (&quot;Board&quot;), %2 the answer&apos;s place, %3 the answers.</extracomment>
        <translation>%1: %2 van %3</translation>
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
    <message numerus="yes">
        <source>%1, %n moves</source>
        <extracomment>A row of the table read out: %1 the rank and name (&quot;1. Anna&quot;), %n the moves.</extracomment>
        <translation>
            <numerusform>%1, %n zet</numerusform>
            <numerusform>%1, %n zetten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>You win in %n moves: a new record, rank %1 of %2.</source>
        <extracomment>%n the moves of the win, %1 its rank in the table, %2 the table&apos;s ranks.</extracomment>
        <translation>
            <numerusform>Je hebt gewonnen in %n zet: een nieuw record, plaats %1 van %2.</numerusform>
            <numerusform>Je hebt gewonnen in %n zetten: een nieuw record, plaats %1 van %2.</numerusform>
        </translation>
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
