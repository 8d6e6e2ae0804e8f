<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>Pictures</name>
    <message>
        <source>New Game</source>
        <translation>Nowa gra</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opcje</translation>
    </message>
    <message>
        <source>High Scores</source>
        <translation>Najlepsze wyniki</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O grze</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>TIME</source>
        <extracomment>Over the clock, in capitals on a small disc: one short word.</extracomment>
        <translation>CZAS</translation>
    </message>
    <message>
        <source>MOVE</source>
        <extracomment>Over the player&apos;s count of moves, in capitals on a small disc.</extracomment>
        <translation>RUCHY</translation>
    </message>
    <message>
        <source>COUNT</source>
        <extracomment>Over the score (won:lost), in capitals on a small disc.</extracomment>
        <translation>WYNIK</translation>
    </message>
    <message>
        <source>five in a row wins</source>
        <extracomment>The game&apos;s rule, one short line under the command buttons.</extracomment>
        <translation>pięć w rzędzie wygrywa</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Reset game counter</source>
        <translation>Wyzeruj licznik gier</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Potwierdzenie</translation>
    </message>
</context>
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
    <name>SettingsStore</name>
    <message>
        <source>it begins with a byte-order mark, which the settings reader does not understand (format error)</source>
        <translation>plik zaczyna się znacznikiem kolejności bajtów, którego czytnik ustawień nie rozumie (błąd formatu)</translation>
    </message>
    <message>
        <source>line %1 holds a carriage return inside it (format error)</source>
        <translation>wiersz %1 zawiera znak powrotu karetki (błąd formatu)</translation>
    </message>
    <message>
        <source>line %1 is not valid UTF-8 text</source>
        <translation>wiersz %1 nie jest poprawnym tekstem UTF-8</translation>
    </message>
    <message>
        <source>line %1 is a comment (%2), which saving the file would drop</source>
        <translation>wiersz %1 jest komentarzem (%2), który zapis pliku by usunął</translation>
    </message>
    <message>
        <source>line %1 starts a section %2; the game keeps its settings only in [General]</source>
        <translation>wiersz %1 otwiera sekcję %2; gra trzyma swoje ustawienia tylko w [General]</translation>
    </message>
    <message>
        <source>line %1 repeats the section [General]</source>
        <translation>wiersz %1 powtarza sekcję [General]</translation>
    </message>
    <message>
        <source>line %1 (%2) is not of the form name=value (format error)</source>
        <translation>wiersz %1 (%2) nie ma postaci nazwa=wartość (błąd formatu)</translation>
    </message>
    <message>
        <source>line %1 (%2) sets %3 with blanks around the name, which saving the file would drop</source>
        <translation>wiersz %1 (%2) ustawia %3 ze spacjami wokół nazwy, które zapis pliku by usunął</translation>
    </message>
    <message>
        <source>line %1 (%2) has a name that the game does not write</source>
        <translation>wiersz %1 (%2) ma nazwę, której gra nie zapisuje</translation>
    </message>
    <message>
        <source>line %1 sets %2 before the section [General]</source>
        <translation>wiersz %1 ustawia %2 przed sekcją [General]</translation>
    </message>
    <message>
        <source>line %1 sets %2 a second time; saving the file would keep only one of them</source>
        <translation>wiersz %1 ustawia %2 po raz drugi; zapis pliku zachowałby tylko jedną z tych wartości</translation>
    </message>
    <message>
        <source>a whole number from 1 to 3 (REG_DWORD)</source>
        <extracomment>What a registry value should be, after &quot;it should be&quot;.</extracomment>
        <translation>liczbę całkowitą od 1 do 3 (REG_DWORD)</translation>
    </message>
    <message>
        <source>a whole number of games from 0 to 2147483647 (REG_DWORD)</source>
        <translation>liczbę gier od 0 do 2147483647 (REG_DWORD)</translation>
    </message>
    <message>
        <source>a whole number, 1 for yes or 0 for no (REG_DWORD)</source>
        <translation>liczbę całkowitą, 1 dla tak lub 0 dla nie (REG_DWORD)</translation>
    </message>
    <message>
        <source>a name, as text (REG_SZ)</source>
        <translation>imię jako tekst (REG_SZ)</translation>
    </message>
    <message>
        <source>a whole number of moves from 1 to 2147483647 (REG_DWORD)</source>
        <translation>liczbę ruchów od 1 do 2147483647 (REG_DWORD)</translation>
    </message>
    <message>
        <source>a 64-bit number (REG_QWORD), %1</source>
        <translation>liczbę 64-bitową (REG_QWORD), %1</translation>
    </message>
    <message numerus="yes">
        <source>binary data (REG_BINARY) of %n bytes</source>
        <translation>
            <numerusform>dane binarne (REG_BINARY), %n bajt</numerusform>
            <numerusform>dane binarne (REG_BINARY), %n bajty</numerusform>
            <numerusform>dane binarne (REG_BINARY), %n bajtów</numerusform>
        </translation>
    </message>
    <message>
        <source>a list of texts (REG_MULTI_SZ), %1</source>
        <extracomment>%1 the texts, each in quotes, separated by commas.</extracomment>
        <translation>listę tekstów (REG_MULTI_SZ), %1</translation>
    </message>
    <message>
        <source>a value without a type (REG_NONE)</source>
        <translation>wartość bez typu (REG_NONE)</translation>
    </message>
    <message>
        <source>a value of registry type %1</source>
        <translation>wartość typu rejestru %1</translation>
    </message>
    <message>
        <source>the text %1</source>
        <extracomment>What a setting holds, after &quot;but holds&quot;: %1 the text in quotes.</extracomment>
        <translation>tekst %1</translation>
    </message>
    <message>
        <source>the number %1</source>
        <translation>liczbę %1</translation>
    </message>
    <message>
        <source>data that is neither a number nor text</source>
        <translation>dane, które nie są ani liczbą, ani tekstem</translation>
    </message>
    <message>
        <source>%1 should be %2 but holds %3</source>
        <extracomment>One of the values in a list after &quot;have the wrong type:&quot; (joined by semicolons): %1 its name in quotes, %2 what it should be, %3 what it holds.</extracomment>
        <translation>%1 powinno zawierać %2, a zawiera %3</translation>
    </message>
    <message>
        <source>The settings %1 in %2 have the wrong type: %3.</source>
        <extracomment>%1 the names in quotes (&quot;A&quot;, &quot;B&quot; and &quot;C&quot;), %2 the registry key, %3 what each should be and holds.</extracomment>
        <translation>Ustawienia %1 w %2 mają nieprawidłowy typ: %3.</translation>
    </message>
    <message numerus="yes">
        <source>it is too large (more than %n bytes) to be a settings file of this game</source>
        <translation>
            <numerusform>plik jest za duży (ponad %n bajt) jak na plik ustawień tej gry</numerusform>
            <numerusform>plik jest za duży (ponad %n bajty) jak na plik ustawień tej gry</numerusform>
            <numerusform>plik jest za duży (ponad %n bajtów) jak na plik ustawień tej gry</numerusform>
        </translation>
    </message>
    <message>
        <source>it is a link to %1, which does not exist</source>
        <translation>to dowiązanie do %1, które nie istnieje</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>to folder, a nie plik</translation>
    </message>
    <message>
        <source>it is not a regular file (it is a pipe, a device or a socket)</source>
        <translation>to nie jest zwykły plik (to potok, urządzenie lub gniazdo)</translation>
    </message>
    <message numerus="yes">
        <source>it is too large (%n bytes, at most %1) to be a settings file of this game</source>
        <extracomment>%n the file&apos;s size, %1 the largest size the game reads.</extracomment>
        <translation>
            <numerusform>plik jest za duży (%n bajt, najwyżej %1) jak na plik ustawień tej gry</numerusform>
            <numerusform>plik jest za duży (%n bajty, najwyżej %1) jak na plik ustawień tej gry</numerusform>
            <numerusform>plik jest za duży (%n bajtów, najwyżej %1) jak na plik ustawień tej gry</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>it has %n lines, more than the %1 a settings file of this game may have</source>
        <extracomment>%n the file&apos;s lines, %1 the most the game reads.</extracomment>
        <translation>
            <numerusform>plik ma %n wiersz, a plik ustawień tej gry może mieć najwyżej %1</numerusform>
            <numerusform>plik ma %n wiersze, a plik ustawień tej gry może mieć najwyżej %1</numerusform>
            <numerusform>plik ma %n wierszy, a plik ustawień tej gry może mieć najwyżej %1</numerusform>
        </translation>
    </message>
    <message>
        <source>line %1 writes the value of %2 (%3) in a form that the game does not write; saving the file would change it</source>
        <extracomment>%1 the line&apos;s number, %2 the setting&apos;s name in quotes, %3 its value as written.</extracomment>
        <translation>wiersz %1 zapisuje wartość %2 (%3) w postaci, której gra nie zapisuje; zapis pliku by ją zmienił</translation>
    </message>
    <message numerus="yes">
        <source>saving would make the file larger than the %n bytes that the game reads back</source>
        <translation>
            <numerusform>po zapisie plik byłby większy niż %n bajt, który gra potrafi wczytać z powrotem</numerusform>
            <numerusform>po zapisie plik byłby większy niż %n bajty, które gra potrafi wczytać z powrotem</numerusform>
            <numerusform>po zapisie plik byłby większy niż %n bajtów, które gra potrafi wczytać z powrotem</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>saving would give the file more than the %n lines that the game reads back</source>
        <translation>
            <numerusform>po zapisie plik miałby więcej niż %n wiersz, który gra potrafi wczytać z powrotem</numerusform>
            <numerusform>po zapisie plik miałby więcej niż %n wiersze, które gra potrafi wczytać z powrotem</numerusform>
            <numerusform>po zapisie plik miałby więcej niż %n wierszy, które gra potrafi wczytać z powrotem</numerusform>
        </translation>
    </message>
    <message>
        <source>The setting %1 cannot be written to %2: %3.</source>
        <extracomment>%1 the setting&apos;s name in quotes, %2 the settings file or registry key, %3 why (a clause: &quot;the disk is full&quot;).</extracomment>
        <translation>Nie można zapisać ustawienia %1 w %2: %3.</translation>
    </message>
    <message>
        <source>The settings %1 cannot be written to %2: %3.</source>
        <translation>Nie można zapisać ustawień %1 w %2: %3.</translation>
    </message>
    <message>
        <source>The file is left as it is.</source>
        <translation>Plik pozostaje bez zmian.</translation>
    </message>
    <message>
        <source>The registry key is left as it is.</source>
        <translation>Klucz rejestru pozostaje bez zmian.</translation>
    </message>
    <message>
        <source>The game keeps the values and tries again at its next save.</source>
        <translation>Gra zachowuje wartości i spróbuje ponownie przy następnym zapisie.</translation>
    </message>
    <message>
        <source>Nothing will be saved until the file is corrected or removed and the game is started again.</source>
        <translation>Nic nie zostanie zapisane, dopóki plik nie zostanie poprawiony lub usunięty, a gra uruchomiona ponownie.</translation>
    </message>
    <message>
        <source>Nothing will be saved until the registry key is corrected or removed and the game is started again.</source>
        <translation>Nic nie zostanie zapisane, dopóki klucz rejestru nie zostanie poprawiony lub usunięty, a gra uruchomiona ponownie.</translation>
    </message>
    <message>
        <source>Nothing will be saved until the game is started again.</source>
        <translation>Nic nie zostanie zapisane, dopóki gra nie zostanie uruchomiona ponownie.</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be used: %2.</source>
        <extracomment>%1 the file&apos;s or the key&apos;s path, %2 why (a clause: &quot;it is a folder, not a file&quot;).</extracomment>
        <translation>Nie można użyć pliku ustawień %1: %2.</translation>
    </message>
    <message>
        <source>The settings registry key %1 cannot be used: %2.</source>
        <translation>Nie można użyć klucza rejestru z ustawieniami %1: %2.</translation>
    </message>
    <message>
        <source>a whole number from -2147483648 to 2147483647</source>
        <extracomment>What a setting should be, after &quot;it should be&quot;.</extracomment>
        <translation>liczbę całkowitą od -2147483648 do 2147483647</translation>
    </message>
    <message>
        <source>a whole number (0 for no, any other for yes)</source>
        <translation>liczbę całkowitą (0 dla nie, każdą inną dla tak)</translation>
    </message>
    <message>
        <source>text</source>
        <translation>tekst</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be completed with the settings it lacks: %2.</source>
        <translation>Nie można uzupełnić pliku ustawień %1 o brakujące ustawienia: %2.</translation>
    </message>
    <message>
        <source>The settings registry key %1 cannot be completed with the settings it lacks: %2.</source>
        <translation>Nie można uzupełnić klucza rejestru z ustawieniami %1 o brakujące ustawienia: %2.</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be created: %2.</source>
        <translation>Nie można utworzyć pliku ustawień %1: %2.</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be written: %2.</source>
        <translation>Nie można zapisać pliku ustawień %1: %2.</translation>
    </message>
    <message>
        <source>The settings registry key %1 cannot be written: %2.</source>
        <translation>Nie można zapisać klucza rejestru z ustawieniami %1: %2.</translation>
    </message>
    <message>
        <source>a list of texts %1</source>
        <translation>listę tekstów %1</translation>
    </message>
    <message>
        <source>the list %1</source>
        <translation>listę %1</translation>
    </message>
    <message>
        <source>data that is not text</source>
        <translation>dane, które nie są tekstem</translation>
    </message>
    <message>
        <source>the registry key cannot be created or written</source>
        <translation>nie można utworzyć ani zapisać klucza rejestru</translation>
    </message>
    <message>
        <source>the registry key cannot be read</source>
        <translation>nie można odczytać klucza rejestru</translation>
    </message>
    <message>
        <source>too many files are open</source>
        <translation>otwartych jest zbyt wiele plików</translation>
    </message>
    <message>
        <source>permission to read it is denied</source>
        <translation>brak uprawnień do jego odczytu</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>nie można odczytać pliku</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>dysk jest pełny</translation>
    </message>
    <message>
        <source>the file would be larger than the system allows</source>
        <translation>plik byłby większy, niż pozwala system</translation>
    </message>
    <message>
        <source>the folder %1 is on a read-only disk</source>
        <translation>folder %1 jest na dysku tylko do odczytu</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 nie jest folderem</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>plik jest tylko do odczytu</translation>
    </message>
    <message>
        <source>the folder %1 cannot be written</source>
        <translation>nie można zapisywać w folderze %1</translation>
    </message>
    <message>
        <source>the file cannot be written (%1)</source>
        <translation>nie można zapisać pliku (%1)</translation>
    </message>
    <message>
        <source>the file cannot be written</source>
        <translation>nie można zapisać pliku</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>Joins the last two of a list of setting names: %1 is one name or several separated by commas, %2 the last name.</extracomment>
        <translation>%1 i %2</translation>
    </message>
    <message>
        <source>The setting %1 in %2 has the wrong type: it should be %3 but holds %4.</source>
        <extracomment>%1 the setting&apos;s name in quotes, %2 the settings file or registry key, %3 what the setting should be (for example &quot;a whole number from 1 to 3&quot;), %4 what it holds (for example &quot;the text &quot;abc&quot;&quot;).</extracomment>
        <translation>Ustawienie %1 w %2 ma nieprawidłowy typ: powinno zawierać %3, a zawiera %4.</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>%1 is a link, not a lock file</source>
        <extracomment>The reasons after &quot;only one copy of it runs:&quot;, clauses of their own; %1 the path.</extracomment>
        <translation>%1 to dowiązanie, a nie plik blokady</translation>
    </message>
    <message>
        <source>%1 is a folder, not a lock file</source>
        <translation>%1 to folder, a nie plik blokady</translation>
    </message>
    <message>
        <source>%1 is a pipe, a device or a socket, not a lock file</source>
        <translation>%1 to potok, urządzenie lub gniazdo, a nie plik blokady</translation>
    </message>
    <message>
        <source>its lock file %1 cannot be created (permission denied)</source>
        <translation>nie można utworzyć pliku blokady %1 (brak uprawnień)</translation>
    </message>
    <message>
        <source>its lock file %1 cannot be created (an error the system did not name)</source>
        <translation>nie można utworzyć pliku blokady %1 (błąd, którego system nie określił)</translation>
    </message>
    <message>
        <source>Windows refused its lock (error %1)</source>
        <translation>Windows odmówił utworzenia blokady (błąd %1)</translation>
    </message>
    <message>
        <source>Quinarelle cannot make sure that only one copy of it runs: %1. It runs without that check, so a copy started while this one runs would run as well, on the same settings.</source>
        <extracomment>%1 why, a clause (&quot;its lock file ... cannot be created (permission denied)&quot;).</extracomment>
        <translation>Quinarelle nie może zapewnić, że działa tylko jedna kopia gry: %1. Gra działa bez tego sprawdzenia, więc kopia uruchomiona w czasie jej działania też by działała, z tymi samymi ustawieniami.</translation>
    </message>
    <message>
        <source>no private folder can be had for its lock (%1 cannot be made one)</source>
        <translation>nie można uzyskać prywatnego folderu na blokadę (%1 nie może się nim stać)</translation>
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
    <message>
        <source>New game, you move first</source>
        <translation>Nowa gra, zaczynasz</translation>
    </message>
    <message>
        <source>New game; %1</source>
        <extracomment>The computer has placed the first stone: %1 that move (&quot;computer: column 10, row 10&quot;).</extracomment>
        <translation>Nowa gra; %1</translation>
    </message>
    <message>
        <source>Won</source>
        <extracomment>Caption of the score label: the games won (and lost).</extracomment>
        <translation>Wygrane</translation>
    </message>
    <message>
        <source>Won %1, lost %2</source>
        <extracomment>The score label read out: %1 games won, %2 games lost.</extracomment>
        <translation>Wygrane %1, przegrane %2</translation>
    </message>
    <message>
        <source>Arrow keys: move; Enter: place a stone; L: last moves; T: time and score</source>
        <translation>Strzałki: ruch; Enter: postaw kamień; L: ostatnie ruchy; T: czas i wynik</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>The cursor&apos;s cell: %1 the cell (&quot;column 3, row 4&quot;), %2 what is on it (&quot;empty&quot;).</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>you: %1; computer: %2</source>
        <extracomment>The last two moves: %1 the cell of the player&apos;s stone, %2 of the computer&apos;s.</extracomment>
        <translation>ty: %1; komputer: %2</translation>
    </message>
    <message>
        <source>you: %1</source>
        <extracomment>The player&apos;s last move: %1 its cell (&quot;column 3, row 4&quot;).</extracomment>
        <translation>ty: %1</translation>
    </message>
    <message>
        <source>computer: %1</source>
        <extracomment>The computer&apos;s last move: %1 its cell (&quot;column 3, row 4&quot;).</extracomment>
        <translation>komputer: %1</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <extracomment>The status read out: %1 the time, %2 the moves, %3 the score, each with its caption.</extracomment>
        <translation>%1, %2, %3</translation>
    </message>
    <message>
        <source>You win: five in a row from %1 to %2</source>
        <extracomment>The end of a game: %1 and %2 the cells at either end of the five (&quot;column 3, row 4&quot;).</extracomment>
        <translation>Wygrywasz: pięć w rzędzie, %1 – %2</translation>
    </message>
    <message>
        <source>The computer wins: five in a row from %1 to %2</source>
        <extracomment>The end of a game: %1 and %2 the cells at either end of the five (&quot;column 3, row 4&quot;).</extracomment>
        <translation>Wygrywa komputer: pięć w rzędzie, %1 – %2</translation>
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
    <message>
        <source>Board</source>
        <translation>Plansza</translation>
    </message>
    <message>
        <source>Board 1</source>
        <translation>Plansza 1</translation>
    </message>
    <message>
        <source>Board 2</source>
        <translation>Plansza 2</translation>
    </message>
    <message>
        <source>Board 3</source>
        <translation>Plansza 3</translation>
    </message>
    <message>
        <source>Stones</source>
        <translation>Kamienie</translation>
    </message>
    <message>
        <source>Stones 1</source>
        <translation>Kamienie 1</translation>
    </message>
    <message>
        <source>Stones 2</source>
        <translation>Kamienie 2</translation>
    </message>
    <message>
        <source>Stones 3</source>
        <translation>Kamienie 3</translation>
    </message>
    <message>
        <source>Who moves first</source>
        <translation>Kto zaczyna</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Ty</translation>
    </message>
    <message>
        <source>The computer</source>
        <translation>Komputer</translation>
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
    <message numerus="yes">
        <source>%1, %n moves</source>
        <extracomment>A row of the table read out: %1 the rank and name (&quot;1. Anna&quot;), %n the moves.</extracomment>
        <translation>
            <numerusform>%1, %n ruch</numerusform>
            <numerusform>%1, %n ruchy</numerusform>
            <numerusform>%1, %n ruchów</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>You win in %n moves: a new record, rank %1 of %2.</source>
        <extracomment>%n the moves of the win, %1 its rank in the table, %2 the table&apos;s ranks.</extracomment>
        <translation>
            <numerusform>Wygrana w %n ruchu: nowy rekord, miejsce %1 z %2.</numerusform>
            <numerusform>Wygrana w %n ruchach: nowy rekord, miejsce %1 z %2.</numerusform>
            <numerusform>Wygrana w %n ruchach: nowy rekord, miejsce %1 z %2.</numerusform>
        </translation>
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
