<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>TAboutBox</name>
    <message>
        <source>Разработчик — Kestrin. Страница автора в сети открывается командой «О авторе».</source>
        <translation>Made by Kestrin. “About the author” opens the author’s web page.</translation>
    </message>
</context>
<context>
    <name>TQuon</name>
    <message>
        <source>Инструменты</source>
        <translation>Tools</translation>
    </message>
    <message>
        <source>Использовать</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Перевести</source>
        <translation>Convert</translation>
    </message>
    <message>
        <source>Очистить</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Все горят</source>
        <translation>All on</translation>
    </message>
    <message>
        <source>Файл</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>О авторе</source>
        <translation>About the author</translation>
    </message>
    <message>
        <source>Сегмент %1</source>
        <translation>Segment %1</translation>
    </message>
    <message>
        <source>Вес %1</source>
        <translation>Weight %1</translation>
    </message>
    <message>
        <source>Ни один набор сегментов не даёт %1 при текущих весах</source>
        <translation>No pattern of segments gives %1 with the current weights</translation>
    </message>
    <message>
        <source>ни один не горит</source>
        <translation>none lit</translation>
    </message>
    <message>
        <source>Код %1 дают несколько наборов сегментов при текущих весах (%2: %3): веса перекрываются</source>
        <translation>%2 patterns give %1 with the current weights (%3): the weights overlap</translation>
    </message>
</context>
</TS>
