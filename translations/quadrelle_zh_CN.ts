<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>BestTimesWindow</name>
    <message>
        <source>Best Times</source>
        <translation>最佳时间</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>名次</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>用时</translation>
    </message>
    <message>
        <source>Moves</source>
        <translation>步数</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>All pictures</source>
        <translation>所有图片</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>图片</translation>
    </message>
    <message>
        <source>The best times file could not be read. It is kept, and set aside under another name when the next game ends.</source>
        <translation>无法读取最佳时间文件。该文件会被保留，并在下一局结束时以另一个名称另存。</translation>
    </message>
    <message>
        <source>&amp;Clear...</source>
        <translation>清除(&amp;C)...</translation>
    </message>
    <message>
        <source>This picture: %1</source>
        <translation>当前图片：%1</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>new</source>
        <translation>最新</translation>
    </message>
    <message>
        <source>Games started: %1   won: %2   given up: %3   unsolvable deals: %4</source>
        <translation>开局：%1   获胜：%2   放弃：%3   无解局面：%4</translation>
    </message>
    <message>
        <source>Clear all best times and statistics of every picture? This cannot be undone.</source>
        <translation>要清除所有图片的最佳时间和统计吗？此操作无法撤销。</translation>
    </message>
    <message>
        <source>Best &amp;times</source>
        <translation>最佳时间(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Statistics</source>
        <translation>统计(&amp;S)</translation>
    </message>
    <message>
        <source>S&amp;olves</source>
        <translation>对局(&amp;O)</translation>
    </message>
    <message>
        <source>No wins yet: a game won by sliding shows its time here.</source>
        <translation>还没有胜利：靠滑动赢下的对局会在这里显示用时。</translation>
    </message>
    <message>
        <source>This picture</source>
        <translation>当前图片</translation>
    </message>
    <message>
        <source>Best time</source>
        <translation>最佳用时</translation>
    </message>
    <message>
        <source>Fewest moves</source>
        <translation>最少步数</translation>
    </message>
    <message>
        <source>Best TPS</source>
        <translation>最佳 TPS</translation>
    </message>
    <message>
        <source>Average of %1, current</source>
        <translation>%1 次平均，当前</translation>
    </message>
    <message>
        <source>Average of %1, best</source>
        <translation>%1 次平均，最佳</translation>
    </message>
    <message>
        <source>Times of the last solves, in seconds</source>
        <translation>最近对局的用时（秒）</translation>
    </message>
    <message>
        <source>No solves yet.</source>
        <translation>还没有对局。</translation>
    </message>
    <message>
        <source>&amp;Replay</source>
        <translation>回放(&amp;R)</translation>
    </message>
    <message>
        <source>Co&amp;py</source>
        <translation>复制(&amp;P)</translation>
    </message>
    <message>
        <source>Helped by Hint or Undo</source>
        <translation>借助提示或撤销</translation>
    </message>
    <message>
        <source>DNF</source>
        <translation>DNF</translation>
    </message>
    <message>
        <source>Given up</source>
        <translation>已放弃</translation>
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
        <translation>%1 局：最快 %2 秒，最慢 %3 秒，最近 %4 秒；借助提示或撤销 %5 局。</translation>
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
        <translation>显示图片</translation>
    </message>
    <message>
        <source>shows its number</source>
        <translation>显示数字</translation>
    </message>
    <message>
        <source>%1 moved left, to row %2, column %3.</source>
        <translation>%1 向左移到第 %2 行第 %3 列。</translation>
    </message>
    <message>
        <source>%1 moved right, to row %2, column %3.</source>
        <translation>%1 向右移到第 %2 行第 %3 列。</translation>
    </message>
    <message>
        <source>%1 moved up, to row %2, column %3.</source>
        <translation>%1 向上移到第 %2 行第 %3 列。</translation>
    </message>
    <message>
        <source>%1 moved down, to row %2, column %3.</source>
        <translation>%1 向下移到第 %2 行第 %3 列。</translation>
    </message>
    <message>
        <source>%1 is home.</source>
        <translation>%1 已归位。</translation>
    </message>
    <message>
        <source>Nothing below the gap.</source>
        <translation>空格下方没有方块。</translation>
    </message>
    <message>
        <source>Nothing above the gap.</source>
        <translation>空格上方没有方块。</translation>
    </message>
    <message>
        <source>Nothing right of the gap.</source>
        <translation>空格右边没有方块。</translation>
    </message>
    <message>
        <source>Nothing left of the gap.</source>
        <translation>空格左边没有方块。</translation>
    </message>
    <message>
        <source>Nothing to undo.</source>
        <translation>没有可撤销的步骤。</translation>
    </message>
    <message>
        <source>%1 is not beside the gap.</source>
        <translation>%1 不在空格旁边。</translation>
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
        <translation>步数：%1</translation>
    </message>
    <message>
        <source>Time:%1</source>
        <extracomment>The clock in the status bar; %1 is hours:minutes:seconds.</extracomment>
        <translation>时间：%1</translation>
    </message>
    <message>
        <source>You Success! Congratulation!</source>
        <extracomment>Headline of the result dialog when the puzzle is solved.</extracomment>
        <translation>成功了！恭喜！</translation>
    </message>
    <message>
        <source>もうギブアップ？</source>
        <extracomment>Headline after Give Up within the first five minutes (&quot;giving up already?&quot;).</extracomment>
        <translation>这就放弃了？</translation>
    </message>
    <message>
        <source>次はがんばってね！</source>
        <extracomment>Headline after Give Up after more than five minutes (&quot;try harder next time!&quot;).</extracomment>
        <translation>下次加油！</translation>
    </message>
    <message>
        <source>Time is %1</source>
        <extracomment>The result dialog&apos;s second line; %1 is hours:minutes:seconds.</extracomment>
        <translation>时间：%1</translation>
    </message>
</context>
<context>
    <name>HintController</name>
    <message numerus="yes">
        <source>about %n move(s) left</source>
        <extracomment>the moves left on a large board, counted along a solution that may not be the shortest</extracomment>
        <translation>
            <numerusform>大约还需 %n 步</numerusform>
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
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>OpenDialog</name>
    <message>
        <source>パズル画像リスト</source>
        <extracomment>Load&apos;s file type for picture sets&apos; list files.</extracomment>
        <translation>拼图图片集</translation>
    </message>
</context>
<context>
    <name>PhotoPicture</name>
    <message>
        <source>It is not a file that can be opened.</source>
        <translation>无法打开此文件。</translation>
    </message>
    <message>
        <source>It is not a picture this program can read.</source>
        <translation>这不是本程序能读取的图片。</translation>
    </message>
    <message>
        <source>At %1 x %2 pixels it is too large to open.</source>
        <translation>%1 x %2 像素，太大，无法打开。</translation>
    </message>
    <message>
        <source>It refers to other files, which this program does not open.</source>
        <translation>它引用了其他文件，本程序不会打开这些文件。</translation>
    </message>
</context>
<context>
    <name>ReplayWindow</name>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>单步</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Replay</source>
        <extracomment>The title of the small window that plays a solve back on the board.</extracomment>
        <translation>回放</translation>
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
            <numerusform>用时 %1 秒，共 %n 步，每秒 %2 步。</numerusform>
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
        <translation>剪贴板中的文本太长，不可能是一次解法。</translation>
    </message>
    <message>
        <source>The clipboard holds no solve: one line of the size, the deal, the moves and the time, as 3x3 1,2,3/4,5,6/7,0,8 L 0.500.</source>
        <translation>剪贴板中没有解法：解法是一行，包含大小、局面、移动和时间，例如 3x3 1,2,3/4,5,6/7,0,8 L 0.500。</translation>
    </message>
    <message>
        <source>The solve&apos;s board size is not one from 3x3 to 10x10.</source>
        <translation>解法的棋盘大小不在 3x3 到 10x10 之间。</translation>
    </message>
    <message>
        <source>The solve&apos;s deal does not hold every tile of its board once.</source>
        <translation>解法的局面没有把棋盘上的每块各包含一次。</translation>
    </message>
    <message>
        <source>The solve&apos;s moves may only be U, D, L and R, each with a count.</source>
        <translation>解法的移动只能是 U、D、L、R，每个可带次数。</translation>
    </message>
    <message>
        <source>The solve&apos;s move %1 has no tile to slide.</source>
        <extracomment>%1 counts the solve&apos;s moves from 1.</extracomment>
        <translation>解法的第 %1 步没有可滑动的方块。</translation>
    </message>
    <message>
        <source>The solve&apos;s time is not a number of seconds.</source>
        <translation>解法的时间不是秒数。</translation>
    </message>
    <message>
        <source>A solve on %1 x %1 in %2 moves: replay it, or play its deal as a new game?</source>
        <extracomment>%1 is the side of the board, %2 the number of moves.</extracomment>
        <translation>%1 x %1 上 %2 步的解法：回放，还是用它的局面开始新游戏？</translation>
    </message>
    <message>
        <source>Replay</source>
        <translation>回放</translation>
    </message>
    <message>
        <source>Play Deal</source>
        <translation>玩此局面</translation>
    </message>
    <message>
        <source>Only the summary of this solve is kept: its moves are gone.</source>
        <translation>此解法只保留了摘要，移动已不在。</translation>
    </message>
    <message>
        <source>This solve&apos;s moves do not play from its deal.</source>
        <translation>此解法的移动无法从其局面回放。</translation>
    </message>
    <message>
        <source>This solve is on %1 x %1: finish or give up the game first.</source>
        <extracomment>%1 is the side of the solve&apos;s board.</extracomment>
        <translation>此解法是 %1 x %1：请先完成或放弃当前游戏。</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Quadrelle 15 Puzzle</source>
        <extracomment>The name the desktop lists the program under; the title of its message boxes.</extracomment>
        <translation>Quadrelle 数字推盘</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>バージョン情報</source>
        <translation>关于 Quadrelle</translation>
    </message>
    <message>
        <source>Quadrelle</source>
        <extracomment>The program&apos;s name.</extracomment>
        <translation>Quadrelle</translation>
    </message>
    <message>
        <source>15 Puzlle</source>
        <extracomment>Under the program&apos;s name: what the program is, a 15 puzzle (spelt so by design).</extracomment>
        <translation>数字推盘</translation>
    </message>
    <message>
        <source>Copyright (C) 2026 Quadrelle team</source>
        <translation>版权所有 (C) 2026 Quadrelle 团队</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>File Open</source>
        <translation>打开文件</translation>
    </message>
    <message>
        <source>Game Start</source>
        <translation>开始游戏</translation>
    </message>
    <message>
        <source>Give Up</source>
        <translation>放弃</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Tilorama 15</source>
        <extracomment>The main window&apos;s title: a name, kept unless your script needs it written otherwise.</extracomment>
        <translation>Tilorama 15</translation>
    </message>
    <message>
        <source>Board</source>
        <extracomment>What a screen reader calls the board.</extracomment>
        <translation>拼图板</translation>
    </message>
    <message>
        <source>Pictures</source>
        <extracomment>Load&apos;s file type for photos and other pictures.</extracomment>
        <translation>图片</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Load</source>
        <translation>载入(&amp;L)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>游戏(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>开始(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Give Up</source>
        <translation>放弃(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;Comment</source>
        <translation>备注(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <extracomment>A command of its own on the menu bar, which shows the about box.</extracomment>
        <translation>关于(&amp;A)</translation>
    </message>
    <message>
        <source>The picture %1 cannot be used. %2</source>
        <extracomment>%1 is the picture&apos;s file name, %2 tells why.</extracomment>
        <translation>无法使用图片 %1。%2</translation>
    </message>
    <message>
        <source>%1 x %2 pixels</source>
        <extracomment>A photo&apos;s size, shown by Comment: width x height.</extracomment>
        <translation>%1 x %2 像素</translation>
    </message>
    <message>
        <source>ファイル %1 は開けません。</source>
        <extracomment>%1 is the list file&apos;s name.</extracomment>
        <translation>无法打开文件 %1。</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>撤销(&amp;U)</translation>
    </message>
    <message>
        <source>Hint is not available:</source>
        <translation>提示不可用：</translation>
    </message>
    <message>
        <source>the solver&apos;s tables are missing or damaged.</source>
        <translation>求解器的数据表缺失或已损坏。</translation>
    </message>
    <message>
        <source>Reinstalling the game restores them.</source>
        <translation>重新安装游戏即可恢复。</translation>
    </message>
    <message>
        <source>This deal cannot be solved by sliding.</source>
        <translation>这个局面无法通过滑动解开。</translation>
    </message>
    <message>
        <source>Swapping tiles %1 and %2 would make it solvable.</source>
        <translation>交换方块 %1 和 %2 就能解开。</translation>
    </message>
    <message>
        <source>Give Up ends this game.</source>
        <translation>“放弃”会结束本局。</translation>
    </message>
    <message numerus="yes">
        <source>%n move(s) left at best</source>
        <translation>
            <numerusform>至少还需 %n 步</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>提示(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Best Times</source>
        <translation>最佳时间(&amp;B)</translation>
    </message>
    <message>
        <source>The best times file is not a regular file.</source>
        <translation>最佳时间文件不是普通文件。</translation>
    </message>
    <message>
        <source>The best times file cannot be read (%1).</source>
        <translation>无法读取最佳时间文件（%1）。</translation>
    </message>
    <message>
        <source>The best times file is damaged.</source>
        <translation>最佳时间文件已损坏。</translation>
    </message>
    <message>
        <source>The best times file was written by a newer version of the game.</source>
        <translation>最佳时间文件是由更新版本的游戏写入的。</translation>
    </message>
    <message>
        <source>The best times file is larger than %1 MB.</source>
        <translation>最佳时间文件大于 %1 MB。</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made (%2).</source>
        <translation>无法创建文件夹 %1（%2）。</translation>
    </message>
    <message>
        <source>The best times file is in use by another game.</source>
        <translation>另一局游戏正在使用最佳时间文件。</translation>
    </message>
    <message>
        <source>The best times file cannot be locked (%1).</source>
        <translation>无法锁定最佳时间文件（%1）。</translation>
    </message>
    <message>
        <source>The unreadable file %1 cannot be moved aside (%2).</source>
        <translation>无法将无法读取的文件 %1 移到一旁（%2）。</translation>
    </message>
    <message>
        <source>The file %1 cannot be written (%2).</source>
        <translation>无法写入文件 %1（%2）。</translation>
    </message>
    <message>
        <source>The best times file is full.</source>
        <translation>最佳时间文件已满。</translation>
    </message>
    <message>
        <source>It has been kept as %1 in %2, and a new one started.</source>
        <translation>该文件已以 %1 保存在 %2 中，并已新建一个文件。</translation>
    </message>
    <message>
        <source>This result could not be added to the best times.</source>
        <translation>无法将此结果加入最佳时间。</translation>
    </message>
    <message>
        <source>The best times kept so far are unchanged.</source>
        <translation>此前保存的最佳时间保持不变。</translation>
    </message>
    <message>
        <source>The file %1 cannot be opened: its name is not UTF-8 text. Rename it and drop it again.</source>
        <extracomment>%1 is the dropped file&apos;s name, its bytes that are not UTF-8 shown as replacement characters.</extracomment>
        <translation>无法打开文件 %1：文件名不是 UTF-8 文本。请重命名后再拖放一次。</translation>
    </message>
    <message>
        <source>Looking for the shortest way…</source>
        <translation>正在寻找最短解法…</translation>
    </message>
    <message>
        <source>Tiles %1 moved left, %2 to row %3, column %4.</source>
        <translation>%1 向左移动，%2 到第 %3 行第 %4 列。</translation>
    </message>
    <message>
        <source>Tiles %1 moved right, %2 to row %3, column %4.</source>
        <translation>%1 向右移动，%2 到第 %3 行第 %4 列。</translation>
    </message>
    <message>
        <source>Tiles %1 moved up, %2 to row %3, column %4.</source>
        <translation>%1 向上移动，%2 到第 %3 行第 %4 列。</translation>
    </message>
    <message>
        <source>Tiles %1 moved down, %2 to row %3, column %4.</source>
        <translation>%1 向下移动，%2 到第 %3 行第 %4 列。</translation>
    </message>
    <message>
        <source>%1 x %2</source>
        <extracomment>A board size in the Board Size menu: %1 is the side with its mnemonic, as in &quot;&amp;3&quot;.</extracomment>
        <translation>%1 x %2</translation>
    </message>
    <message>
        <source>Board Si&amp;ze</source>
        <translation>棋盘大小(&amp;Z)</translation>
    </message>
    <message>
        <source>Slide Whole &amp;Lines</source>
        <translation>整行滑动(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Pictures on Every Tile</source>
        <translation>每块显示图片(&amp;P)</translation>
    </message>
    <message>
        <source>Solvable &amp;Deals Only</source>
        <translation>仅可解的局面(&amp;D)</translation>
    </message>
    <message>
        <source>The options could not be saved in %1 (%2).</source>
        <extracomment>%1 is the settings file, %2 why it could not be written.</extracomment>
        <translation>无法将选项保存到 %1（%2）。</translation>
    </message>
    <message>
        <source>C&amp;opy Last Solve</source>
        <extracomment>Puts the solve finished last on the clipboard as one line of text.</extracomment>
        <translation>复制上次解法(&amp;O)</translation>
    </message>
    <message>
        <source>Pas&amp;te Solve</source>
        <extracomment>Reads a solve&apos;s line from the clipboard, to replay it or play its deal.</extracomment>
        <translation>粘贴解法(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Animate Slides</source>
        <translation>滑动动画(&amp;A)</translation>
    </message>
    <message>
        <source>Load &amp;Photo...</source>
        <translation>载入照片(&amp;P)...</translation>
    </message>
    <message>
        <source>Pictures (%1, …)</source>
        <extracomment>Load&apos;s file type for pictures as its list shows it: %1 names the common kinds (&quot;PNG, JPEG, BMP, GIF, WebP&quot;); the others are read too.</extracomment>
        <translation>图片 (%1 等)</translation>
    </message>
</context>
<context>
    <name>TForm3</name>
    <message>
        <source>コメント</source>
        <translation>备注</translation>
    </message>
</context>
</TS>
