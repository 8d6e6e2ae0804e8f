<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>Pictures</name>
    <message>
        <source>New Game</source>
        <translation>Nuova partita</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>High Scores</source>
        <translation>Classifica</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>TIME</source>
        <extracomment>Over the clock, in capitals on a small disc: one short word.</extracomment>
        <translation>TEMPO</translation>
    </message>
    <message>
        <source>MOVE</source>
        <extracomment>Over the player&apos;s count of moves, in capitals on a small disc.</extracomment>
        <translation>MOSSE</translation>
    </message>
    <message>
        <source>COUNT</source>
        <extracomment>Over the score (won:lost), in capitals on a small disc.</extracomment>
        <translation>PUNTI</translation>
    </message>
    <message>
        <source>five in a row wins</source>
        <extracomment>The game&apos;s rule, one short line under the command buttons.</extracomment>
        <translation>cinque in fila vince</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Reset game counter</source>
        <translation>Azzera il contatore</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Conferma</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>Ann&amp;ulla</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rifai</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Taglia</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copia</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Incolla</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleziona tutto</translation>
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
        <translation>il file inizia con un indicatore di ordine dei byte, che il lettore delle impostazioni non capisce (errore di formato)</translation>
    </message>
    <message>
        <source>line %1 holds a carriage return inside it (format error)</source>
        <translation>la riga %1 contiene un ritorno a capo (errore di formato)</translation>
    </message>
    <message>
        <source>line %1 is not valid UTF-8 text</source>
        <translation>la riga %1 non è testo UTF-8 valido</translation>
    </message>
    <message>
        <source>line %1 is a comment (%2), which saving the file would drop</source>
        <translation>la riga %1 è un commento (%2), che il salvataggio del file eliminerebbe</translation>
    </message>
    <message>
        <source>line %1 starts a section %2; the game keeps its settings only in [General]</source>
        <translation>la riga %1 apre una sezione %2; il gioco tiene le sue impostazioni solo in [General]</translation>
    </message>
    <message>
        <source>line %1 repeats the section [General]</source>
        <translation>la riga %1 ripete la sezione [General]</translation>
    </message>
    <message>
        <source>line %1 (%2) is not of the form name=value (format error)</source>
        <translation>la riga %1 (%2) non ha la forma nome=valore (errore di formato)</translation>
    </message>
    <message>
        <source>line %1 (%2) sets %3 with blanks around the name, which saving the file would drop</source>
        <translation>la riga %1 (%2) imposta %3 con spazi attorno al nome, che il salvataggio del file eliminerebbe</translation>
    </message>
    <message>
        <source>line %1 (%2) has a name that the game does not write</source>
        <translation>la riga %1 (%2) ha un nome che il gioco non scrive</translation>
    </message>
    <message>
        <source>line %1 sets %2 before the section [General]</source>
        <translation>la riga %1 imposta %2 prima della sezione [General]</translation>
    </message>
    <message>
        <source>line %1 sets %2 a second time; saving the file would keep only one of them</source>
        <translation>la riga %1 imposta %2 una seconda volta; il salvataggio del file ne terrebbe solo uno</translation>
    </message>
    <message>
        <source>a whole number from 1 to 3 (REG_DWORD)</source>
        <extracomment>What a registry value should be, after &quot;it should be&quot;.</extracomment>
        <translation>un numero intero da 1 a 3 (REG_DWORD)</translation>
    </message>
    <message>
        <source>a whole number of games from 0 to 2147483647 (REG_DWORD)</source>
        <translation>un numero di partite da 0 a 2147483647 (REG_DWORD)</translation>
    </message>
    <message>
        <source>a whole number, 1 for yes or 0 for no (REG_DWORD)</source>
        <translation>un numero intero, 1 per sì o 0 per no (REG_DWORD)</translation>
    </message>
    <message>
        <source>a name, as text (REG_SZ)</source>
        <translation>un nome, come testo (REG_SZ)</translation>
    </message>
    <message>
        <source>a whole number of moves from 1 to 2147483647 (REG_DWORD)</source>
        <translation>un numero di mosse da 1 a 2147483647 (REG_DWORD)</translation>
    </message>
    <message>
        <source>a 64-bit number (REG_QWORD), %1</source>
        <translation>un numero a 64 bit (REG_QWORD), %1</translation>
    </message>
    <message numerus="yes">
        <source>binary data (REG_BINARY) of %n bytes</source>
        <translation>
            <numerusform>dati binari (REG_BINARY) di %n byte</numerusform>
            <numerusform>dati binari (REG_BINARY) di %n byte</numerusform>
        </translation>
    </message>
    <message>
        <source>a list of texts (REG_MULTI_SZ), %1</source>
        <extracomment>%1 the texts, each in quotes, separated by commas.</extracomment>
        <translation>un elenco di testi (REG_MULTI_SZ), %1</translation>
    </message>
    <message>
        <source>a value without a type (REG_NONE)</source>
        <translation>un valore senza tipo (REG_NONE)</translation>
    </message>
    <message>
        <source>a value of registry type %1</source>
        <translation>un valore del tipo di registro %1</translation>
    </message>
    <message>
        <source>the text %1</source>
        <extracomment>What a setting holds, after &quot;but holds&quot;: %1 the text in quotes.</extracomment>
        <translation>il testo %1</translation>
    </message>
    <message>
        <source>the number %1</source>
        <translation>il numero %1</translation>
    </message>
    <message>
        <source>data that is neither a number nor text</source>
        <translation>dati che non sono né un numero né un testo</translation>
    </message>
    <message>
        <source>%1 should be %2 but holds %3</source>
        <extracomment>One of the values in a list after &quot;have the wrong type:&quot; (joined by semicolons): %1 its name in quotes, %2 what it should be, %3 what it holds.</extracomment>
        <translation>%1 dovrebbe contenere %2 ma contiene %3</translation>
    </message>
    <message>
        <source>The settings %1 in %2 have the wrong type: %3.</source>
        <extracomment>%1 the names in quotes (&quot;A&quot;, &quot;B&quot; and &quot;C&quot;), %2 the registry key, %3 what each should be and holds.</extracomment>
        <translation>Le impostazioni %1 in %2 hanno il tipo sbagliato: %3.</translation>
    </message>
    <message numerus="yes">
        <source>it is too large (more than %n bytes) to be a settings file of this game</source>
        <translation>
            <numerusform>il file è troppo grande (più di %n byte) per essere un file di impostazioni di questo gioco</numerusform>
            <numerusform>il file è troppo grande (più di %n byte) per essere un file di impostazioni di questo gioco</numerusform>
        </translation>
    </message>
    <message>
        <source>it is a link to %1, which does not exist</source>
        <translation>è un collegamento a %1, che non esiste</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>è una cartella, non un file</translation>
    </message>
    <message>
        <source>it is not a regular file (it is a pipe, a device or a socket)</source>
        <translation>non è un file normale (è una pipe, un dispositivo o un socket)</translation>
    </message>
    <message numerus="yes">
        <source>it is too large (%n bytes, at most %1) to be a settings file of this game</source>
        <extracomment>%n the file&apos;s size, %1 the largest size the game reads.</extracomment>
        <translation>
            <numerusform>il file è troppo grande (%n byte, al massimo %1) per essere un file di impostazioni di questo gioco</numerusform>
            <numerusform>il file è troppo grande (%n byte, al massimo %1) per essere un file di impostazioni di questo gioco</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>it has %n lines, more than the %1 a settings file of this game may have</source>
        <extracomment>%n the file&apos;s lines, %1 the most the game reads.</extracomment>
        <translation>
            <numerusform>il file ha %n riga, più delle %1 che un file di impostazioni di questo gioco può avere</numerusform>
            <numerusform>il file ha %n righe, più delle %1 che un file di impostazioni di questo gioco può avere</numerusform>
        </translation>
    </message>
    <message>
        <source>line %1 writes the value of %2 (%3) in a form that the game does not write; saving the file would change it</source>
        <extracomment>%1 the line&apos;s number, %2 the setting&apos;s name in quotes, %3 its value as written.</extracomment>
        <translation>la riga %1 scrive il valore di %2 (%3) in una forma che il gioco non scrive; il salvataggio del file lo cambierebbe</translation>
    </message>
    <message numerus="yes">
        <source>saving would make the file larger than the %n bytes that the game reads back</source>
        <translation>
            <numerusform>salvando, il file supererebbe il %n byte che il gioco rilegge</numerusform>
            <numerusform>salvando, il file supererebbe i %n byte che il gioco rilegge</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>saving would give the file more than the %n lines that the game reads back</source>
        <translation>
            <numerusform>salvando, il file avrebbe più della %n riga che il gioco rilegge</numerusform>
            <numerusform>salvando, il file avrebbe più delle %n righe che il gioco rilegge</numerusform>
        </translation>
    </message>
    <message>
        <source>The setting %1 cannot be written to %2: %3.</source>
        <extracomment>%1 the setting&apos;s name in quotes, %2 the settings file or registry key, %3 why (a clause: &quot;the disk is full&quot;).</extracomment>
        <translation>Non è possibile scrivere l’impostazione %1 in %2: %3.</translation>
    </message>
    <message>
        <source>The settings %1 cannot be written to %2: %3.</source>
        <translation>Non è possibile scrivere le impostazioni %1 in %2: %3.</translation>
    </message>
    <message>
        <source>The file is left as it is.</source>
        <translation>Il file resta com’è.</translation>
    </message>
    <message>
        <source>The registry key is left as it is.</source>
        <translation>La chiave di registro resta com’è.</translation>
    </message>
    <message>
        <source>The game keeps the values and tries again at its next save.</source>
        <translation>Il gioco conserva i valori e riprova al prossimo salvataggio.</translation>
    </message>
    <message>
        <source>Nothing will be saved until the file is corrected or removed and the game is started again.</source>
        <translation>Non verrà salvato nulla finché il file non sarà corretto o rimosso e il gioco riavviato.</translation>
    </message>
    <message>
        <source>Nothing will be saved until the registry key is corrected or removed and the game is started again.</source>
        <translation>Non verrà salvato nulla finché la chiave di registro non sarà corretta o rimossa e il gioco riavviato.</translation>
    </message>
    <message>
        <source>Nothing will be saved until the game is started again.</source>
        <translation>Non verrà salvato nulla finché il gioco non sarà riavviato.</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be used: %2.</source>
        <extracomment>%1 the file&apos;s or the key&apos;s path, %2 why (a clause: &quot;it is a folder, not a file&quot;).</extracomment>
        <translation>Non è possibile usare il file delle impostazioni %1: %2.</translation>
    </message>
    <message>
        <source>The settings registry key %1 cannot be used: %2.</source>
        <translation>Non è possibile usare la chiave di registro delle impostazioni %1: %2.</translation>
    </message>
    <message>
        <source>a whole number from -2147483648 to 2147483647</source>
        <extracomment>What a setting should be, after &quot;it should be&quot;.</extracomment>
        <translation>un numero intero da -2147483648 a 2147483647</translation>
    </message>
    <message>
        <source>a whole number (0 for no, any other for yes)</source>
        <translation>un numero intero (0 per no, qualsiasi altro per sì)</translation>
    </message>
    <message>
        <source>text</source>
        <translation>testo</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be completed with the settings it lacks: %2.</source>
        <translation>Non è possibile completare il file delle impostazioni %1 con le impostazioni che gli mancano: %2.</translation>
    </message>
    <message>
        <source>The settings registry key %1 cannot be completed with the settings it lacks: %2.</source>
        <translation>Non è possibile completare la chiave di registro delle impostazioni %1 con le impostazioni che le mancano: %2.</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be created: %2.</source>
        <translation>Non è possibile creare il file delle impostazioni %1: %2.</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be written: %2.</source>
        <translation>Non è possibile scrivere il file delle impostazioni %1: %2.</translation>
    </message>
    <message>
        <source>The settings registry key %1 cannot be written: %2.</source>
        <translation>Non è possibile scrivere la chiave di registro delle impostazioni %1: %2.</translation>
    </message>
    <message>
        <source>a list of texts %1</source>
        <translation>un elenco di testi %1</translation>
    </message>
    <message>
        <source>the list %1</source>
        <translation>l’elenco %1</translation>
    </message>
    <message>
        <source>data that is not text</source>
        <translation>dati che non sono testo</translation>
    </message>
    <message>
        <source>the registry key cannot be created or written</source>
        <translation>la chiave di registro non può essere creata né scritta</translation>
    </message>
    <message>
        <source>the registry key cannot be read</source>
        <translation>la chiave di registro non può essere letta</translation>
    </message>
    <message>
        <source>too many files are open</source>
        <translation>ci sono troppi file aperti</translation>
    </message>
    <message>
        <source>permission to read it is denied</source>
        <translation>manca il permesso di leggerlo</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>il file non può essere letto</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>il disco è pieno</translation>
    </message>
    <message>
        <source>the file would be larger than the system allows</source>
        <translation>il file supererebbe la dimensione consentita dal sistema</translation>
    </message>
    <message>
        <source>the folder %1 is on a read-only disk</source>
        <translation>la cartella %1 si trova su un disco di sola lettura</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 non è una cartella</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>il file è di sola lettura</translation>
    </message>
    <message>
        <source>the folder %1 cannot be written</source>
        <translation>non è possibile scrivere nella cartella %1</translation>
    </message>
    <message>
        <source>the file cannot be written (%1)</source>
        <translation>il file non può essere scritto (%1)</translation>
    </message>
    <message>
        <source>the file cannot be written</source>
        <translation>il file non può essere scritto</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>Joins the last two of a list of setting names: %1 is one name or several separated by commas, %2 the last name.</extracomment>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>The setting %1 in %2 has the wrong type: it should be %3 but holds %4.</source>
        <extracomment>%1 the setting&apos;s name in quotes, %2 the settings file or registry key, %3 what the setting should be (for example &quot;a whole number from 1 to 3&quot;), %4 what it holds (for example &quot;the text &quot;abc&quot;&quot;).</extracomment>
        <translation>L’impostazione %1 in %2 ha il tipo sbagliato: dovrebbe contenere %3 ma contiene %4.</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>%1 is a link, not a lock file</source>
        <extracomment>The reasons after &quot;only one copy of it runs:&quot;, clauses of their own; %1 the path.</extracomment>
        <translation>%1 è un collegamento, non un file di blocco</translation>
    </message>
    <message>
        <source>%1 is a folder, not a lock file</source>
        <translation>%1 è una cartella, non un file di blocco</translation>
    </message>
    <message>
        <source>%1 is a pipe, a device or a socket, not a lock file</source>
        <translation>%1 è una pipe, un dispositivo o un socket, non un file di blocco</translation>
    </message>
    <message>
        <source>its lock file %1 cannot be created (permission denied)</source>
        <translation>non è possibile creare il file di blocco %1 (permesso negato)</translation>
    </message>
    <message>
        <source>its lock file %1 cannot be created (an error the system did not name)</source>
        <translation>non è possibile creare il file di blocco %1 (un errore che il sistema non ha specificato)</translation>
    </message>
    <message>
        <source>Windows refused its lock (error %1)</source>
        <translation>Windows ha rifiutato il blocco (errore %1)</translation>
    </message>
    <message>
        <source>Quinarelle cannot make sure that only one copy of it runs: %1. It runs without that check, so a copy started while this one runs would run as well, on the same settings.</source>
        <extracomment>%1 why, a clause (&quot;its lock file ... cannot be created (permission denied)&quot;).</extracomment>
        <translation>Quinarelle non può assicurarsi che sia in esecuzione una sola copia del gioco: %1. Funziona senza questo controllo, quindi anche una copia avviata mentre questa è aperta verrebbe eseguita, con le stesse impostazioni.</translation>
    </message>
    <message>
        <source>no private folder can be had for its lock (%1 cannot be made one)</source>
        <translation>non è possibile avere una cartella privata per il blocco (%1 non può diventarlo)</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Start new game ?</source>
        <translation>Iniziare una nuova partita?</translation>
    </message>
    <message>
        <source>No program is set to open the help file !</source>
        <translation>Nessun programma è impostato per aprire il file della guida!</translation>
    </message>
    <message>
        <source>Help file not found !</source>
        <translation>File della guida non trovato!</translation>
    </message>
    <message>
        <source>Close program ?</source>
        <translation>Chiudere il programma?</translation>
    </message>
    <message>
        <source>You lose !</source>
        <translation>Hai perso!</translation>
    </message>
    <message>
        <source>You win !</source>
        <translation>Hai vinto!</translation>
    </message>
    <message>
        <source>column %1, row %2</source>
        <translation>colonna %1, riga %2</translation>
    </message>
    <message>
        <source>New Game (Ctrl+N)</source>
        <translation>Nuova partita (Ctrl+N)</translation>
    </message>
    <message>
        <source>Options (Ctrl+,)</source>
        <translation>Opzioni (Ctrl+,)</translation>
    </message>
    <message>
        <source>High Scores (Ctrl+H)</source>
        <translation>Classifica (Ctrl+H)</translation>
    </message>
    <message>
        <source>Help (F1)</source>
        <translation>Aiuto (F1)</translation>
    </message>
    <message>
        <source>About (Ctrl+I)</source>
        <translation>Informazioni (Ctrl+I)</translation>
    </message>
    <message>
        <source>Exit (Ctrl+Q)</source>
        <translation>Esci (Ctrl+Q)</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Riduci a icona</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Moves</source>
        <translation>Mosse</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Tavoliere</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vuota</translation>
    </message>
    <message>
        <source>your stone</source>
        <translation>la tua pedina</translation>
    </message>
    <message>
        <source>computer&apos;s stone</source>
        <translation>pedina del computer</translation>
    </message>
    <message>
        <source>no stones yet</source>
        <translation>ancora nessuna pedina</translation>
    </message>
    <message>
        <source>en</source>
        <comment>language code of the help document Quinarelle.&lt;code&gt;.hlp</comment>
        <translation>it</translation>
    </message>
    <message>
        <source>The help is a web page: a web browser opens it.</source>
        <translation>La guida è una pagina web: la apre un browser web.</translation>
    </message>
    <message>
        <source>New game, you move first</source>
        <translation>Nuova partita, inizi tu</translation>
    </message>
    <message>
        <source>New game; %1</source>
        <extracomment>The computer has placed the first stone: %1 that move (&quot;computer: column 10, row 10&quot;).</extracomment>
        <translation>Nuova partita; %1</translation>
    </message>
    <message>
        <source>Won</source>
        <extracomment>Caption of the score label: the games won (and lost).</extracomment>
        <translation>Vinte</translation>
    </message>
    <message>
        <source>Won %1, lost %2</source>
        <extracomment>The score label read out: %1 games won, %2 games lost.</extracomment>
        <translation>Vinte %1, perse %2</translation>
    </message>
    <message>
        <source>Arrow keys: move; Enter: place a stone; L: last moves; T: time and score</source>
        <translation>Frecce: spostarsi; Invio: posare una pedina; L: ultime mosse; T: tempo e punteggio</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>The cursor&apos;s cell: %1 the cell (&quot;column 3, row 4&quot;), %2 what is on it (&quot;empty&quot;).</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>you: %1; computer: %2</source>
        <extracomment>The last two moves: %1 the cell of the player&apos;s stone, %2 of the computer&apos;s.</extracomment>
        <translation>tu: %1; computer: %2</translation>
    </message>
    <message>
        <source>you: %1</source>
        <extracomment>The player&apos;s last move: %1 its cell (&quot;column 3, row 4&quot;).</extracomment>
        <translation>tu: %1</translation>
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
        <translation>Vinci tu: cinque in fila da %1 a %2</translation>
    </message>
    <message>
        <source>The computer wins: five in a row from %1 to %2</source>
        <extracomment>The end of a game: %1 and %2 the cells at either end of the five (&quot;column 3, row 4&quot;).</extracomment>
        <translation>Vince il computer: cinque in fila da %1 a %2</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source> Options</source>
        <translation> Opzioni</translation>
    </message>
    <message>
        <source> Field  </source>
        <translation> Tavoliere  </translation>
    </message>
    <message>
        <source> Figures  </source>
        <translation> Pedine  </translation>
    </message>
    <message>
        <source> Game started  </source>
        <translation> Chi inizia  </translation>
    </message>
    <message>
        <source>Reset game counter</source>
        <translation>Azzera il contatore</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Reset game counter ?</source>
        <translation>Azzerare il contatore?</translation>
    </message>
    <message>
        <source>Apply these settings ?</source>
        <translation>Applicare le modifiche?</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Tavoliere</translation>
    </message>
    <message>
        <source>Board 1</source>
        <translation>Tavoliere 1</translation>
    </message>
    <message>
        <source>Board 2</source>
        <translation>Tavoliere 2</translation>
    </message>
    <message>
        <source>Board 3</source>
        <translation>Tavoliere 3</translation>
    </message>
    <message>
        <source>Stones</source>
        <translation>Pedine</translation>
    </message>
    <message>
        <source>Stones 1</source>
        <translation>Pedine 1</translation>
    </message>
    <message>
        <source>Stones 2</source>
        <translation>Pedine 2</translation>
    </message>
    <message>
        <source>Stones 3</source>
        <translation>Pedine 3</translation>
    </message>
    <message>
        <source>Who moves first</source>
        <translation>Chi inizia</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Tu</translation>
    </message>
    <message>
        <source>The computer</source>
        <translation>Il computer</translation>
    </message>
    <message>
        <source>%1: %2 of %3</source>
        <extracomment>An answer&apos;s place in its group: %1 the group (&quot;Board&quot;), %2 the answer&apos;s place, %3 the answers.</extracomment>
        <translation>%1: %2 di %3</translation>
    </message>
</context>
<context>
    <name>TForm3a</name>
    <message>
        <source> Game result</source>
        <translation> Risultato</translation>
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
        <translation>Anonimo</translation>
    </message>
    <message>
        <source> High Scores</source>
        <translation> Classifica</translation>
    </message>
    <message>
        <source>Enter your name:</source>
        <translation>Il tuo nome:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Moves</source>
        <translation>Mosse</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message numerus="yes">
        <source>%1, %n moves</source>
        <extracomment>A row of the table read out: %1 the rank and name (&quot;1. Anna&quot;), %n the moves.</extracomment>
        <translation>
            <numerusform>%1, %n mossa</numerusform>
            <numerusform>%1, %n mosse</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>You win in %n moves: a new record, rank %1 of %2.</source>
        <extracomment>%n the moves of the win, %1 its rank in the table, %2 the table&apos;s ranks.</extracomment>
        <translation>
            <numerusform>Hai vinto in %n mossa: un nuovo record, posizione %1 di %2.</numerusform>
            <numerusform>Hai vinto in %n mosse: un nuovo record, posizione %1 di %2.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TForm4</name>
    <message>
        <source> About</source>
        <translation> Informazioni</translation>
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
        <translation> versione </translation>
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
        <translation> Conferma</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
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
        <translation>Avviso</translation>
    </message>
</context>
</TS>
