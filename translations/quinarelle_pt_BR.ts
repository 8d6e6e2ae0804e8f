<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>Pictures</name>
    <message>
        <source>New Game</source>
        <translation>Novo jogo</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>High Scores</source>
        <translation>Recordes</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>TIME</source>
        <extracomment>Over the clock, in capitals on a small disc: one short word.</extracomment>
        <translation>TEMPO</translation>
    </message>
    <message>
        <source>MOVE</source>
        <extracomment>Over the player&apos;s count of moves, in capitals on a small disc.</extracomment>
        <translation>TURNOS</translation>
    </message>
    <message>
        <source>COUNT</source>
        <extracomment>Over the score (won:lost), in capitals on a small disc.</extracomment>
        <translation>PLACAR</translation>
    </message>
    <message>
        <source>five in a row wins</source>
        <extracomment>The game&apos;s rule, one short line under the command buttons.</extracomment>
        <translation>cinco em linha vence</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Reset game counter</source>
        <translation>Zerar o contador</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Confirmação</translation>
    </message>
</context>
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
    <name>SettingsStore</name>
    <message>
        <source>it begins with a byte-order mark, which the settings reader does not understand (format error)</source>
        <translation>o arquivo começa com uma marca de ordem de bytes, que o leitor de configurações não entende (erro de formato)</translation>
    </message>
    <message>
        <source>line %1 holds a carriage return inside it (format error)</source>
        <translation>a linha %1 contém um retorno de carro (erro de formato)</translation>
    </message>
    <message>
        <source>line %1 is not valid UTF-8 text</source>
        <translation>a linha %1 não é texto UTF-8 válido</translation>
    </message>
    <message>
        <source>line %1 is a comment (%2), which saving the file would drop</source>
        <translation>a linha %1 é um comentário (%2), que seria perdido ao salvar o arquivo</translation>
    </message>
    <message>
        <source>line %1 starts a section %2; the game keeps its settings only in [General]</source>
        <translation>a linha %1 abre uma seção %2; o jogo guarda suas configurações só em [General]</translation>
    </message>
    <message>
        <source>line %1 repeats the section [General]</source>
        <translation>a linha %1 repete a seção [General]</translation>
    </message>
    <message>
        <source>line %1 (%2) is not of the form name=value (format error)</source>
        <translation>a linha %1 (%2) não está na forma nome=valor (erro de formato)</translation>
    </message>
    <message>
        <source>line %1 (%2) sets %3 with blanks around the name, which saving the file would drop</source>
        <translation>a linha %1 (%2) define %3 com espaços em volta do nome, que seriam perdidos ao salvar o arquivo</translation>
    </message>
    <message>
        <source>line %1 (%2) has a name that the game does not write</source>
        <translation>a linha %1 (%2) tem um nome que o jogo não grava</translation>
    </message>
    <message>
        <source>line %1 sets %2 before the section [General]</source>
        <translation>a linha %1 define %2 antes da seção [General]</translation>
    </message>
    <message>
        <source>line %1 sets %2 a second time; saving the file would keep only one of them</source>
        <translation>a linha %1 define %2 pela segunda vez; ao salvar o arquivo, só um deles ficaria</translation>
    </message>
    <message>
        <source>a whole number from 1 to 3 (REG_DWORD)</source>
        <extracomment>What a registry value should be, after &quot;it should be&quot;.</extracomment>
        <translation>um número inteiro de 1 a 3 (REG_DWORD)</translation>
    </message>
    <message>
        <source>a whole number of games from 0 to 2147483647 (REG_DWORD)</source>
        <translation>um número de partidas de 0 a 2147483647 (REG_DWORD)</translation>
    </message>
    <message>
        <source>a whole number, 1 for yes or 0 for no (REG_DWORD)</source>
        <translation>um número inteiro, 1 para sim ou 0 para não (REG_DWORD)</translation>
    </message>
    <message>
        <source>a name, as text (REG_SZ)</source>
        <translation>um nome, como texto (REG_SZ)</translation>
    </message>
    <message>
        <source>a whole number of moves from 1 to 2147483647 (REG_DWORD)</source>
        <translation>um número de jogadas de 1 a 2147483647 (REG_DWORD)</translation>
    </message>
    <message>
        <source>a 64-bit number (REG_QWORD), %1</source>
        <translation>um número de 64 bits (REG_QWORD), %1</translation>
    </message>
    <message numerus="yes">
        <source>binary data (REG_BINARY) of %n bytes</source>
        <translation>
            <numerusform>dados binários (REG_BINARY) de %n byte</numerusform>
            <numerusform>dados binários (REG_BINARY) de %n bytes</numerusform>
        </translation>
    </message>
    <message>
        <source>a list of texts (REG_MULTI_SZ), %1</source>
        <extracomment>%1 the texts, each in quotes, separated by commas.</extracomment>
        <translation>uma lista de textos (REG_MULTI_SZ), %1</translation>
    </message>
    <message>
        <source>a value without a type (REG_NONE)</source>
        <translation>um valor sem tipo (REG_NONE)</translation>
    </message>
    <message>
        <source>a value of registry type %1</source>
        <translation>um valor do tipo de Registro %1</translation>
    </message>
    <message>
        <source>the text %1</source>
        <extracomment>What a setting holds, after &quot;but holds&quot;: %1 the text in quotes.</extracomment>
        <translation>o texto %1</translation>
    </message>
    <message>
        <source>the number %1</source>
        <translation>o número %1</translation>
    </message>
    <message>
        <source>data that is neither a number nor text</source>
        <translation>dados que não são nem um número nem texto</translation>
    </message>
    <message>
        <source>%1 should be %2 but holds %3</source>
        <extracomment>One of the values in a list after &quot;have the wrong type:&quot; (joined by semicolons): %1 its name in quotes, %2 what it should be, %3 what it holds.</extracomment>
        <translation>%1 deveria conter %2, mas contém %3</translation>
    </message>
    <message>
        <source>The settings %1 in %2 have the wrong type: %3.</source>
        <extracomment>%1 the names in quotes (&quot;A&quot;, &quot;B&quot; and &quot;C&quot;), %2 the registry key, %3 what each should be and holds.</extracomment>
        <translation>As configurações %1 em %2 têm o tipo errado: %3.</translation>
    </message>
    <message numerus="yes">
        <source>it is too large (more than %n bytes) to be a settings file of this game</source>
        <translation>
            <numerusform>o arquivo é grande demais (mais de %n byte) para ser um arquivo de configurações deste jogo</numerusform>
            <numerusform>o arquivo é grande demais (mais de %n bytes) para ser um arquivo de configurações deste jogo</numerusform>
        </translation>
    </message>
    <message>
        <source>it is a link to %1, which does not exist</source>
        <translation>é um link para %1, que não existe</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>é uma pasta, não um arquivo</translation>
    </message>
    <message>
        <source>it is not a regular file (it is a pipe, a device or a socket)</source>
        <translation>não é um arquivo comum (é um pipe, um dispositivo ou um socket)</translation>
    </message>
    <message numerus="yes">
        <source>it is too large (%n bytes, at most %1) to be a settings file of this game</source>
        <extracomment>%n the file&apos;s size, %1 the largest size the game reads.</extracomment>
        <translation>
            <numerusform>o arquivo é grande demais (%n byte, no máximo %1) para ser um arquivo de configurações deste jogo</numerusform>
            <numerusform>o arquivo é grande demais (%n bytes, no máximo %1) para ser um arquivo de configurações deste jogo</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>it has %n lines, more than the %1 a settings file of this game may have</source>
        <extracomment>%n the file&apos;s lines, %1 the most the game reads.</extracomment>
        <translation>
            <numerusform>o arquivo tem %n linha, mais do que as %1 que um arquivo de configurações deste jogo pode ter</numerusform>
            <numerusform>o arquivo tem %n linhas, mais do que as %1 que um arquivo de configurações deste jogo pode ter</numerusform>
        </translation>
    </message>
    <message>
        <source>line %1 writes the value of %2 (%3) in a form that the game does not write; saving the file would change it</source>
        <extracomment>%1 the line&apos;s number, %2 the setting&apos;s name in quotes, %3 its value as written.</extracomment>
        <translation>a linha %1 grava o valor de %2 (%3) numa forma que o jogo não grava; salvar o arquivo o mudaria</translation>
    </message>
    <message numerus="yes">
        <source>saving would make the file larger than the %n bytes that the game reads back</source>
        <translation>
            <numerusform>ao salvar, o arquivo passaria do %n byte que o jogo lê de volta</numerusform>
            <numerusform>ao salvar, o arquivo passaria dos %n bytes que o jogo lê de volta</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>saving would give the file more than the %n lines that the game reads back</source>
        <translation>
            <numerusform>ao salvar, o arquivo teria mais do que a %n linha que o jogo lê de volta</numerusform>
            <numerusform>ao salvar, o arquivo teria mais do que as %n linhas que o jogo lê de volta</numerusform>
        </translation>
    </message>
    <message>
        <source>The setting %1 cannot be written to %2: %3.</source>
        <extracomment>%1 the setting&apos;s name in quotes, %2 the settings file or registry key, %3 why (a clause: &quot;the disk is full&quot;).</extracomment>
        <translation>Não é possível gravar a configuração %1 em %2: %3.</translation>
    </message>
    <message>
        <source>The settings %1 cannot be written to %2: %3.</source>
        <translation>Não é possível gravar as configurações %1 em %2: %3.</translation>
    </message>
    <message>
        <source>The file is left as it is.</source>
        <translation>O arquivo fica como está.</translation>
    </message>
    <message>
        <source>The registry key is left as it is.</source>
        <translation>A chave do Registro fica como está.</translation>
    </message>
    <message>
        <source>The game keeps the values and tries again at its next save.</source>
        <translation>O jogo mantém os valores e tenta de novo na próxima vez que salvar.</translation>
    </message>
    <message>
        <source>Nothing will be saved until the file is corrected or removed and the game is started again.</source>
        <translation>Nada será salvo até que o arquivo seja corrigido ou removido e o jogo seja reiniciado.</translation>
    </message>
    <message>
        <source>Nothing will be saved until the registry key is corrected or removed and the game is started again.</source>
        <translation>Nada será salvo até que a chave do Registro seja corrigida ou removida e o jogo seja reiniciado.</translation>
    </message>
    <message>
        <source>Nothing will be saved until the game is started again.</source>
        <translation>Nada será salvo até que o jogo seja reiniciado.</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be used: %2.</source>
        <extracomment>%1 the file&apos;s or the key&apos;s path, %2 why (a clause: &quot;it is a folder, not a file&quot;).</extracomment>
        <translation>Não é possível usar o arquivo de configurações %1: %2.</translation>
    </message>
    <message>
        <source>The settings registry key %1 cannot be used: %2.</source>
        <translation>Não é possível usar a chave do Registro das configurações %1: %2.</translation>
    </message>
    <message>
        <source>a whole number from -2147483648 to 2147483647</source>
        <extracomment>What a setting should be, after &quot;it should be&quot;.</extracomment>
        <translation>um número inteiro de -2147483648 a 2147483647</translation>
    </message>
    <message>
        <source>a whole number (0 for no, any other for yes)</source>
        <translation>um número inteiro (0 para não, qualquer outro para sim)</translation>
    </message>
    <message>
        <source>text</source>
        <translation>texto</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be completed with the settings it lacks: %2.</source>
        <translation>Não é possível completar o arquivo de configurações %1 com as configurações que faltam nele: %2.</translation>
    </message>
    <message>
        <source>The settings registry key %1 cannot be completed with the settings it lacks: %2.</source>
        <translation>Não é possível completar a chave do Registro das configurações %1 com as configurações que faltam nela: %2.</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be created: %2.</source>
        <translation>Não é possível criar o arquivo de configurações %1: %2.</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be written: %2.</source>
        <translation>Não é possível gravar o arquivo de configurações %1: %2.</translation>
    </message>
    <message>
        <source>The settings registry key %1 cannot be written: %2.</source>
        <translation>Não é possível gravar a chave do Registro das configurações %1: %2.</translation>
    </message>
    <message>
        <source>a list of texts %1</source>
        <translation>uma lista de textos %1</translation>
    </message>
    <message>
        <source>the list %1</source>
        <translation>a lista %1</translation>
    </message>
    <message>
        <source>data that is not text</source>
        <translation>dados que não são texto</translation>
    </message>
    <message>
        <source>the registry key cannot be created or written</source>
        <translation>a chave do Registro não pode ser criada nem gravada</translation>
    </message>
    <message>
        <source>the registry key cannot be read</source>
        <translation>a chave do Registro não pode ser lida</translation>
    </message>
    <message>
        <source>too many files are open</source>
        <translation>há arquivos abertos demais</translation>
    </message>
    <message>
        <source>permission to read it is denied</source>
        <translation>não há permissão para lê-lo</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>o arquivo não pode ser lido</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>o disco está cheio</translation>
    </message>
    <message>
        <source>the file would be larger than the system allows</source>
        <translation>o arquivo ficaria maior do que o sistema permite</translation>
    </message>
    <message>
        <source>the folder %1 is on a read-only disk</source>
        <translation>a pasta %1 está num disco somente leitura</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 não é uma pasta</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>o arquivo é somente leitura</translation>
    </message>
    <message>
        <source>the folder %1 cannot be written</source>
        <translation>não é possível gravar na pasta %1</translation>
    </message>
    <message>
        <source>the file cannot be written (%1)</source>
        <translation>o arquivo não pode ser gravado (%1)</translation>
    </message>
    <message>
        <source>the file cannot be written</source>
        <translation>o arquivo não pode ser gravado</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>Joins the last two of a list of setting names: %1 is one name or several separated by commas, %2 the last name.</extracomment>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>The setting %1 in %2 has the wrong type: it should be %3 but holds %4.</source>
        <extracomment>%1 the setting&apos;s name in quotes, %2 the settings file or registry key, %3 what the setting should be (for example &quot;a whole number from 1 to 3&quot;), %4 what it holds (for example &quot;the text &quot;abc&quot;&quot;).</extracomment>
        <translation>A configuração %1 em %2 tem o tipo errado: deveria conter %3, mas contém %4.</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>%1 is a link, not a lock file</source>
        <extracomment>The reasons after &quot;only one copy of it runs:&quot;, clauses of their own; %1 the path.</extracomment>
        <translation>%1 é um link, não um arquivo de bloqueio</translation>
    </message>
    <message>
        <source>%1 is a folder, not a lock file</source>
        <translation>%1 é uma pasta, não um arquivo de bloqueio</translation>
    </message>
    <message>
        <source>%1 is a pipe, a device or a socket, not a lock file</source>
        <translation>%1 é um pipe, um dispositivo ou um socket, não um arquivo de bloqueio</translation>
    </message>
    <message>
        <source>its lock file %1 cannot be created (permission denied)</source>
        <translation>não é possível criar o arquivo de bloqueio %1 (permissão negada)</translation>
    </message>
    <message>
        <source>its lock file %1 cannot be created (an error the system did not name)</source>
        <translation>não é possível criar o arquivo de bloqueio %1 (um erro que o sistema não especificou)</translation>
    </message>
    <message>
        <source>Windows refused its lock (error %1)</source>
        <translation>o Windows recusou o bloqueio (erro %1)</translation>
    </message>
    <message>
        <source>Quinarelle cannot make sure that only one copy of it runs: %1. It runs without that check, so a copy started while this one runs would run as well, on the same settings.</source>
        <extracomment>%1 why, a clause (&quot;its lock file ... cannot be created (permission denied)&quot;).</extracomment>
        <translation>O Quinarelle não consegue garantir que só uma cópia do jogo esteja aberta: %1. Ele funciona sem essa verificação; uma cópia iniciada enquanto esta estiver aberta também funcionaria, com as mesmas configurações.</translation>
    </message>
    <message>
        <source>no private folder can be had for its lock (%1 cannot be made one)</source>
        <translation>não é possível obter uma pasta particular para o bloqueio (%1 não pode se tornar uma)</translation>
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
    <message>
        <source>New game, you move first</source>
        <translation>Novo jogo, você começa</translation>
    </message>
    <message>
        <source>New game; %1</source>
        <extracomment>The computer has placed the first stone: %1 that move (&quot;computer: column 10, row 10&quot;).</extracomment>
        <translation>Novo jogo; %1</translation>
    </message>
    <message>
        <source>Won</source>
        <extracomment>Caption of the score label: the games won (and lost).</extracomment>
        <translation>Vitórias</translation>
    </message>
    <message>
        <source>Won %1, lost %2</source>
        <extracomment>The score label read out: %1 games won, %2 games lost.</extracomment>
        <translation>Vitórias %1, derrotas %2</translation>
    </message>
    <message>
        <source>Arrow keys: move; Enter: place a stone; L: last moves; T: time and score</source>
        <translation>Setas: mover; Enter: colocar uma pedra; L: últimas jogadas; T: tempo e placar</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>The cursor&apos;s cell: %1 the cell (&quot;column 3, row 4&quot;), %2 what is on it (&quot;empty&quot;).</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>you: %1; computer: %2</source>
        <extracomment>The last two moves: %1 the cell of the player&apos;s stone, %2 of the computer&apos;s.</extracomment>
        <translation>você: %1; computador: %2</translation>
    </message>
    <message>
        <source>you: %1</source>
        <extracomment>The player&apos;s last move: %1 its cell (&quot;column 3, row 4&quot;).</extracomment>
        <translation>você: %1</translation>
    </message>
    <message>
        <source>computer: %1</source>
        <extracomment>The computer&apos;s last move: %1 its cell (&quot;column 3, row 4&quot;).</extracomment>
        <translation>computador: %1</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <extracomment>The status read out: %1 the time, %2 the moves, %3 the score, each with its caption.</extracomment>
        <translation>%1, %2, %3</translation>
    </message>
    <message>
        <source>You win: five in a row from %1 to %2</source>
        <extracomment>The end of a game: %1 and %2 the cells at either end of the five (&quot;column 3, row 4&quot;).</extracomment>
        <translation>Você vence: cinco em linha de %1 a %2</translation>
    </message>
    <message>
        <source>The computer wins: five in a row from %1 to %2</source>
        <extracomment>The end of a game: %1 and %2 the cells at either end of the five (&quot;column 3, row 4&quot;).</extracomment>
        <translation>O computador vence: cinco em linha de %1 a %2</translation>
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
    <message>
        <source>Board</source>
        <translation>Tabuleiro</translation>
    </message>
    <message>
        <source>Board 1</source>
        <translation>Tabuleiro 1</translation>
    </message>
    <message>
        <source>Board 2</source>
        <translation>Tabuleiro 2</translation>
    </message>
    <message>
        <source>Board 3</source>
        <translation>Tabuleiro 3</translation>
    </message>
    <message>
        <source>Stones</source>
        <translation>Pedras</translation>
    </message>
    <message>
        <source>Stones 1</source>
        <translation>Pedras 1</translation>
    </message>
    <message>
        <source>Stones 2</source>
        <translation>Pedras 2</translation>
    </message>
    <message>
        <source>Stones 3</source>
        <translation>Pedras 3</translation>
    </message>
    <message>
        <source>Who moves first</source>
        <translation>Quem começa</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Você</translation>
    </message>
    <message>
        <source>The computer</source>
        <translation>O computador</translation>
    </message>
    <message>
        <source>%1: %2 of %3</source>
        <extracomment>An answer&apos;s place in its group: %1 the group (&quot;Board&quot;), %2 the answer&apos;s place, %3 the answers.</extracomment>
        <translation>%1: %2 de %3</translation>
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
    <message numerus="yes">
        <source>%1, %n moves</source>
        <extracomment>A row of the table read out: %1 the rank and name (&quot;1. Anna&quot;), %n the moves.</extracomment>
        <translation>
            <numerusform>%1, %n jogada</numerusform>
            <numerusform>%1, %n jogadas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>You win in %n moves: a new record, rank %1 of %2.</source>
        <extracomment>%n the moves of the win, %1 its rank in the table, %2 the table&apos;s ranks.</extracomment>
        <translation>
            <numerusform>Você venceu em %n jogada: um novo recorde, posição %1 de %2.</numerusform>
            <numerusform>Você venceu em %n jogadas: um novo recorde, posição %1 de %2.</numerusform>
        </translation>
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
