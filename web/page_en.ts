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
        <source>Значки платы</source>
        <translation>The board's marks</translation>
    </message>
    <message>
        <source>скетч Arduino (для платы)</source>
        <translation>Arduino sketch (for a board)</translation>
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
    <message>
        <source>frames: анимация по кадрам</source>
        <translation>frames: an animation, frame by frame</translation>
    </message>
    <message>
        <source>Кадры</source>
        <translation>Frames</translation>
    </message>
    <message>
        <source>Кадры по порядку</source>
        <translation>Frames in order</translation>
    </message>
    <message>
        <source>Добавить кадр</source>
        <translation>Add a frame</translation>
    </message>
    <message>
        <source>Повторить кадр</source>
        <translation>Duplicate the frame</translation>
    </message>
    <message>
        <source>Отменить правку</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Вернуть правку</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Очистить все кадры</source>
        <translation>Clear all frames</translation>
    </message>
    <message>
        <source>Удалить кадр</source>
        <translation>Delete the frame</translation>
    </message>
    <message>
        <source>Раньше</source>
        <translation>Earlier</translation>
    </message>
    <message>
        <source>Позже</source>
        <translation>Later</translation>
    </message>
    <message>
        <source>Играть</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>Пауза</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Щёлкните сегменты или нажмите на них пальцем. С клавиатуры: Tab входит в индикатор, стрелки ведут от сегмента к сегменту, пробел зажигает и гасит, Page Up и Page Down показывают соседние кадры. В списке кадров Alt+↑ и Alt+↓ переставляют кадр, Insert добавляет, Delete удаляет. Ctrl+Z отменяет правку, Ctrl+Shift+Z и Ctrl+Y возвращают её.</source>
        <translation>Click or tap the segments. By keyboard: Tab enters the display, the arrows go from segment to segment, Space lights and darkens, Page Up and Page Down show the frames either side. In the list of frames Alt+↑ and Alt+↓ move a frame, Insert adds one, Delete deletes it. Ctrl+Z undoes an edit, Ctrl+Shift+Z and Ctrl+Y redo it.</translation>
    </message>
    <message>
        <source>Время кадра, мс</source>
        <translation>Frame time, ms</translation>
    </message>
    <message>
        <source>Время этого кадра, мс</source>
        <translation>This frame's time, ms</translation>
    </message>
    <message>
        <source>пусто — время кадра</source>
        <translation>empty: the frame time</translation>
    </message>
    <message>
        <source>%1 мс</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>Бегущая строка</source>
        <translation>Scrolling text</translation>
    </message>
    <message>
        <source>Сделать кадры бегущей строки</source>
        <translation>Make the frames of the scrolling text</translation>
    </message>
    <message>
        <source>Файл кадров</source>
        <translation>Frames file</translation>
    </message>
    <message>
        <source>Скачать файл кадров</source>
        <translation>Download the frames file</translation>
    </message>
    <message>
        <source>Нарисовать символ…</source>
        <translation>Draw a glyph…</translation>
    </message>
    <message>
        <source>Символ</source>
        <translation>Character</translation>
    </message>
    <message>
        <source>Записать в свои символы</source>
        <translation>Write into your glyphs</translation>
    </message>
    <message>
        <source>Кадров слишком много для командной строки: segcode читает их из файла кадров на стандартном входе.</source>
        <translation>The frames are too many for a command line: segcode reads them from a frames file on its standard input.</translation>
    </message>
    <message>
        <source>Кадр %1 из %2</source>
        <translation>Frame %1 of %2</translation>
    </message>
    <message>
        <source>Разряд %1</source>
        <translation>Digit %1</translation>
    </message>
    <message>
        <source>%1: двоеточие</source>
        <translation>%1: colon</translation>
    </message>
    <message>
        <source>%1: точка</source>
        <translation>%1: point</translation>
    </message>
    <message>
        <source>Не больше %1 кадров: столько берёт segcode.</source>
        <translation>At most %1 frames: that is what segcode takes.</translation>
    </message>
    <message>
        <source>Добавлены кадры %1–%2.</source>
        <translation>Frames %1–%2 added.</translation>
    </message>
    <message>
        <source>Введите один символ.</source>
        <translation>Type one character.</translation>
    </message>
    <message>
        <source>В свои символы записано %1.</source>
        <translation>%1 written into your glyphs.</translation>
    </message>
    <message>
        <source>Это слишком много для адреса страницы (%1 знаков, можно %2): перезагрузка и ссылка его не сохранят. Скачайте файл кадров или файл символов, чтобы сохранить работу.</source>
        <translation>This is too much for the page's address (%1 characters, %2 at most): a reload or a link will not keep it. Download the frames file or the glyphs to keep your work.</translation>
    </message>
    <message>
        <source>Из адреса страницы не прочитано: %1.</source>
        <translation>Not read from the page's address: %1.</translation>
    </message>
    <message>
        <source>encode: код набора сегментов</source>
        <translation>encode: the code of a set of segments</translation>
    </message>
    <message>
        <source>decode: наборы сегментов с этим кодом</source>
        <translation>decode: the sets of segments with a code</translation>
    </message>
    <message>
        <source>wirings: известные микросхемы</source>
        <translation>wirings: the driver chips known</translation>
    </message>
    <message>
        <source>modules: известные платы</source>
        <translation>modules: the boards known</translation>
    </message>
    <message>
        <source>Своя плата из файла (как её описывает segcode describe)</source>
        <translation>A board of your own from a file (as segcode describe describes one)</translation>
    </message>
    <message>
        <source>%1 (из файла)</source>
        <translation>%1 (from a file)</translation>
    </message>
    <message>
        <source>Файл символов больше %1 МиБ: столько segcode не читает.</source>
        <translation>The glyph file is over %1 MiB: segcode reads no more.</translation>
    </message>
    <message>
        <source>Файл символов — не текст UTF-8.</source>
        <translation>The glyph file is not UTF-8 text.</translation>
    </message>
    <message>
        <source>Файл кадров больше %1 МиБ: столько segcode не читает.</source>
        <translation>The frames file is over %1 MiB: segcode reads no more.</translation>
    </message>
    <message>
        <source>Файл кадров — не текст UTF-8.</source>
        <translation>The frames file is not UTF-8 text.</translation>
    </message>
    <message>
        <source>Кадры занимают больше %1 МиБ, а столько segcode не читает: уберите кадры или разряды.</source>
        <translation>The frames take more than %1 MiB, more than segcode reads: remove frames or digits.</translation>
    </message>
    <message>
        <source>Свои символы занимают больше %1 МиБ, а столько segcode не читает.</source>
        <translation>Your glyphs take more than %1 MiB, more than segcode reads.</translation>
    </message>
    <message>
        <source>Текст занимает больше %1 МиБ, а столько segcode не читает.</source>
        <translation>The text takes more than %1 MiB, more than segcode reads.</translation>
    </message>
    <message>
        <source>Ссылка обрезана: прочитаны %1 целых кадров из её начала.</source>
        <translation>The link was cut short: %1 whole frames read from its start.</translation>
    </message>
    <message>
        <source>segcode остановился: %1</source>
        <translation>segcode stopped: %1</translation>
    </message>
    <message>
        <source>Файл платы больше %1 МиБ: столько segcode не читает.</source>
        <translation>The board file is over %1 MiB: segcode reads no more.</translation>
    </message>
    <message>
        <source>Файл платы — не текст UTF-8.</source>
        <translation>The board file is not UTF-8 text.</translation>
    </message>
    <message>
        <source>Плата %1 загружена из файла %2.</source>
        <translation>The board %1 is loaded from the file %2.</translation>
    </message>
    <message>
        <source>describe: всё, что segcode знает о себе</source>
        <translation>describe: all segcode knows of itself</translation>
    </message>
    <message>
        <source>Сегменты</source>
        <translation>Segments</translation>
    </message>
    <message>
        <source>Код</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>пусто: по умолчанию 0123456789AbCdEF</source>
        <translation>empty: the default, 0123456789AbCdEF</translation>
    </message>
    <message>
        <source>пусто: по умолчанию 32-126</source>
        <translation>empty: the default, 32-126</translation>
    </message>
    <message>
        <source>Разряды в обратном порядке</source>
        <translation>Digits in reverse order</translation>
    </message>
    <message>
        <source>Сегменты для прочих входов</source>
        <translation>Segments for any other input</translation>
    </message>
    <message>
        <source>Тактируемый дешифратор в блочной памяти</source>
        <translation>A clocked decoder in block RAM</translation>
    </message>
    <message>
        <source>например, g — прочерк; пусто: не горит ничего</source>
        <translation>such as g, a dash; empty: nothing lit</translation>
    </message>
    <message>
        <source>Скачать этот файл</source>
        <translation>Download this file</translation>
    </message>
    <message>
        <source>Отменить</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>segcode работает…</source>
        <translation>segcode is working…</translation>
    </message>
    <message>
        <source>Отменено.</source>
        <translation>Cancelled.</translation>
    </message>
    <message>
        <source>Отменено: вывода для этой командной строки нет. Измените параметры, чтобы запустить снова.</source>
        <translation>Cancelled: there is no output for this command line. Change a setting to run it again.</translation>
    </message>
    <message>
        <source>Знак NUL (U+0000) нельзя передать segcode: его не несёт ни одна командная строка. Уберите его из полей.</source>
        <translation>A NUL character (U+0000) cannot reach segcode: no command line carries one. Take it out of the fields.</translation>
    </message>
    <message>
        <source>Текст длиннее %1 знаков: segcode на странице не справится с ним за разумное время. Для такого текста запустите программу segcode.</source>
        <translation>The text is longer than %1 characters: the page's segcode cannot finish it in reasonable time. For such a text, run the segcode program.</translation>
    </message>
    <message>
        <source>Рисунок текста длиннее %1 знаков слишком велик для страницы: выберите другой вывод или запустите программу segcode.</source>
        <translation>The picture of a text longer than %1 characters is too large for the page: choose another output or run the segcode program.</translation>
    </message>
    <message>
        <source>Текст длиннее, чем берёт командная строка (128 КиБ): segcode читает его из файла на стандартном входе.</source>
        <translation>The text is longer than a command line takes (128 KiB): segcode reads it from a file on its standard input.</translation>
    </message>
    <message>
        <source>Своих символов слишком много для командной строки: segcode читает их из файла символов на стандартном входе.</source>
        <translation>Your glyphs are too many for a command line: segcode reads them from a glyph file on its standard input.</translation>
    </message>
    <message>
        <source>Плата %2, зажжённая для «%1»</source>
        <translation>The %2 board lit for "%1"</translation>
    </message>
    <message>
        <source>Индикатор, зажжённый для «%1»</source>
        <translation>The display lit for "%1"</translation>
    </message>
    <message>
        <source>Символы «%1»</source>
        <translation>The glyphs of "%1"</translation>
    </message>
    <message>
        <source>Шрифт кодов с %1 по %2</source>
        <translation>The font of codes %1 to %2</translation>
    </message>
    <message>
        <source>Все символы</source>
        <translation>Every glyph</translation>
    </message>
    <message>
        <source>двоеточие</source>
        <translation>colon</translation>
    </message>
    <message>
        <source>точка</source>
        <translation>point</translation>
    </message>
    <message>
        <source>разряд %1</source>
        <translation>digit %1</translation>
    </message>
    <message>
        <source>не горит</source>
        <translation>dark</translation>
    </message>
    <message>
        <source>и ещё %1</source>
        <translation>and %1 more</translation>
    </message>
    <message>
        <source>read: прочитать таблицу из прошивки</source>
        <translation>read: a table from firmware, read back</translation>
    </message>
    <message>
        <source>identify: найти порядок разрядов и подключение платы</source>
        <translation>identify: find a board's digit order and wiring</translation>
    </message>
    <message>
        <source>Таблица</source>
        <translation>Table</translation>
    </message>
    <message>
        <source>массив из прошивки: C, Arduino, Python, Rust, JSON или числа через запятую</source>
        <translation>an array from firmware: C, Arduino, Python, Rust, JSON or comma-separated numbers</translation>
    </message>
    <message>
        <source>Угадать подключение и что в таблице</source>
        <translation>Guess the wiring and what the table holds</translation>
    </message>
    <message>
        <source>Микросхема платы</source>
        <translation>The board's chip</translation>
    </message>
    <message>
        <source>Плата показывает</source>
        <translation>The board shows</translation>
    </message>
    <message>
        <source>цифры слева направо, например 321654</source>
        <translation>the digits from the left, such as 321654</translation>
    </message>
    <message>
        <source>Горели на шагах</source>
        <translation>Lit at each step</translation>
    </message>
    <message>
        <source>сегменты каждого шага через запятую, например aceg,bcfg,defg,h</source>
        <translation>each step's segments, comma-separated, such as aceg,bcfg,defg,h</translation>
    </message>
    <message>
        <source>файл символов</source>
        <translation>glyph file</translation>
    </message>
    <message>
        <source>файл кадров</source>
        <translation>frames file</translation>
    </message>
    <message>
        <source>файл платы</source>
        <translation>board file</translation>
    </message>
    <message>
        <source>Таблица занимает больше %1 МиБ, а столько segcode не читает.</source>
        <translation>The table takes more than %1 MiB, more than segcode reads.</translation>
    </message>
    <message>
        <source>segcode читает таблицу со стандартного входа, как из файла.</source>
        <translation>segcode reads the table from standard input, as from a file.</translation>
    </message>
    <message>
        <source>Таблица, прочитанная обратно</source>
        <translation>The table, read back</translation>
    </message>
    <message>
        <source>Найти разводку платы…</source>
        <translation>Find your board's wiring…</translation>
    </message>
    <message>
        <source>Назад</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Дальше</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Взять эту плату</source>
        <translation>Use this board</translation>
    </message>
    <message>
        <source>Разряд платы</source>
        <translation>The board's digit</translation>
    </message>
    <message>
        <source>Шаг %1 из %2: на плате пробный скетч показывает тестовый рисунок %1 (любой знак по последовательному порту — следующий). Отметьте здесь сегменты, которые горят на плате.</source>
        <translation>Step %1 of %2: the probe sketch on the board shows test pattern %1 (any character sent over the serial port shows the next). Mark here the segments lit on the board.</translation>
    </message>
    <message>
        <source>Подключение найдено%1. Скачайте пробный скетч снова: теперь он показывает цифры 1, 2, 3 … с этим подключением. Впишите в «Плата показывает», что видно на плате слева направо, и нажмите «Взять эту плату».</source>
        <translation>Wiring found%1. Download the probe sketch again: it now shows the digits 1, 2, 3 … with this wiring. Type what the board shows from the left into “The board shows”, then press “Use this board”.</translation>
    </message>
    <message>
        <source>Плата %1 загружена в форму: она показывает «8.8.8.8.», проверьте её на своей плате.</source>
        <translation>The board %1 is loaded into the form: it shows “8.8.8.8.”; check it on your board.</translation>
    </message>
    <message>
        <source>В редактор кадров</source>
        <translation>Into the frames editor</translation>
    </message>
    <message>
        <source>Записать для другого подключения</source>
        <translation>Write it for another wiring</translation>
    </message>
    <message>
        <source>Формы таблицы записаны в «Свои символы»: выберите подключение.</source>
        <translation>The table's forms are in “Glyphs of your own”: choose the wiring.</translation>
    </message>
    <message>
        <source>Подключить плату</source>
        <translation>Connect a board</translation>
    </message>
    <message>
        <source>Отключить плату</source>
        <translation>Disconnect the board</translation>
    </message>
    <message>
        <source>Скетч для платы</source>
        <translation>Sketch for the board</translation>
    </message>
    <message>
        <source>Этот браузер не даёт странице последовательный порт (Web Serial есть в Chromium, Chrome и Edge). Скачайте скетч для платы и перенесите в него кадры через «Скачать» — или откройте страницу в таком браузере.</source>
        <translation>This browser gives the page no serial port (Chromium, Chrome and Edge have Web Serial). Download the sketch for the board and take the frames into it with “Download”, or open the page in such a browser.</translation>
    </message>
    <message>
        <source>Плата отключена. Всё, что на странице, осталось; «Подключить плату» подключит её снова.</source>
        <translation>The board is disconnected. Everything on the page is kept; “Connect a board” connects it again.</translation>
    </message>
    <message>
        <source>Плата не приняла кадр: её скетч сделан для другой платы.</source>
        <translation>The board refused the frame: its sketch is made for another board.</translation>
    </message>
    <message>
        <source>Выберите плату в форме: кадры посылаются в её буфере.</source>
        <translation>Choose the board in the form: the frames are sent as its buffer.</translation>
    </message>
    <message>
        <source>Порт не открыт: %1</source>
        <translation>The port did not open: %1</translation>
    </message>
    <message>
        <source>Порт открыт; ждём ответа скетча…</source>
        <translation>The port is open; waiting for the sketch to answer…</translation>
    </message>
    <message>
        <source>Плата не ответила: на ней нет скетча segcode для последовательного порта. Скачайте «Скетч для платы», загрузите его и подключите снова.</source>
        <translation>The board did not answer: it runs no segcode serial sketch. Download “Sketch for the board”, upload it and connect again.</translation>
    </message>
    <message>
        <source>Подключена плата %1: она показывает кадры редактора.</source>
        <translation>The board %1 is connected: it shows the editor's frames.</translation>
    </message>
    <message>
        <source>Но её скетч сделан для другой платы, чем в форме: скачайте скетч для этой.</source>
        <translation>But its sketch is made for another board than the form's: download the sketch for this one.</translation>
    </message>
    <message>
        <source>Плата отключена; «Подключить плату» подключит её снова.</source>
        <translation>The board is disconnected; “Connect a board” connects it again.</translation>
    </message>
    <message>
        <source>Выберите плату в форме: скетч делается для неё.</source>
        <translation>Choose the board in the form: the sketch is made for it.</translation>
    </message>
    <message>
        <source>Шаг %1 из %2: подключённая плата показывает тестовый рисунок %1. Отметьте здесь сегменты, которые горят на ней.</source>
        <translation>Step %1 of %2: the connected board shows test pattern %1. Mark here the segments lit on it.</translation>
    </message>
    <message>
        <source>Подключение найдено%1. Подключённая плата показывает цифры 1, 2, 3 … с ним: впишите в «Плата показывает», что на ней видно слева направо, и нажмите «Взять эту плату».</source>
        <translation>Wiring found%1. The connected board shows the digits 1, 2, 3 … with it: type what it shows from the left into “The board shows”, then press “Use this board”.</translation>
    </message>
    <message>
        <source>Сегменты окна — на первом разряде платы</source>
        <translation>The window's segments on the board's first digit</translation>
    </message>
    <message>
        <source>Сегменты окна — это семь сегментов и точка: у этой платы другие разряды.</source>
        <translation>The window's segments are seven and a point: this board's digits are of another kind.</translation>
    </message>
</context>
</TS>
