<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>WebPage</name>
    <message>
        <source>Клавиатура: A … H переключают сегменты a … h (h — точка), когда курсор не в поле ввода; Alt+Shift+A … Alt+Shift+H — откуда угодно. Tab переходит между полями и кнопками, Enter в DEC, HEX или BIN зажигает сегменты набранного кода.</source>
        <translation>Keyboard: A … H toggle segments a … h (h is the point) when no field has the cursor; Alt+Shift+A … Alt+Shift+H from anywhere. Tab moves between the fields and buttons, Enter in DEC, HEX or BIN lights the pattern of the code typed there.</translation>
    </message>
    <message>
        <source>Коды целого индикатора или таблица шрифта для прошивки: та же программа, что segcode в командной строке, и тот же вывод байт в байт.</source>
        <translation>The codes of a whole display or a font table for firmware: the same program as segcode on the command line, with the same output byte for byte.</translation>
    </message>
    <message>
        <source>Команда</source>
        <translation>Command</translation>
    </message>
    <message>
        <source>text: одна строка индикатора</source>
        <translation>text: one line of a display</translation>
    </message>
    <message>
        <source>table: набор символов</source>
        <translation>table: a set of characters</translation>
    </message>
    <message>
        <source>font: таблица по кодам символов</source>
        <translation>font: a table by character code</translation>
    </message>
    <message>
        <source>glyphs: все символы и их сегменты</source>
        <translation>glyphs: every character and its segments</translation>
    </message>
    <message>
        <source>Текст</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Символы</source>
        <translation>Characters</translation>
    </message>
    <message>
        <source>Коды</source>
        <translation>Codes</translation>
    </message>
    <message>
        <source>Плата</source>
        <translation>Board</translation>
    </message>
    <message>
        <source>нет: разряды, как ниже</source>
        <translation>none: digits as below</translation>
    </message>
    <message>
        <source>Разрядов</source>
        <translation>Digits</translation>
    </message>
    <message>
        <source>сколько нужно тексту</source>
        <translation>as many as the text needs</translation>
    </message>
    <message>
        <source>Выравнивание</source>
        <translation>Alignment</translation>
    </message>
    <message>
        <source>вправо</source>
        <translation>right</translation>
    </message>
    <message>
        <source>влево</source>
        <translation>left</translation>
    </message>
    <message>
        <source>Порядок разрядов</source>
        <translation>Digit order</translation>
    </message>
    <message>
        <source>например, 2,1,0,5,4,3</source>
        <translation>such as 2,1,0,5,4,3</translation>
    </message>
    <message>
        <source>Двоеточие на разряде</source>
        <translation>Colon on digit</translation>
    </message>
    <message>
        <source>например, 1</source>
        <translation>such as 1</translation>
    </message>
    <message>
        <source>Подключение</source>
        <translation>Wiring</translation>
    </message>
    <message>
        <source>по умолчанию: веса 1, 2, 4 … по порядку</source>
        <translation>default: weights 1, 2, 4 … in order</translation>
    </message>
    <message>
        <source>порядок битов…</source>
        <translation>bit order…</translation>
    </message>
    <message>
        <source>веса…</source>
        <translation>weights…</translation>
    </message>
    <message>
        <source>Порядок битов или веса</source>
        <translation>Bit order or weights</translation>
    </message>
    <message>
        <source>habcdefg или 1,2,4,8,16,32,64,128</source>
        <translation>habcdefg or 1,2,4,8,16,32,64,128</translation>
    </message>
    <message>
        <source>Общий анод (активный низкий уровень)</source>
        <translation>Common anode (active low)</translation>
    </message>
    <message>
        <source>Строчные формы букв</source>
        <translation>Lower-case letter forms</translation>
    </message>
    <message>
        <source>Индикатор</source>
        <translation>Segments</translation>
    </message>
    <message>
        <source>7 сегментов</source>
        <translation>7 segments</translation>
    </message>
    <message>
        <source>14 сегментов</source>
        <translation>14 segments</translation>
    </message>
    <message>
        <source>16 сегментов</source>
        <translation>16 segments</translation>
    </message>
    <message>
        <source>Свои символы</source>
        <translation>Glyphs of your own</translation>
    </message>
    <message>
        <source>по одному X=СЕГМЕНТЫ в строке, например 7=abcf; # начинает комментарий</source>
        <translation>one X=SEGMENTS a line, such as 7=abcf; # starts a comment</translation>
    </message>
    <message>
        <source>Загрузить файл символов</source>
        <translation>Load a glyph file</translation>
    </message>
    <message>
        <source>Вывод</source>
        <translation>Output</translation>
    </message>
    <message>
        <source>заголовок C</source>
        <translation>C header</translation>
    </message>
    <message>
        <source>Python (и MicroPython)</source>
        <translation>Python (MicroPython too)</translation>
    </message>
    <message>
        <source>дешифратор на Verilog</source>
        <translation>Verilog decoder</translation>
    </message>
    <message>
        <source>дешифратор на VHDL</source>
        <translation>VHDL decoder</translation>
    </message>
    <message>
        <source>текст</source>
        <translation>text</translation>
    </message>
    <message>
        <source>рисунок (SVG)</source>
        <translation>picture (SVG)</translation>
    </message>
    <message>
        <source>Размещение</source>
        <translation>Storage</translation>
    </message>
    <message>
        <source>объявление extern</source>
        <translation>extern declaration</translation>
    </message>
    <message>
        <source>определение extern</source>
        <translation>extern definition</translation>
    </message>
    <message>
        <source>Имя таблицы</source>
        <translation>Table name</translation>
    </message>
    <message>
        <source>display, segment_codes или font</source>
        <translation>display, segment_codes or font</translation>
    </message>
    <message>
        <source>Командная строка:</source>
        <translation>Command line:</translation>
    </message>
    <message>
        <source>Копировать командную строку</source>
        <translation>Copy the command line</translation>
    </message>
    <message>
        <source>Копировать</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Скачать</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>Скачать рисунок</source>
        <translation>Download picture</translation>
    </message>
    <message>
        <source>Рисунок: так загорится индикатор</source>
        <translation>Picture: the display as it will light</translation>
    </message>
    <message>
        <source>segcode не принимает эти параметры (см. сообщение).</source>
        <translation>segcode refuses these options (see the message).</translation>
    </message>
    <message>
        <source>segcode не запустился в этом браузере: %1</source>
        <translation>segcode did not start in this browser: %1</translation>
    </message>
    <message>
        <source>Показаны первые %1 из %2 знаков вывода; «Копировать» и «Скачать» берут его целиком.</source>
        <translation>Showing the first %1 of %2 characters of the output; Copy and Download take all of it.</translation>
    </message>
    <message>
        <source>Рисунок такого длинного вывода слишком велик, чтобы показать его здесь.</source>
        <translation>The picture of so long an output is too large to show here.</translation>
    </message>
    <message>
        <source>Скопировано.</source>
        <translation>Copied.</translation>
    </message>
    <message>
        <source>Браузер не разрешил копирование: выделите вывод и скопируйте его.</source>
        <translation>The browser did not allow copying: select the output and copy it.</translation>
    </message>
</context>
</TS>
