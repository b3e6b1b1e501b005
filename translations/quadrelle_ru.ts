<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>BestTimesWindow</name>
    <message>
        <source>Best Times</source>
        <translation>Лучшее время</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Место</translation>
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
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Примечания</translation>
    </message>
    <message>
        <source>All pictures</source>
        <translation>Все картинки</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Картинка</translation>
    </message>
    <message>
        <source>The best times file could not be read. It is kept, and set aside under another name when the next game ends.</source>
        <translation>Не удалось прочитать файл лучшего времени. Он сохранён и по окончании следующей игры будет отложен под другим именем.</translation>
    </message>
    <message>
        <source>&amp;Clear...</source>
        <translation>&amp;Очистить...</translation>
    </message>
    <message>
        <source>This picture: %1</source>
        <translation>Эта картинка: %1</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Подсказка</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>new</source>
        <translation>новое</translation>
    </message>
    <message>
        <source>Games started: %1   won: %2   given up: %3   unsolvable deals: %4</source>
        <translation>Начато игр: %1   выиграно: %2   сдано: %3   нерешаемых раскладов: %4</translation>
    </message>
    <message>
        <source>Clear all best times and statistics of every picture? This cannot be undone.</source>
        <translation>Удалить всё лучшее время и статистику всех картинок? Это нельзя отменить.</translation>
    </message>
    <message>
        <source>Best &amp;times</source>
        <translation>&amp;Время</translation>
    </message>
    <message>
        <source>&amp;Statistics</source>
        <translation>&amp;Статистика</translation>
    </message>
    <message>
        <source>S&amp;olves</source>
        <translation>&amp;Партии</translation>
    </message>
    <message>
        <source>No wins yet: a game won by sliding shows its time here.</source>
        <translation>Побед пока нет: здесь появится время партии, выигранной передвижением.</translation>
    </message>
    <message>
        <source>This picture</source>
        <translation>Эта картинка</translation>
    </message>
    <message>
        <source>Best time</source>
        <translation>Лучшее время</translation>
    </message>
    <message>
        <source>Fewest moves</source>
        <translation>Меньше всего ходов</translation>
    </message>
    <message>
        <source>Best TPS</source>
        <translation>Лучший TPS</translation>
    </message>
    <message>
        <source>Average of %1, current</source>
        <translation>Среднее из %1, текущее</translation>
    </message>
    <message>
        <source>Average of %1, best</source>
        <translation>Среднее из %1, лучшее</translation>
    </message>
    <message>
        <source>Times of the last solves, in seconds</source>
        <translation>Время последних партий, в секундах</translation>
    </message>
    <message>
        <source>No solves yet.</source>
        <translation>Партий пока нет.</translation>
    </message>
    <message>
        <source>&amp;Replay</source>
        <translation>Пов&amp;тор</translation>
    </message>
    <message>
        <source>Co&amp;py</source>
        <translation>&amp;Копировать</translation>
    </message>
    <message>
        <source>Helped by Hint or Undo</source>
        <translation>С подсказкой или отменой</translation>
    </message>
    <message>
        <source>DNF</source>
        <translation>DNF</translation>
    </message>
    <message>
        <source>Given up</source>
        <translation>Сдался</translation>
    </message>
    <message>
        <source>TPS</source>
        <translation>TPS</translation>
    </message>
    <message>
        <source>Shortest</source>
        <translation>Минимум</translation>
    </message>
    <message>
        <source>%1 solves: fastest %2 s, slowest %3 s, latest %4 s; %5 helped by Hint or Undo.</source>
        <translation>Партий: %1; самая быстрая %2 с, самая медленная %3 с, последняя %4 с; с подсказкой или отменой: %5.</translation>
    </message>
</context>
<context>
    <name>BoardSentences</name>
    <message>
        <source>gap</source>
        <translation>пустая клетка</translation>
    </message>
    <message>
        <source>shows its picture</source>
        <translation>показывает картинку</translation>
    </message>
    <message>
        <source>shows its number</source>
        <translation>показывает номер</translation>
    </message>
    <message>
        <source>%1 moved left, to row %2, column %3.</source>
        <translation>Фишка %1 сдвинута влево, в ряд %2, столбец %3.</translation>
    </message>
    <message>
        <source>%1 moved right, to row %2, column %3.</source>
        <translation>Фишка %1 сдвинута вправо, в ряд %2, столбец %3.</translation>
    </message>
    <message>
        <source>%1 moved up, to row %2, column %3.</source>
        <translation>Фишка %1 сдвинута вверх, в ряд %2, столбец %3.</translation>
    </message>
    <message>
        <source>%1 moved down, to row %2, column %3.</source>
        <translation>Фишка %1 сдвинута вниз, в ряд %2, столбец %3.</translation>
    </message>
    <message>
        <source>%1 is home.</source>
        <translation>Фишка %1 на своём месте.</translation>
    </message>
    <message>
        <source>Nothing below the gap.</source>
        <translation>Под пустой клеткой ничего нет.</translation>
    </message>
    <message>
        <source>Nothing above the gap.</source>
        <translation>Над пустой клеткой ничего нет.</translation>
    </message>
    <message>
        <source>Nothing right of the gap.</source>
        <translation>Справа от пустой клетки ничего нет.</translation>
    </message>
    <message>
        <source>Nothing left of the gap.</source>
        <translation>Слева от пустой клетки ничего нет.</translation>
    </message>
    <message>
        <source>Nothing to undo.</source>
        <translation>Нечего отменять.</translation>
    </message>
    <message>
        <source>%1 is not beside the gap.</source>
        <translation>Фишка %1 не рядом с пустой клеткой.</translation>
    </message>
    <message>
        <source>%1, %2.</source>
        <translation>%1, %2.</translation>
    </message>
    <message>
        <source>Move %1.</source>
        <translation>Ход %1.</translation>
    </message>
</context>
<context>
    <name>GameWords</name>
    <message>
        <source>Move:%1</source>
        <extracomment>The move counter in the status bar; %1 is the count, three characters wide.</extracomment>
        <translation>Ходы:%1</translation>
    </message>
    <message>
        <source>Time:%1</source>
        <extracomment>The clock in the status bar; %1 is hours:minutes:seconds.</extracomment>
        <translation>Время:%1</translation>
    </message>
    <message>
        <source>You Success! Congratulation!</source>
        <extracomment>Headline of the result dialog when the puzzle is solved.</extracomment>
        <translation>Получилось! Поздравляем!</translation>
    </message>
    <message>
        <source>もうギブアップ？</source>
        <extracomment>Headline after Give Up within the first five minutes (&quot;giving up already?&quot;).</extracomment>
        <translation>Уже сдаётесь?</translation>
    </message>
    <message>
        <source>次はがんばってね！</source>
        <extracomment>Headline after Give Up after more than five minutes (&quot;try harder next time!&quot;).</extracomment>
        <translation>В другой раз получится!</translation>
    </message>
    <message>
        <source>Time is %1</source>
        <extracomment>The result dialog&apos;s second line; %1 is hours:minutes:seconds.</extracomment>
        <translation>Время: %1</translation>
    </message>
</context>
<context>
    <name>HintController</name>
    <message numerus="yes">
        <source>about %n move(s) left</source>
        <extracomment>the moves left on a large board, counted along a solution that may not be the shortest</extracomment>
        <translation>
            <numerusform>До конца около %n хода</numerusform>
            <numerusform>До конца около %n ходов</numerusform>
            <numerusform>До конца около %n ходов</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HintDialog</name>
    <message>
        <source>Hint</source>
        <translation>Подсказка</translation>
    </message>
</context>
<context>
    <name>OkButton</name>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>OpenDialog</name>
    <message>
        <source>パズル画像リスト</source>
        <extracomment>Load&apos;s file type for picture sets&apos; list files.</extracomment>
        <translation>Наборы картинок для головоломки</translation>
    </message>
</context>
<context>
    <name>PhotoPicture</name>
    <message>
        <source>It is not a file that can be opened.</source>
        <translation>Этот файл невозможно открыть.</translation>
    </message>
    <message>
        <source>It is not a picture this program can read.</source>
        <translation>Программа не может прочитать это изображение.</translation>
    </message>
    <message>
        <source>At %1 x %2 pixels it is too large to open.</source>
        <translation>Изображение %1 x %2 пикс. слишком велико, чтобы его открыть.</translation>
    </message>
    <message>
        <source>It refers to other files, which this program does not open.</source>
        <translation>Оно ссылается на другие файлы, которые эта программа не открывает.</translation>
    </message>
</context>
<context>
    <name>ReplayWindow</name>
    <message>
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Шаг</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Replay</source>
        <extracomment>The title of the small window that plays a solve back on the board.</extracomment>
        <translation>Повтор</translation>
    </message>
    <message>
        <source>Pace</source>
        <extracomment>What a screen reader calls the replay&apos;s choice of pace.</extracomment>
        <translation>Темп</translation>
    </message>
    <message>
        <source>Own pace</source>
        <extracomment>A replay&apos;s pace: each move at the moment the player made it.</extracomment>
        <translation>Свой темп</translation>
    </message>
    <message>
        <source>%1 TPS</source>
        <extracomment>A replay&apos;s steady pace; %1 tiles moved a second (TPS, as speed-solvers say).</extracomment>
        <translation>%1 TPS</translation>
    </message>
</context>
<context>
    <name>SolveFigures</name>
    <message numerus="yes">
        <source>%1 · %n move(s) · %2 TPS</source>
        <extracomment>The first line of a solve&apos;s figures in the tool bar: %1 the time (minutes:seconds to the hundredth), %n the moves, %2 the tiles slid per second. Keep it short.</extracomment>
        <translation>
            <numerusform>%1 · %n ход · %2 TPS</numerusform>
            <numerusform>%1 · %n хода · %2 TPS</numerusform>
            <numerusform>%1 · %n ходов · %2 TPS</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>shortest %1, %n move(s) over</source>
        <extracomment>The second line: %1 the fewest moves that solve the deal, %n the moves made beyond them.</extracomment>
        <translation>
            <numerusform>минимум %1, на %n ход больше</numerusform>
            <numerusform>минимум %1, на %n хода больше</numerusform>
            <numerusform>минимум %1, на %n ходов больше</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Solved in %1 seconds with %n move(s), %2 moves per second.</source>
        <extracomment>What a screen reader says after a win: %1 the seconds to the hundredth, %n the moves, %2 the moves per second.</extracomment>
        <translation>
            <numerusform>Решено за %1 секунды, %n ход, %2 хода в секунду.</numerusform>
            <numerusform>Решено за %1 секунды, %n хода, %2 хода в секунду.</numerusform>
            <numerusform>Решено за %1 секунды, %n ходов, %2 хода в секунду.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Shortest solution: %1; %n move(s) over it.</source>
        <extracomment>Said after the figures of a win: %1 the fewest moves that solve the deal, %n the moves made beyond them.</extracomment>
        <translation>
            <numerusform>Кратчайшее решение: %1; на %n ход больше.</numerusform>
            <numerusform>Кратчайшее решение: %1; на %n хода больше.</numerusform>
            <numerusform>Кратчайшее решение: %1; на %n ходов больше.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SolveWords</name>
    <message>
        <source>The clipboard&apos;s text is too long to be a solve.</source>
        <translation>Текст в буфере обмена слишком длинный для решения.</translation>
    </message>
    <message>
        <source>The clipboard holds no solve: one line of the size, the deal, the moves and the time, as 3x3 1,2,3/4,5,6/7,0,8 L 0.500.</source>
        <translation>В буфере обмена нет решения: одна строка с размером, раскладом, ходами и временем, например 3x3 1,2,3/4,5,6/7,0,8 L 0.500.</translation>
    </message>
    <message>
        <source>The solve&apos;s board size is not one from 3x3 to 10x10.</source>
        <translation>Размер доски решения не от 3x3 до 10x10.</translation>
    </message>
    <message>
        <source>The solve&apos;s deal does not hold every tile of its board once.</source>
        <translation>В раскладе решения не каждая фишка доски встречается ровно один раз.</translation>
    </message>
    <message>
        <source>The solve&apos;s moves may only be U, D, L and R, each with a count.</source>
        <translation>Ходы решения могут быть только U, D, L и R, каждый с числом.</translation>
    </message>
    <message>
        <source>The solve&apos;s move %1 has no tile to slide.</source>
        <extracomment>%1 counts the solve&apos;s moves from 1.</extracomment>
        <translation>Для хода %1 решения нет фишки, которую можно сдвинуть.</translation>
    </message>
    <message>
        <source>The solve&apos;s time is not a number of seconds.</source>
        <translation>Время решения не является числом секунд.</translation>
    </message>
    <message>
        <source>A solve on %1 x %1 in %2 moves: replay it, or play its deal as a new game?</source>
        <extracomment>%1 is the side of the board, %2 the number of moves.</extracomment>
        <translation>Решение на %1 x %1 за %2 ходов: посмотреть повтор или сыграть его расклад новой игрой?</translation>
    </message>
    <message>
        <source>Replay</source>
        <translation>Повтор</translation>
    </message>
    <message>
        <source>Play Deal</source>
        <translation>Играть расклад</translation>
    </message>
    <message>
        <source>Only the summary of this solve is kept: its moves are gone.</source>
        <translation>От этого решения осталась только сводка: его ходы не сохранились.</translation>
    </message>
    <message>
        <source>This solve&apos;s moves do not play from its deal.</source>
        <translation>Ходы этого решения не воспроизводятся из его расклада.</translation>
    </message>
    <message>
        <source>This solve is on %1 x %1: finish or give up the game first.</source>
        <extracomment>%1 is the side of the solve&apos;s board.</extracomment>
        <translation>Это решение на %1 x %1: сначала закончите игру или сдайтесь.</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Quadrelle 15 Puzzle</source>
        <extracomment>The name the desktop lists the program under; the title of its message boxes.</extracomment>
        <translation>Quadrelle Пятнашки</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>バージョン情報</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Quadrelle</source>
        <extracomment>The program&apos;s name.</extracomment>
        <translation>Quadrelle</translation>
    </message>
    <message>
        <source>15 Puzlle</source>
        <extracomment>Under the program&apos;s name: what the program is, a 15 puzzle (spelt so by design).</extracomment>
        <translation>Пятнашки</translation>
    </message>
    <message>
        <source>Copyright (C) 2026 Quadrelle team</source>
        <translation>© 2026 команда Quadrelle</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>File Open</source>
        <translation>Открыть файл</translation>
    </message>
    <message>
        <source>Game Start</source>
        <translation>Начать игру</translation>
    </message>
    <message>
        <source>Give Up</source>
        <translation>Сдаться</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Tilorama 15</source>
        <extracomment>The main window&apos;s title: a name, kept unless your script needs it written otherwise.</extracomment>
        <translation>Tilorama 15</translation>
    </message>
    <message>
        <source>Board</source>
        <extracomment>What a screen reader calls the board.</extracomment>
        <translation>Игровое поле</translation>
    </message>
    <message>
        <source>Pictures</source>
        <extracomment>Load&apos;s file type for photos and other pictures.</extracomment>
        <translation>Изображения</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;Load</source>
        <translation>&amp;Загрузить</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>В&amp;ыход</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Игра</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Начать</translation>
    </message>
    <message>
        <source>&amp;Give Up</source>
        <translation>&amp;Сдаться</translation>
    </message>
    <message>
        <source>&amp;Comment</source>
        <translation>&amp;Комментарий</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <extracomment>A command of its own on the menu bar, which shows the about box.</extracomment>
        <translation>&amp;О программе</translation>
    </message>
    <message>
        <source>The picture %1 cannot be used. %2</source>
        <extracomment>%1 is the picture&apos;s file name, %2 tells why.</extracomment>
        <translation>Изображение %1 нельзя использовать. %2</translation>
    </message>
    <message>
        <source>%1 x %2 pixels</source>
        <extracomment>A photo&apos;s size, shown by Comment: width x height.</extracomment>
        <translation>%1 x %2 пикс.</translation>
    </message>
    <message>
        <source>ファイル %1 は開けません。</source>
        <extracomment>%1 is the list file&apos;s name.</extracomment>
        <translation>Не удаётся открыть файл %1.</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Отменить</translation>
    </message>
    <message>
        <source>Hint is not available:</source>
        <translation>Подсказка недоступна:</translation>
    </message>
    <message>
        <source>the solver&apos;s tables are missing or damaged.</source>
        <translation>таблицы решателя отсутствуют или повреждены.</translation>
    </message>
    <message>
        <source>Reinstalling the game restores them.</source>
        <translation>Переустановка игры восстановит их.</translation>
    </message>
    <message>
        <source>This deal cannot be solved by sliding.</source>
        <translation>Эту раскладку нельзя собрать, передвигая фишки.</translation>
    </message>
    <message>
        <source>Swapping tiles %1 and %2 would make it solvable.</source>
        <translation>Если поменять местами фишки %1 и %2, её можно будет собрать.</translation>
    </message>
    <message>
        <source>Give Up ends this game.</source>
        <translation>«Сдаться» завершает эту игру.</translation>
    </message>
    <message numerus="yes">
        <source>%n move(s) left at best</source>
        <translation>
            <numerusform>До конца минимум %n ход</numerusform>
            <numerusform>До конца минимум %n хода</numerusform>
            <numerusform>До конца минимум %n ходов</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Подсказка</translation>
    </message>
    <message>
        <source>&amp;Best Times</source>
        <translation>&amp;Лучшее время</translation>
    </message>
    <message>
        <source>The best times file is not a regular file.</source>
        <translation>Файл лучшего времени не является обычным файлом.</translation>
    </message>
    <message>
        <source>The best times file cannot be read (%1).</source>
        <translation>Не удаётся прочитать файл лучшего времени (%1).</translation>
    </message>
    <message>
        <source>The best times file is damaged.</source>
        <translation>Файл лучшего времени повреждён.</translation>
    </message>
    <message>
        <source>The best times file was written by a newer version of the game.</source>
        <translation>Файл лучшего времени записан более новой версией игры.</translation>
    </message>
    <message>
        <source>The best times file is larger than %1 MB.</source>
        <translation>Файл лучшего времени больше %1 МБ.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made (%2).</source>
        <translation>Не удаётся создать папку %1 (%2).</translation>
    </message>
    <message>
        <source>The best times file is in use by another game.</source>
        <translation>Файл лучшего времени занят другой игрой.</translation>
    </message>
    <message>
        <source>The best times file cannot be locked (%1).</source>
        <translation>Не удаётся заблокировать файл лучшего времени (%1).</translation>
    </message>
    <message>
        <source>The unreadable file %1 cannot be moved aside (%2).</source>
        <translation>Не удаётся отложить нечитаемый файл %1 (%2).</translation>
    </message>
    <message>
        <source>The file %1 cannot be written (%2).</source>
        <translation>Не удаётся записать файл %1 (%2).</translation>
    </message>
    <message>
        <source>The best times file is full.</source>
        <translation>Файл лучшего времени переполнен.</translation>
    </message>
    <message>
        <source>It has been kept as %1 in %2, and a new one started.</source>
        <translation>Он сохранён как %1 в %2, и начат новый.</translation>
    </message>
    <message>
        <source>This result could not be added to the best times.</source>
        <translation>Не удалось добавить этот результат к лучшему времени.</translation>
    </message>
    <message>
        <source>The best times kept so far are unchanged.</source>
        <translation>Сохранённое ранее лучшее время не изменилось.</translation>
    </message>
    <message>
        <source>The file %1 cannot be opened: its name is not UTF-8 text. Rename it and drop it again.</source>
        <extracomment>%1 is the dropped file&apos;s name, its bytes that are not UTF-8 shown as replacement characters.</extracomment>
        <translation>Не удаётся открыть файл %1: его имя не является текстом в UTF-8. Переименуйте файл и перетащите его снова.</translation>
    </message>
    <message>
        <source>Looking for the shortest way…</source>
        <translation>Ищу кратчайший путь…</translation>
    </message>
    <message>
        <source>Tiles %1 moved left, %2 to row %3, column %4.</source>
        <translation>Фишки %1 сдвинуты влево, %2 в ряд %3, столбец %4.</translation>
    </message>
    <message>
        <source>Tiles %1 moved right, %2 to row %3, column %4.</source>
        <translation>Фишки %1 сдвинуты вправо, %2 в ряд %3, столбец %4.</translation>
    </message>
    <message>
        <source>Tiles %1 moved up, %2 to row %3, column %4.</source>
        <translation>Фишки %1 сдвинуты вверх, %2 в ряд %3, столбец %4.</translation>
    </message>
    <message>
        <source>Tiles %1 moved down, %2 to row %3, column %4.</source>
        <translation>Фишки %1 сдвинуты вниз, %2 в ряд %3, столбец %4.</translation>
    </message>
    <message>
        <source>%1 x %2</source>
        <extracomment>A board size in the Board Size menu: %1 is the side with its mnemonic, as in &quot;&amp;3&quot;.</extracomment>
        <translation>%1 x %2</translation>
    </message>
    <message>
        <source>Board Si&amp;ze</source>
        <translation>Ра&amp;змер доски</translation>
    </message>
    <message>
        <source>Slide Whole &amp;Lines</source>
        <translation>Сдвигать &amp;ряды целиком</translation>
    </message>
    <message>
        <source>&amp;Pictures on Every Tile</source>
        <translation>Картинка на каждой &amp;фишке</translation>
    </message>
    <message>
        <source>Solvable &amp;Deals Only</source>
        <translation>Только реш&amp;аемые расклады</translation>
    </message>
    <message>
        <source>The options could not be saved in %1 (%2).</source>
        <extracomment>%1 is the settings file, %2 why it could not be written.</extracomment>
        <translation>Не удалось сохранить настройки в %1 (%2).</translation>
    </message>
    <message>
        <source>C&amp;opy Last Solve</source>
        <extracomment>Puts the solve finished last on the clipboard as one line of text.</extracomment>
        <translation>Копировать последнее реш&amp;ение</translation>
    </message>
    <message>
        <source>Pas&amp;te Solve</source>
        <extracomment>Reads a solve&apos;s line from the clipboard, to replay it or play its deal.</extracomment>
        <translation>&amp;Вставить решение</translation>
    </message>
    <message>
        <source>&amp;Animate Slides</source>
        <translation>Ани&amp;мировать сдвиги</translation>
    </message>
    <message>
        <source>Load &amp;Photo...</source>
        <translation>Загрузить &amp;фото...</translation>
    </message>
    <message>
        <source>Pictures (%1, …)</source>
        <extracomment>Load&apos;s file type for pictures as its list shows it: %1 names the common kinds (&quot;PNG, JPEG, BMP, GIF, WebP&quot;); the others are read too.</extracomment>
        <translation>Изображения (%1, …)</translation>
    </message>
</context>
<context>
    <name>TForm3</name>
    <message>
        <source>コメント</source>
        <translation>Комментарий</translation>
    </message>
</context>
</TS>
