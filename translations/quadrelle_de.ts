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
        <source>No wins yet</source>
        <translation>Noch keine Siege</translation>
    </message>
    <message>
        <source>Games started: %1   won: %2   given up: %3   unsolvable deals: %4</source>
        <translation>Spiele begonnen: %1   gewonnen: %2   aufgegeben: %3   unlösbar gemischt: %4</translation>
    </message>
    <message>
        <source>Clear all best times and statistics of every picture? This cannot be undone.</source>
        <translation>Alle Bestzeiten und Statistiken aller Bilder löschen? Das lässt sich nicht rückgängig machen.</translation>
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
