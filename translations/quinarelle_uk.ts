<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name>Pictures</name>
    <message>
        <source>New Game</source>
        <translation>Нова гра</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Параметри</translation>
    </message>
    <message>
        <source>High Scores</source>
        <translation>Рекорди</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Довідка</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Про гру</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Вихід</translation>
    </message>
    <message>
        <source>TIME</source>
        <extracomment>Over the clock, in capitals on a small disc: one short word.</extracomment>
        <translation>ЧАС</translation>
    </message>
    <message>
        <source>MOVE</source>
        <extracomment>Over the player&apos;s count of moves, in capitals on a small disc.</extracomment>
        <translation>ХОДИ</translation>
    </message>
    <message>
        <source>COUNT</source>
        <extracomment>Over the score (won:lost), in capitals on a small disc.</extracomment>
        <translation>РАХУНОК</translation>
    </message>
    <message>
        <source>five in a row wins</source>
        <extracomment>The game&apos;s rule, one short line under the command buttons.</extracomment>
        <translation>п’ять у ряд — перемога</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Reset game counter</source>
        <translation>Скинути лічильник ігор</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Так</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ні</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Підтвердження</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Повернути</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>П&amp;овторити</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Ви&amp;різати</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Копіювати</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Вставити</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Видалити</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Виділити все</translation>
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
        <translation>файл починається з позначки порядку байтів, якої засіб читання налаштувань не розуміє (помилка формату)</translation>
    </message>
    <message>
        <source>line %1 holds a carriage return inside it (format error)</source>
        <translation>рядок %1 містить символ повернення каретки (помилка формату)</translation>
    </message>
    <message>
        <source>line %1 is not valid UTF-8 text</source>
        <translation>рядок %1 не є коректним текстом UTF-8</translation>
    </message>
    <message>
        <source>line %1 is a comment (%2), which saving the file would drop</source>
        <translation>рядок %1 — коментар (%2), який під час збереження файлу зник би</translation>
    </message>
    <message>
        <source>line %1 starts a section %2; the game keeps its settings only in [General]</source>
        <translation>рядок %1 відкриває розділ %2; гра зберігає свої налаштування лише в [General]</translation>
    </message>
    <message>
        <source>line %1 repeats the section [General]</source>
        <translation>рядок %1 повторює розділ [General]</translation>
    </message>
    <message>
        <source>line %1 (%2) is not of the form name=value (format error)</source>
        <translation>рядок %1 (%2) не має вигляду назва=значення (помилка формату)</translation>
    </message>
    <message>
        <source>line %1 (%2) sets %3 with blanks around the name, which saving the file would drop</source>
        <translation>рядок %1 (%2) задає %3 з пробілами навколо назви, які під час збереження файлу зникли б</translation>
    </message>
    <message>
        <source>line %1 (%2) has a name that the game does not write</source>
        <translation>рядок %1 (%2) містить назву, яку гра не записує</translation>
    </message>
    <message>
        <source>line %1 sets %2 before the section [General]</source>
        <translation>рядок %1 задає %2 перед розділом [General]</translation>
    </message>
    <message>
        <source>line %1 sets %2 a second time; saving the file would keep only one of them</source>
        <translation>рядок %1 задає %2 вдруге; під час збереження файлу лишилося б тільки одне значення</translation>
    </message>
    <message>
        <source>a whole number from 1 to 3 (REG_DWORD)</source>
        <extracomment>What a registry value should be, after &quot;it should be&quot;.</extracomment>
        <translation>ціле число від 1 до 3 (REG_DWORD)</translation>
    </message>
    <message>
        <source>a whole number of games from 0 to 2147483647 (REG_DWORD)</source>
        <translation>кількість партій від 0 до 2147483647 (REG_DWORD)</translation>
    </message>
    <message>
        <source>a whole number, 1 for yes or 0 for no (REG_DWORD)</source>
        <translation>ціле число, 1 — так, 0 — ні (REG_DWORD)</translation>
    </message>
    <message>
        <source>a name, as text (REG_SZ)</source>
        <translation>ім’я у вигляді тексту (REG_SZ)</translation>
    </message>
    <message>
        <source>a whole number of moves from 1 to 2147483647 (REG_DWORD)</source>
        <translation>кількість ходів від 1 до 2147483647 (REG_DWORD)</translation>
    </message>
    <message>
        <source>a 64-bit number (REG_QWORD), %1</source>
        <translation>64-бітне число (REG_QWORD), %1</translation>
    </message>
    <message numerus="yes">
        <source>binary data (REG_BINARY) of %n bytes</source>
        <translation>
            <numerusform>двійкові дані (REG_BINARY), %n байт</numerusform>
            <numerusform>двійкові дані (REG_BINARY), %n байти</numerusform>
            <numerusform>двійкові дані (REG_BINARY), %n байтів</numerusform>
        </translation>
    </message>
    <message>
        <source>a list of texts (REG_MULTI_SZ), %1</source>
        <extracomment>%1 the texts, each in quotes, separated by commas.</extracomment>
        <translation>список текстів (REG_MULTI_SZ), %1</translation>
    </message>
    <message>
        <source>a value without a type (REG_NONE)</source>
        <translation>значення без типу (REG_NONE)</translation>
    </message>
    <message>
        <source>a value of registry type %1</source>
        <translation>значення типу реєстру %1</translation>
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
        <translation>дані, які не є ні числом, ні текстом</translation>
    </message>
    <message>
        <source>%1 should be %2 but holds %3</source>
        <extracomment>One of the values in a list after &quot;have the wrong type:&quot; (joined by semicolons): %1 its name in quotes, %2 what it should be, %3 what it holds.</extracomment>
        <translation>%1 має містити %2, а містить %3</translation>
    </message>
    <message>
        <source>The settings %1 in %2 have the wrong type: %3.</source>
        <extracomment>%1 the names in quotes (&quot;A&quot;, &quot;B&quot; and &quot;C&quot;), %2 the registry key, %3 what each should be and holds.</extracomment>
        <translation>Налаштування %1 у %2 мають неправильний тип: %3.</translation>
    </message>
    <message numerus="yes">
        <source>it is too large (more than %n bytes) to be a settings file of this game</source>
        <translation>
            <numerusform>файл завеликий (понад %n байт) для файлу налаштувань цієї гри</numerusform>
            <numerusform>файл завеликий (понад %n байти) для файлу налаштувань цієї гри</numerusform>
            <numerusform>файл завеликий (понад %n байтів) для файлу налаштувань цієї гри</numerusform>
        </translation>
    </message>
    <message>
        <source>it is a link to %1, which does not exist</source>
        <translation>це посилання на %1, якого не існує</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>це тека, а не файл</translation>
    </message>
    <message>
        <source>it is not a regular file (it is a pipe, a device or a socket)</source>
        <translation>це не звичайний файл (а канал, пристрій або сокет)</translation>
    </message>
    <message numerus="yes">
        <source>it is too large (%n bytes, at most %1) to be a settings file of this game</source>
        <extracomment>%n the file&apos;s size, %1 the largest size the game reads.</extracomment>
        <translation>
            <numerusform>файл завеликий (%n байт, щонайбільше %1) для файлу налаштувань цієї гри</numerusform>
            <numerusform>файл завеликий (%n байти, щонайбільше %1) для файлу налаштувань цієї гри</numerusform>
            <numerusform>файл завеликий (%n байтів, щонайбільше %1) для файлу налаштувань цієї гри</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>it has %n lines, more than the %1 a settings file of this game may have</source>
        <extracomment>%n the file&apos;s lines, %1 the most the game reads.</extracomment>
        <translation>
            <numerusform>у файлі %n рядок, а файл налаштувань цієї гри може мати щонайбільше %1</numerusform>
            <numerusform>у файлі %n рядки, а файл налаштувань цієї гри може мати щонайбільше %1</numerusform>
            <numerusform>у файлі %n рядків, а файл налаштувань цієї гри може мати щонайбільше %1</numerusform>
        </translation>
    </message>
    <message>
        <source>line %1 writes the value of %2 (%3) in a form that the game does not write; saving the file would change it</source>
        <extracomment>%1 the line&apos;s number, %2 the setting&apos;s name in quotes, %3 its value as written.</extracomment>
        <translation>рядок %1 записує значення %2 (%3) у формі, у якій гра його не записує; під час збереження файлу воно змінилося б</translation>
    </message>
    <message numerus="yes">
        <source>saving would make the file larger than the %n bytes that the game reads back</source>
        <translation>
            <numerusform>після збереження файл перевищив би межу в %n байт, яку гра може прочитати назад</numerusform>
            <numerusform>після збереження файл перевищив би межу в %n байти, яку гра може прочитати назад</numerusform>
            <numerusform>після збереження файл перевищив би межу в %n байтів, яку гра може прочитати назад</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>saving would give the file more than the %n lines that the game reads back</source>
        <translation>
            <numerusform>після збереження файл перевищив би межу в %n рядок, яку гра може прочитати назад</numerusform>
            <numerusform>після збереження файл перевищив би межу в %n рядки, яку гра може прочитати назад</numerusform>
            <numerusform>після збереження файл перевищив би межу в %n рядків, яку гра може прочитати назад</numerusform>
        </translation>
    </message>
    <message>
        <source>The setting %1 cannot be written to %2: %3.</source>
        <extracomment>%1 the setting&apos;s name in quotes, %2 the settings file or registry key, %3 why (a clause: &quot;the disk is full&quot;).</extracomment>
        <translation>Не вдається записати налаштування %1 у %2: %3.</translation>
    </message>
    <message>
        <source>The settings %1 cannot be written to %2: %3.</source>
        <translation>Не вдається записати налаштування %1 у %2: %3.</translation>
    </message>
    <message>
        <source>The file is left as it is.</source>
        <translation>Файл лишається без змін.</translation>
    </message>
    <message>
        <source>The registry key is left as it is.</source>
        <translation>Розділ реєстру лишається без змін.</translation>
    </message>
    <message>
        <source>The game keeps the values and tries again at its next save.</source>
        <translation>Гра запам’ятовує значення й спробує ще раз під час наступного збереження.</translation>
    </message>
    <message>
        <source>Nothing will be saved until the file is corrected or removed and the game is started again.</source>
        <translation>Нічого не зберігатиметься, доки ви не виправите або не видалите файл і не перезапустите гру.</translation>
    </message>
    <message>
        <source>Nothing will be saved until the registry key is corrected or removed and the game is started again.</source>
        <translation>Нічого не зберігатиметься, доки ви не виправите або не видалите розділ реєстру і не перезапустите гру.</translation>
    </message>
    <message>
        <source>Nothing will be saved until the game is started again.</source>
        <translation>Нічого не зберігатиметься, доки ви не перезапустите гру.</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be used: %2.</source>
        <extracomment>%1 the file&apos;s or the key&apos;s path, %2 why (a clause: &quot;it is a folder, not a file&quot;).</extracomment>
        <translation>Не вдається використати файл налаштувань %1: %2.</translation>
    </message>
    <message>
        <source>The settings registry key %1 cannot be used: %2.</source>
        <translation>Не вдається використати розділ реєстру з налаштуваннями %1: %2.</translation>
    </message>
    <message>
        <source>a whole number from -2147483648 to 2147483647</source>
        <extracomment>What a setting should be, after &quot;it should be&quot;.</extracomment>
        <translation>ціле число від -2147483648 до 2147483647</translation>
    </message>
    <message>
        <source>a whole number (0 for no, any other for yes)</source>
        <translation>ціле число (0 — ні, будь-яке інше — так)</translation>
    </message>
    <message>
        <source>text</source>
        <translation>текст</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be completed with the settings it lacks: %2.</source>
        <translation>Не вдається доповнити файл налаштувань %1 налаштуваннями, яких бракує: %2.</translation>
    </message>
    <message>
        <source>The settings registry key %1 cannot be completed with the settings it lacks: %2.</source>
        <translation>Не вдається доповнити розділ реєстру з налаштуваннями %1 налаштуваннями, яких бракує: %2.</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be created: %2.</source>
        <translation>Не вдається створити файл налаштувань %1: %2.</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be written: %2.</source>
        <translation>Не вдається записати файл налаштувань %1: %2.</translation>
    </message>
    <message>
        <source>The settings registry key %1 cannot be written: %2.</source>
        <translation>Не вдається записати розділ реєстру з налаштуваннями %1: %2.</translation>
    </message>
    <message>
        <source>a list of texts %1</source>
        <translation>список текстів %1</translation>
    </message>
    <message>
        <source>the list %1</source>
        <translation>список %1</translation>
    </message>
    <message>
        <source>data that is not text</source>
        <translation>дані, які не є текстом</translation>
    </message>
    <message>
        <source>the registry key cannot be created or written</source>
        <translation>розділ реєстру не вдається створити або записати</translation>
    </message>
    <message>
        <source>the registry key cannot be read</source>
        <translation>розділ реєстру не вдається прочитати</translation>
    </message>
    <message>
        <source>too many files are open</source>
        <translation>відкрито забагато файлів</translation>
    </message>
    <message>
        <source>permission to read it is denied</source>
        <translation>немає дозволу на його читання</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>файл не вдається прочитати</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>диск заповнений</translation>
    </message>
    <message>
        <source>the file would be larger than the system allows</source>
        <translation>файл перевищив би розмір, який дозволяє система</translation>
    </message>
    <message>
        <source>the folder %1 is on a read-only disk</source>
        <translation>тека %1 розташована на диску лише для читання</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 — не тека</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>файл доступний лише для читання</translation>
    </message>
    <message>
        <source>the folder %1 cannot be written</source>
        <translation>до теки %1 не можна записувати</translation>
    </message>
    <message>
        <source>the file cannot be written (%1)</source>
        <translation>файл не вдається записати (%1)</translation>
    </message>
    <message>
        <source>the file cannot be written</source>
        <translation>файл не вдається записати</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>Joins the last two of a list of setting names: %1 is one name or several separated by commas, %2 the last name.</extracomment>
        <translation>%1 і %2</translation>
    </message>
    <message>
        <source>The setting %1 in %2 has the wrong type: it should be %3 but holds %4.</source>
        <extracomment>%1 the setting&apos;s name in quotes, %2 the settings file or registry key, %3 what the setting should be (for example &quot;a whole number from 1 to 3&quot;), %4 what it holds (for example &quot;the text &quot;abc&quot;&quot;).</extracomment>
        <translation>Налаштування %1 у %2 має неправильний тип: воно має містити %3, а містить %4.</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>%1 is a link, not a lock file</source>
        <extracomment>The reasons after &quot;only one copy of it runs:&quot;, clauses of their own; %1 the path.</extracomment>
        <translation>%1 — посилання, а не файл блокування</translation>
    </message>
    <message>
        <source>%1 is a folder, not a lock file</source>
        <translation>%1 — тека, а не файл блокування</translation>
    </message>
    <message>
        <source>%1 is a pipe, a device or a socket, not a lock file</source>
        <translation>%1 — канал, пристрій або сокет, а не файл блокування</translation>
    </message>
    <message>
        <source>its lock file %1 cannot be created (permission denied)</source>
        <translation>не вдається створити файл блокування %1 (доступ заборонено)</translation>
    </message>
    <message>
        <source>its lock file %1 cannot be created (an error the system did not name)</source>
        <translation>не вдається створити файл блокування %1 (помилка, якої система не назвала)</translation>
    </message>
    <message>
        <source>Windows refused its lock (error %1)</source>
        <translation>Windows відмовила в блокуванні (помилка %1)</translation>
    </message>
    <message>
        <source>Quinarelle cannot make sure that only one copy of it runs: %1. It runs without that check, so a copy started while this one runs would run as well, on the same settings.</source>
        <extracomment>%1 why, a clause (&quot;its lock file ... cannot be created (permission denied)&quot;).</extracomment>
        <translation>Quinarelle не може гарантувати, що запущено лише одну копію гри: %1. Гра працює без цієї перевірки, тож копія, запущена під час її роботи, теж запуститься, з тими самими налаштуваннями.</translation>
    </message>
    <message>
        <source>no private folder can be had for its lock (%1 cannot be made one)</source>
        <translation>для блокування не вдається отримати особисту теку (%1 не можна зробити такою)</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Start new game ?</source>
        <translation>Почати нову гру?</translation>
    </message>
    <message>
        <source>No program is set to open the help file !</source>
        <translation>Не задано програму для відкриття файлу довідки!</translation>
    </message>
    <message>
        <source>Help file not found !</source>
        <translation>Файл довідки не знайдено!</translation>
    </message>
    <message>
        <source>Close program ?</source>
        <translation>Закрити програму?</translation>
    </message>
    <message>
        <source>You lose !</source>
        <translation>Ви програли!</translation>
    </message>
    <message>
        <source>You win !</source>
        <translation>Ви виграли!</translation>
    </message>
    <message>
        <source>column %1, row %2</source>
        <translation>стовпець %1, рядок %2</translation>
    </message>
    <message>
        <source>New Game (Ctrl+N)</source>
        <translation>Нова гра (Ctrl+N)</translation>
    </message>
    <message>
        <source>Options (Ctrl+,)</source>
        <translation>Параметри (Ctrl+,)</translation>
    </message>
    <message>
        <source>High Scores (Ctrl+H)</source>
        <translation>Рекорди (Ctrl+H)</translation>
    </message>
    <message>
        <source>Help (F1)</source>
        <translation>Довідка (F1)</translation>
    </message>
    <message>
        <source>About (Ctrl+I)</source>
        <translation>Про гру (Ctrl+I)</translation>
    </message>
    <message>
        <source>Exit (Ctrl+Q)</source>
        <translation>Вихід (Ctrl+Q)</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Згорнути</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Час</translation>
    </message>
    <message>
        <source>Moves</source>
        <translation>Ходи</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Дошка</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>порожньо</translation>
    </message>
    <message>
        <source>your stone</source>
        <translation>ваш камінь</translation>
    </message>
    <message>
        <source>computer&apos;s stone</source>
        <translation>камінь комп’ютера</translation>
    </message>
    <message>
        <source>no stones yet</source>
        <translation>каменів поки немає</translation>
    </message>
    <message>
        <source>en</source>
        <comment>language code of the help document Quinarelle.&lt;code&gt;.hlp</comment>
        <translation>uk</translation>
    </message>
    <message>
        <source>The help is a web page: a web browser opens it.</source>
        <translation>Довідка — це вебсторінка: її відкриває веббраузер.</translation>
    </message>
    <message>
        <source>New game, you move first</source>
        <translation>Нова гра, перший хід ваш</translation>
    </message>
    <message>
        <source>New game; %1</source>
        <extracomment>The computer has placed the first stone: %1 that move (&quot;computer: column 10, row 10&quot;).</extracomment>
        <translation>Нова гра; %1</translation>
    </message>
    <message>
        <source>Won</source>
        <extracomment>Caption of the score label: the games won (and lost).</extracomment>
        <translation>Перемоги</translation>
    </message>
    <message>
        <source>Won %1, lost %2</source>
        <extracomment>The score label read out: %1 games won, %2 games lost.</extracomment>
        <translation>Перемоги %1, поразки %2</translation>
    </message>
    <message>
        <source>Arrow keys: move; Enter: place a stone; L: last moves; T: time and score</source>
        <translation>Стрілки: переміщення; Enter: поставити камінь; L: останні ходи; T: час і рахунок</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>The cursor&apos;s cell: %1 the cell (&quot;column 3, row 4&quot;), %2 what is on it (&quot;empty&quot;).</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>you: %1; computer: %2</source>
        <extracomment>The last two moves: %1 the cell of the player&apos;s stone, %2 of the computer&apos;s.</extracomment>
        <translation>ви: %1; комп’ютер: %2</translation>
    </message>
    <message>
        <source>you: %1</source>
        <extracomment>The player&apos;s last move: %1 its cell (&quot;column 3, row 4&quot;).</extracomment>
        <translation>ви: %1</translation>
    </message>
    <message>
        <source>computer: %1</source>
        <extracomment>The computer&apos;s last move: %1 its cell (&quot;column 3, row 4&quot;).</extracomment>
        <translation>комп’ютер: %1</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <extracomment>The status read out: %1 the time, %2 the moves, %3 the score, each with its caption.</extracomment>
        <translation>%1, %2, %3</translation>
    </message>
    <message>
        <source>You win: five in a row from %1 to %2</source>
        <extracomment>The end of a game: %1 and %2 the cells at either end of the five (&quot;column 3, row 4&quot;).</extracomment>
        <translation>Ви виграли: п’ять у ряд, %1 — %2</translation>
    </message>
    <message>
        <source>The computer wins: five in a row from %1 to %2</source>
        <extracomment>The end of a game: %1 and %2 the cells at either end of the five (&quot;column 3, row 4&quot;).</extracomment>
        <translation>Комп’ютер виграв: п’ять у ряд, %1 — %2</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source> Options</source>
        <translation> Параметри</translation>
    </message>
    <message>
        <source> Field  </source>
        <translation> Дошка  </translation>
    </message>
    <message>
        <source> Figures  </source>
        <translation> Камені  </translation>
    </message>
    <message>
        <source> Game started  </source>
        <translation> Перший хід  </translation>
    </message>
    <message>
        <source>Reset game counter</source>
        <translation>Скинути лічильник ігор</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Reset game counter ?</source>
        <translation>Скинути лічильник?</translation>
    </message>
    <message>
        <source>Apply these settings ?</source>
        <translation>Застосувати зміни?</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Дошка</translation>
    </message>
    <message>
        <source>Board 1</source>
        <translation>Дошка 1</translation>
    </message>
    <message>
        <source>Board 2</source>
        <translation>Дошка 2</translation>
    </message>
    <message>
        <source>Board 3</source>
        <translation>Дошка 3</translation>
    </message>
    <message>
        <source>Stones</source>
        <translation>Камені</translation>
    </message>
    <message>
        <source>Stones 1</source>
        <translation>Камені 1</translation>
    </message>
    <message>
        <source>Stones 2</source>
        <translation>Камені 2</translation>
    </message>
    <message>
        <source>Stones 3</source>
        <translation>Камені 3</translation>
    </message>
    <message>
        <source>Who moves first</source>
        <translation>Хто ходить першим</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Ви</translation>
    </message>
    <message>
        <source>The computer</source>
        <translation>Комп’ютер</translation>
    </message>
    <message>
        <source>%1: %2 of %3</source>
        <extracomment>An answer&apos;s place in its group: %1 the group (&quot;Board&quot;), %2 the answer&apos;s place, %3 the answers.</extracomment>
        <translation>%1: %2 з %3</translation>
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
        <translation>Анонім</translation>
    </message>
    <message>
        <source> High Scores</source>
        <translation> Рекорди</translation>
    </message>
    <message>
        <source>Enter your name:</source>
        <translation>Ваше ім’я:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ім’я</translation>
    </message>
    <message>
        <source>Moves</source>
        <translation>Ходи</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message numerus="yes">
        <source>%1, %n moves</source>
        <extracomment>A row of the table read out: %1 the rank and name (&quot;1. Anna&quot;), %n the moves.</extracomment>
        <translation>
            <numerusform>%1, %n хід</numerusform>
            <numerusform>%1, %n ходи</numerusform>
            <numerusform>%1, %n ходів</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>You win in %n moves: a new record, rank %1 of %2.</source>
        <extracomment>%n the moves of the win, %1 its rank in the table, %2 the table&apos;s ranks.</extracomment>
        <translation>
            <numerusform>Ви виграли за %n хід: новий рекорд, місце %1 з %2.</numerusform>
            <numerusform>Ви виграли за %n ходи: новий рекорд, місце %1 з %2.</numerusform>
            <numerusform>Ви виграли за %n ходів: новий рекорд, місце %1 з %2.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TForm4</name>
    <message>
        <source> About</source>
        <translation> Про гру</translation>
    </message>
    <message>
        <source>Internet:</source>
        <translation>Сайт:</translation>
    </message>
    <message>
        <source>E-mail:</source>
        <translation>Пошта:</translation>
    </message>
    <message>
        <source> version </source>
        <translation> версія </translation>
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
        <translation> Підтвердження</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Так</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ні</translation>
    </message>
</context>
<context>
    <name>WarningBox</name>
    <message>
        <source>Warning</source>
        <translation>Попередження</translation>
    </message>
</context>
</TS>
