<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>BestTimesWindow</name>
    <message>
        <source>Best Times</source>
        <translation>Bestzeiten</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Platz</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Moves</source>
        <translation>Züge</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Hinweise</translation>
    </message>
    <message>
        <source>All pictures</source>
        <translation>Alle Bilder</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>The best times file could not be read. It is kept, and set aside under another name when the next game ends.</source>
        <translation>Die Datei mit den Bestzeiten konnte nicht gelesen werden. Sie bleibt erhalten und wird am Ende des nächsten Spiels unter einem anderen Namen beiseitegelegt.</translation>
    </message>
    <message>
        <source>&amp;Clear...</source>
        <translation>&amp;Löschen...</translation>
    </message>
    <message>
        <source>This picture: %1</source>
        <translation>Dieses Bild: %1</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Tipp</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>new</source>
        <translation>neu</translation>
    </message>
    <message>
        <source>Games started: %1   won: %2   given up: %3   unsolvable deals: %4</source>
        <translation>Spiele begonnen: %1   gewonnen: %2   aufgegeben: %3   unlösbar gemischt: %4</translation>
    </message>
    <message>
        <source>Clear all best times and statistics of every picture? This cannot be undone.</source>
        <translation>Alle Bestzeiten und Statistiken aller Bilder löschen? Das lässt sich nicht rückgängig machen.</translation>
    </message>
    <message>
        <source>Best &amp;times</source>
        <translation>Best&amp;zeiten</translation>
    </message>
    <message>
        <source>&amp;Statistics</source>
        <translation>&amp;Statistik</translation>
    </message>
    <message>
        <source>S&amp;olves</source>
        <translation>Lös&amp;ungen</translation>
    </message>
    <message>
        <source>No wins yet: a game won by sliding shows its time here.</source>
        <translation>Noch keine Siege: Ein durch Schieben gewonnenes Spiel zeigt hier seine Zeit.</translation>
    </message>
    <message>
        <source>This picture</source>
        <translation>Dieses Bild</translation>
    </message>
    <message>
        <source>Best time</source>
        <translation>Bestzeit</translation>
    </message>
    <message>
        <source>Fewest moves</source>
        <translation>Wenigste Züge</translation>
    </message>
    <message>
        <source>Best TPS</source>
        <translation>Beste TPS</translation>
    </message>
    <message>
        <source>Average of %1, current</source>
        <translation>Schnitt aus %1, aktuell</translation>
    </message>
    <message>
        <source>Average of %1, best</source>
        <translation>Schnitt aus %1, bester</translation>
    </message>
    <message>
        <source>Times of the last solves, in seconds</source>
        <translation>Zeiten der letzten Partien, in Sekunden</translation>
    </message>
    <message>
        <source>No solves yet.</source>
        <translation>Noch keine Partien.</translation>
    </message>
    <message>
        <source>&amp;Replay</source>
        <translation>&amp;Wiedergabe</translation>
    </message>
    <message>
        <source>Co&amp;py</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Helped by Hint or Undo</source>
        <translation>Mit Tipp oder Rückgängig</translation>
    </message>
    <message>
        <source>DNF</source>
        <translation>DNF</translation>
    </message>
    <message>
        <source>Given up</source>
        <translation>Aufgegeben</translation>
    </message>
    <message>
        <source>TPS</source>
        <translation>TPS</translation>
    </message>
    <message>
        <source>Shortest</source>
        <translation>Kürzeste</translation>
    </message>
    <message>
        <source>%1 solves: fastest %2 s, slowest %3 s, latest %4 s; %5 helped by Hint or Undo.</source>
        <translation>%1 Partien: schnellste %2 s, langsamste %3 s, letzte %4 s; %5 mit Tipp oder Rückgängig.</translation>
    </message>
</context>
<context>
    <name>BoardSentences</name>
    <message>
        <source>gap</source>
        <translation>Lücke</translation>
    </message>
    <message>
        <source>shows its picture</source>
        <translation>zeigt sein Bild</translation>
    </message>
    <message>
        <source>shows its number</source>
        <translation>zeigt seine Zahl</translation>
    </message>
    <message>
        <source>%1 moved left, to row %2, column %3.</source>
        <translation>%1 ist nach links gerückt, auf Zeile %2, Spalte %3.</translation>
    </message>
    <message>
        <source>%1 moved right, to row %2, column %3.</source>
        <translation>%1 ist nach rechts gerückt, auf Zeile %2, Spalte %3.</translation>
    </message>
    <message>
        <source>%1 moved up, to row %2, column %3.</source>
        <translation>%1 ist nach oben gerückt, auf Zeile %2, Spalte %3.</translation>
    </message>
    <message>
        <source>%1 moved down, to row %2, column %3.</source>
        <translation>%1 ist nach unten gerückt, auf Zeile %2, Spalte %3.</translation>
    </message>
    <message>
        <source>%1 is home.</source>
        <translation>%1 ist an seinem Platz.</translation>
    </message>
    <message>
        <source>Nothing below the gap.</source>
        <translation>Unter der Lücke ist nichts.</translation>
    </message>
    <message>
        <source>Nothing above the gap.</source>
        <translation>Über der Lücke ist nichts.</translation>
    </message>
    <message>
        <source>Nothing right of the gap.</source>
        <translation>Rechts der Lücke ist nichts.</translation>
    </message>
    <message>
        <source>Nothing left of the gap.</source>
        <translation>Links der Lücke ist nichts.</translation>
    </message>
    <message>
        <source>Nothing to undo.</source>
        <translation>Nichts rückgängig zu machen.</translation>
    </message>
    <message>
        <source>%1 is not beside the gap.</source>
        <translation>%1 liegt nicht neben der Lücke.</translation>
    </message>
    <message>
        <source>%1, %2.</source>
        <translation>%1, %2.</translation>
    </message>
    <message>
        <source>Move %1.</source>
        <translation>Zug %1.</translation>
    </message>
</context>
<context>
    <name>GameWords</name>
    <message>
        <source>Move:%1</source>
        <extracomment>The move counter in the status bar; %1 is the count, three characters wide.</extracomment>
        <translation>Züge:%1</translation>
    </message>
    <message>
        <source>Time:%1</source>
        <extracomment>The clock in the status bar; %1 is hours:minutes:seconds.</extracomment>
        <translation>Zeit:%1</translation>
    </message>
    <message>
        <source>You Success! Congratulation!</source>
        <extracomment>Headline of the result dialog when the puzzle is solved.</extracomment>
        <translation>Geschafft! Glückwunsch!</translation>
    </message>
    <message>
        <source>もうギブアップ？</source>
        <extracomment>Headline after Give Up within the first five minutes (&quot;giving up already?&quot;).</extracomment>
        <translation>Schon aufgeben?</translation>
    </message>
    <message>
        <source>次はがんばってね！</source>
        <extracomment>Headline after Give Up after more than five minutes (&quot;try harder next time!&quot;).</extracomment>
        <translation>Nächstes Mal klappt es!</translation>
    </message>
    <message>
        <source>Time is %1</source>
        <extracomment>The result dialog&apos;s second line; %1 is hours:minutes:seconds.</extracomment>
        <translation>Zeit: %1</translation>
    </message>
</context>
<context>
    <name>HintController</name>
    <message numerus="yes">
        <source>about %n move(s) left</source>
        <extracomment>the moves left on a large board, counted along a solution that may not be the shortest</extracomment>
        <translation>
            <numerusform>Noch etwa %n Zug</numerusform>
            <numerusform>Noch etwa %n Züge</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HintDialog</name>
    <message>
        <source>Hint</source>
        <translation>Tipp</translation>
    </message>
</context>
<context>
    <name>OkButton</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>OpenDialog</name>
    <message>
        <source>パズル画像リスト</source>
        <extracomment>Load&apos;s file type for picture sets&apos; list files.</extracomment>
        <translation>Puzzle-Bildersätze</translation>
    </message>
</context>
<context>
    <name>PhotoPicture</name>
    <message>
        <source>It is not a file that can be opened.</source>
        <translation>Die Datei lässt sich nicht öffnen.</translation>
    </message>
    <message>
        <source>It is not a picture this program can read.</source>
        <translation>Es ist kein Bild, das dieses Programm lesen kann.</translation>
    </message>
    <message>
        <source>At %1 x %2 pixels it is too large to open.</source>
        <translation>Mit %1 x %2 Pixeln ist es zu groß zum Öffnen.</translation>
    </message>
    <message>
        <source>It refers to other files, which this program does not open.</source>
        <translation>Es verweist auf andere Dateien, die dieses Programm nicht öffnet.</translation>
    </message>
</context>
<context>
    <name>ReplayWindow</name>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Schritt</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Replay</source>
        <extracomment>The title of the small window that plays a solve back on the board.</extracomment>
        <translation>Wiedergabe</translation>
    </message>
    <message>
        <source>Pace</source>
        <extracomment>What a screen reader calls the replay&apos;s choice of pace.</extracomment>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Own pace</source>
        <extracomment>A replay&apos;s pace: each move at the moment the player made it.</extracomment>
        <translation>Eigenes Tempo</translation>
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
            <numerusform>%1 · %n Zug · %2 TPS</numerusform>
            <numerusform>%1 · %n Züge · %2 TPS</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>shortest %1, %n move(s) over</source>
        <extracomment>The second line: %1 the fewest moves that solve the deal, %n the moves made beyond them.</extracomment>
        <translation>
            <numerusform>kürzeste %1, %n Zug mehr</numerusform>
            <numerusform>kürzeste %1, %n Züge mehr</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Solved in %1 seconds with %n move(s), %2 moves per second.</source>
        <extracomment>What a screen reader says after a win: %1 the seconds to the hundredth, %n the moves, %2 the moves per second.</extracomment>
        <translation>
            <numerusform>Gelöst in %1 Sekunden mit %n Zug, %2 Züge pro Sekunde.</numerusform>
            <numerusform>Gelöst in %1 Sekunden mit %n Zügen, %2 Züge pro Sekunde.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Shortest solution: %1; %n move(s) over it.</source>
        <extracomment>Said after the figures of a win: %1 the fewest moves that solve the deal, %n the moves made beyond them.</extracomment>
        <translation>
            <numerusform>Kürzeste Lösung: %1; %n Zug mehr.</numerusform>
            <numerusform>Kürzeste Lösung: %1; %n Züge mehr.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SolveWords</name>
    <message>
        <source>The clipboard&apos;s text is too long to be a solve.</source>
        <translation>Der Text in der Zwischenablage ist zu lang für eine Lösung.</translation>
    </message>
    <message>
        <source>The clipboard holds no solve: one line of the size, the deal, the moves and the time, as 3x3 1,2,3/4,5,6/7,0,8 L 0.500.</source>
        <translation>Die Zwischenablage enthält keine Lösung: eine Zeile aus Größe, Mischung, Zügen und Zeit, etwa 3x3 1,2,3/4,5,6/7,0,8 L 0.500.</translation>
    </message>
    <message>
        <source>The solve&apos;s board size is not one from 3x3 to 10x10.</source>
        <translation>Die Spielfeldgröße der Lösung liegt nicht zwischen 3x3 und 10x10.</translation>
    </message>
    <message>
        <source>The solve&apos;s deal does not hold every tile of its board once.</source>
        <translation>Die Mischung der Lösung enthält nicht jeden Stein ihres Spielfelds genau einmal.</translation>
    </message>
    <message>
        <source>The solve&apos;s moves may only be U, D, L and R, each with a count.</source>
        <translation>Die Züge der Lösung dürfen nur U, D, L und R sein, jeweils mit einer Anzahl.</translation>
    </message>
    <message>
        <source>The solve&apos;s move %1 has no tile to slide.</source>
        <extracomment>%1 counts the solve&apos;s moves from 1.</extracomment>
        <translation>Zug %1 der Lösung hat keinen Stein zum Schieben.</translation>
    </message>
    <message>
        <source>The solve&apos;s time is not a number of seconds.</source>
        <translation>Die Zeit der Lösung ist keine Zahl von Sekunden.</translation>
    </message>
    <message>
        <source>A solve on %1 x %1 in %2 moves: replay it, or play its deal as a new game?</source>
        <extracomment>%1 is the side of the board, %2 the number of moves.</extracomment>
        <translation>Eine Lösung auf %1 x %1 in %2 Zügen: wiedergeben oder ihre Mischung als neues Spiel spielen?</translation>
    </message>
    <message>
        <source>Replay</source>
        <translation>Wiedergeben</translation>
    </message>
    <message>
        <source>Play Deal</source>
        <translation>Mischung spielen</translation>
    </message>
    <message>
        <source>Only the summary of this solve is kept: its moves are gone.</source>
        <translation>Von dieser Lösung ist nur die Zusammenfassung erhalten: ihre Züge fehlen.</translation>
    </message>
    <message>
        <source>This solve&apos;s moves do not play from its deal.</source>
        <translation>Die Züge dieser Lösung passen nicht zu ihrer Mischung.</translation>
    </message>
    <message>
        <source>This solve is on %1 x %1: finish or give up the game first.</source>
        <extracomment>%1 is the side of the solve&apos;s board.</extracomment>
        <translation>Diese Lösung ist auf %1 x %1: beende das Spiel oder gib zuerst auf.</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Quadrelle 15 Puzzle</source>
        <extracomment>The name the desktop lists the program under; the title of its message boxes.</extracomment>
        <translation>Quadrelle 15er-Puzzle</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>バージョン情報</source>
        <translation>Über Quadrelle</translation>
    </message>
    <message>
        <source>Quadrelle</source>
        <extracomment>The program&apos;s name.</extracomment>
        <translation>Quadrelle</translation>
    </message>
    <message>
        <source>15 Puzlle</source>
        <extracomment>Under the program&apos;s name: what the program is, a 15 puzzle (spelt so by design).</extracomment>
        <translation>15er-Puzzle</translation>
    </message>
    <message>
        <source>Copyright (C) 2026 Quadrelle team</source>
        <translation>© 2026 das Quadrelle-Team</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>File Open</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>Game Start</source>
        <translation>Spiel starten</translation>
    </message>
    <message>
        <source>Give Up</source>
        <translation>Aufgeben</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Tilorama 15</source>
        <extracomment>The main window&apos;s title: a name, kept unless your script needs it written otherwise.</extracomment>
        <translation>Tilorama 15</translation>
    </message>
    <message>
        <source>Board</source>
        <extracomment>What a screen reader calls the board.</extracomment>
        <translation>Spielbrett</translation>
    </message>
    <message>
        <source>Pictures</source>
        <extracomment>Load&apos;s file type for photos and other pictures.</extracomment>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Load</source>
        <translation>&amp;Laden</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Spiel</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Starten</translation>
    </message>
    <message>
        <source>&amp;Give Up</source>
        <translation>&amp;Aufgeben</translation>
    </message>
    <message>
        <source>&amp;Comment</source>
        <translation>&amp;Kommentar</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <extracomment>A command of its own on the menu bar, which shows the about box.</extracomment>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <source>The picture %1 cannot be used. %2</source>
        <extracomment>%1 is the picture&apos;s file name, %2 tells why.</extracomment>
        <translation>Das Bild %1 kann nicht verwendet werden. %2</translation>
    </message>
    <message>
        <source>%1 x %2 pixels</source>
        <extracomment>A photo&apos;s size, shown by Comment: width x height.</extracomment>
        <translation>%1 x %2 Pixel</translation>
    </message>
    <message>
        <source>ファイル %1 は開けません。</source>
        <extracomment>%1 is the list file&apos;s name.</extracomment>
        <translation>Die Datei %1 lässt sich nicht öffnen.</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>Hint is not available:</source>
        <translation>Tipp ist nicht verfügbar:</translation>
    </message>
    <message>
        <source>the solver&apos;s tables are missing or damaged.</source>
        <translation>die Tabellen des Lösers fehlen oder sind beschädigt.</translation>
    </message>
    <message>
        <source>Reinstalling the game restores them.</source>
        <translation>Eine Neuinstallation des Spiels stellt sie wieder her.</translation>
    </message>
    <message>
        <source>This deal cannot be solved by sliding.</source>
        <translation>Diese Verteilung lässt sich durch Schieben nicht lösen.</translation>
    </message>
    <message>
        <source>Swapping tiles %1 and %2 would make it solvable.</source>
        <translation>Vertauscht man die Steine %1 und %2, wird sie lösbar.</translation>
    </message>
    <message>
        <source>Give Up ends this game.</source>
        <translation>„Aufgeben“ beendet dieses Spiel.</translation>
    </message>
    <message numerus="yes">
        <source>%n move(s) left at best</source>
        <translation>
            <numerusform>Noch mindestens %n Zug</numerusform>
            <numerusform>Noch mindestens %n Züge</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Tipp</translation>
    </message>
    <message>
        <source>&amp;Best Times</source>
        <translation>&amp;Bestzeiten</translation>
    </message>
    <message>
        <source>The best times file is not a regular file.</source>
        <translation>Die Datei mit den Bestzeiten ist keine gewöhnliche Datei.</translation>
    </message>
    <message>
        <source>The best times file cannot be read (%1).</source>
        <translation>Die Datei mit den Bestzeiten lässt sich nicht lesen (%1).</translation>
    </message>
    <message>
        <source>The best times file is damaged.</source>
        <translation>Die Datei mit den Bestzeiten ist beschädigt.</translation>
    </message>
    <message>
        <source>The best times file was written by a newer version of the game.</source>
        <translation>Die Datei mit den Bestzeiten stammt von einer neueren Version des Spiels.</translation>
    </message>
    <message>
        <source>The best times file is larger than %1 MB.</source>
        <translation>Die Datei mit den Bestzeiten ist größer als %1 MB.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made (%2).</source>
        <translation>Der Ordner %1 lässt sich nicht anlegen (%2).</translation>
    </message>
    <message>
        <source>The best times file is in use by another game.</source>
        <translation>Die Datei mit den Bestzeiten wird gerade von einem anderen Spiel benutzt.</translation>
    </message>
    <message>
        <source>The best times file cannot be locked (%1).</source>
        <translation>Die Datei mit den Bestzeiten lässt sich nicht sperren (%1).</translation>
    </message>
    <message>
        <source>The unreadable file %1 cannot be moved aside (%2).</source>
        <translation>Die unlesbare Datei %1 lässt sich nicht beiseitelegen (%2).</translation>
    </message>
    <message>
        <source>The file %1 cannot be written (%2).</source>
        <translation>Die Datei %1 lässt sich nicht schreiben (%2).</translation>
    </message>
    <message>
        <source>The best times file is full.</source>
        <translation>Die Datei mit den Bestzeiten ist voll.</translation>
    </message>
    <message>
        <source>It has been kept as %1 in %2, and a new one started.</source>
        <translation>Sie wurde als %1 in %2 aufbewahrt, und eine neue wurde angelegt.</translation>
    </message>
    <message>
        <source>This result could not be added to the best times.</source>
        <translation>Dieses Ergebnis konnte nicht zu den Bestzeiten hinzugefügt werden.</translation>
    </message>
    <message>
        <source>The best times kept so far are unchanged.</source>
        <translation>Die bisher gespeicherten Bestzeiten bleiben unverändert.</translation>
    </message>
    <message>
        <source>The file %1 cannot be opened: its name is not UTF-8 text. Rename it and drop it again.</source>
        <extracomment>%1 is the dropped file&apos;s name, its bytes that are not UTF-8 shown as replacement characters.</extracomment>
        <translation>Die Datei %1 kann nicht geöffnet werden: Ihr Name ist kein UTF-8-Text. Benennen Sie sie um und ziehen Sie sie erneut hierher.</translation>
    </message>
    <message>
        <source>Looking for the shortest way…</source>
        <translation>Suche den kürzesten Weg…</translation>
    </message>
    <message>
        <source>Tiles %1 moved left, %2 to row %3, column %4.</source>
        <translation>Steine %1 sind nach links gerückt, %2 auf Zeile %3, Spalte %4.</translation>
    </message>
    <message>
        <source>Tiles %1 moved right, %2 to row %3, column %4.</source>
        <translation>Steine %1 sind nach rechts gerückt, %2 auf Zeile %3, Spalte %4.</translation>
    </message>
    <message>
        <source>Tiles %1 moved up, %2 to row %3, column %4.</source>
        <translation>Steine %1 sind nach oben gerückt, %2 auf Zeile %3, Spalte %4.</translation>
    </message>
    <message>
        <source>Tiles %1 moved down, %2 to row %3, column %4.</source>
        <translation>Steine %1 sind nach unten gerückt, %2 auf Zeile %3, Spalte %4.</translation>
    </message>
    <message>
        <source>%1 x %2</source>
        <extracomment>A board size in the Board Size menu: %1 is the side with its mnemonic, as in &quot;&amp;3&quot;.</extracomment>
        <translation>%1 x %2</translation>
    </message>
    <message>
        <source>Board Si&amp;ze</source>
        <translation>Spiel&amp;feldgröße</translation>
    </message>
    <message>
        <source>Slide Whole &amp;Lines</source>
        <translation>&amp;Ganze Reihen schieben</translation>
    </message>
    <message>
        <source>&amp;Pictures on Every Tile</source>
        <translation>Bild auf &amp;jedem Stein</translation>
    </message>
    <message>
        <source>Solvable &amp;Deals Only</source>
        <translation>Nur &amp;lösbare Mischungen</translation>
    </message>
    <message>
        <source>The options could not be saved in %1 (%2).</source>
        <extracomment>%1 is the settings file, %2 why it could not be written.</extracomment>
        <translation>Die Optionen konnten nicht in %1 gespeichert werden (%2).</translation>
    </message>
    <message>
        <source>C&amp;opy Last Solve</source>
        <extracomment>Puts the solve finished last on the clipboard as one line of text.</extracomment>
        <translation>Letzte Lösung k&amp;opieren</translation>
    </message>
    <message>
        <source>Pas&amp;te Solve</source>
        <extracomment>Reads a solve&apos;s line from the clipboard, to replay it or play its deal.</extracomment>
        <translation>Lösung &amp;einfügen</translation>
    </message>
    <message>
        <source>&amp;Animate Slides</source>
        <translation>Schieben a&amp;nimieren</translation>
    </message>
    <message>
        <source>Load &amp;Photo...</source>
        <translation>&amp;Foto laden...</translation>
    </message>
    <message>
        <source>Pictures (%1, …)</source>
        <extracomment>Load&apos;s file type for pictures as its list shows it: %1 names the common kinds (&quot;PNG, JPEG, BMP, GIF, WebP&quot;); the others are read too.</extracomment>
        <translation>Bilder (%1, …)</translation>
    </message>
</context>
<context>
    <name>TForm3</name>
    <message>
        <source>コメント</source>
        <translation>Kommentar</translation>
    </message>
</context>
</TS>
