<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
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
