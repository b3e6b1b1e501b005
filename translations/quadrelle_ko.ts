<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>BestTimesWindow</name>
    <message>
        <source>Best Times</source>
        <translation>최고 기록</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>순위</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>시간</translation>
    </message>
    <message>
        <source>Moves</source>
        <translation>이동 수</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>날짜</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>비고</translation>
    </message>
    <message>
        <source>All pictures</source>
        <translation>모든 그림</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>그림</translation>
    </message>
    <message>
        <source>The best times file could not be read. It is kept, and set aside under another name when the next game ends.</source>
        <translation>최고 기록 파일을 읽을 수 없습니다. 파일은 그대로 두었다가 다음 게임이 끝날 때 다른 이름으로 옮겨 둡니다.</translation>
    </message>
    <message>
        <source>&amp;Clear...</source>
        <translation>지우기(&amp;C)...</translation>
    </message>
    <message>
        <source>This picture: %1</source>
        <translation>이 그림: %1</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>힌트</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>되돌리기</translation>
    </message>
    <message>
        <source>new</source>
        <translation>최신</translation>
    </message>
    <message>
        <source>Games started: %1   won: %2   given up: %3   unsolvable deals: %4</source>
        <translation>시작: %1   승리: %2   포기: %3   풀 수 없는 배치: %4</translation>
    </message>
    <message>
        <source>Clear all best times and statistics of every picture? This cannot be undone.</source>
        <translation>모든 그림의 최고 기록과 통계를 지울까요? 되돌릴 수 없습니다.</translation>
    </message>
    <message>
        <source>Best &amp;times</source>
        <translation>최고 기록(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Statistics</source>
        <translation>통계(&amp;S)</translation>
    </message>
    <message>
        <source>S&amp;olves</source>
        <translation>풀이(&amp;O)</translation>
    </message>
    <message>
        <source>No wins yet: a game won by sliding shows its time here.</source>
        <translation>아직 승리가 없습니다. 밀어서 이긴 게임의 시간이 여기에 나옵니다.</translation>
    </message>
    <message>
        <source>This picture</source>
        <translation>이 그림</translation>
    </message>
    <message>
        <source>Best time</source>
        <translation>최고 시간</translation>
    </message>
    <message>
        <source>Fewest moves</source>
        <translation>최소 이동 수</translation>
    </message>
    <message>
        <source>Best TPS</source>
        <translation>최고 TPS</translation>
    </message>
    <message>
        <source>Average of %1, current</source>
        <translation>%1회 평균, 현재</translation>
    </message>
    <message>
        <source>Average of %1, best</source>
        <translation>%1회 평균, 최고</translation>
    </message>
    <message>
        <source>Times of the last solves, in seconds</source>
        <translation>최근 풀이 시간(초)</translation>
    </message>
    <message>
        <source>No solves yet.</source>
        <translation>아직 풀이가 없습니다.</translation>
    </message>
    <message>
        <source>&amp;Replay</source>
        <translation>다시 보기(&amp;R)</translation>
    </message>
    <message>
        <source>Co&amp;py</source>
        <translation>복사(&amp;P)</translation>
    </message>
    <message>
        <source>Helped by Hint or Undo</source>
        <translation>힌트나 되돌리기 사용</translation>
    </message>
    <message>
        <source>DNF</source>
        <translation>DNF</translation>
    </message>
    <message>
        <source>Given up</source>
        <translation>포기</translation>
    </message>
    <message>
        <source>TPS</source>
        <translation>TPS</translation>
    </message>
    <message>
        <source>Shortest</source>
        <translation>최단</translation>
    </message>
    <message>
        <source>%1 solves: fastest %2 s, slowest %3 s, latest %4 s; %5 helped by Hint or Undo.</source>
        <translation>풀이 %1회: 최고 %2초, 최저 %3초, 최근 %4초, 힌트나 되돌리기 사용 %5회.</translation>
    </message>
</context>
<context>
    <name>BoardSentences</name>
    <message>
        <source>gap</source>
        <translation>빈칸</translation>
    </message>
    <message>
        <source>shows its picture</source>
        <translation>그림 표시 중</translation>
    </message>
    <message>
        <source>shows its number</source>
        <translation>숫자 표시 중</translation>
    </message>
    <message>
        <source>%1 moved left, to row %2, column %3.</source>
        <translation>%1번 타일이 왼쪽으로 이동: %2행 %3열.</translation>
    </message>
    <message>
        <source>%1 moved right, to row %2, column %3.</source>
        <translation>%1번 타일이 오른쪽으로 이동: %2행 %3열.</translation>
    </message>
    <message>
        <source>%1 moved up, to row %2, column %3.</source>
        <translation>%1번 타일이 위로 이동: %2행 %3열.</translation>
    </message>
    <message>
        <source>%1 moved down, to row %2, column %3.</source>
        <translation>%1번 타일이 아래로 이동: %2행 %3열.</translation>
    </message>
    <message>
        <source>%1 is home.</source>
        <translation>%1번 타일이 제자리에 왔습니다.</translation>
    </message>
    <message>
        <source>Nothing below the gap.</source>
        <translation>빈칸 아래에 타일이 없습니다.</translation>
    </message>
    <message>
        <source>Nothing above the gap.</source>
        <translation>빈칸 위에 타일이 없습니다.</translation>
    </message>
    <message>
        <source>Nothing right of the gap.</source>
        <translation>빈칸 오른쪽에 타일이 없습니다.</translation>
    </message>
    <message>
        <source>Nothing left of the gap.</source>
        <translation>빈칸 왼쪽에 타일이 없습니다.</translation>
    </message>
    <message>
        <source>Nothing to undo.</source>
        <translation>되돌릴 이동이 없습니다.</translation>
    </message>
    <message>
        <source>%1 is not beside the gap.</source>
        <translation>%1번 타일은 빈칸 옆에 있지 않습니다.</translation>
    </message>
    <message>
        <source>%1, %2.</source>
        <translation>%1, %2.</translation>
    </message>
    <message>
        <source>Move %1.</source>
        <translation>%1번째 이동.</translation>
    </message>
</context>
<context>
    <name>GameWords</name>
    <message>
        <source>Move:%1</source>
        <extracomment>The move counter in the status bar; %1 is the count, three characters wide.</extracomment>
        <translation>이동:%1</translation>
    </message>
    <message>
        <source>Time:%1</source>
        <extracomment>The clock in the status bar; %1 is hours:minutes:seconds.</extracomment>
        <translation>시간:%1</translation>
    </message>
    <message>
        <source>You Success! Congratulation!</source>
        <extracomment>Headline of the result dialog when the puzzle is solved.</extracomment>
        <translation>성공! 축하합니다!</translation>
    </message>
    <message>
        <source>もうギブアップ？</source>
        <extracomment>Headline after Give Up within the first five minutes (&quot;giving up already?&quot;).</extracomment>
        <translation>벌써 포기해요?</translation>
    </message>
    <message>
        <source>次はがんばってね！</source>
        <extracomment>Headline after Give Up after more than five minutes (&quot;try harder next time!&quot;).</extracomment>
        <translation>다음엔 힘내세요!</translation>
    </message>
    <message>
        <source>Time is %1</source>
        <extracomment>The result dialog&apos;s second line; %1 is hours:minutes:seconds.</extracomment>
        <translation>시간: %1</translation>
    </message>
</context>
<context>
    <name>HintController</name>
    <message numerus="yes">
        <source>about %n move(s) left</source>
        <extracomment>the moves left on a large board, counted along a solution that may not be the shortest</extracomment>
        <translation>
            <numerusform>약 %n수 남음</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HintDialog</name>
    <message>
        <source>Hint</source>
        <translation>힌트</translation>
    </message>
</context>
<context>
    <name>OkButton</name>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>OpenDialog</name>
    <message>
        <source>パズル画像リスト</source>
        <extracomment>Load&apos;s file type for picture sets&apos; list files.</extracomment>
        <translation>퍼즐 그림 세트</translation>
    </message>
</context>
<context>
    <name>PhotoPicture</name>
    <message>
        <source>It is not a file that can be opened.</source>
        <translation>열 수 없는 파일입니다.</translation>
    </message>
    <message>
        <source>It is not a picture this program can read.</source>
        <translation>이 프로그램이 읽을 수 있는 그림이 아닙니다.</translation>
    </message>
    <message>
        <source>At %1 x %2 pixels it is too large to open.</source>
        <translation>%1 x %2 픽셀로 너무 커서 열 수 없습니다.</translation>
    </message>
    <message>
        <source>It refers to other files, which this program does not open.</source>
        <translation>다른 파일을 참조하지만 이 프로그램은 그 파일을 열지 않습니다.</translation>
    </message>
</context>
<context>
    <name>ReplayWindow</name>
    <message>
        <source>Pause</source>
        <translation>일시 정지</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>한 수</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>정지</translation>
    </message>
    <message>
        <source>Replay</source>
        <extracomment>The title of the small window that plays a solve back on the board.</extracomment>
        <translation>다시 보기</translation>
    </message>
    <message>
        <source>Pace</source>
        <extracomment>What a screen reader calls the replay&apos;s choice of pace.</extracomment>
        <translation>속도</translation>
    </message>
    <message>
        <source>Own pace</source>
        <extracomment>A replay&apos;s pace: each move at the moment the player made it.</extracomment>
        <translation>기록된 속도</translation>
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
            <numerusform>%1 · %n수 · %2 TPS</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>shortest %1, %n move(s) over</source>
        <extracomment>The second line: %1 the fewest moves that solve the deal, %n the moves made beyond them.</extracomment>
        <translation>
            <numerusform>최단 %1수, %n수 초과</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Solved in %1 seconds with %n move(s), %2 moves per second.</source>
        <extracomment>What a screen reader says after a win: %1 the seconds to the hundredth, %n the moves, %2 the moves per second.</extracomment>
        <translation>
            <numerusform>%1초, %n수로 풀었습니다. 초당 %2수.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Shortest solution: %1; %n move(s) over it.</source>
        <extracomment>Said after the figures of a win: %1 the fewest moves that solve the deal, %n the moves made beyond them.</extracomment>
        <translation>
            <numerusform>최단 풀이: %1수, %n수 초과.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SolveWords</name>
    <message>
        <source>The clipboard&apos;s text is too long to be a solve.</source>
        <translation>클립보드의 텍스트가 풀이로 보기에는 너무 깁니다.</translation>
    </message>
    <message>
        <source>The clipboard holds no solve: one line of the size, the deal, the moves and the time, as 3x3 1,2,3/4,5,6/7,0,8 L 0.500.</source>
        <translation>클립보드에 풀이가 없습니다. 풀이는 크기, 배치, 이동, 시간으로 된 한 줄입니다(예: 3x3 1,2,3/4,5,6/7,0,8 L 0.500).</translation>
    </message>
    <message>
        <source>The solve&apos;s board size is not one from 3x3 to 10x10.</source>
        <translation>풀이의 보드 크기가 3x3에서 10x10 사이가 아닙니다.</translation>
    </message>
    <message>
        <source>The solve&apos;s deal does not hold every tile of its board once.</source>
        <translation>풀이의 배치에 보드의 타일이 하나씩 모두 있지 않습니다.</translation>
    </message>
    <message>
        <source>The solve&apos;s moves may only be U, D, L and R, each with a count.</source>
        <translation>풀이의 이동은 U, D, L, R과 횟수만 쓸 수 있습니다.</translation>
    </message>
    <message>
        <source>The solve&apos;s move %1 has no tile to slide.</source>
        <extracomment>%1 counts the solve&apos;s moves from 1.</extracomment>
        <translation>풀이의 %1번째 이동에는 밀 타일이 없습니다.</translation>
    </message>
    <message>
        <source>The solve&apos;s time is not a number of seconds.</source>
        <translation>풀이의 시간이 초 단위 숫자가 아닙니다.</translation>
    </message>
    <message>
        <source>A solve on %1 x %1 in %2 moves: replay it, or play its deal as a new game?</source>
        <extracomment>%1 is the side of the board, %2 the number of moves.</extracomment>
        <translation>%1 x %1에서 %2수 풀이입니다. 다시 볼까요, 아니면 이 배치로 새 게임을 할까요?</translation>
    </message>
    <message>
        <source>Replay</source>
        <translation>다시 보기</translation>
    </message>
    <message>
        <source>Play Deal</source>
        <translation>배치로 게임</translation>
    </message>
    <message>
        <source>Only the summary of this solve is kept: its moves are gone.</source>
        <translation>이 풀이는 요약만 남아 있고 이동 기록은 없습니다.</translation>
    </message>
    <message>
        <source>This solve&apos;s moves do not play from its deal.</source>
        <translation>이 풀이의 이동은 배치에서 재생되지 않습니다.</translation>
    </message>
    <message>
        <source>This solve is on %1 x %1: finish or give up the game first.</source>
        <extracomment>%1 is the side of the solve&apos;s board.</extracomment>
        <translation>이 풀이는 %1 x %1입니다. 먼저 게임을 끝내거나 포기하세요.</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Quadrelle 15 Puzzle</source>
        <extracomment>The name the desktop lists the program under; the title of its message boxes.</extracomment>
        <translation>Quadrelle 15 퍼즐</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>バージョン情報</source>
        <translation>Quadrelle 정보</translation>
    </message>
    <message>
        <source>Quadrelle</source>
        <extracomment>The program&apos;s name.</extracomment>
        <translation>Quadrelle</translation>
    </message>
    <message>
        <source>15 Puzlle</source>
        <extracomment>Under the program&apos;s name: what the program is, a 15 puzzle (spelt so by design).</extracomment>
        <translation>15 퍼즐</translation>
    </message>
    <message>
        <source>Copyright (C) 2026 Quadrelle team</source>
        <translation>Copyright (C) 2026 Quadrelle 팀</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>File Open</source>
        <translation>파일 열기</translation>
    </message>
    <message>
        <source>Game Start</source>
        <translation>게임 시작</translation>
    </message>
    <message>
        <source>Give Up</source>
        <translation>포기</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>끝내기</translation>
    </message>
    <message>
        <source>Tilorama 15</source>
        <extracomment>The main window&apos;s title: a name, kept unless your script needs it written otherwise.</extracomment>
        <translation>Tilorama 15</translation>
    </message>
    <message>
        <source>Board</source>
        <extracomment>What a screen reader calls the board.</extracomment>
        <translation>퍼즐판</translation>
    </message>
    <message>
        <source>Pictures</source>
        <extracomment>Load&apos;s file type for photos and other pictures.</extracomment>
        <translation>그림</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>파일(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Load</source>
        <translation>불러오기(&amp;L)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>끝내기(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>게임(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>시작(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Give Up</source>
        <translation>포기(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;Comment</source>
        <translation>설명(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <extracomment>A command of its own on the menu bar, which shows the about box.</extracomment>
        <translation>정보(&amp;A)</translation>
    </message>
    <message>
        <source>The picture %1 cannot be used. %2</source>
        <extracomment>%1 is the picture&apos;s file name, %2 tells why.</extracomment>
        <translation>그림 %1을(를) 사용할 수 없습니다. %2</translation>
    </message>
    <message>
        <source>%1 x %2 pixels</source>
        <extracomment>A photo&apos;s size, shown by Comment: width x height.</extracomment>
        <translation>%1 x %2 픽셀</translation>
    </message>
    <message>
        <source>ファイル %1 は開けません。</source>
        <extracomment>%1 is the list file&apos;s name.</extracomment>
        <translation>파일 %1을(를) 열 수 없습니다.</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>되돌리기(&amp;U)</translation>
    </message>
    <message>
        <source>Hint is not available:</source>
        <translation>힌트를 사용할 수 없습니다:</translation>
    </message>
    <message>
        <source>the solver&apos;s tables are missing or damaged.</source>
        <translation>풀이기의 표가 없거나 손상되었습니다.</translation>
    </message>
    <message>
        <source>Reinstalling the game restores them.</source>
        <translation>게임을 다시 설치하면 복구됩니다.</translation>
    </message>
    <message>
        <source>This deal cannot be solved by sliding.</source>
        <translation>이 배치는 밀어서 풀 수 없습니다.</translation>
    </message>
    <message>
        <source>Swapping tiles %1 and %2 would make it solvable.</source>
        <translation>%1번과 %2번 조각을 바꾸면 풀 수 있습니다.</translation>
    </message>
    <message>
        <source>Give Up ends this game.</source>
        <translation>포기를 누르면 이 게임이 끝납니다.</translation>
    </message>
    <message numerus="yes">
        <source>%n move(s) left at best</source>
        <translation>
            <numerusform>최소 %n수 남음</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>힌트(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Best Times</source>
        <translation>최고 기록(&amp;B)</translation>
    </message>
    <message>
        <source>The best times file is not a regular file.</source>
        <translation>최고 기록 파일이 일반 파일이 아닙니다.</translation>
    </message>
    <message>
        <source>The best times file cannot be read (%1).</source>
        <translation>최고 기록 파일을 읽을 수 없습니다 (%1).</translation>
    </message>
    <message>
        <source>The best times file is damaged.</source>
        <translation>최고 기록 파일이 손상되었습니다.</translation>
    </message>
    <message>
        <source>The best times file was written by a newer version of the game.</source>
        <translation>최고 기록 파일은 더 새로운 버전의 게임이 쓴 것입니다.</translation>
    </message>
    <message>
        <source>The best times file is larger than %1 MB.</source>
        <translation>최고 기록 파일이 %1MB보다 큽니다.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made (%2).</source>
        <translation>폴더 %1을(를) 만들 수 없습니다 (%2).</translation>
    </message>
    <message>
        <source>The best times file is in use by another game.</source>
        <translation>다른 게임이 최고 기록 파일을 사용하고 있습니다.</translation>
    </message>
    <message>
        <source>The best times file cannot be locked (%1).</source>
        <translation>최고 기록 파일을 잠글 수 없습니다 (%1).</translation>
    </message>
    <message>
        <source>The unreadable file %1 cannot be moved aside (%2).</source>
        <translation>읽을 수 없는 파일 %1을(를) 옮겨 둘 수 없습니다 (%2).</translation>
    </message>
    <message>
        <source>The file %1 cannot be written (%2).</source>
        <translation>파일 %1에 쓸 수 없습니다 (%2).</translation>
    </message>
    <message>
        <source>The best times file is full.</source>
        <translation>최고 기록 파일이 가득 찼습니다.</translation>
    </message>
    <message>
        <source>It has been kept as %1 in %2, and a new one started.</source>
        <translation>이 파일은 %2에 %1(으)로 보관하고 새 파일을 시작했습니다.</translation>
    </message>
    <message>
        <source>This result could not be added to the best times.</source>
        <translation>이 결과를 최고 기록에 추가하지 못했습니다.</translation>
    </message>
    <message>
        <source>The best times kept so far are unchanged.</source>
        <translation>지금까지의 최고 기록은 그대로입니다.</translation>
    </message>
    <message>
        <source>The file %1 cannot be opened: its name is not UTF-8 text. Rename it and drop it again.</source>
        <extracomment>%1 is the dropped file&apos;s name, its bytes that are not UTF-8 shown as replacement characters.</extracomment>
        <translation>파일 %1을(를) 열 수 없습니다. 파일 이름이 UTF-8 텍스트가 아닙니다. 이름을 바꾼 뒤 다시 끌어다 놓으십시오.</translation>
    </message>
    <message>
        <source>Looking for the shortest way…</source>
        <translation>가장 짧은 길을 찾는 중…</translation>
    </message>
    <message>
        <source>Tiles %1 moved left, %2 to row %3, column %4.</source>
        <translation>%1번 타일이 왼쪽으로 이동: %2번은 %3행 %4열.</translation>
    </message>
    <message>
        <source>Tiles %1 moved right, %2 to row %3, column %4.</source>
        <translation>%1번 타일이 오른쪽으로 이동: %2번은 %3행 %4열.</translation>
    </message>
    <message>
        <source>Tiles %1 moved up, %2 to row %3, column %4.</source>
        <translation>%1번 타일이 위쪽으로 이동: %2번은 %3행 %4열.</translation>
    </message>
    <message>
        <source>Tiles %1 moved down, %2 to row %3, column %4.</source>
        <translation>%1번 타일이 아래쪽으로 이동: %2번은 %3행 %4열.</translation>
    </message>
    <message>
        <source>%1 x %2</source>
        <extracomment>A board size in the Board Size menu: %1 is the side with its mnemonic, as in &quot;&amp;3&quot;.</extracomment>
        <translation>%1 x %2</translation>
    </message>
    <message>
        <source>Board Si&amp;ze</source>
        <translation>보드 크기(&amp;Z)</translation>
    </message>
    <message>
        <source>Slide Whole &amp;Lines</source>
        <translation>줄 전체 밀기(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Pictures on Every Tile</source>
        <translation>모든 타일에 그림(&amp;P)</translation>
    </message>
    <message>
        <source>Solvable &amp;Deals Only</source>
        <translation>풀 수 있는 배치만(&amp;D)</translation>
    </message>
    <message>
        <source>The options could not be saved in %1 (%2).</source>
        <extracomment>%1 is the settings file, %2 why it could not be written.</extracomment>
        <translation>설정을 %1에 저장할 수 없습니다 (%2).</translation>
    </message>
    <message>
        <source>C&amp;opy Last Solve</source>
        <extracomment>Puts the solve finished last on the clipboard as one line of text.</extracomment>
        <translation>마지막 풀이 복사(&amp;O)</translation>
    </message>
    <message>
        <source>Pas&amp;te Solve</source>
        <extracomment>Reads a solve&apos;s line from the clipboard, to replay it or play its deal.</extracomment>
        <translation>풀이 붙여넣기(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Animate Slides</source>
        <translation>슬라이드 애니메이션(&amp;A)</translation>
    </message>
    <message>
        <source>Load &amp;Photo...</source>
        <translation>사진 불러오기(&amp;P)...</translation>
    </message>
    <message>
        <source>Pictures (%1, …)</source>
        <extracomment>Load&apos;s file type for pictures as its list shows it: %1 names the common kinds (&quot;PNG, JPEG, BMP, GIF, WebP&quot;); the others are read too.</extracomment>
        <translation>그림 (%1 등)</translation>
    </message>
</context>
<context>
    <name>TForm3</name>
    <message>
        <source>コメント</source>
        <translation>설명</translation>
    </message>
</context>
</TS>
