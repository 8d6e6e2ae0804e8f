<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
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
