<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>BestTimesWindow</name>
    <message>
        <source>Best Times</source>
        <translation>最佳時間</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>名次</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>用時</translation>
    </message>
    <message>
        <source>Moves</source>
        <translation>步數</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>備註</translation>
    </message>
    <message>
        <source>All pictures</source>
        <translation>所有圖片</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>圖片</translation>
    </message>
    <message>
        <source>The best times file could not be read. It is kept, and set aside under another name when the next game ends.</source>
        <translation>無法讀取最佳時間檔案。該檔案會被保留，並在下一局結束時以另一個名稱另存。</translation>
    </message>
    <message>
        <source>&amp;Clear...</source>
        <translation>清除(&amp;C)...</translation>
    </message>
    <message>
        <source>This picture: %1</source>
        <translation>目前圖片：%1</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>復原</translation>
    </message>
    <message>
        <source>new</source>
        <translation>最新</translation>
    </message>
    <message>
        <source>Games started: %1   won: %2   given up: %3   unsolvable deals: %4</source>
        <translation>開局：%1   獲勝：%2   放棄：%3   無解局面：%4</translation>
    </message>
    <message>
        <source>Clear all best times and statistics of every picture? This cannot be undone.</source>
        <translation>要清除所有圖片的最佳時間和統計嗎？此操作無法復原。</translation>
    </message>
    <message>
        <source>Best &amp;times</source>
        <translation>最佳時間(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Statistics</source>
        <translation>統計(&amp;S)</translation>
    </message>
    <message>
        <source>S&amp;olves</source>
        <translation>對局(&amp;O)</translation>
    </message>
    <message>
        <source>No wins yet: a game won by sliding shows its time here.</source>
        <translation>還沒有勝利：靠滑動贏下的對局會在這裡顯示用時。</translation>
    </message>
    <message>
        <source>This picture</source>
        <translation>目前圖片</translation>
    </message>
    <message>
        <source>Best time</source>
        <translation>最佳用時</translation>
    </message>
    <message>
        <source>Fewest moves</source>
        <translation>最少步數</translation>
    </message>
    <message>
        <source>Best TPS</source>
        <translation>最佳 TPS</translation>
    </message>
    <message>
        <source>Average of %1, current</source>
        <translation>%1 次平均，目前</translation>
    </message>
    <message>
        <source>Average of %1, best</source>
        <translation>%1 次平均，最佳</translation>
    </message>
    <message>
        <source>Times of the last solves, in seconds</source>
        <translation>最近對局的用時（秒）</translation>
    </message>
    <message>
        <source>No solves yet.</source>
        <translation>還沒有對局。</translation>
    </message>
    <message>
        <source>&amp;Replay</source>
        <translation>重播(&amp;R)</translation>
    </message>
    <message>
        <source>Co&amp;py</source>
        <translation>複製(&amp;P)</translation>
    </message>
    <message>
        <source>Helped by Hint or Undo</source>
        <translation>借助提示或復原</translation>
    </message>
    <message>
        <source>DNF</source>
        <translation>DNF</translation>
    </message>
    <message>
        <source>Given up</source>
        <translation>已放棄</translation>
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
        <translation>%1 局：最快 %2 秒，最慢 %3 秒，最近 %4 秒；借助提示或復原 %5 局。</translation>
    </message>
</context>
<context>
    <name>BoardSentences</name>
    <message>
        <source>gap</source>
        <translation>空格</translation>
    </message>
    <message>
        <source>shows its picture</source>
        <translation>顯示圖片</translation>
    </message>
    <message>
        <source>shows its number</source>
        <translation>顯示數字</translation>
    </message>
    <message>
        <source>%1 moved left, to row %2, column %3.</source>
        <translation>%1 向左移到第 %2 列、第 %3 行。</translation>
    </message>
    <message>
        <source>%1 moved right, to row %2, column %3.</source>
        <translation>%1 向右移到第 %2 列、第 %3 行。</translation>
    </message>
    <message>
        <source>%1 moved up, to row %2, column %3.</source>
        <translation>%1 向上移到第 %2 列、第 %3 行。</translation>
    </message>
    <message>
        <source>%1 moved down, to row %2, column %3.</source>
        <translation>%1 向下移到第 %2 列、第 %3 行。</translation>
    </message>
    <message>
        <source>%1 is home.</source>
        <translation>%1 已歸位。</translation>
    </message>
    <message>
        <source>Nothing below the gap.</source>
        <translation>空格下方沒有方塊。</translation>
    </message>
    <message>
        <source>Nothing above the gap.</source>
        <translation>空格上方沒有方塊。</translation>
    </message>
    <message>
        <source>Nothing right of the gap.</source>
        <translation>空格右邊沒有方塊。</translation>
    </message>
    <message>
        <source>Nothing left of the gap.</source>
        <translation>空格左邊沒有方塊。</translation>
    </message>
    <message>
        <source>Nothing to undo.</source>
        <translation>沒有可復原的步驟。</translation>
    </message>
    <message>
        <source>%1 is not beside the gap.</source>
        <translation>%1 不在空格旁邊。</translation>
    </message>
    <message>
        <source>%1, %2.</source>
        <translation>%1，%2。</translation>
    </message>
    <message>
        <source>Move %1.</source>
        <translation>第 %1 步。</translation>
    </message>
</context>
<context>
    <name>GameWords</name>
    <message>
        <source>Move:%1</source>
        <extracomment>The move counter in the status bar; %1 is the count, three characters wide.</extracomment>
        <translation>步數：%1</translation>
    </message>
    <message>
        <source>Time:%1</source>
        <extracomment>The clock in the status bar; %1 is hours:minutes:seconds.</extracomment>
        <translation>時間：%1</translation>
    </message>
    <message>
        <source>You Success! Congratulation!</source>
        <extracomment>Headline of the result dialog when the puzzle is solved.</extracomment>
        <translation>成功了！恭喜！</translation>
    </message>
    <message>
        <source>もうギブアップ？</source>
        <extracomment>Headline after Give Up within the first five minutes (&quot;giving up already?&quot;).</extracomment>
        <translation>這就放棄了？</translation>
    </message>
    <message>
        <source>次はがんばってね！</source>
        <extracomment>Headline after Give Up after more than five minutes (&quot;try harder next time!&quot;).</extracomment>
        <translation>下次加油！</translation>
    </message>
    <message>
        <source>Time is %1</source>
        <extracomment>The result dialog&apos;s second line; %1 is hours:minutes:seconds.</extracomment>
        <translation>時間：%1</translation>
    </message>
</context>
<context>
    <name>HintController</name>
    <message numerus="yes">
        <source>about %n move(s) left</source>
        <extracomment>the moves left on a large board, counted along a solution that may not be the shortest</extracomment>
        <translation>
            <numerusform>大約還需 %n 步</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HintDialog</name>
    <message>
        <source>Hint</source>
        <translation>提示</translation>
    </message>
</context>
<context>
    <name>OkButton</name>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
</context>
<context>
    <name>OpenDialog</name>
    <message>
        <source>パズル画像リスト</source>
        <extracomment>Load&apos;s file type for picture sets&apos; list files.</extracomment>
        <translation>拼圖圖片集</translation>
    </message>
</context>
<context>
    <name>PhotoPicture</name>
    <message>
        <source>It is not a file that can be opened.</source>
        <translation>無法開啟此檔案。</translation>
    </message>
    <message>
        <source>It is not a picture this program can read.</source>
        <translation>這不是本程式能讀取的圖片。</translation>
    </message>
    <message>
        <source>At %1 x %2 pixels it is too large to open.</source>
        <translation>%1 x %2 像素，太大，無法開啟。</translation>
    </message>
    <message>
        <source>It refers to other files, which this program does not open.</source>
        <translation>它參照了其他檔案，本程式不會開啟這些檔案。</translation>
    </message>
</context>
<context>
    <name>ReplayWindow</name>
    <message>
        <source>Pause</source>
        <translation>暫停</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>單步</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Replay</source>
        <extracomment>The title of the small window that plays a solve back on the board.</extracomment>
        <translation>重播</translation>
    </message>
    <message>
        <source>Pace</source>
        <extracomment>What a screen reader calls the replay&apos;s choice of pace.</extracomment>
        <translation>速度</translation>
    </message>
    <message>
        <source>Own pace</source>
        <extracomment>A replay&apos;s pace: each move at the moment the player made it.</extracomment>
        <translation>原速</translation>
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
            <numerusform>%1 · %n 步 · %2 TPS</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>shortest %1, %n move(s) over</source>
        <extracomment>The second line: %1 the fewest moves that solve the deal, %n the moves made beyond them.</extracomment>
        <translation>
            <numerusform>最短 %1 步，多 %n 步</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Solved in %1 seconds with %n move(s), %2 moves per second.</source>
        <extracomment>What a screen reader says after a win: %1 the seconds to the hundredth, %n the moves, %2 the moves per second.</extracomment>
        <translation>
            <numerusform>用時 %1 秒，共 %n 步，每秒 %2 步。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Shortest solution: %1; %n move(s) over it.</source>
        <extracomment>Said after the figures of a win: %1 the fewest moves that solve the deal, %n the moves made beyond them.</extracomment>
        <translation>
            <numerusform>最短解法：%1 步；多走了 %n 步。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SolveWords</name>
    <message>
        <source>The clipboard&apos;s text is too long to be a solve.</source>
        <translation>剪貼簿中的文字太長，不可能是一次解法。</translation>
    </message>
    <message>
        <source>The clipboard holds no solve: one line of the size, the deal, the moves and the time, as 3x3 1,2,3/4,5,6/7,0,8 L 0.500.</source>
        <translation>剪貼簿中沒有解法：解法是一行，包含大小、局面、移動和時間，例如 3x3 1,2,3/4,5,6/7,0,8 L 0.500。</translation>
    </message>
    <message>
        <source>The solve&apos;s board size is not one from 3x3 to 10x10.</source>
        <translation>解法的棋盤大小不在 3x3 到 10x10 之間。</translation>
    </message>
    <message>
        <source>The solve&apos;s deal does not hold every tile of its board once.</source>
        <translation>解法的局面沒有把棋盤上的每塊各包含一次。</translation>
    </message>
    <message>
        <source>The solve&apos;s moves may only be U, D, L and R, each with a count.</source>
        <translation>解法的移動只能是 U、D、L、R，每個可帶次數。</translation>
    </message>
    <message>
        <source>The solve&apos;s move %1 has no tile to slide.</source>
        <extracomment>%1 counts the solve&apos;s moves from 1.</extracomment>
        <translation>解法的第 %1 步沒有可滑動的方塊。</translation>
    </message>
    <message>
        <source>The solve&apos;s time is not a number of seconds.</source>
        <translation>解法的時間不是秒數。</translation>
    </message>
    <message>
        <source>A solve on %1 x %1 in %2 moves: replay it, or play its deal as a new game?</source>
        <extracomment>%1 is the side of the board, %2 the number of moves.</extracomment>
        <translation>%1 x %1 上 %2 步的解法：重播，還是用它的局面開始新遊戲？</translation>
    </message>
    <message>
        <source>Replay</source>
        <translation>重播</translation>
    </message>
    <message>
        <source>Play Deal</source>
        <translation>玩此局面</translation>
    </message>
    <message>
        <source>Only the summary of this solve is kept: its moves are gone.</source>
        <translation>此解法只保留了摘要，移動已不在。</translation>
    </message>
    <message>
        <source>This solve&apos;s moves do not play from its deal.</source>
        <translation>此解法的移動無法從其局面重播。</translation>
    </message>
    <message>
        <source>This solve is on %1 x %1: finish or give up the game first.</source>
        <extracomment>%1 is the side of the solve&apos;s board.</extracomment>
        <translation>此解法是 %1 x %1：請先完成或放棄目前的遊戲。</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Quadrelle 15 Puzzle</source>
        <extracomment>The name the desktop lists the program under; the title of its message boxes.</extracomment>
        <translation>Quadrelle 數字推盤</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>バージョン情報</source>
        <translation>關於 Quadrelle</translation>
    </message>
    <message>
        <source>Quadrelle</source>
        <extracomment>The program&apos;s name.</extracomment>
        <translation>Quadrelle</translation>
    </message>
    <message>
        <source>15 Puzlle</source>
        <extracomment>Under the program&apos;s name: what the program is, a 15 puzzle (spelt so by design).</extracomment>
        <translation>數字推盤</translation>
    </message>
    <message>
        <source>Copyright (C) 2026 Quadrelle team</source>
        <translation>版權所有 (C) 2026 Quadrelle 團隊</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>File Open</source>
        <translation>開啟檔案</translation>
    </message>
    <message>
        <source>Game Start</source>
        <translation>開始遊戲</translation>
    </message>
    <message>
        <source>Give Up</source>
        <translation>放棄</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>結束</translation>
    </message>
    <message>
        <source>Tilorama 15</source>
        <extracomment>The main window&apos;s title: a name, kept unless your script needs it written otherwise.</extracomment>
        <translation>Tilorama 15</translation>
    </message>
    <message>
        <source>Board</source>
        <extracomment>What a screen reader calls the board.</extracomment>
        <translation>拼圖板</translation>
    </message>
    <message>
        <source>Pictures</source>
        <extracomment>Load&apos;s file type for photos and other pictures.</extracomment>
        <translation>圖片</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>檔案(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Load</source>
        <translation>載入(&amp;L)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>結束(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>遊戲(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>開始(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Give Up</source>
        <translation>放棄(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;Comment</source>
        <translation>備註(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <extracomment>A command of its own on the menu bar, which shows the about box.</extracomment>
        <translation>關於(&amp;A)</translation>
    </message>
    <message>
        <source>The picture %1 cannot be used. %2</source>
        <extracomment>%1 is the picture&apos;s file name, %2 tells why.</extracomment>
        <translation>無法使用圖片 %1。%2</translation>
    </message>
    <message>
        <source>%1 x %2 pixels</source>
        <extracomment>A photo&apos;s size, shown by Comment: width x height.</extracomment>
        <translation>%1 x %2 像素</translation>
    </message>
    <message>
        <source>ファイル %1 は開けません。</source>
        <extracomment>%1 is the list file&apos;s name.</extracomment>
        <translation>無法開啟檔案 %1。</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>復原(&amp;U)</translation>
    </message>
    <message>
        <source>Hint is not available:</source>
        <translation>提示無法使用：</translation>
    </message>
    <message>
        <source>the solver&apos;s tables are missing or damaged.</source>
        <translation>解題器的資料表遺失或已損毀。</translation>
    </message>
    <message>
        <source>Reinstalling the game restores them.</source>
        <translation>重新安裝遊戲即可還原。</translation>
    </message>
    <message>
        <source>This deal cannot be solved by sliding.</source>
        <translation>這個局面無法靠滑動解開。</translation>
    </message>
    <message>
        <source>Swapping tiles %1 and %2 would make it solvable.</source>
        <translation>交換方塊 %1 和 %2 就能解開。</translation>
    </message>
    <message>
        <source>Give Up ends this game.</source>
        <translation>「放棄」會結束這一局。</translation>
    </message>
    <message numerus="yes">
        <source>%n move(s) left at best</source>
        <translation>
            <numerusform>至少還需 %n 步</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>提示(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Best Times</source>
        <translation>最佳時間(&amp;B)</translation>
    </message>
    <message>
        <source>The best times file is not a regular file.</source>
        <translation>最佳時間檔案不是一般檔案。</translation>
    </message>
    <message>
        <source>The best times file cannot be read (%1).</source>
        <translation>無法讀取最佳時間檔案（%1）。</translation>
    </message>
    <message>
        <source>The best times file is damaged.</source>
        <translation>最佳時間檔案已損毀。</translation>
    </message>
    <message>
        <source>The best times file was written by a newer version of the game.</source>
        <translation>最佳時間檔案是由較新版本的遊戲寫入的。</translation>
    </message>
    <message>
        <source>The best times file is larger than %1 MB.</source>
        <translation>最佳時間檔案大於 %1 MB。</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made (%2).</source>
        <translation>無法建立資料夾 %1（%2）。</translation>
    </message>
    <message>
        <source>The best times file is in use by another game.</source>
        <translation>另一局遊戲正在使用最佳時間檔案。</translation>
    </message>
    <message>
        <source>The best times file cannot be locked (%1).</source>
        <translation>無法鎖定最佳時間檔案（%1）。</translation>
    </message>
    <message>
        <source>The unreadable file %1 cannot be moved aside (%2).</source>
        <translation>無法將無法讀取的檔案 %1 移到一旁（%2）。</translation>
    </message>
    <message>
        <source>The file %1 cannot be written (%2).</source>
        <translation>無法寫入檔案 %1（%2）。</translation>
    </message>
    <message>
        <source>The best times file is full.</source>
        <translation>最佳時間檔案已滿。</translation>
    </message>
    <message>
        <source>It has been kept as %1 in %2, and a new one started.</source>
        <translation>該檔案已以 %1 保存在 %2 中，並已新建一個檔案。</translation>
    </message>
    <message>
        <source>This result could not be added to the best times.</source>
        <translation>無法將此結果加入最佳時間。</translation>
    </message>
    <message>
        <source>The best times kept so far are unchanged.</source>
        <translation>此前保存的最佳時間保持不變。</translation>
    </message>
    <message>
        <source>The file %1 cannot be opened: its name is not UTF-8 text. Rename it and drop it again.</source>
        <extracomment>%1 is the dropped file&apos;s name, its bytes that are not UTF-8 shown as replacement characters.</extracomment>
        <translation>無法開啟檔案 %1：檔名不是 UTF-8 文字。請重新命名後再拖放一次。</translation>
    </message>
    <message>
        <source>Looking for the shortest way…</source>
        <translation>正在尋找最短解法…</translation>
    </message>
    <message>
        <source>Tiles %1 moved left, %2 to row %3, column %4.</source>
        <translation>%1 向左移動，%2 到第 %3 列、第 %4 行。</translation>
    </message>
    <message>
        <source>Tiles %1 moved right, %2 to row %3, column %4.</source>
        <translation>%1 向右移動，%2 到第 %3 列、第 %4 行。</translation>
    </message>
    <message>
        <source>Tiles %1 moved up, %2 to row %3, column %4.</source>
        <translation>%1 向上移動，%2 到第 %3 列、第 %4 行。</translation>
    </message>
    <message>
        <source>Tiles %1 moved down, %2 to row %3, column %4.</source>
        <translation>%1 向下移動，%2 到第 %3 列、第 %4 行。</translation>
    </message>
    <message>
        <source>%1 x %2</source>
        <extracomment>A board size in the Board Size menu: %1 is the side with its mnemonic, as in &quot;&amp;3&quot;.</extracomment>
        <translation>%1 x %2</translation>
    </message>
    <message>
        <source>Board Si&amp;ze</source>
        <translation>棋盤大小(&amp;Z)</translation>
    </message>
    <message>
        <source>Slide Whole &amp;Lines</source>
        <translation>整行滑動(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Pictures on Every Tile</source>
        <translation>每塊顯示圖片(&amp;P)</translation>
    </message>
    <message>
        <source>Solvable &amp;Deals Only</source>
        <translation>僅可解的局面(&amp;D)</translation>
    </message>
    <message>
        <source>The options could not be saved in %1 (%2).</source>
        <extracomment>%1 is the settings file, %2 why it could not be written.</extracomment>
        <translation>無法將選項儲存到 %1（%2）。</translation>
    </message>
    <message>
        <source>C&amp;opy Last Solve</source>
        <extracomment>Puts the solve finished last on the clipboard as one line of text.</extracomment>
        <translation>複製上次解法(&amp;O)</translation>
    </message>
    <message>
        <source>Pas&amp;te Solve</source>
        <extracomment>Reads a solve&apos;s line from the clipboard, to replay it or play its deal.</extracomment>
        <translation>貼上解法(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Animate Slides</source>
        <translation>滑動動畫(&amp;A)</translation>
    </message>
    <message>
        <source>Load &amp;Photo...</source>
        <translation>載入相片(&amp;P)...</translation>
    </message>
    <message>
        <source>Pictures (%1, …)</source>
        <extracomment>Load&apos;s file type for pictures as its list shows it: %1 names the common kinds (&quot;PNG, JPEG, BMP, GIF, WebP&quot;); the others are read too.</extracomment>
        <translation>圖片 (%1 等)</translation>
    </message>
</context>
<context>
    <name>TForm3</name>
    <message>
        <source>コメント</source>
        <translation>備註</translation>
    </message>
</context>
</TS>
