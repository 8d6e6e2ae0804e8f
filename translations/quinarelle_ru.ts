<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>Pictures</name>
    <message>
        <source>New Game</source>
        <translation>Новая игра</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>High Scores</source>
        <translation>Рекорды</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Об игре</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>TIME</source>
        <extracomment>Over the clock, in capitals on a small disc: one short word.</extracomment>
        <translation>ВРЕМЯ</translation>
    </message>
    <message>
        <source>MOVE</source>
        <extracomment>Over the player&apos;s count of moves, in capitals on a small disc.</extracomment>
        <translation>ХОДЫ</translation>
    </message>
    <message>
        <source>COUNT</source>
        <extracomment>Over the score (won:lost), in capitals on a small disc.</extracomment>
        <translation>СЧЁТ</translation>
    </message>
    <message>
        <source>five in a row wins</source>
        <extracomment>The game&apos;s rule, one short line under the command buttons.</extracomment>
        <translation>пять в ряд — победа</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Reset game counter</source>
        <translation>Сбросить счётчик игр</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Подтверждение</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Отменить действие</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Повторить действие</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Вырезать</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Копировать</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>В&amp;ставить</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Выделить всё</translation>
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
        <translation>файл начинается с метки порядка байтов, которую программа чтения настроек не понимает (ошибка формата)</translation>
    </message>
    <message>
        <source>line %1 holds a carriage return inside it (format error)</source>
        <translation>строка %1 содержит символ возврата каретки (ошибка формата)</translation>
    </message>
    <message>
        <source>line %1 is not valid UTF-8 text</source>
        <translation>строка %1 не является корректным текстом UTF-8</translation>
    </message>
    <message>
        <source>line %1 is a comment (%2), which saving the file would drop</source>
        <translation>строка %1 — комментарий (%2), который при сохранении файла пропал бы</translation>
    </message>
    <message>
        <source>line %1 starts a section %2; the game keeps its settings only in [General]</source>
        <translation>строка %1 открывает раздел %2; игра хранит свои настройки только в [General]</translation>
    </message>
    <message>
        <source>line %1 repeats the section [General]</source>
        <translation>строка %1 повторяет раздел [General]</translation>
    </message>
    <message>
        <source>line %1 (%2) is not of the form name=value (format error)</source>
        <translation>строка %1 (%2) не имеет вида имя=значение (ошибка формата)</translation>
    </message>
    <message>
        <source>line %1 (%2) sets %3 with blanks around the name, which saving the file would drop</source>
        <translation>строка %1 (%2) задаёт %3 с пробелами вокруг имени, которые при сохранении файла пропали бы</translation>
    </message>
    <message>
        <source>line %1 (%2) has a name that the game does not write</source>
        <translation>строка %1 (%2) содержит имя, которое игра не записывает</translation>
    </message>
    <message>
        <source>line %1 sets %2 before the section [General]</source>
        <translation>строка %1 задаёт %2 до раздела [General]</translation>
    </message>
    <message>
        <source>line %1 sets %2 a second time; saving the file would keep only one of them</source>
        <translation>строка %1 задаёт %2 повторно; при сохранении файла осталось бы только одно значение</translation>
    </message>
    <message>
        <source>a whole number from 1 to 3 (REG_DWORD)</source>
        <extracomment>What a registry value should be, after &quot;it should be&quot;.</extracomment>
        <translation>целое число от 1 до 3 (REG_DWORD)</translation>
    </message>
    <message>
        <source>a whole number of games from 0 to 2147483647 (REG_DWORD)</source>
        <translation>число партий от 0 до 2147483647 (REG_DWORD)</translation>
    </message>
    <message>
        <source>a whole number, 1 for yes or 0 for no (REG_DWORD)</source>
        <translation>целое число, 1 — да, 0 — нет (REG_DWORD)</translation>
    </message>
    <message>
        <source>a name, as text (REG_SZ)</source>
        <translation>имя в виде текста (REG_SZ)</translation>
    </message>
    <message>
        <source>a whole number of moves from 1 to 2147483647 (REG_DWORD)</source>
        <translation>число ходов от 1 до 2147483647 (REG_DWORD)</translation>
    </message>
    <message>
        <source>a 64-bit number (REG_QWORD), %1</source>
        <translation>64-битное число (REG_QWORD), %1</translation>
    </message>
    <message numerus="yes">
        <source>binary data (REG_BINARY) of %n bytes</source>
        <translation>
            <numerusform>двоичные данные (REG_BINARY), %n байт</numerusform>
            <numerusform>двоичные данные (REG_BINARY), %n байта</numerusform>
            <numerusform>двоичные данные (REG_BINARY), %n байт</numerusform>
        </translation>
    </message>
    <message>
        <source>a list of texts (REG_MULTI_SZ), %1</source>
        <extracomment>%1 the texts, each in quotes, separated by commas.</extracomment>
        <translation>список текстов (REG_MULTI_SZ), %1</translation>
    </message>
    <message>
        <source>a value without a type (REG_NONE)</source>
        <translation>значение без типа (REG_NONE)</translation>
    </message>
    <message>
        <source>a value of registry type %1</source>
        <translation>значение типа реестра %1</translation>
    </message>
    <message>
        <source>the text %1</source>
        <extracomment>What a setting holds, after &quot;but holds&quot;: %1 the text in quotes.</extracomment>
        <translation>текст %1</translation>
    </message>
    <message>
        <source>the number %1</source>
        <translation>число %1</translation>
    </message>
    <message>
        <source>data that is neither a number nor text</source>
        <translation>данные, которые не являются ни числом, ни текстом</translation>
    </message>
    <message>
        <source>%1 should be %2 but holds %3</source>
        <extracomment>One of the values in a list after &quot;have the wrong type:&quot; (joined by semicolons): %1 its name in quotes, %2 what it should be, %3 what it holds.</extracomment>
        <translation>%1 должна содержать %2, а содержит %3</translation>
    </message>
    <message>
        <source>The settings %1 in %2 have the wrong type: %3.</source>
        <extracomment>%1 the names in quotes (&quot;A&quot;, &quot;B&quot; and &quot;C&quot;), %2 the registry key, %3 what each should be and holds.</extracomment>
        <translation>Настройки %1 в %2 имеют неверный тип: %3.</translation>
    </message>
    <message numerus="yes">
        <source>it is too large (more than %n bytes) to be a settings file of this game</source>
        <translation>
            <numerusform>файл слишком велик (более %n байта) для файла настроек этой игры</numerusform>
            <numerusform>файл слишком велик (более %n байт) для файла настроек этой игры</numerusform>
            <numerusform>файл слишком велик (более %n байт) для файла настроек этой игры</numerusform>
        </translation>
    </message>
    <message>
        <source>it is a link to %1, which does not exist</source>
        <translation>это ссылка на несуществующий объект %1</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>это папка, а не файл</translation>
    </message>
    <message>
        <source>it is not a regular file (it is a pipe, a device or a socket)</source>
        <translation>это не обычный файл (а канал, устройство или сокет)</translation>
    </message>
    <message numerus="yes">
        <source>it is too large (%n bytes, at most %1) to be a settings file of this game</source>
        <extracomment>%n the file&apos;s size, %1 the largest size the game reads.</extracomment>
        <translation>
            <numerusform>файл слишком велик (%n байт, не более %1) для файла настроек этой игры</numerusform>
            <numerusform>файл слишком велик (%n байта, не более %1) для файла настроек этой игры</numerusform>
            <numerusform>файл слишком велик (%n байт, не более %1) для файла настроек этой игры</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>it has %n lines, more than the %1 a settings file of this game may have</source>
        <extracomment>%n the file&apos;s lines, %1 the most the game reads.</extracomment>
        <translation>
            <numerusform>в файле %n строка, а файл настроек этой игры может содержать не более %1</numerusform>
            <numerusform>в файле %n строки, а файл настроек этой игры может содержать не более %1</numerusform>
            <numerusform>в файле %n строк, а файл настроек этой игры может содержать не более %1</numerusform>
        </translation>
    </message>
    <message>
        <source>line %1 writes the value of %2 (%3) in a form that the game does not write; saving the file would change it</source>
        <extracomment>%1 the line&apos;s number, %2 the setting&apos;s name in quotes, %3 its value as written.</extracomment>
        <translation>строка %1 записывает значение %2 (%3) в виде, в котором игра его не записывает; при сохранении файла оно изменилось бы</translation>
    </message>
    <message numerus="yes">
        <source>saving would make the file larger than the %n bytes that the game reads back</source>
        <translation>
            <numerusform>после сохранения файл превысил бы предел в %n байт, который игра может прочитать обратно</numerusform>
            <numerusform>после сохранения файл превысил бы предел в %n байта, который игра может прочитать обратно</numerusform>
            <numerusform>после сохранения файл превысил бы предел в %n байт, который игра может прочитать обратно</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>saving would give the file more than the %n lines that the game reads back</source>
        <translation>
            <numerusform>после сохранения файл превысил бы предел в %n строку, который игра может прочитать обратно</numerusform>
            <numerusform>после сохранения файл превысил бы предел в %n строки, который игра может прочитать обратно</numerusform>
            <numerusform>после сохранения файл превысил бы предел в %n строк, который игра может прочитать обратно</numerusform>
        </translation>
    </message>
    <message>
        <source>The setting %1 cannot be written to %2: %3.</source>
        <extracomment>%1 the setting&apos;s name in quotes, %2 the settings file or registry key, %3 why (a clause: &quot;the disk is full&quot;).</extracomment>
        <translation>Не удаётся записать настройку %1 в %2: %3.</translation>
    </message>
    <message>
        <source>The settings %1 cannot be written to %2: %3.</source>
        <translation>Не удаётся записать настройки %1 в %2: %3.</translation>
    </message>
    <message>
        <source>The file is left as it is.</source>
        <translation>Файл остаётся без изменений.</translation>
    </message>
    <message>
        <source>The registry key is left as it is.</source>
        <translation>Раздел реестра остаётся без изменений.</translation>
    </message>
    <message>
        <source>The game keeps the values and tries again at its next save.</source>
        <translation>Игра запоминает значения и попробует снова при следующем сохранении.</translation>
    </message>
    <message>
        <source>Nothing will be saved until the file is corrected or removed and the game is started again.</source>
        <translation>Ничего не будет сохраняться, пока вы не исправите или не удалите файл и не перезапустите игру.</translation>
    </message>
    <message>
        <source>Nothing will be saved until the registry key is corrected or removed and the game is started again.</source>
        <translation>Ничего не будет сохраняться, пока вы не исправите или не удалите раздел реестра и не перезапустите игру.</translation>
    </message>
    <message>
        <source>Nothing will be saved until the game is started again.</source>
        <translation>Ничего не будет сохраняться, пока вы не перезапустите игру.</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be used: %2.</source>
        <extracomment>%1 the file&apos;s or the key&apos;s path, %2 why (a clause: &quot;it is a folder, not a file&quot;).</extracomment>
        <translation>Не удаётся использовать файл настроек %1: %2.</translation>
    </message>
    <message>
        <source>The settings registry key %1 cannot be used: %2.</source>
        <translation>Не удаётся использовать раздел реестра с настройками %1: %2.</translation>
    </message>
    <message>
        <source>a whole number from -2147483648 to 2147483647</source>
        <extracomment>What a setting should be, after &quot;it should be&quot;.</extracomment>
        <translation>целое число от -2147483648 до 2147483647</translation>
    </message>
    <message>
        <source>a whole number (0 for no, any other for yes)</source>
        <translation>целое число (0 — нет, любое другое — да)</translation>
    </message>
    <message>
        <source>text</source>
        <translation>текст</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be completed with the settings it lacks: %2.</source>
        <translation>Не удаётся дополнить файл настроек %1 недостающими настройками: %2.</translation>
    </message>
    <message>
        <source>The settings registry key %1 cannot be completed with the settings it lacks: %2.</source>
        <translation>Не удаётся дополнить раздел реестра с настройками %1 недостающими настройками: %2.</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be created: %2.</source>
        <translation>Не удаётся создать файл настроек %1: %2.</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be written: %2.</source>
        <translation>Не удаётся записать файл настроек %1: %2.</translation>
    </message>
    <message>
        <source>The settings registry key %1 cannot be written: %2.</source>
        <translation>Не удаётся записать раздел реестра с настройками %1: %2.</translation>
    </message>
    <message>
        <source>a list of texts %1</source>
        <translation>список текстов %1</translation>
    </message>
    <message>
        <source>the list %1</source>
        <translation>список %1</translation>
    </message>
    <message>
        <source>data that is not text</source>
        <translation>данные, которые не являются текстом</translation>
    </message>
    <message>
        <source>the registry key cannot be created or written</source>
        <translation>раздел реестра не удаётся создать или записать</translation>
    </message>
    <message>
        <source>the registry key cannot be read</source>
        <translation>раздел реестра не удаётся прочитать</translation>
    </message>
    <message>
        <source>too many files are open</source>
        <translation>открыто слишком много файлов</translation>
    </message>
    <message>
        <source>permission to read it is denied</source>
        <translation>нет разрешения на его чтение</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>файл не удаётся прочитать</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>диск заполнен</translation>
    </message>
    <message>
        <source>the file would be larger than the system allows</source>
        <translation>файл превысил бы размер, допустимый в системе</translation>
    </message>
    <message>
        <source>the folder %1 is on a read-only disk</source>
        <translation>папка %1 находится на диске только для чтения</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 — не папка</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>файл доступен только для чтения</translation>
    </message>
    <message>
        <source>the folder %1 cannot be written</source>
        <translation>в папку %1 нельзя записывать</translation>
    </message>
    <message>
        <source>the file cannot be written (%1)</source>
        <translation>файл не удаётся записать (%1)</translation>
    </message>
    <message>
        <source>the file cannot be written</source>
        <translation>файл не удаётся записать</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>Joins the last two of a list of setting names: %1 is one name or several separated by commas, %2 the last name.</extracomment>
        <translation>%1 и %2</translation>
    </message>
    <message>
        <source>The setting %1 in %2 has the wrong type: it should be %3 but holds %4.</source>
        <extracomment>%1 the setting&apos;s name in quotes, %2 the settings file or registry key, %3 what the setting should be (for example &quot;a whole number from 1 to 3&quot;), %4 what it holds (for example &quot;the text &quot;abc&quot;&quot;).</extracomment>
        <translation>Настройка %1 в %2 имеет неверный тип: она должна содержать %3, а содержит %4.</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>%1 is a link, not a lock file</source>
        <extracomment>The reasons after &quot;only one copy of it runs:&quot;, clauses of their own; %1 the path.</extracomment>
        <translation>%1 — ссылка, а не файл блокировки</translation>
    </message>
    <message>
        <source>%1 is a folder, not a lock file</source>
        <translation>%1 — папка, а не файл блокировки</translation>
    </message>
    <message>
        <source>%1 is a pipe, a device or a socket, not a lock file</source>
        <translation>%1 — канал, устройство или сокет, а не файл блокировки</translation>
    </message>
    <message>
        <source>its lock file %1 cannot be created (permission denied)</source>
        <translation>не удаётся создать файл блокировки %1 (доступ запрещён)</translation>
    </message>
    <message>
        <source>its lock file %1 cannot be created (an error the system did not name)</source>
        <translation>не удаётся создать файл блокировки %1 (ошибка, которую система не назвала)</translation>
    </message>
    <message>
        <source>Windows refused its lock (error %1)</source>
        <translation>Windows отказала в блокировке (ошибка %1)</translation>
    </message>
    <message>
        <source>Quinarelle cannot make sure that only one copy of it runs: %1. It runs without that check, so a copy started while this one runs would run as well, on the same settings.</source>
        <extracomment>%1 why, a clause (&quot;its lock file ... cannot be created (permission denied)&quot;).</extracomment>
        <translation>Quinarelle не может гарантировать, что запущена только одна копия игры: %1. Игра работает без этой проверки, поэтому копия, запущенная во время её работы, тоже запустится, с теми же настройками.</translation>
    </message>
    <message>
        <source>no private folder can be had for its lock (%1 cannot be made one)</source>
        <translation>для блокировки не удаётся получить личную папку (%1 нельзя сделать таковой)</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Start new game ?</source>
        <translation>Начать новую игру?</translation>
    </message>
    <message>
        <source>No program is set to open the help file !</source>
        <translation>Не задана программа для открытия файла справки!</translation>
    </message>
    <message>
        <source>Help file not found !</source>
        <translation>Файл справки не найден!</translation>
    </message>
    <message>
        <source>Close program ?</source>
        <translation>Закрыть программу?</translation>
    </message>
    <message>
        <source>You lose !</source>
        <translation>Вы проиграли!</translation>
    </message>
    <message>
        <source>You win !</source>
        <translation>Вы выиграли!</translation>
    </message>
    <message>
        <source>column %1, row %2</source>
        <translation>столбец %1, строка %2</translation>
    </message>
    <message>
        <source>New Game (Ctrl+N)</source>
        <translation>Новая игра (Ctrl+N)</translation>
    </message>
    <message>
        <source>Options (Ctrl+,)</source>
        <translation>Параметры (Ctrl+,)</translation>
    </message>
    <message>
        <source>High Scores (Ctrl+H)</source>
        <translation>Рекорды (Ctrl+H)</translation>
    </message>
    <message>
        <source>Help (F1)</source>
        <translation>Справка (F1)</translation>
    </message>
    <message>
        <source>About (Ctrl+I)</source>
        <translation>Об игре (Ctrl+I)</translation>
    </message>
    <message>
        <source>Exit (Ctrl+Q)</source>
        <translation>Выход (Ctrl+Q)</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Свернуть</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>Moves</source>
        <translation>Ходы</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Доска</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>пусто</translation>
    </message>
    <message>
        <source>your stone</source>
        <translation>ваш камень</translation>
    </message>
    <message>
        <source>computer&apos;s stone</source>
        <translation>камень компьютера</translation>
    </message>
    <message>
        <source>no stones yet</source>
        <translation>камней пока нет</translation>
    </message>
    <message>
        <source>en</source>
        <comment>language code of the help document Quinarelle.&lt;code&gt;.hlp</comment>
        <translation>ru</translation>
    </message>
    <message>
        <source>The help is a web page: a web browser opens it.</source>
        <translation>Справка — это веб-страница: её открывает веб-браузер.</translation>
    </message>
    <message>
        <source>New game, you move first</source>
        <translation>Новая игра, первый ход ваш</translation>
    </message>
    <message>
        <source>New game; %1</source>
        <extracomment>The computer has placed the first stone: %1 that move (&quot;computer: column 10, row 10&quot;).</extracomment>
        <translation>Новая игра; %1</translation>
    </message>
    <message>
        <source>Won</source>
        <extracomment>Caption of the score label: the games won (and lost).</extracomment>
        <translation>Победы</translation>
    </message>
    <message>
        <source>Won %1, lost %2</source>
        <extracomment>The score label read out: %1 games won, %2 games lost.</extracomment>
        <translation>Победы %1, поражения %2</translation>
    </message>
    <message>
        <source>Arrow keys: move; Enter: place a stone; L: last moves; T: time and score</source>
        <translation>Стрелки: перемещение; Enter: поставить камень; L: последние ходы; T: время и счёт</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>The cursor&apos;s cell: %1 the cell (&quot;column 3, row 4&quot;), %2 what is on it (&quot;empty&quot;).</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>you: %1; computer: %2</source>
        <extracomment>The last two moves: %1 the cell of the player&apos;s stone, %2 of the computer&apos;s.</extracomment>
        <translation>вы: %1; компьютер: %2</translation>
    </message>
    <message>
        <source>you: %1</source>
        <extracomment>The player&apos;s last move: %1 its cell (&quot;column 3, row 4&quot;).</extracomment>
        <translation>вы: %1</translation>
    </message>
    <message>
        <source>computer: %1</source>
        <extracomment>The computer&apos;s last move: %1 its cell (&quot;column 3, row 4&quot;).</extracomment>
        <translation>компьютер: %1</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <extracomment>The status read out: %1 the time, %2 the moves, %3 the score, each with its caption.</extracomment>
        <translation>%1, %2, %3</translation>
    </message>
    <message>
        <source>You win: five in a row from %1 to %2</source>
        <extracomment>The end of a game: %1 and %2 the cells at either end of the five (&quot;column 3, row 4&quot;).</extracomment>
        <translation>Вы выиграли: пять в ряд, %1 — %2</translation>
    </message>
    <message>
        <source>The computer wins: five in a row from %1 to %2</source>
        <extracomment>The end of a game: %1 and %2 the cells at either end of the five (&quot;column 3, row 4&quot;).</extracomment>
        <translation>Компьютер выиграл: пять в ряд, %1 — %2</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source> Options</source>
        <translation> Параметры</translation>
    </message>
    <message>
        <source> Field  </source>
        <translation> Доска  </translation>
    </message>
    <message>
        <source> Figures  </source>
        <translation> Камни  </translation>
    </message>
    <message>
        <source> Game started  </source>
        <translation> Первый ход  </translation>
    </message>
    <message>
        <source>Reset game counter</source>
        <translation>Сбросить счётчик игр</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Reset game counter ?</source>
        <translation>Сбросить счётчик?</translation>
    </message>
    <message>
        <source>Apply these settings ?</source>
        <translation>Применить настройки?</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Доска</translation>
    </message>
    <message>
        <source>Board 1</source>
        <translation>Доска 1</translation>
    </message>
    <message>
        <source>Board 2</source>
        <translation>Доска 2</translation>
    </message>
    <message>
        <source>Board 3</source>
        <translation>Доска 3</translation>
    </message>
    <message>
        <source>Stones</source>
        <translation>Камни</translation>
    </message>
    <message>
        <source>Stones 1</source>
        <translation>Камни 1</translation>
    </message>
    <message>
        <source>Stones 2</source>
        <translation>Камни 2</translation>
    </message>
    <message>
        <source>Stones 3</source>
        <translation>Камни 3</translation>
    </message>
    <message>
        <source>Who moves first</source>
        <translation>Кто ходит первым</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Вы</translation>
    </message>
    <message>
        <source>The computer</source>
        <translation>Компьютер</translation>
    </message>
    <message>
        <source>%1: %2 of %3</source>
        <extracomment>An answer&apos;s place in its group: %1 the group (&quot;Board&quot;), %2 the answer&apos;s place, %3 the answers.</extracomment>
        <translation>%1: %2 из %3</translation>
    </message>
</context>
<context>
    <name>TForm3a</name>
    <message>
        <source> Game result</source>
        <translation> Результат</translation>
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
        <translation>Аноним</translation>
    </message>
    <message>
        <source> High Scores</source>
        <translation> Рекорды</translation>
    </message>
    <message>
        <source>Enter your name:</source>
        <translation>Ваше имя:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Moves</source>
        <translation>Ходы</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message numerus="yes">
        <source>%1, %n moves</source>
        <extracomment>A row of the table read out: %1 the rank and name (&quot;1. Anna&quot;), %n the moves.</extracomment>
        <translation>
            <numerusform>%1, %n ход</numerusform>
            <numerusform>%1, %n хода</numerusform>
            <numerusform>%1, %n ходов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>You win in %n moves: a new record, rank %1 of %2.</source>
        <extracomment>%n the moves of the win, %1 its rank in the table, %2 the table&apos;s ranks.</extracomment>
        <translation>
            <numerusform>Вы выиграли за %n ход: новый рекорд, место %1 из %2.</numerusform>
            <numerusform>Вы выиграли за %n хода: новый рекорд, место %1 из %2.</numerusform>
            <numerusform>Вы выиграли за %n ходов: новый рекорд, место %1 из %2.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TForm4</name>
    <message>
        <source> About</source>
        <translation> Об игре</translation>
    </message>
    <message>
        <source>Internet:</source>
        <translation>Сайт:</translation>
    </message>
    <message>
        <source>E-mail:</source>
        <translation>Почта:</translation>
    </message>
    <message>
        <source> version </source>
        <translation> версия </translation>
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
        <translation> Подтверждение</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
</context>
<context>
    <name>WarningBox</name>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
</context>
</TS>
