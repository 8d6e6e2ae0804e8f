<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Desfazer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Refazer</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Recor&amp;tar</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>C&amp;olar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Selecionar tudo</translation>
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
        <translation>Começar um novo jogo?</translation>
    </message>
    <message>
        <source>No program is set to open the help file !</source>
        <translation>Nenhum programa está definido para abrir o arquivo de ajuda!</translation>
    </message>
    <message>
        <source>Help file not found !</source>
        <translation>Arquivo de ajuda não encontrado!</translation>
    </message>
    <message>
        <source>Close program ?</source>
        <translation>Fechar o programa?</translation>
    </message>
    <message>
        <source>You lose !</source>
        <translation>Você perdeu!</translation>
    </message>
    <message>
        <source>You win !</source>
        <translation>Você venceu!</translation>
    </message>
    <message>
        <source>column %1, row %2</source>
        <translation>coluna %1, linha %2</translation>
    </message>
    <message>
        <source>New Game (Ctrl+N)</source>
        <translation>Novo jogo (Ctrl+N)</translation>
    </message>
    <message>
        <source>Options (Ctrl+,)</source>
        <translation>Opções (Ctrl+,)</translation>
    </message>
    <message>
        <source>High Scores (Ctrl+H)</source>
        <translation>Recordes (Ctrl+H)</translation>
    </message>
    <message>
        <source>Help (F1)</source>
        <translation>Ajuda (F1)</translation>
    </message>
    <message>
        <source>About (Ctrl+I)</source>
        <translation>Sobre (Ctrl+I)</translation>
    </message>
    <message>
        <source>Exit (Ctrl+Q)</source>
        <translation>Sair (Ctrl+Q)</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Moves</source>
        <translation>Jogadas</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Tabuleiro</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vazia</translation>
    </message>
    <message>
        <source>your stone</source>
        <translation>sua pedra</translation>
    </message>
    <message>
        <source>computer&apos;s stone</source>
        <translation>pedra do computador</translation>
    </message>
    <message>
        <source>no stones yet</source>
        <translation>nenhuma pedra ainda</translation>
    </message>
    <message>
        <source>en</source>
        <comment>language code of the help document Quinarelle.&lt;code&gt;.hlp</comment>
        <translation>pt_BR</translation>
    </message>
    <message>
        <source>The help is a web page: a web browser opens it.</source>
        <translation>A ajuda é uma página web: um navegador a abre.</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source> Options</source>
        <translation> Opções</translation>
    </message>
    <message>
        <source> Field  </source>
        <translation> Tabuleiro  </translation>
    </message>
    <message>
        <source> Figures  </source>
        <translation> Pedras  </translation>
    </message>
    <message>
        <source> Game started  </source>
        <translation> Quem começa  </translation>
    </message>
    <message>
        <source>Reset game counter</source>
        <translation>Zerar o contador</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Reset game counter ?</source>
        <translation>Zerar o contador?</translation>
    </message>
    <message>
        <source>Apply these settings ?</source>
        <translation>Aplicar as alterações?</translation>
    </message>
</context>
<context>
    <name>TForm3a</name>
    <message>
        <source> Game result</source>
        <translation> Resultado</translation>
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
        <translation>Anônimo</translation>
    </message>
    <message>
        <source> High Scores</source>
        <translation> Recordes</translation>
    </message>
    <message>
        <source>Enter your name:</source>
        <translation>Seu nome:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Moves</source>
        <translation>Turnos</translation>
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
        <translation> Sobre</translation>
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
        <translation> versão </translation>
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
        <translation> Confirmação</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
</context>
<context>
    <name>WarningBox</name>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
</context>
</TS>
