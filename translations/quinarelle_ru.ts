<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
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
