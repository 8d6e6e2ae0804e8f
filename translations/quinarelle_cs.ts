<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs">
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
