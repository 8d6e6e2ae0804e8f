<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Cofnij</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Przywróć</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>W&amp;ytnij</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>S&amp;kopiuj</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Wklej</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Zaznacz wszystko</translation>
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
        <translation>Rozpocząć nową grę?</translation>
    </message>
    <message>
        <source>No program is set to open the help file !</source>
        <translation>Nie ustawiono programu do otwierania pliku pomocy!</translation>
    </message>
    <message>
        <source>Help file not found !</source>
        <translation>Nie znaleziono pliku pomocy!</translation>
    </message>
    <message>
        <source>Close program ?</source>
        <translation>Zamknąć program?</translation>
    </message>
    <message>
        <source>You lose !</source>
        <translation>Przegrana!</translation>
    </message>
    <message>
        <source>You win !</source>
        <translation>Wygrana!</translation>
    </message>
    <message>
        <source>column %1, row %2</source>
        <translation>kolumna %1, wiersz %2</translation>
    </message>
    <message>
        <source>New Game (Ctrl+N)</source>
        <translation>Nowa gra (Ctrl+N)</translation>
    </message>
    <message>
        <source>Options (Ctrl+,)</source>
        <translation>Opcje (Ctrl+,)</translation>
    </message>
    <message>
        <source>High Scores (Ctrl+H)</source>
        <translation>Najlepsze wyniki (Ctrl+H)</translation>
    </message>
    <message>
        <source>Help (F1)</source>
        <translation>Pomoc (F1)</translation>
    </message>
    <message>
        <source>About (Ctrl+I)</source>
        <translation>O grze (Ctrl+I)</translation>
    </message>
    <message>
        <source>Exit (Ctrl+Q)</source>
        <translation>Zakończ (Ctrl+Q)</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimalizuj</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Czas</translation>
    </message>
    <message>
        <source>Moves</source>
        <translation>Ruchy</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Plansza</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>puste</translation>
    </message>
    <message>
        <source>your stone</source>
        <translation>twój kamień</translation>
    </message>
    <message>
        <source>computer&apos;s stone</source>
        <translation>kamień komputera</translation>
    </message>
    <message>
        <source>no stones yet</source>
        <translation>brak kamieni</translation>
    </message>
    <message>
        <source>en</source>
        <comment>language code of the help document Quinarelle.&lt;code&gt;.hlp</comment>
        <translation>pl</translation>
    </message>
    <message>
        <source>The help is a web page: a web browser opens it.</source>
        <translation>Pomoc jest stroną internetową: otwiera ją przeglądarka.</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source> Options</source>
        <translation> Opcje</translation>
    </message>
    <message>
        <source> Field  </source>
        <translation> Plansza  </translation>
    </message>
    <message>
        <source> Figures  </source>
        <translation> Kamienie  </translation>
    </message>
    <message>
        <source> Game started  </source>
        <translation> Kto zaczyna  </translation>
    </message>
    <message>
        <source>Reset game counter</source>
        <translation>Wyzeruj licznik gier</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Reset game counter ?</source>
        <translation>Wyzerować licznik gier?</translation>
    </message>
    <message>
        <source>Apply these settings ?</source>
        <translation>Zastosować ustawienia?</translation>
    </message>
</context>
<context>
    <name>TForm3a</name>
    <message>
        <source> Game result</source>
        <translation> Wynik gry</translation>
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
        <translation>Anonim</translation>
    </message>
    <message>
        <source> High Scores</source>
        <translation> Najlepsze wyniki</translation>
    </message>
    <message>
        <source>Enter your name:</source>
        <translation>Twoje imię:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Imię</translation>
    </message>
    <message>
        <source>Moves</source>
        <translation>Ruchy</translation>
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
        <translation> O grze</translation>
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
        <translation> wersja </translation>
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
        <translation> Potwierdzenie</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
</context>
<context>
    <name>WarningBox</name>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
</context>
</TS>
