<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs">
<context>
    <name>Pictures</name>
    <message>
        <source>New Game</source>
        <translation>Nová hra</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Možnosti</translation>
    </message>
    <message>
        <source>High Scores</source>
        <translation>Nejlepší výsledky</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Nápověda</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O hře</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Konec</translation>
    </message>
    <message>
        <source>TIME</source>
        <extracomment>Over the clock, in capitals on a small disc: one short word.</extracomment>
        <translation>ČAS</translation>
    </message>
    <message>
        <source>MOVE</source>
        <extracomment>Over the player&apos;s count of moves, in capitals on a small disc.</extracomment>
        <translation>TAHY</translation>
    </message>
    <message>
        <source>COUNT</source>
        <extracomment>Over the score (won:lost), in capitals on a small disc.</extracomment>
        <translation>SKÓRE</translation>
    </message>
    <message>
        <source>five in a row wins</source>
        <extracomment>The game&apos;s rule, one short line under the command buttons.</extracomment>
        <translation>pět v řadě vyhrává</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Reset game counter</source>
        <translation>Vynulovat počítadlo her</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ano</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Potvrzení</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Zpět</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Znovu</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Vyjmout</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopírovat</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Vložit</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Smazat</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Vybrat vše</translation>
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
        <translation>soubor začíná značkou pořadí bajtů, které čtečka nastavení nerozumí (chyba formátu)</translation>
    </message>
    <message>
        <source>line %1 holds a carriage return inside it (format error)</source>
        <translation>řádek %1 obsahuje znak návratu vozíku (chyba formátu)</translation>
    </message>
    <message>
        <source>line %1 is not valid UTF-8 text</source>
        <translation>řádek %1 není platný text UTF-8</translation>
    </message>
    <message>
        <source>line %1 is a comment (%2), which saving the file would drop</source>
        <translation>řádek %1 je komentář (%2), který by se při uložení souboru ztratil</translation>
    </message>
    <message>
        <source>line %1 starts a section %2; the game keeps its settings only in [General]</source>
        <translation>řádek %1 začíná oddíl %2; hra má svá nastavení jen v [General]</translation>
    </message>
    <message>
        <source>line %1 repeats the section [General]</source>
        <translation>řádek %1 opakuje oddíl [General]</translation>
    </message>
    <message>
        <source>line %1 (%2) is not of the form name=value (format error)</source>
        <translation>řádek %1 (%2) nemá tvar název=hodnota (chyba formátu)</translation>
    </message>
    <message>
        <source>line %1 (%2) sets %3 with blanks around the name, which saving the file would drop</source>
        <translation>řádek %1 (%2) nastavuje %3 s mezerami kolem názvu, které by se při uložení souboru ztratily</translation>
    </message>
    <message>
        <source>line %1 (%2) has a name that the game does not write</source>
        <translation>řádek %1 (%2) má název, který hra nezapisuje</translation>
    </message>
    <message>
        <source>line %1 sets %2 before the section [General]</source>
        <translation>řádek %1 nastavuje %2 před oddílem [General]</translation>
    </message>
    <message>
        <source>line %1 sets %2 a second time; saving the file would keep only one of them</source>
        <translation>řádek %1 nastavuje %2 podruhé; při uložení souboru by zůstala jen jedna z hodnot</translation>
    </message>
    <message>
        <source>a whole number from 1 to 3 (REG_DWORD)</source>
        <extracomment>What a registry value should be, after &quot;it should be&quot;.</extracomment>
        <translation>celé číslo od 1 do 3 (REG_DWORD)</translation>
    </message>
    <message>
        <source>a whole number of games from 0 to 2147483647 (REG_DWORD)</source>
        <translation>počet her od 0 do 2147483647 (REG_DWORD)</translation>
    </message>
    <message>
        <source>a whole number, 1 for yes or 0 for no (REG_DWORD)</source>
        <translation>celé číslo, 1 pro ano nebo 0 pro ne (REG_DWORD)</translation>
    </message>
    <message>
        <source>a name, as text (REG_SZ)</source>
        <translation>jméno jako text (REG_SZ)</translation>
    </message>
    <message>
        <source>a whole number of moves from 1 to 2147483647 (REG_DWORD)</source>
        <translation>počet tahů od 1 do 2147483647 (REG_DWORD)</translation>
    </message>
    <message>
        <source>a 64-bit number (REG_QWORD), %1</source>
        <translation>64bitové číslo (REG_QWORD), %1</translation>
    </message>
    <message numerus="yes">
        <source>binary data (REG_BINARY) of %n bytes</source>
        <translation>
            <numerusform>binární data (REG_BINARY), %n bajt</numerusform>
            <numerusform>binární data (REG_BINARY), %n bajty</numerusform>
            <numerusform>binární data (REG_BINARY), %n bajtů</numerusform>
        </translation>
    </message>
    <message>
        <source>a list of texts (REG_MULTI_SZ), %1</source>
        <extracomment>%1 the texts, each in quotes, separated by commas.</extracomment>
        <translation>seznam textů (REG_MULTI_SZ), %1</translation>
    </message>
    <message>
        <source>a value without a type (REG_NONE)</source>
        <translation>hodnotu bez typu (REG_NONE)</translation>
    </message>
    <message>
        <source>a value of registry type %1</source>
        <translation>hodnotu typu registru %1</translation>
    </message>
    <message>
        <source>the text %1</source>
        <extracomment>What a setting holds, after &quot;but holds&quot;: %1 the text in quotes.</extracomment>
        <translation>text %1</translation>
    </message>
    <message>
        <source>the number %1</source>
        <translation>číslo %1</translation>
    </message>
    <message>
        <source>data that is neither a number nor text</source>
        <translation>data, která nejsou číslem ani textem</translation>
    </message>
    <message>
        <source>%1 should be %2 but holds %3</source>
        <extracomment>One of the values in a list after &quot;have the wrong type:&quot; (joined by semicolons): %1 its name in quotes, %2 what it should be, %3 what it holds.</extracomment>
        <translation>%1 by mělo obsahovat %2, ale obsahuje %3</translation>
    </message>
    <message>
        <source>The settings %1 in %2 have the wrong type: %3.</source>
        <extracomment>%1 the names in quotes (&quot;A&quot;, &quot;B&quot; and &quot;C&quot;), %2 the registry key, %3 what each should be and holds.</extracomment>
        <translation>Nastavení %1 v %2 mají nesprávný typ: %3.</translation>
    </message>
    <message numerus="yes">
        <source>it is too large (more than %n bytes) to be a settings file of this game</source>
        <translation>
            <numerusform>soubor je příliš velký (více než %n bajt) na soubor nastavení této hry</numerusform>
            <numerusform>soubor je příliš velký (více než %n bajty) na soubor nastavení této hry</numerusform>
            <numerusform>soubor je příliš velký (více než %n bajtů) na soubor nastavení této hry</numerusform>
        </translation>
    </message>
    <message>
        <source>it is a link to %1, which does not exist</source>
        <translation>je to odkaz na %1, který neexistuje</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>je to složka, ne soubor</translation>
    </message>
    <message>
        <source>it is not a regular file (it is a pipe, a device or a socket)</source>
        <translation>není to běžný soubor (je to roura, zařízení nebo soket)</translation>
    </message>
    <message numerus="yes">
        <source>it is too large (%n bytes, at most %1) to be a settings file of this game</source>
        <extracomment>%n the file&apos;s size, %1 the largest size the game reads.</extracomment>
        <translation>
            <numerusform>soubor je příliš velký (%n bajt, nejvýše %1) na soubor nastavení této hry</numerusform>
            <numerusform>soubor je příliš velký (%n bajty, nejvýše %1) na soubor nastavení této hry</numerusform>
            <numerusform>soubor je příliš velký (%n bajtů, nejvýše %1) na soubor nastavení této hry</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>it has %n lines, more than the %1 a settings file of this game may have</source>
        <extracomment>%n the file&apos;s lines, %1 the most the game reads.</extracomment>
        <translation>
            <numerusform>soubor má %n řádek, ale soubor nastavení této hry smí mít nejvýše %1</numerusform>
            <numerusform>soubor má %n řádky, ale soubor nastavení této hry smí mít nejvýše %1</numerusform>
            <numerusform>soubor má %n řádků, ale soubor nastavení této hry smí mít nejvýše %1</numerusform>
        </translation>
    </message>
    <message>
        <source>line %1 writes the value of %2 (%3) in a form that the game does not write; saving the file would change it</source>
        <extracomment>%1 the line&apos;s number, %2 the setting&apos;s name in quotes, %3 its value as written.</extracomment>
        <translation>řádek %1 zapisuje hodnotu %2 (%3) ve tvaru, který hra nezapisuje; uložení souboru by ji změnilo</translation>
    </message>
    <message numerus="yes">
        <source>saving would make the file larger than the %n bytes that the game reads back</source>
        <translation>
            <numerusform>po uložení by byl soubor větší než %n bajt, který hra dokáže znovu načíst</numerusform>
            <numerusform>po uložení by byl soubor větší než %n bajty, které hra dokáže znovu načíst</numerusform>
            <numerusform>po uložení by byl soubor větší než %n bajtů, které hra dokáže znovu načíst</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>saving would give the file more than the %n lines that the game reads back</source>
        <translation>
            <numerusform>po uložení by měl soubor víc než %n řádek, který hra dokáže znovu načíst</numerusform>
            <numerusform>po uložení by měl soubor víc než %n řádky, které hra dokáže znovu načíst</numerusform>
            <numerusform>po uložení by měl soubor víc než %n řádků, které hra dokáže znovu načíst</numerusform>
        </translation>
    </message>
    <message>
        <source>The setting %1 cannot be written to %2: %3.</source>
        <extracomment>%1 the setting&apos;s name in quotes, %2 the settings file or registry key, %3 why (a clause: &quot;the disk is full&quot;).</extracomment>
        <translation>Nastavení %1 nelze zapsat do %2: %3.</translation>
    </message>
    <message>
        <source>The settings %1 cannot be written to %2: %3.</source>
        <translation>Nastavení %1 nelze zapsat do %2: %3.</translation>
    </message>
    <message>
        <source>The file is left as it is.</source>
        <translation>Soubor zůstává beze změny.</translation>
    </message>
    <message>
        <source>The registry key is left as it is.</source>
        <translation>Klíč registru zůstává beze změny.</translation>
    </message>
    <message>
        <source>The game keeps the values and tries again at its next save.</source>
        <translation>Hra si hodnoty ponechá a zkusí to znovu při dalším ukládání.</translation>
    </message>
    <message>
        <source>Nothing will be saved until the file is corrected or removed and the game is started again.</source>
        <translation>Nic se neuloží, dokud soubor neopravíte nebo neodstraníte a hru znovu nespustíte.</translation>
    </message>
    <message>
        <source>Nothing will be saved until the registry key is corrected or removed and the game is started again.</source>
        <translation>Nic se neuloží, dokud klíč registru neopravíte nebo neodstraníte a hru znovu nespustíte.</translation>
    </message>
    <message>
        <source>Nothing will be saved until the game is started again.</source>
        <translation>Nic se neuloží, dokud hru znovu nespustíte.</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be used: %2.</source>
        <extracomment>%1 the file&apos;s or the key&apos;s path, %2 why (a clause: &quot;it is a folder, not a file&quot;).</extracomment>
        <translation>Soubor nastavení %1 nelze použít: %2.</translation>
    </message>
    <message>
        <source>The settings registry key %1 cannot be used: %2.</source>
        <translation>Klíč registru s nastavením %1 nelze použít: %2.</translation>
    </message>
    <message>
        <source>a whole number from -2147483648 to 2147483647</source>
        <extracomment>What a setting should be, after &quot;it should be&quot;.</extracomment>
        <translation>celé číslo od -2147483648 do 2147483647</translation>
    </message>
    <message>
        <source>a whole number (0 for no, any other for yes)</source>
        <translation>celé číslo (0 pro ne, jakékoli jiné pro ano)</translation>
    </message>
    <message>
        <source>text</source>
        <translation>text</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be completed with the settings it lacks: %2.</source>
        <translation>Soubor nastavení %1 nelze doplnit o chybějící nastavení: %2.</translation>
    </message>
    <message>
        <source>The settings registry key %1 cannot be completed with the settings it lacks: %2.</source>
        <translation>Klíč registru s nastavením %1 nelze doplnit o chybějící nastavení: %2.</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be created: %2.</source>
        <translation>Soubor nastavení %1 nelze vytvořit: %2.</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be written: %2.</source>
        <translation>Soubor nastavení %1 nelze zapsat: %2.</translation>
    </message>
    <message>
        <source>The settings registry key %1 cannot be written: %2.</source>
        <translation>Klíč registru s nastavením %1 nelze zapsat: %2.</translation>
    </message>
    <message>
        <source>a list of texts %1</source>
        <translation>seznam textů %1</translation>
    </message>
    <message>
        <source>the list %1</source>
        <translation>seznam %1</translation>
    </message>
    <message>
        <source>data that is not text</source>
        <translation>data, která nejsou textem</translation>
    </message>
    <message>
        <source>the registry key cannot be created or written</source>
        <translation>klíč registru nelze vytvořit ani zapsat</translation>
    </message>
    <message>
        <source>the registry key cannot be read</source>
        <translation>klíč registru nelze přečíst</translation>
    </message>
    <message>
        <source>too many files are open</source>
        <translation>je otevřeno příliš mnoho souborů</translation>
    </message>
    <message>
        <source>permission to read it is denied</source>
        <translation>chybí oprávnění ke čtení</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>soubor nelze přečíst</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>disk je plný</translation>
    </message>
    <message>
        <source>the file would be larger than the system allows</source>
        <translation>soubor by byl větší, než systém dovoluje</translation>
    </message>
    <message>
        <source>the folder %1 is on a read-only disk</source>
        <translation>složka %1 je na disku jen pro čtení</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 není složka</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>soubor je jen pro čtení</translation>
    </message>
    <message>
        <source>the folder %1 cannot be written</source>
        <translation>do složky %1 nelze zapisovat</translation>
    </message>
    <message>
        <source>the file cannot be written (%1)</source>
        <translation>soubor nelze zapsat (%1)</translation>
    </message>
    <message>
        <source>the file cannot be written</source>
        <translation>soubor nelze zapsat</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>Joins the last two of a list of setting names: %1 is one name or several separated by commas, %2 the last name.</extracomment>
        <translation>%1 a %2</translation>
    </message>
    <message>
        <source>The setting %1 in %2 has the wrong type: it should be %3 but holds %4.</source>
        <extracomment>%1 the setting&apos;s name in quotes, %2 the settings file or registry key, %3 what the setting should be (for example &quot;a whole number from 1 to 3&quot;), %4 what it holds (for example &quot;the text &quot;abc&quot;&quot;).</extracomment>
        <translation>Nastavení %1 v %2 má nesprávný typ: mělo by obsahovat %3, ale obsahuje %4.</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>%1 is a link, not a lock file</source>
        <extracomment>The reasons after &quot;only one copy of it runs:&quot;, clauses of their own; %1 the path.</extracomment>
        <translation>%1 je odkaz, ne zámkový soubor</translation>
    </message>
    <message>
        <source>%1 is a folder, not a lock file</source>
        <translation>%1 je složka, ne zámkový soubor</translation>
    </message>
    <message>
        <source>%1 is a pipe, a device or a socket, not a lock file</source>
        <translation>%1 je roura, zařízení nebo soket, ne zámkový soubor</translation>
    </message>
    <message>
        <source>its lock file %1 cannot be created (permission denied)</source>
        <translation>zámkový soubor %1 nelze vytvořit (přístup odepřen)</translation>
    </message>
    <message>
        <source>its lock file %1 cannot be created (an error the system did not name)</source>
        <translation>zámkový soubor %1 nelze vytvořit (chyba, kterou systém neuvedl)</translation>
    </message>
    <message>
        <source>Windows refused its lock (error %1)</source>
        <translation>Windows zámek odmítl (chyba %1)</translation>
    </message>
    <message>
        <source>Quinarelle cannot make sure that only one copy of it runs: %1. It runs without that check, so a copy started while this one runs would run as well, on the same settings.</source>
        <extracomment>%1 why, a clause (&quot;its lock file ... cannot be created (permission denied)&quot;).</extracomment>
        <translation>Quinarelle nemůže zajistit, aby běžela jen jedna kopie hry: %1. Běží bez této kontroly, takže kopie spuštěná během jejího běhu by běžela také, se stejným nastavením.</translation>
    </message>
    <message>
        <source>no private folder can be had for its lock (%1 cannot be made one)</source>
        <translation>pro zámek nelze získat soukromou složku (%1 z ní nelze udělat)</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Start new game ?</source>
        <translation>Začít novou hru?</translation>
    </message>
    <message>
        <source>No program is set to open the help file !</source>
        <translation>Není nastaven žádný program pro otevření souboru nápovědy!</translation>
    </message>
    <message>
        <source>Help file not found !</source>
        <translation>Soubor nápovědy nebyl nalezen!</translation>
    </message>
    <message>
        <source>Close program ?</source>
        <translation>Ukončit program?</translation>
    </message>
    <message>
        <source>You lose !</source>
        <translation>Prohra!</translation>
    </message>
    <message>
        <source>You win !</source>
        <translation>Výhra!</translation>
    </message>
    <message>
        <source>column %1, row %2</source>
        <translation>sloupec %1, řádek %2</translation>
    </message>
    <message>
        <source>New Game (Ctrl+N)</source>
        <translation>Nová hra (Ctrl+N)</translation>
    </message>
    <message>
        <source>Options (Ctrl+,)</source>
        <translation>Možnosti (Ctrl+,)</translation>
    </message>
    <message>
        <source>High Scores (Ctrl+H)</source>
        <translation>Nejlepší výsledky (Ctrl+H)</translation>
    </message>
    <message>
        <source>Help (F1)</source>
        <translation>Nápověda (F1)</translation>
    </message>
    <message>
        <source>About (Ctrl+I)</source>
        <translation>O hře (Ctrl+I)</translation>
    </message>
    <message>
        <source>Exit (Ctrl+Q)</source>
        <translation>Konec (Ctrl+Q)</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimalizovat</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Čas</translation>
    </message>
    <message>
        <source>Moves</source>
        <translation>Tahy</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Hrací deska</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>prázdné</translation>
    </message>
    <message>
        <source>your stone</source>
        <translation>váš kámen</translation>
    </message>
    <message>
        <source>computer&apos;s stone</source>
        <translation>kámen počítače</translation>
    </message>
    <message>
        <source>no stones yet</source>
        <translation>zatím žádné kameny</translation>
    </message>
    <message>
        <source>en</source>
        <comment>language code of the help document Quinarelle.&lt;code&gt;.hlp</comment>
        <translation>cs</translation>
    </message>
    <message>
        <source>The help is a web page: a web browser opens it.</source>
        <translation>Nápověda je webová stránka: otevře ji webový prohlížeč.</translation>
    </message>
    <message>
        <source>New game, you move first</source>
        <translation>Nová hra, začínáte vy</translation>
    </message>
    <message>
        <source>New game; %1</source>
        <extracomment>The computer has placed the first stone: %1 that move (&quot;computer: column 10, row 10&quot;).</extracomment>
        <translation>Nová hra; %1</translation>
    </message>
    <message>
        <source>Won</source>
        <extracomment>Caption of the score label: the games won (and lost).</extracomment>
        <translation>Výhry</translation>
    </message>
    <message>
        <source>Won %1, lost %2</source>
        <extracomment>The score label read out: %1 games won, %2 games lost.</extracomment>
        <translation>Výhry %1, prohry %2</translation>
    </message>
    <message>
        <source>Arrow keys: move; Enter: place a stone; L: last moves; T: time and score</source>
        <translation>Šipky: pohyb; Enter: položit kámen; L: poslední tahy; T: čas a skóre</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>The cursor&apos;s cell: %1 the cell (&quot;column 3, row 4&quot;), %2 what is on it (&quot;empty&quot;).</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>you: %1; computer: %2</source>
        <extracomment>The last two moves: %1 the cell of the player&apos;s stone, %2 of the computer&apos;s.</extracomment>
        <translation>vy: %1; počítač: %2</translation>
    </message>
    <message>
        <source>you: %1</source>
        <extracomment>The player&apos;s last move: %1 its cell (&quot;column 3, row 4&quot;).</extracomment>
        <translation>vy: %1</translation>
    </message>
    <message>
        <source>computer: %1</source>
        <extracomment>The computer&apos;s last move: %1 its cell (&quot;column 3, row 4&quot;).</extracomment>
        <translation>počítač: %1</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <extracomment>The status read out: %1 the time, %2 the moves, %3 the score, each with its caption.</extracomment>
        <translation>%1, %2, %3</translation>
    </message>
    <message>
        <source>You win: five in a row from %1 to %2</source>
        <extracomment>The end of a game: %1 and %2 the cells at either end of the five (&quot;column 3, row 4&quot;).</extracomment>
        <translation>Vyhráváte: pět v řadě, %1 – %2</translation>
    </message>
    <message>
        <source>The computer wins: five in a row from %1 to %2</source>
        <extracomment>The end of a game: %1 and %2 the cells at either end of the five (&quot;column 3, row 4&quot;).</extracomment>
        <translation>Vyhrává počítač: pět v řadě, %1 – %2</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source> Options</source>
        <translation> Možnosti</translation>
    </message>
    <message>
        <source> Field  </source>
        <translation> Hrací deska  </translation>
    </message>
    <message>
        <source> Figures  </source>
        <translation> Kameny  </translation>
    </message>
    <message>
        <source> Game started  </source>
        <translation> Kdo začíná  </translation>
    </message>
    <message>
        <source>Reset game counter</source>
        <translation>Vynulovat počítadlo her</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Reset game counter ?</source>
        <translation>Vynulovat počítadlo?</translation>
    </message>
    <message>
        <source>Apply these settings ?</source>
        <translation>Použít nastavení?</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Hrací deska</translation>
    </message>
    <message>
        <source>Board 1</source>
        <translation>Hrací deska 1</translation>
    </message>
    <message>
        <source>Board 2</source>
        <translation>Hrací deska 2</translation>
    </message>
    <message>
        <source>Board 3</source>
        <translation>Hrací deska 3</translation>
    </message>
    <message>
        <source>Stones</source>
        <translation>Kameny</translation>
    </message>
    <message>
        <source>Stones 1</source>
        <translation>Kameny 1</translation>
    </message>
    <message>
        <source>Stones 2</source>
        <translation>Kameny 2</translation>
    </message>
    <message>
        <source>Stones 3</source>
        <translation>Kameny 3</translation>
    </message>
    <message>
        <source>Who moves first</source>
        <translation>Kdo začíná</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Vy</translation>
    </message>
    <message>
        <source>The computer</source>
        <translation>Počítač</translation>
    </message>
    <message>
        <source>%1: %2 of %3</source>
        <extracomment>An answer&apos;s place in its group: %1 the group (&quot;Board&quot;), %2 the answer&apos;s place, %3 the answers.</extracomment>
        <translation>%1: %2 z %3</translation>
    </message>
</context>
<context>
    <name>TForm3a</name>
    <message>
        <source> Game result</source>
        <translation> Výsledek hry</translation>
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
        <translation>Bezejmenný</translation>
    </message>
    <message>
        <source> High Scores</source>
        <translation> Nejlepší výsledky</translation>
    </message>
    <message>
        <source>Enter your name:</source>
        <translation>Vaše jméno:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Hráč</translation>
    </message>
    <message>
        <source>Moves</source>
        <translation>Tahy</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message numerus="yes">
        <source>%1, %n moves</source>
        <extracomment>A row of the table read out: %1 the rank and name (&quot;1. Anna&quot;), %n the moves.</extracomment>
        <translation>
            <numerusform>%1, %n tah</numerusform>
            <numerusform>%1, %n tahy</numerusform>
            <numerusform>%1, %n tahů</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>You win in %n moves: a new record, rank %1 of %2.</source>
        <extracomment>%n the moves of the win, %1 its rank in the table, %2 the table&apos;s ranks.</extracomment>
        <translation>
            <numerusform>Výhra za %n tah: nový rekord, místo %1 z %2.</numerusform>
            <numerusform>Výhra za %n tahy: nový rekord, místo %1 z %2.</numerusform>
            <numerusform>Výhra za %n tahů: nový rekord, místo %1 z %2.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TForm4</name>
    <message>
        <source> About</source>
        <translation> O hře</translation>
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
        <translation> verze </translation>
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
        <translation> Potvrzení</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ano</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ne</translation>
    </message>
</context>
<context>
    <name>WarningBox</name>
    <message>
        <source>Warning</source>
        <translation>Upozornění</translation>
    </message>
</context>
</TS>
