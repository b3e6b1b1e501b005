<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>BestTimesWindow</name>
    <message>
        <source>Best Times</source>
        <translation>Best Times</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Rank</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Moves</source>
        <translation>Moves</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>All pictures</source>
        <translation>All pictures</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Picture</translation>
    </message>
    <message>
        <source>The best times file could not be read. It is kept, and set aside under another name when the next game ends.</source>
        <translation>The best times file could not be read. It is kept, and set aside under another name when the next game ends.</translation>
    </message>
    <message>
        <source>&amp;Clear...</source>
        <translation>&amp;Clear...</translation>
    </message>
    <message>
        <source>This picture: %1</source>
        <translation>This picture: %1</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Hint</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>new</source>
        <translation>new</translation>
    </message>
    <message>
        <source>Games started: %1   won: %2   given up: %3   unsolvable deals: %4</source>
        <translation>Games started: %1   won: %2   given up: %3   unsolvable deals: %4</translation>
    </message>
    <message>
        <source>Clear all best times and statistics of every picture? This cannot be undone.</source>
        <translation>Clear all best times and statistics of every picture? This cannot be undone.</translation>
    </message>
    <message>
        <source>Best &amp;times</source>
        <translation>Best &amp;times</translation>
    </message>
    <message>
        <source>&amp;Statistics</source>
        <translation>&amp;Statistics</translation>
    </message>
    <message>
        <source>S&amp;olves</source>
        <translation>S&amp;olves</translation>
    </message>
    <message>
        <source>No wins yet: a game won by sliding shows its time here.</source>
        <translation>No wins yet: a game won by sliding shows its time here.</translation>
    </message>
    <message>
        <source>This picture</source>
        <translation>This picture</translation>
    </message>
    <message>
        <source>Best time</source>
        <translation>Best time</translation>
    </message>
    <message>
        <source>Fewest moves</source>
        <translation>Fewest moves</translation>
    </message>
    <message>
        <source>Best TPS</source>
        <translation>Best TPS</translation>
    </message>
    <message>
        <source>Average of %1, current</source>
        <translation>Average of %1, current</translation>
    </message>
    <message>
        <source>Average of %1, best</source>
        <translation>Average of %1, best</translation>
    </message>
    <message>
        <source>Times of the last solves, in seconds</source>
        <translation>Times of the last solves, in seconds</translation>
    </message>
    <message>
        <source>No solves yet.</source>
        <translation>No solves yet.</translation>
    </message>
    <message>
        <source>&amp;Replay</source>
        <translation>&amp;Replay</translation>
    </message>
    <message>
        <source>Co&amp;py</source>
        <translation>Co&amp;py</translation>
    </message>
    <message>
        <source>Helped by Hint or Undo</source>
        <translation>Helped by Hint or Undo</translation>
    </message>
    <message>
        <source>DNF</source>
        <translation>DNF</translation>
    </message>
    <message>
        <source>Given up</source>
        <translation>Given up</translation>
    </message>
    <message>
        <source>TPS</source>
        <translation>TPS</translation>
    </message>
    <message>
        <source>Shortest</source>
        <translation>Shortest</translation>
    </message>
    <message>
        <source>%1 solves: fastest %2 s, slowest %3 s, latest %4 s; %5 helped by Hint or Undo.</source>
        <translation>%1 solves: fastest %2 s, slowest %3 s, latest %4 s; %5 helped by Hint or Undo.</translation>
    </message>
</context>
<context>
    <name>BoardSentences</name>
    <message>
        <source>gap</source>
        <translation>gap</translation>
    </message>
    <message>
        <source>shows its picture</source>
        <translation>shows its picture</translation>
    </message>
    <message>
        <source>shows its number</source>
        <translation>shows its number</translation>
    </message>
    <message>
        <source>%1 moved left, to row %2, column %3.</source>
        <translation>%1 moved left, to row %2, column %3.</translation>
    </message>
    <message>
        <source>%1 moved right, to row %2, column %3.</source>
        <translation>%1 moved right, to row %2, column %3.</translation>
    </message>
    <message>
        <source>%1 moved up, to row %2, column %3.</source>
        <translation>%1 moved up, to row %2, column %3.</translation>
    </message>
    <message>
        <source>%1 moved down, to row %2, column %3.</source>
        <translation>%1 moved down, to row %2, column %3.</translation>
    </message>
    <message>
        <source>%1 is home.</source>
        <translation>%1 is home.</translation>
    </message>
    <message>
        <source>Nothing below the gap.</source>
        <translation>Nothing below the gap.</translation>
    </message>
    <message>
        <source>Nothing above the gap.</source>
        <translation>Nothing above the gap.</translation>
    </message>
    <message>
        <source>Nothing right of the gap.</source>
        <translation>Nothing right of the gap.</translation>
    </message>
    <message>
        <source>Nothing left of the gap.</source>
        <translation>Nothing left of the gap.</translation>
    </message>
    <message>
        <source>Nothing to undo.</source>
        <translation>Nothing to undo.</translation>
    </message>
    <message>
        <source>%1 is not beside the gap.</source>
        <translation>%1 is not beside the gap.</translation>
    </message>
    <message>
        <source>%1, %2.</source>
        <translation>%1, %2.</translation>
    </message>
    <message>
        <source>Move %1.</source>
        <translation>Move %1.</translation>
    </message>
</context>
<context>
    <name>GameWords</name>
    <message>
        <source>Move:%1</source>
        <extracomment>The move counter in the status bar; %1 is the count, three characters wide.</extracomment>
        <translation>Move:%1</translation>
    </message>
    <message>
        <source>Time:%1</source>
        <extracomment>The clock in the status bar; %1 is hours:minutes:seconds.</extracomment>
        <translation>Time:%1</translation>
    </message>
    <message>
        <source>You Success! Congratulation!</source>
        <extracomment>Headline of the result dialog when the puzzle is solved.</extracomment>
        <translation>You Success! Congratulation!</translation>
    </message>
    <message>
        <source>もうギブアップ？</source>
        <extracomment>Headline after Give Up within the first five minutes (&quot;giving up already?&quot;).</extracomment>
        <translation>Giving up already?</translation>
    </message>
    <message>
        <source>次はがんばってね！</source>
        <extracomment>Headline after Give Up after more than five minutes (&quot;try harder next time!&quot;).</extracomment>
        <translation>Better luck next time!</translation>
    </message>
    <message>
        <source>Time is %1</source>
        <extracomment>The result dialog&apos;s second line; %1 is hours:minutes:seconds.</extracomment>
        <translation>Time is %1</translation>
    </message>
</context>
<context>
    <name>HintController</name>
    <message numerus="yes">
        <source>about %n move(s) left</source>
        <extracomment>the moves left on a large board, counted along a solution that may not be the shortest</extracomment>
        <translation>
            <numerusform>about %n move left</numerusform>
            <numerusform>about %n moves left</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HintDialog</name>
    <message>
        <source>Hint</source>
        <translation>Hint</translation>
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
        <translation>Puzzle picture sets</translation>
    </message>
</context>
<context>
    <name>PhotoPicture</name>
    <message>
        <source>It is not a file that can be opened.</source>
        <translation>It is not a file that can be opened.</translation>
    </message>
    <message>
        <source>It is not a picture this program can read.</source>
        <translation>It is not a picture this program can read.</translation>
    </message>
    <message>
        <source>At %1 x %2 pixels it is too large to open.</source>
        <translation>At %1 x %2 pixels it is too large to open.</translation>
    </message>
    <message>
        <source>It refers to other files, which this program does not open.</source>
        <translation>It refers to other files, which this program does not open.</translation>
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
        <translation>Step</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Replay</source>
        <extracomment>The title of the small window that plays a solve back on the board.</extracomment>
        <translation>Replay</translation>
    </message>
    <message>
        <source>Pace</source>
        <extracomment>What a screen reader calls the replay&apos;s choice of pace.</extracomment>
        <translation>Pace</translation>
    </message>
    <message>
        <source>Own pace</source>
        <extracomment>A replay&apos;s pace: each move at the moment the player made it.</extracomment>
        <translation>Own pace</translation>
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
            <numerusform>%1 · %n move · %2 TPS</numerusform>
            <numerusform>%1 · %n moves · %2 TPS</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>shortest %1, %n move(s) over</source>
        <extracomment>The second line: %1 the fewest moves that solve the deal, %n the moves made beyond them.</extracomment>
        <translation>
            <numerusform>shortest %1, %n move over</numerusform>
            <numerusform>shortest %1, %n moves over</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Solved in %1 seconds with %n move(s), %2 moves per second.</source>
        <extracomment>What a screen reader says after a win: %1 the seconds to the hundredth, %n the moves, %2 the moves per second.</extracomment>
        <translation>
            <numerusform>Solved in %1 seconds with %n move, %2 moves per second.</numerusform>
            <numerusform>Solved in %1 seconds with %n moves, %2 moves per second.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Shortest solution: %1; %n move(s) over it.</source>
        <extracomment>Said after the figures of a win: %1 the fewest moves that solve the deal, %n the moves made beyond them.</extracomment>
        <translation>
            <numerusform>Shortest solution: %1; %n move over it.</numerusform>
            <numerusform>Shortest solution: %1; %n moves over it.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SolveWords</name>
    <message>
        <source>The clipboard&apos;s text is too long to be a solve.</source>
        <translation>The clipboard&apos;s text is too long to be a solve.</translation>
    </message>
    <message>
        <source>The clipboard holds no solve: one line of the size, the deal, the moves and the time, as 3x3 1,2,3/4,5,6/7,0,8 L 0.500.</source>
        <translation>The clipboard holds no solve: one line of the size, the deal, the moves and the time, as 3x3 1,2,3/4,5,6/7,0,8 L 0.500.</translation>
    </message>
    <message>
        <source>The solve&apos;s board size is not one from 3x3 to 10x10.</source>
        <translation>The solve&apos;s board size is not one from 3x3 to 10x10.</translation>
    </message>
    <message>
        <source>The solve&apos;s deal does not hold every tile of its board once.</source>
        <translation>The solve&apos;s deal does not hold every tile of its board once.</translation>
    </message>
    <message>
        <source>The solve&apos;s moves may only be U, D, L and R, each with a count.</source>
        <translation>The solve&apos;s moves may only be U, D, L and R, each with a count.</translation>
    </message>
    <message>
        <source>The solve&apos;s move %1 has no tile to slide.</source>
        <extracomment>%1 counts the solve&apos;s moves from 1.</extracomment>
        <translation>The solve&apos;s move %1 has no tile to slide.</translation>
    </message>
    <message>
        <source>The solve&apos;s time is not a number of seconds.</source>
        <translation>The solve&apos;s time is not a number of seconds.</translation>
    </message>
    <message>
        <source>A solve on %1 x %1 in %2 moves: replay it, or play its deal as a new game?</source>
        <extracomment>%1 is the side of the board, %2 the number of moves.</extracomment>
        <translation>A solve on %1 x %1 in %2 moves: replay it, or play its deal as a new game?</translation>
    </message>
    <message>
        <source>Replay</source>
        <translation>Replay</translation>
    </message>
    <message>
        <source>Play Deal</source>
        <translation>Play Deal</translation>
    </message>
    <message>
        <source>Only the summary of this solve is kept: its moves are gone.</source>
        <translation>Only the summary of this solve is kept: its moves are gone.</translation>
    </message>
    <message>
        <source>This solve&apos;s moves do not play from its deal.</source>
        <translation>This solve&apos;s moves do not play from its deal.</translation>
    </message>
    <message>
        <source>This solve is on %1 x %1: finish or give up the game first.</source>
        <extracomment>%1 is the side of the solve&apos;s board.</extracomment>
        <translation>This solve is on %1 x %1: finish or give up the game first.</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Quadrelle 15 Puzzle</source>
        <extracomment>The name the desktop lists the program under; the title of its message boxes.</extracomment>
        <translation>Quadrelle 15 Puzzle</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>バージョン情報</source>
        <translation>About Quadrelle</translation>
    </message>
    <message>
        <source>Quadrelle</source>
        <extracomment>The program&apos;s name.</extracomment>
        <translation>Quadrelle</translation>
    </message>
    <message>
        <source>15 Puzlle</source>
        <extracomment>Under the program&apos;s name: what the program is, a 15 puzzle (spelt so by design).</extracomment>
        <translation>15 Puzlle</translation>
    </message>
    <message>
        <source>Copyright (C) 2026 Quadrelle team</source>
        <translation>Copyright (C) 2026 Quadrelle team</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>File Open</source>
        <translation>File Open</translation>
    </message>
    <message>
        <source>Game Start</source>
        <translation>Game Start</translation>
    </message>
    <message>
        <source>Give Up</source>
        <translation>Give Up</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Tilorama 15</source>
        <extracomment>The main window&apos;s title: a name, kept unless your script needs it written otherwise.</extracomment>
        <translation>Tilorama 15</translation>
    </message>
    <message>
        <source>Board</source>
        <extracomment>What a screen reader calls the board.</extracomment>
        <translation>Board</translation>
    </message>
    <message>
        <source>Pictures</source>
        <extracomment>Load&apos;s file type for photos and other pictures.</extracomment>
        <translation>Pictures</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Load</source>
        <translation>&amp;Load</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Game</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Start</translation>
    </message>
    <message>
        <source>&amp;Give Up</source>
        <translation>&amp;Give Up</translation>
    </message>
    <message>
        <source>&amp;Comment</source>
        <translation>&amp;Comment</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <extracomment>A command of its own on the menu bar, which shows the about box.</extracomment>
        <translation>&amp;About</translation>
    </message>
    <message>
        <source>The picture %1 cannot be used. %2</source>
        <extracomment>%1 is the picture&apos;s file name, %2 tells why.</extracomment>
        <translation>The picture %1 cannot be used. %2</translation>
    </message>
    <message>
        <source>%1 x %2 pixels</source>
        <extracomment>A photo&apos;s size, shown by Comment: width x height.</extracomment>
        <translation>%1 x %2 pixels</translation>
    </message>
    <message>
        <source>ファイル %1 は開けません。</source>
        <extracomment>%1 is the list file&apos;s name.</extracomment>
        <translation>The file %1 cannot be opened.</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>Hint is not available:</source>
        <translation>Hint is not available:</translation>
    </message>
    <message>
        <source>the solver&apos;s tables are missing or damaged.</source>
        <translation>the solver&apos;s tables are missing or damaged.</translation>
    </message>
    <message>
        <source>Reinstalling the game restores them.</source>
        <translation>Reinstalling the game restores them.</translation>
    </message>
    <message>
        <source>This deal cannot be solved by sliding.</source>
        <translation>This deal cannot be solved by sliding.</translation>
    </message>
    <message>
        <source>Swapping tiles %1 and %2 would make it solvable.</source>
        <translation>Swapping tiles %1 and %2 would make it solvable.</translation>
    </message>
    <message>
        <source>Give Up ends this game.</source>
        <translation>Give Up ends this game.</translation>
    </message>
    <message numerus="yes">
        <source>%n move(s) left at best</source>
        <translation>
            <numerusform>%n move left at best</numerusform>
            <numerusform>%n moves left at best</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Hint</translation>
    </message>
    <message>
        <source>&amp;Best Times</source>
        <translation>&amp;Best Times</translation>
    </message>
    <message>
        <source>The best times file is not a regular file.</source>
        <translation>The best times file is not a regular file.</translation>
    </message>
    <message>
        <source>The best times file cannot be read (%1).</source>
        <translation>The best times file cannot be read (%1).</translation>
    </message>
    <message>
        <source>The best times file is damaged.</source>
        <translation>The best times file is damaged.</translation>
    </message>
    <message>
        <source>The best times file was written by a newer version of the game.</source>
        <translation>The best times file was written by a newer version of the game.</translation>
    </message>
    <message>
        <source>The best times file is larger than %1 MB.</source>
        <translation>The best times file is larger than %1 MB.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made (%2).</source>
        <translation>The folder %1 cannot be made (%2).</translation>
    </message>
    <message>
        <source>The best times file is in use by another game.</source>
        <translation>The best times file is in use by another game.</translation>
    </message>
    <message>
        <source>The best times file cannot be locked (%1).</source>
        <translation>The best times file cannot be locked (%1).</translation>
    </message>
    <message>
        <source>The unreadable file %1 cannot be moved aside (%2).</source>
        <translation>The unreadable file %1 cannot be moved aside (%2).</translation>
    </message>
    <message>
        <source>The file %1 cannot be written (%2).</source>
        <translation>The file %1 cannot be written (%2).</translation>
    </message>
    <message>
        <source>The best times file is full.</source>
        <translation>The best times file is full.</translation>
    </message>
    <message>
        <source>It has been kept as %1 in %2, and a new one started.</source>
        <translation>It has been kept as %1 in %2, and a new one started.</translation>
    </message>
    <message>
        <source>This result could not be added to the best times.</source>
        <translation>This result could not be added to the best times.</translation>
    </message>
    <message>
        <source>The best times kept so far are unchanged.</source>
        <translation>The best times kept so far are unchanged.</translation>
    </message>
    <message>
        <source>The file %1 cannot be opened: its name is not UTF-8 text. Rename it and drop it again.</source>
        <extracomment>%1 is the dropped file&apos;s name, its bytes that are not UTF-8 shown as replacement characters.</extracomment>
        <translation>The file %1 cannot be opened: its name is not UTF-8 text. Rename it and drop it again.</translation>
    </message>
    <message>
        <source>Looking for the shortest way…</source>
        <translation>Looking for the shortest way…</translation>
    </message>
    <message>
        <source>Tiles %1 moved left, %2 to row %3, column %4.</source>
        <translation>Tiles %1 moved left, %2 to row %3, column %4.</translation>
    </message>
    <message>
        <source>Tiles %1 moved right, %2 to row %3, column %4.</source>
        <translation>Tiles %1 moved right, %2 to row %3, column %4.</translation>
    </message>
    <message>
        <source>Tiles %1 moved up, %2 to row %3, column %4.</source>
        <translation>Tiles %1 moved up, %2 to row %3, column %4.</translation>
    </message>
    <message>
        <source>Tiles %1 moved down, %2 to row %3, column %4.</source>
        <translation>Tiles %1 moved down, %2 to row %3, column %4.</translation>
    </message>
    <message>
        <source>%1 x %2</source>
        <extracomment>A board size in the Board Size menu: %1 is the side with its mnemonic, as in &quot;&amp;3&quot;.</extracomment>
        <translation>%1 x %2</translation>
    </message>
    <message>
        <source>Board Si&amp;ze</source>
        <translation>Board Si&amp;ze</translation>
    </message>
    <message>
        <source>Slide Whole &amp;Lines</source>
        <translation>Slide Whole &amp;Lines</translation>
    </message>
    <message>
        <source>&amp;Pictures on Every Tile</source>
        <translation>&amp;Pictures on Every Tile</translation>
    </message>
    <message>
        <source>Solvable &amp;Deals Only</source>
        <translation>Solvable &amp;Deals Only</translation>
    </message>
    <message>
        <source>The options could not be saved in %1 (%2).</source>
        <extracomment>%1 is the settings file, %2 why it could not be written.</extracomment>
        <translation>The options could not be saved in %1 (%2).</translation>
    </message>
    <message>
        <source>C&amp;opy Last Solve</source>
        <extracomment>Puts the solve finished last on the clipboard as one line of text.</extracomment>
        <translation>C&amp;opy Last Solve</translation>
    </message>
    <message>
        <source>Pas&amp;te Solve</source>
        <extracomment>Reads a solve&apos;s line from the clipboard, to replay it or play its deal.</extracomment>
        <translation>Pas&amp;te Solve</translation>
    </message>
    <message>
        <source>&amp;Animate Slides</source>
        <translation>&amp;Animate Slides</translation>
    </message>
    <message>
        <source>Load &amp;Photo...</source>
        <translation>Load &amp;Photo...</translation>
    </message>
    <message>
        <source>Pictures (%1, …)</source>
        <extracomment>Load&apos;s file type for pictures as its list shows it: %1 names the common kinds (&quot;PNG, JPEG, BMP, GIF, WebP&quot;); the others are read too.</extracomment>
        <translation>Pictures (%1, …)</translation>
    </message>
</context>
<context>
    <name>TForm3</name>
    <message>
        <source>コメント</source>
        <translation>Comment</translation>
    </message>
</context>
</TS>
