<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>BestTimesWindow</name>
    <message>
        <source>Best Times</source>
        <translation>ベストタイム</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>順位</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>タイム</translation>
    </message>
    <message>
        <source>Moves</source>
        <translation>手数</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日付</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>備考</translation>
    </message>
    <message>
        <source>All pictures</source>
        <translation>すべての絵</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>絵</translation>
    </message>
    <message>
        <source>The best times file could not be read. It is kept, and set aside under another name when the next game ends.</source>
        <translation>ベストタイムのファイルを読めませんでした。ファイルは残してあり、次のゲームが終わったときに別の名前で保管します。</translation>
    </message>
    <message>
        <source>&amp;Clear...</source>
        <translation>消去(&amp;C)...</translation>
    </message>
    <message>
        <source>This picture: %1</source>
        <translation>この絵: %1</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>ヒント</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>new</source>
        <translation>最新</translation>
    </message>
    <message>
        <source>Games started: %1   won: %2   given up: %3   unsolvable deals: %4</source>
        <translation>開始 %1 回&#x3000;勝ち %2 回&#x3000;ギブアップ %3 回&#x3000;解けない配置 %4 回</translation>
    </message>
    <message>
        <source>Clear all best times and statistics of every picture? This cannot be undone.</source>
        <translation>すべての絵のベストタイムと成績を消去しますか？元に戻すことはできません。</translation>
    </message>
    <message>
        <source>Best &amp;times</source>
        <translation>ベストタイム(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Statistics</source>
        <translation>統計(&amp;S)</translation>
    </message>
    <message>
        <source>S&amp;olves</source>
        <translation>対局(&amp;O)</translation>
    </message>
    <message>
        <source>No wins yet: a game won by sliding shows its time here.</source>
        <translation>まだ勝ちはありません。スライドで勝ったゲームのタイムがここに出ます。</translation>
    </message>
    <message>
        <source>This picture</source>
        <translation>この絵</translation>
    </message>
    <message>
        <source>Best time</source>
        <translation>ベストタイム</translation>
    </message>
    <message>
        <source>Fewest moves</source>
        <translation>最少手数</translation>
    </message>
    <message>
        <source>Best TPS</source>
        <translation>最高 TPS</translation>
    </message>
    <message>
        <source>Average of %1, current</source>
        <translation>%1 回平均、現在</translation>
    </message>
    <message>
        <source>Average of %1, best</source>
        <translation>%1 回平均、ベスト</translation>
    </message>
    <message>
        <source>Times of the last solves, in seconds</source>
        <translation>最近の対局のタイム（秒）</translation>
    </message>
    <message>
        <source>No solves yet.</source>
        <translation>まだ対局はありません。</translation>
    </message>
    <message>
        <source>&amp;Replay</source>
        <translation>再生(&amp;R)</translation>
    </message>
    <message>
        <source>Co&amp;py</source>
        <translation>コピー(&amp;P)</translation>
    </message>
    <message>
        <source>Helped by Hint or Undo</source>
        <translation>ヒントか元に戻すを使用</translation>
    </message>
    <message>
        <source>DNF</source>
        <translation>DNF</translation>
    </message>
    <message>
        <source>Given up</source>
        <translation>ギブアップ</translation>
    </message>
    <message>
        <source>TPS</source>
        <translation>TPS</translation>
    </message>
    <message>
        <source>Shortest</source>
        <translation>最短</translation>
    </message>
    <message>
        <source>%1 solves: fastest %2 s, slowest %3 s, latest %4 s; %5 helped by Hint or Undo.</source>
        <translation>%1 局：最速 %2 秒、最遅 %3 秒、最新 %4 秒、ヒントか元に戻すを使用 %5 局。</translation>
    </message>
</context>
<context>
    <name>BoardSentences</name>
    <message>
        <source>gap</source>
        <translation>空き</translation>
    </message>
    <message>
        <source>shows its picture</source>
        <translation>絵を表示中</translation>
    </message>
    <message>
        <source>shows its number</source>
        <translation>番号を表示中</translation>
    </message>
    <message>
        <source>%1 moved left, to row %2, column %3.</source>
        <translation>%1 が左へ移動、%2 行 %3 列。</translation>
    </message>
    <message>
        <source>%1 moved right, to row %2, column %3.</source>
        <translation>%1 が右へ移動、%2 行 %3 列。</translation>
    </message>
    <message>
        <source>%1 moved up, to row %2, column %3.</source>
        <translation>%1 が上へ移動、%2 行 %3 列。</translation>
    </message>
    <message>
        <source>%1 moved down, to row %2, column %3.</source>
        <translation>%1 が下へ移動、%2 行 %3 列。</translation>
    </message>
    <message>
        <source>%1 is home.</source>
        <translation>%1 は正しい位置です。</translation>
    </message>
    <message>
        <source>Nothing below the gap.</source>
        <translation>空きの下にタイルはありません。</translation>
    </message>
    <message>
        <source>Nothing above the gap.</source>
        <translation>空きの上にタイルはありません。</translation>
    </message>
    <message>
        <source>Nothing right of the gap.</source>
        <translation>空きの右にタイルはありません。</translation>
    </message>
    <message>
        <source>Nothing left of the gap.</source>
        <translation>空きの左にタイルはありません。</translation>
    </message>
    <message>
        <source>Nothing to undo.</source>
        <translation>取り消す手はありません。</translation>
    </message>
    <message>
        <source>%1 is not beside the gap.</source>
        <translation>%1 は空きの隣にありません。</translation>
    </message>
    <message>
        <source>%1, %2.</source>
        <translation>%1、%2。</translation>
    </message>
    <message>
        <source>Move %1.</source>
        <translation>%1 手目。</translation>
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
        <translation>もうギブアップ？</translation>
    </message>
    <message>
        <source>次はがんばってね！</source>
        <extracomment>Headline after Give Up after more than five minutes (&quot;try harder next time!&quot;).</extracomment>
        <translation>次はがんばってね！</translation>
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
            <numerusform>あと約 %n 手</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HintDialog</name>
    <message>
        <source>Hint</source>
        <translation>ヒント</translation>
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
        <translation>パズル画像リスト</translation>
    </message>
</context>
<context>
    <name>PhotoPicture</name>
    <message>
        <source>It is not a file that can be opened.</source>
        <translation>開けないファイルです。</translation>
    </message>
    <message>
        <source>It is not a picture this program can read.</source>
        <translation>このプログラムでは読めない画像です。</translation>
    </message>
    <message>
        <source>At %1 x %2 pixels it is too large to open.</source>
        <translation>%1 x %2 ピクセルと大きすぎて開けません。</translation>
    </message>
    <message>
        <source>It refers to other files, which this program does not open.</source>
        <translation>ほかのファイルを参照していますが、このプログラムはそれらを開きません。</translation>
    </message>
</context>
<context>
    <name>ReplayWindow</name>
    <message>
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>1手進む</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Replay</source>
        <extracomment>The title of the small window that plays a solve back on the board.</extracomment>
        <translation>リプレイ</translation>
    </message>
    <message>
        <source>Pace</source>
        <extracomment>What a screen reader calls the replay&apos;s choice of pace.</extracomment>
        <translation>速さ</translation>
    </message>
    <message>
        <source>Own pace</source>
        <extracomment>A replay&apos;s pace: each move at the moment the player made it.</extracomment>
        <translation>記録どおりの速さ</translation>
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
            <numerusform>%1 · %n 手 · %2 TPS</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>shortest %1, %n move(s) over</source>
        <extracomment>The second line: %1 the fewest moves that solve the deal, %n the moves made beyond them.</extracomment>
        <translation>
            <numerusform>最短 %1 手、%n 手多い</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Solved in %1 seconds with %n move(s), %2 moves per second.</source>
        <extracomment>What a screen reader says after a win: %1 the seconds to the hundredth, %n the moves, %2 the moves per second.</extracomment>
        <translation>
            <numerusform>%1 秒、%n 手で解きました。毎秒 %2 手。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Shortest solution: %1; %n move(s) over it.</source>
        <extracomment>Said after the figures of a win: %1 the fewest moves that solve the deal, %n the moves made beyond them.</extracomment>
        <translation>
            <numerusform>最短解は %1 手、%n 手多く指しました。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SolveWords</name>
    <message>
        <source>The clipboard&apos;s text is too long to be a solve.</source>
        <translation>クリップボードのテキストは解答としては長すぎます。</translation>
    </message>
    <message>
        <source>The clipboard holds no solve: one line of the size, the deal, the moves and the time, as 3x3 1,2,3/4,5,6/7,0,8 L 0.500.</source>
        <translation>クリップボードに解答がありません。解答は大きさ・配置・手順・時間の1行です（例: 3x3 1,2,3/4,5,6/7,0,8 L 0.500）。</translation>
    </message>
    <message>
        <source>The solve&apos;s board size is not one from 3x3 to 10x10.</source>
        <translation>解答の盤の大きさが 3x3 から 10x10 ではありません。</translation>
    </message>
    <message>
        <source>The solve&apos;s deal does not hold every tile of its board once.</source>
        <translation>解答の配置に盤のタイルがちょうど1枚ずつありません。</translation>
    </message>
    <message>
        <source>The solve&apos;s moves may only be U, D, L and R, each with a count.</source>
        <translation>解答の手順に使えるのは U、D、L、R と回数だけです。</translation>
    </message>
    <message>
        <source>The solve&apos;s move %1 has no tile to slide.</source>
        <extracomment>%1 counts the solve&apos;s moves from 1.</extracomment>
        <translation>解答の %1 手目には動かせるタイルがありません。</translation>
    </message>
    <message>
        <source>The solve&apos;s time is not a number of seconds.</source>
        <translation>解答の時間が秒数ではありません。</translation>
    </message>
    <message>
        <source>A solve on %1 x %1 in %2 moves: replay it, or play its deal as a new game?</source>
        <extracomment>%1 is the side of the board, %2 the number of moves.</extracomment>
        <translation>%1 x %1 の %2 手の解答です。リプレイしますか、それともこの配置で新しいゲームをしますか？</translation>
    </message>
    <message>
        <source>Replay</source>
        <translation>リプレイ</translation>
    </message>
    <message>
        <source>Play Deal</source>
        <translation>この配置で遊ぶ</translation>
    </message>
    <message>
        <source>Only the summary of this solve is kept: its moves are gone.</source>
        <translation>この解答は要約だけが残っていて、手順はありません。</translation>
    </message>
    <message>
        <source>This solve&apos;s moves do not play from its deal.</source>
        <translation>この解答の手順は配置から再生できません。</translation>
    </message>
    <message>
        <source>This solve is on %1 x %1: finish or give up the game first.</source>
        <extracomment>%1 is the side of the solve&apos;s board.</extracomment>
        <translation>この解答は %1 x %1 です。先にゲームを終えるかギブアップしてください。</translation>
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
        <translation>バージョン情報</translation>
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
        <translation>盤面</translation>
    </message>
    <message>
        <source>Pictures</source>
        <extracomment>Load&apos;s file type for photos and other pictures.</extracomment>
        <translation>画像</translation>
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
        <translation>画像 %1 は使えません。%2</translation>
    </message>
    <message>
        <source>%1 x %2 pixels</source>
        <extracomment>A photo&apos;s size, shown by Comment: width x height.</extracomment>
        <translation>%1 x %2 ピクセル</translation>
    </message>
    <message>
        <source>ファイル %1 は開けません。</source>
        <extracomment>%1 is the list file&apos;s name.</extracomment>
        <translation>ファイル %1 は開けません。</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>元に戻す(&amp;U)</translation>
    </message>
    <message>
        <source>Hint is not available:</source>
        <translation>ヒントは使えません：</translation>
    </message>
    <message>
        <source>the solver&apos;s tables are missing or damaged.</source>
        <translation>ソルバーの表が見つからないか壊れています。</translation>
    </message>
    <message>
        <source>Reinstalling the game restores them.</source>
        <translation>ゲームを入れ直すと元に戻ります。</translation>
    </message>
    <message>
        <source>This deal cannot be solved by sliding.</source>
        <translation>この配置はスライドでは解けません。</translation>
    </message>
    <message>
        <source>Swapping tiles %1 and %2 would make it solvable.</source>
        <translation>%1 と %2 のタイルを入れ替えると解けるようになります。</translation>
    </message>
    <message>
        <source>Give Up ends this game.</source>
        <translation>ギブアップでこのゲームを終えられます。</translation>
    </message>
    <message numerus="yes">
        <source>%n move(s) left at best</source>
        <translation>
            <numerusform>最短であと %n 手</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>ヒント(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Best Times</source>
        <translation>ベストタイム(&amp;B)</translation>
    </message>
    <message>
        <source>The best times file is not a regular file.</source>
        <translation>ベストタイムのファイルが通常のファイルではありません。</translation>
    </message>
    <message>
        <source>The best times file cannot be read (%1).</source>
        <translation>ベストタイムのファイルを読めません (%1)。</translation>
    </message>
    <message>
        <source>The best times file is damaged.</source>
        <translation>ベストタイムのファイルが壊れています。</translation>
    </message>
    <message>
        <source>The best times file was written by a newer version of the game.</source>
        <translation>ベストタイムのファイルは新しいバージョンのゲームで書かれています。</translation>
    </message>
    <message>
        <source>The best times file is larger than %1 MB.</source>
        <translation>ベストタイムのファイルが %1 MB を超えています。</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made (%2).</source>
        <translation>フォルダー %1 を作れません (%2)。</translation>
    </message>
    <message>
        <source>The best times file is in use by another game.</source>
        <translation>ベストタイムのファイルは別のゲームが使用中です。</translation>
    </message>
    <message>
        <source>The best times file cannot be locked (%1).</source>
        <translation>ベストタイムのファイルをロックできません (%1)。</translation>
    </message>
    <message>
        <source>The unreadable file %1 cannot be moved aside (%2).</source>
        <translation>読めないファイル %1 を別の名前に移せません (%2)。</translation>
    </message>
    <message>
        <source>The file %1 cannot be written (%2).</source>
        <translation>ファイル %1 に書き込めません (%2)。</translation>
    </message>
    <message>
        <source>The best times file is full.</source>
        <translation>ベストタイムのファイルがいっぱいです。</translation>
    </message>
    <message>
        <source>It has been kept as %1 in %2, and a new one started.</source>
        <translation>このファイルは %2 に %1 として保管し、新しいファイルを始めました。</translation>
    </message>
    <message>
        <source>This result could not be added to the best times.</source>
        <translation>この結果をベストタイムに加えられませんでした。</translation>
    </message>
    <message>
        <source>The best times kept so far are unchanged.</source>
        <translation>これまでのベストタイムはそのままです。</translation>
    </message>
    <message>
        <source>The file %1 cannot be opened: its name is not UTF-8 text. Rename it and drop it again.</source>
        <extracomment>%1 is the dropped file&apos;s name, its bytes that are not UTF-8 shown as replacement characters.</extracomment>
        <translation>ファイル %1 は開けません。ファイル名が UTF-8 のテキストではありません。名前を変えてから、もう一度ドロップしてください。</translation>
    </message>
    <message>
        <source>Looking for the shortest way…</source>
        <translation>最短手順を探しています…</translation>
    </message>
    <message>
        <source>Tiles %1 moved left, %2 to row %3, column %4.</source>
        <translation>%1 が左へ移動、%2 は %3 行 %4 列。</translation>
    </message>
    <message>
        <source>Tiles %1 moved right, %2 to row %3, column %4.</source>
        <translation>%1 が右へ移動、%2 は %3 行 %4 列。</translation>
    </message>
    <message>
        <source>Tiles %1 moved up, %2 to row %3, column %4.</source>
        <translation>%1 が上へ移動、%2 は %3 行 %4 列。</translation>
    </message>
    <message>
        <source>Tiles %1 moved down, %2 to row %3, column %4.</source>
        <translation>%1 が下へ移動、%2 は %3 行 %4 列。</translation>
    </message>
    <message>
        <source>%1 x %2</source>
        <extracomment>A board size in the Board Size menu: %1 is the side with its mnemonic, as in &quot;&amp;3&quot;.</extracomment>
        <translation>%1 x %2</translation>
    </message>
    <message>
        <source>Board Si&amp;ze</source>
        <translation>盤の大きさ(&amp;Z)</translation>
    </message>
    <message>
        <source>Slide Whole &amp;Lines</source>
        <translation>列ごとスライド(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Pictures on Every Tile</source>
        <translation>全タイルに絵(&amp;P)</translation>
    </message>
    <message>
        <source>Solvable &amp;Deals Only</source>
        <translation>解ける配置のみ(&amp;D)</translation>
    </message>
    <message>
        <source>The options could not be saved in %1 (%2).</source>
        <extracomment>%1 is the settings file, %2 why it could not be written.</extracomment>
        <translation>設定を %1 に保存できませんでした (%2)。</translation>
    </message>
    <message>
        <source>C&amp;opy Last Solve</source>
        <extracomment>Puts the solve finished last on the clipboard as one line of text.</extracomment>
        <translation>最後の解答をコピー(&amp;O)</translation>
    </message>
    <message>
        <source>Pas&amp;te Solve</source>
        <extracomment>Reads a solve&apos;s line from the clipboard, to replay it or play its deal.</extracomment>
        <translation>解答を貼り付け(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Animate Slides</source>
        <translation>スライドをアニメーション(&amp;A)</translation>
    </message>
    <message>
        <source>Load &amp;Photo...</source>
        <translation>写真を読み込む(&amp;P)...</translation>
    </message>
    <message>
        <source>Pictures (%1, …)</source>
        <extracomment>Load&apos;s file type for pictures as its list shows it: %1 names the common kinds (&quot;PNG, JPEG, BMP, GIF, WebP&quot;); the others are read too.</extracomment>
        <translation>画像 (%1 など)</translation>
    </message>
</context>
<context>
    <name>TForm3</name>
    <message>
        <source>コメント</source>
        <translation>コメント</translation>
    </message>
</context>
</TS>
