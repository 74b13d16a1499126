<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>CatalogueDialog</name>
    <message numerus="yes">
        <source>%n мин</source>
        <translation>
            <numerusform>%n min</numerusform>
            <numerusform>%n min</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n ч</source>
        <translation>
            <numerusform>%n h</numerusform>
            <numerusform>%n h</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n дн.</source>
        <translation>
            <numerusform>%n day</numerusform>
            <numerusform>%n days</numerusform>
        </translation>
    </message>
    <message>
        <source>Каталоги</source>
        <translation>Catalogues</translation>
    </message>
    <message>
        <source>Источник</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>Загружен</source>
        <translation>Downloaded</translation>
    </message>
    <message>
        <source>Возраст</source>
        <translation>Age</translation>
    </message>
    <message>
        <source>Размер</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Тел</source>
        <translation>Bodies</translation>
    </message>
    <message>
        <source>Адрес</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Обновить</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>Показать</source>
        <translation>Show</translation>
    </message>
    <message>
        <source>Остановить</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>нет копии</source>
        <translation>no copy</translation>
    </message>
</context>
<context>
    <name>AboutBox</name>
    <message>
        <source>Около ...</source>
        <translation>About ...</translation>
    </message>
    <message>
        <source>© Авторы проекта</source>
        <translation>© The project&apos;s authors</translation>
    </message>
</context>
<context>
    <name>ControlPanel</name>
    <message>
        <source>Объекты</source>
        <translation>Objects</translation>
    </message>
    <message>
        <source>Кп. = Карликовая планета</source>
        <translation>Dwarf pl. = Dwarf planet</translation>
    </message>
    <message>
        <source>День</source>
        <translation>Day</translation>
    </message>
    <message>
        <source>Месяц</source>
        <translation>Month</translation>
    </message>
    <message>
        <source>Год</source>
        <translation>Year</translation>
    </message>
    <message>
        <source>Рисование</source>
        <translation>Draw</translation>
    </message>
    <message>
        <source>Масштаб</source>
        <translation>Scale</translation>
    </message>
    <message>
        <source>Астероид и Койпера ремень </source>
        <translation>Asteroid and Kuiper belts</translation>
    </message>
    <message>
        <source>Около ...</source>
        <translation>About ...</translation>
    </message>
    <message>
        <source>Анимация</source>
        <translation>Animation</translation>
    </message>
    <message>
        <source>Стоп</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Mоделирование</source>
        <translation>Simulation</translation>
    </message>
    <message>
        <source>Точные положения</source>
        <translation>True positions</translation>
    </message>
    <message>
        <source>Сегодня</source>
        <translation>Today</translation>
    </message>
    <message>
        <source>Сегодняшняя дата (Home)</source>
        <translation>Today&apos;s date (Home)</translation>
    </message>
    <message>
        <source>Шаг анимации в днях; ← и → сдвигают дату на шаг назад и вперёд</source>
        <translation>Animation step in days; ← and → move the date one step back and forward</translation>
    </message>
    <message>
        <source>Запустить или остановить анимацию (пробел)</source>
        <translation>Start or stop the animation (Space)</translation>
    </message>
    <message>
        <source>Крупнее (+ или =, колесо мыши от себя)</source>
        <translation>Zoom in (+ or =, mouse wheel away from you)</translation>
    </message>
    <message>
        <source>Масштаб 60, Солнце в центре (0)</source>
        <translation>Scale 60, the Sun in the centre (0)</translation>
    </message>
    <message>
        <source>Мельче (-, колесо мыши к себе)</source>
        <translation>Zoom out (-, mouse wheel towards you)</translation>
    </message>
    <message>
        <source>Сохранить…</source>
        <translation>Save…</translation>
    </message>
</context>
<context>
    <name>FactsText</name>
    <message>
        <source>планета</source>
        <translation>planet</translation>
    </message>
    <message>
        <source>карликовая планета</source>
        <translation>dwarf planet</translation>
    </message>
    <message>
        <source>комета</source>
        <translation>comet</translation>
    </message>
    <message>
        <source>астероид</source>
        <translation>asteroid</translation>
    </message>
    <message>
        <source>Дата: %1</source>
        <translation>Date: %1</translation>
    </message>
    <message>
        <source>Гелиоцентрическая долгота: %1°</source>
        <translation>Heliocentric longitude: %1°</translation>
    </message>
    <message>
        <source>От Солнца: %1 а. е.</source>
        <translation>From the Sun: %1 AU</translation>
    </message>
    <message>
        <source>От Земли: %1 а. е.</source>
        <translation>From the Earth: %1 AU</translation>
    </message>
    <message numerus="yes">
        <source>%n год назад</source>
        <translation>
            <numerusform>%n year ago</numerusform>
            <numerusform>%n years ago</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n года назад</source>
        <translation>
            <numerusform>%n year ago</numerusform>
            <numerusform>%n years ago</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n лет назад</source>
        <translation>
            <numerusform>%n year ago</numerusform>
            <numerusform>%n years ago</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>через %n год</source>
        <translation>
            <numerusform>in %n year</numerusform>
            <numerusform>in %n years</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>через %n года</source>
        <translation>
            <numerusform>in %n year</numerusform>
            <numerusform>in %n years</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>через %n лет</source>
        <translation>
            <numerusform>in %n year</numerusform>
            <numerusform>in %n years</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n день назад</source>
        <translation>
            <numerusform>%n day ago</numerusform>
            <numerusform>%n days ago</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n дня назад</source>
        <translation>
            <numerusform>%n day ago</numerusform>
            <numerusform>%n days ago</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n дней назад</source>
        <translation>
            <numerusform>%n day ago</numerusform>
            <numerusform>%n days ago</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>через %n день</source>
        <translation>
            <numerusform>in %n day</numerusform>
            <numerusform>in %n days</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>через %n дня</source>
        <translation>
            <numerusform>in %n day</numerusform>
            <numerusform>in %n days</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>через %n дней</source>
        <translation>
            <numerusform>in %n day</numerusform>
            <numerusform>in %n days</numerusform>
        </translation>
    </message>
    <message>
        <source>элементы на %1, %2</source>
        <translation>elements of %1, %2</translation>
    </message>
    <message>
        <source>%1ч %2м %3с</source>
        <translation>%1h %2m %3s</translation>
    </message>
    <message>
        <source>Прямое восхождение: %1</source>
        <translation>Right ascension: %1</translation>
    </message>
    <message>
        <source>Склонение: %1</source>
        <translation>Declination: %1</translation>
    </message>
    <message>
        <source>Звёздная величина: %1</source>
        <translation>Magnitude: %1</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>&apos;%1&apos; ist kein gültiger Integerwert.</source>
        <translation>&apos;%1&apos; is not a valid integer value.</translation>
    </message>
    <message>
        <source>Открыть файл орбит</source>
        <translation>Open an orbit file</translation>
    </message>
    <message>
        <source>Файлы орбит (%1);;Все файлы (*)</source>
        <translation>Orbit files (%1);;All files (*)</translation>
    </message>
    <message>
        <source>Чтение %1…</source>
        <translation>Reading %1…</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Сохранить картинку</source>
        <translation>Save picture</translation>
    </message>
    <message>
        <source>Картинка PNG (*.png)</source>
        <translation>PNG picture (*.png)</translation>
    </message>
    <message>
        <source>Рисунок SVG (*.svg)</source>
        <translation>SVG drawing (*.svg)</translation>
    </message>
    <message>
        <source>Картинку можно сохранить только в файл с расширением %1, не как «%2».</source>
        <translation>The picture can be saved only in a file with the extension %1, not as “%2”.</translation>
    </message>
    <message>
        <source>Не удалось сохранить «%1»: %2</source>
        <translation>Could not save “%1”: %2</translation>
    </message>
    <message>
        <source>приблизительно</source>
        <translation>approximate</translation>
    </message>
    <message>
        <source>Идёт расчёт…</source>
        <translation>Computing…</translation>
    </message>
    <message>
        <source>место приблизительное (встроенная теория); истинное место даёт «Точные положения»</source>
        <translation>approximate place (built-in theory); “True positions” gives the true place</translation>
    </message>
    <message>
        <source>Отметить все</source>
        <translation>Tick all</translation>
    </message>
    <message>
        <source>Снять все отметки</source>
        <translation>Untick all</translation>
    </message>
    <message>
        <source>Название или обозначение</source>
        <translation>Name or designation</translation>
    </message>
    <message numerus="yes">
        <source>Файл %1 больше не найден: пропущен</source>
        <translation>
            <numerusform>File %1 is gone: skipped</numerusform>
            <numerusform>Files %1 are gone: skipped</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (%2 тел)</source>
        <translation>%1 (%2 bodies)</translation>
    </message>
    <message>
        <source>Популяция (%1 тел)</source>
        <translation>Population (%1 bodies)</translation>
    </message>
    <message>
        <source>Введите название или обозначение объекта.</source>
        <translation>Type the name or designation of an object.</translation>
    </message>
    <message>
        <source>Не найдено: «%1».</source>
        <translation>Not found: “%1”.</translation>
    </message>
    <message numerus="yes">
        <source>%1: объектов — %Ln</source>
        <translation>
            <numerusform>%1: %Ln object</numerusform>
            <numerusform>%1: %Ln objects</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, из них уже показаны — %Ln</source>
        <translation>
            <numerusform>, %Ln of them already shown</numerusform>
            <numerusform>, %Ln of them already shown</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; пропущено строк — %Ln (%1)</source>
        <translation>
            <numerusform>; %Ln row skipped (%1)</numerusform>
            <numerusform>; %Ln rows skipped (%1)</numerusform>
        </translation>
    </message>
    <message>
        <source>строка %1: %2</source>
        <translation>line %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>; повторных обозначений — %Ln, каждое оставлено один раз</source>
        <translation>
            <numerusform>; %Ln repeated designation kept once</numerusform>
            <numerusform>; %Ln repeated designations kept once</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: файл орбит не прочитан (%2)</source>
        <translation>%1: the orbit file could not be read (%2)</translation>
    </message>
    <message>
        <source>Поиск в JPL SBDB уже идёт.</source>
        <translation>A JPL SBDB lookup is already running.</translation>
    </message>
    <message>
        <source>Поиск «%1» в JPL SBDB…</source>
        <translation>Looking up “%1” in JPL SBDB…</translation>
    </message>
    <message>
        <source>искать в JPL SBDB</source>
        <translation>look up in JPL SBDB</translation>
    </message>
    <message numerus="yes">
        <source>Каталог %1 больше не найден: пропущен</source>
        <translation>
            <numerusform>Catalogue %1 is gone: skipped</numerusform>
            <numerusform>Catalogues %1 are gone: skipped</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ObjectKind</name>
    <message>
        <source>Кп.</source>
        <translation>Dwarf pl.</translation>
    </message>
    <message>
        <source>Комета</source>
        <translation>Comet</translation>
    </message>
    <message>
        <source>Астероид</source>
        <translation>Asteroid</translation>
    </message>
</context>
<context>
    <name>ObjectLabel</name>
    <message>
        <source>Плутон</source>
        <translation>Pluto</translation>
    </message>
</context>
<context>
    <name>ObjectName</name>
    <message>
        <source>Меркурий</source>
        <translation>Mercury</translation>
    </message>
    <message>
        <source>Венера</source>
        <translation>Venus</translation>
    </message>
    <message>
        <source>Земля</source>
        <translation>Earth</translation>
    </message>
    <message>
        <source>Марс</source>
        <translation>Mars</translation>
    </message>
    <message>
        <source>Юпитер</source>
        <translation>Jupiter</translation>
    </message>
    <message>
        <source>Сатурн</source>
        <translation>Saturn</translation>
    </message>
    <message>
        <source>Уран</source>
        <translation>Uranus</translation>
    </message>
    <message>
        <source>Нептун</source>
        <translation>Neptune</translation>
    </message>
    <message>
        <source>Кп. Плутон</source>
        <translation>Dwarf pl. Pluto</translation>
    </message>
    <message>
        <source>Кп. Седна</source>
        <translation>Dwarf pl. Sedna</translation>
    </message>
    <message>
        <source>Кп. Хаумеа</source>
        <translation>Dwarf pl. Haumea</translation>
    </message>
    <message>
        <source>Кп. Церера</source>
        <translation>Dwarf pl. Ceres</translation>
    </message>
    <message>
        <source>Кп. Эрида</source>
        <translation>Dwarf pl. Eris</translation>
    </message>
    <message>
        <source>Комета Бела</source>
        <translation>Comet Biela</translation>
    </message>
    <message>
        <source>Комета Брорзена</source>
        <translation>Comet Brorsen-Metcalf</translation>
    </message>
    <message>
        <source>Комета Брорзена2</source>
        <translation>Comet Brorsen</translation>
    </message>
    <message>
        <source>Комета Галлея</source>
        <translation>Comet Halley</translation>
    </message>
    <message>
        <source>Комета Гершель</source>
        <translation>Comet Herschel-Rigollet</translation>
    </message>
    <message>
        <source>Комета Джакобини-Циннер</source>
        <translation>Comet Giacobini-Zinner</translation>
    </message>
    <message>
        <source>Комета Когоутека</source>
        <translation>Comet Kohoutek</translation>
    </message>
    <message>
        <source>Комета Темпеля</source>
        <translation>Comet Tempel</translation>
    </message>
    <message>
        <source>Комета Чурюмова-Герасименко</source>
        <translation>Comet Churyumov-Gerasimenko</translation>
    </message>
    <message>
        <source>Комета Швассмана-Вахмана</source>
        <translation>Comet Schwassmann-Wachmann</translation>
    </message>
    <message>
        <source>Комета Энке</source>
        <translation>Comet Encke</translation>
    </message>
    <message>
        <source>Астероид Аполлон</source>
        <translation>Asteroid Apollo</translation>
    </message>
    <message>
        <source>Астероид Атон</source>
        <translation>Asteroid Aten</translation>
    </message>
    <message>
        <source>Астероид Веста</source>
        <translation>Asteroid Vesta</translation>
    </message>
    <message>
        <source>Астероид Давида</source>
        <translation>Asteroid Davida</translation>
    </message>
    <message>
        <source>Астероид Икар</source>
        <translation>Asteroid Icarus</translation>
    </message>
    <message>
        <source>Астероид Кеплер</source>
        <translation>Asteroid Kepler</translation>
    </message>
    <message>
        <source>Астероид Керстин</source>
        <translation>Asteroid Kerstin</translation>
    </message>
    <message>
        <source>Астероид Паллада</source>
        <translation>Asteroid Pallas</translation>
    </message>
    <message>
        <source>Астероид Хатхор</source>
        <translation>Asteroid Hathor</translation>
    </message>
    <message>
        <source>Астероид Эрос</source>
        <translation>Asteroid Eros</translation>
    </message>
    <message>
        <source>Астероид Юнона</source>
        <translation>Asteroid Juno</translation>
    </message>
    <message>
        <source>Астероид 2001 FR85</source>
        <translation>Asteroid 2001 FR85</translation>
    </message>
</context>
<context>
    <name>Overlay</name>
    <message>
        <source>Прочие</source>
        <translation>Others</translation>
    </message>
    <message>
        <source>Сближающиеся с Землёй (q &lt; 1,3 а.е.)</source>
        <translation>Near-Earth (q &lt; 1.3 AU)</translation>
    </message>
    <message>
        <source>Потенциально опасные</source>
        <translation>Potentially hazardous</translation>
    </message>
    <message>
        <source>H &lt; 10</source>
        <translation>H &lt; 10</translation>
    </message>
    <message>
        <source>H 10–13</source>
        <translation>H 10–13</translation>
    </message>
    <message>
        <source>H 13–16</source>
        <translation>H 13–16</translation>
    </message>
    <message>
        <source>H 16–19</source>
        <translation>H 16–19</translation>
    </message>
    <message>
        <source>H ≥ 19</source>
        <translation>H ≥ 19</translation>
    </message>
    <message>
        <source>H неизвестна</source>
        <translation>H unknown</translation>
    </message>
    <message>
        <source>Год неизвестен</source>
        <translation>Year unknown</translation>
    </message>
    <message>
        <source>До 1900</source>
        <translation>Before 1900</translation>
    </message>
    <message>
        <source>1900–1979</source>
        <translation>1900–1979</translation>
    </message>
    <message>
        <source>1980–1999</source>
        <translation>1980–1999</translation>
    </message>
    <message>
        <source>2000–2009</source>
        <translation>2000–2009</translation>
    </message>
    <message>
        <source>2010–2019</source>
        <translation>2010–2019</translation>
    </message>
    <message>
        <source>С 2020</source>
        <translation>Since 2020</translation>
    </message>
    <message>
        <source>известных</source>
        <translation>known</translation>
    </message>
    <message>
        <source>двухтельное движение от эпохи</source>
        <translation>two-body motion from epoch</translation>
    </message>
    <message>
        <source>встроенная теория</source>
        <translation>built-in theory</translation>
    </message>
    <message>
        <source>точные положения</source>
        <translation>true positions</translation>
    </message>
    <message>
        <source>а.е.</source>
        <translation>AU</translation>
    </message>
    <message>
        <source>,</source>
        <translation>.</translation>
    </message>
    <message>
        <source>Солнце</source>
        <translation>Sun</translation>
    </message>
    <message>
        <source>Планеты</source>
        <translation>Planets</translation>
    </message>
    <message>
        <source>Карликовые планеты</source>
        <translation>Dwarf planets</translation>
    </message>
    <message>
        <source>Кометы</source>
        <translation>Comets</translation>
    </message>
    <message>
        <source>Астероиды</source>
        <translation>Asteroids</translation>
    </message>
    <message>
        <source>Пояс астероидов</source>
        <translation>Asteroid belt</translation>
    </message>
    <message>
        <source>Пояс Койпера</source>
        <translation>Kuiper belt</translation>
    </message>
    <message>
        <source>Атиры</source>
        <translation>Atiras</translation>
    </message>
    <message>
        <source>Атоны</source>
        <translation>Atens</translation>
    </message>
    <message>
        <source>Аполлоны</source>
        <translation>Apollos</translation>
    </message>
    <message>
        <source>Амуры</source>
        <translation>Amors</translation>
    </message>
    <message>
        <source>Пересекающие орбиту Марса</source>
        <translation>Mars-crossers</translation>
    </message>
    <message>
        <source>Внутренний главный пояс</source>
        <translation>Inner main belt</translation>
    </message>
    <message>
        <source>Средний главный пояс</source>
        <translation>Middle main belt</translation>
    </message>
    <message>
        <source>Внешний главный пояс</source>
        <translation>Outer main belt</translation>
    </message>
    <message>
        <source>Группа Хильды</source>
        <translation>Hildas</translation>
    </message>
    <message>
        <source>Троянцы Юпитера</source>
        <translation>Jupiter Trojans</translation>
    </message>
    <message>
        <source>Кентавры</source>
        <translation>Centaurs</translation>
    </message>
    <message>
        <source>Транснептуновые объекты</source>
        <translation>Trans-Neptunian objects</translation>
    </message>
</context>
<context>
    <name>PopulationFactsText</name>
    <message>
        <source>Атира</source>
        <translation>Atira</translation>
    </message>
    <message>
        <source>Атон</source>
        <translation>Aten</translation>
    </message>
    <message>
        <source>Аполлон</source>
        <translation>Apollo</translation>
    </message>
    <message>
        <source>Амур</source>
        <translation>Amor</translation>
    </message>
    <message>
        <source>Внутренний главный пояс</source>
        <translation>Inner main belt</translation>
    </message>
    <message>
        <source>Средний главный пояс</source>
        <translation>Middle main belt</translation>
    </message>
    <message>
        <source>Внешний главный пояс</source>
        <translation>Outer main belt</translation>
    </message>
    <message>
        <source>a = %1 а. е., e = %2, i = %3°</source>
        <translation>a = %1 AU, e = %2, i = %3°</translation>
    </message>
    <message>
        <source>двухтельное движение от эпохи %1</source>
        <translation>two-body motion from epoch %1</translation>
    </message>
    <message>
        <source>Дата: %1</source>
        <translation>Date: %1</translation>
    </message>
    <message>
        <source>От Солнца: %1 а. е.</source>
        <translation>From the Sun: %1 AU</translation>
    </message>
    <message>
        <source>От Земли: %1 а. е.</source>
        <translation>From the Earth: %1 AU</translation>
    </message>
    <message>
        <source>Пересекающий орбиту Марса</source>
        <translation>Mars-crosser</translation>
    </message>
    <message>
        <source>Астероид группы Хильды</source>
        <translation>Hilda</translation>
    </message>
    <message>
        <source>Троянец Юпитера</source>
        <translation>Jupiter Trojan</translation>
    </message>
    <message>
        <source>Кентавр</source>
        <translation>Centaur</translation>
    </message>
    <message>
        <source>Транснептуновый объект</source>
        <translation>Trans-Neptunian object</translation>
    </message>
    <message>
        <source>Комета</source>
        <translation>Comet</translation>
    </message>
</context>
<context>
    <name>Product</name>
    <message>
        <source>Солнечная система</source>
        <translation>Solar System</translation>
    </message>
</context>
<context>
    <name>SettingsWords</name>
    <message>
        <source>Настройки не будут сохранены: файл %1 недоступен для записи.</source>
        <translation>The settings will not be kept: %1 cannot be written.</translation>
    </message>
</context>
<context>
    <name>StepField</name>
    <message>
        <source>Это не шаг (целое число от %1 до %2): используется шаг %3</source>
        <translation>Not a step (a whole number from %1 to %2): the step in use is %3</translation>
    </message>
</context>
<context>
    <name>ViewActions</name>
    <message>
        <source>Дата на картинке</source>
        <translation>Date on the picture</translation>
    </message>
    <message>
        <source>Масштабная линейка</source>
        <translation>Scale bar</translation>
    </message>
    <message>
        <source>Легенда</source>
        <translation>Legend</translation>
    </message>
    <message>
        <source>Подписи без наложений</source>
        <translation>Labels without overlap</translation>
    </message>
    <message>
        <source>Стрелки к объектам за краем</source>
        <translation>Arrows to objects beyond the edge</translation>
    </message>
    <message>
        <source>Все отмеченные</source>
        <translation>All ticked</translation>
    </message>
    <message>
        <source>Внутренняя система</source>
        <translation>Inner system</translation>
    </message>
    <message>
        <source>Найти…</source>
        <translation>Find…</translation>
    </message>
    <message>
        <source>Каталоги…</source>
        <translation>Catalogues…</translation>
    </message>
</context>
<context>
    <name>PopulationMenu</name>
    <message>
        <source>Популяция</source>
        <translation>Population</translation>
    </message>
    <message>
        <source>Цвет по</source>
        <translation>Colour by</translation>
    </message>
    <message>
        <source>классу орбиты</source>
        <translation>orbit class</translation>
    </message>
    <message>
        <source>опасности (АСЗ и ПОА)</source>
        <translation>danger (NEOs and PHAs)</translation>
    </message>
    <message>
        <source>размеру (H)</source>
        <translation>size (H)</translation>
    </message>
    <message>
        <source>году открытия</source>
        <translation>year of discovery</translation>
    </message>
    <message>
        <source>Классы</source>
        <translation>Classes</translation>
    </message>
    <message>
        <source>H не больше…</source>
        <translation>H at most…</translation>
    </message>
    <message>
        <source>Наибольшая H (30: все):</source>
        <translation>Largest H (30: all):</translation>
    </message>
    <message>
        <source>Известные на дату</source>
        <translation>Known by the date</translation>
    </message>
</context>
<context>
    <name>EventNavigation</name>
    <message>
        <source>Следующее событие</source>
        <translation>Next event</translation>
    </message>
    <message>
        <source>Предыдущее событие</source>
        <translation>Previous event</translation>
    </message>
    <message>
        <source>События года…</source>
        <translation>Events of the year…</translation>
    </message>
    <message>
        <source>Выберите объект: щелчок по его значку или по имени в списке.</source>
        <translation>Select an object: click its marker or its name in the list.</translation>
    </message>
    <message>
        <source>События ищутся для годов от %1 до %2.</source>
        <translation>Events are searched for the years %1 to %2.</translation>
    </message>
    <message>
        <source>%1: в ближайшие 200 лет событий нет; дата та же.</source>
        <translation>%1: no event in the next 200 years; the date stays.</translation>
    </message>
    <message>
        <source>%1: за прошедшие 200 лет событий нет; дата та же.</source>
        <translation>%1: no event in the past 200 years; the date stays.</translation>
    </message>
</context>
<context>
    <name>EventText</name>
    <message>
        <source>перигелий</source>
        <translation>perihelion</translation>
    </message>
    <message>
        <source>афелий</source>
        <translation>aphelion</translation>
    </message>
    <message>
        <source>противостояние</source>
        <translation>opposition</translation>
    </message>
    <message>
        <source>соединение с Солнцем</source>
        <translation>conjunction with the Sun</translation>
    </message>
    <message>
        <source>нижнее соединение</source>
        <translation>inferior conjunction</translation>
    </message>
    <message>
        <source>верхнее соединение</source>
        <translation>superior conjunction</translation>
    </message>
    <message>
        <source>наибольшая восточная элонгация</source>
        <translation>greatest eastern elongation</translation>
    </message>
    <message>
        <source>наибольшая западная элонгация</source>
        <translation>greatest western elongation</translation>
    </message>
    <message>
        <source>сближение с Землёй</source>
        <translation>closest to the Earth</translation>
    </message>
    <message>
        <source>,</source>
        <comment>decimal mark</comment>
        <translation>.</translation>
    </message>
    <message>
        <source>%1 а.е.</source>
        <translation>%1 AU</translation>
    </message>
    <message>
        <source>%1 %2, %3</source>
        <translation>%1 %2, %3</translation>
    </message>
    <message>
        <source> (приблизительно)</source>
        <translation> (approximate)</translation>
    </message>
</context>
<context>
    <name>YearEventsDialog</name>
    <message>
        <source>Событие</source>
        <translation>Event</translation>
    </message>
    <message>
        <source>Дата</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Расстояние</source>
        <translation>Distance</translation>
    </message>
    <message>
        <source>Двойной щелчок по строке показывает этот день.</source>
        <translation>A double-click on a row shows that day.</translation>
    </message>
    <message>
        <source>События года %1: %2</source>
        <translation>Events of %1: %2</translation>
    </message>
    <message>
        <source> (приблизительно)</source>
        <translation> (approximate)</translation>
    </message>
    <message>
        <source>событий нет</source>
        <translation>no events</translation>
    </message>
</context>
</TS>
