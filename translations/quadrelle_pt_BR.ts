<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>BestTimesWindow</name>
    <message>
        <source>Best Times</source>
        <translation>Melhores tempos</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Posição</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Moves</source>
        <translation>Movimentos</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Observações</translation>
    </message>
    <message>
        <source>All pictures</source>
        <translation>Todas as imagens</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Imagem</translation>
    </message>
    <message>
        <source>The best times file could not be read. It is kept, and set aside under another name when the next game ends.</source>
        <translation>Não foi possível ler o arquivo de melhores tempos. Ele é mantido e, ao fim da próxima partida, guardado com outro nome.</translation>
    </message>
    <message>
        <source>&amp;Clear...</source>
        <translation>&amp;Limpar...</translation>
    </message>
    <message>
        <source>This picture: %1</source>
        <translation>Esta imagem: %1</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Dica</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Desfazer</translation>
    </message>
    <message>
        <source>new</source>
        <translation>novo</translation>
    </message>
    <message>
        <source>Games started: %1   won: %2   given up: %3   unsolvable deals: %4</source>
        <translation>Partidas iniciadas: %1   vencidas: %2   abandonadas: %3   embaralhamentos sem solução: %4</translation>
    </message>
    <message>
        <source>Clear all best times and statistics of every picture? This cannot be undone.</source>
        <translation>Limpar todos os melhores tempos e estatísticas de todas as imagens? Isso não pode ser desfeito.</translation>
    </message>
    <message>
        <source>Best &amp;times</source>
        <translation>&amp;Tempos</translation>
    </message>
    <message>
        <source>&amp;Statistics</source>
        <translation>E&amp;statísticas</translation>
    </message>
    <message>
        <source>S&amp;olves</source>
        <translation>Parti&amp;das</translation>
    </message>
    <message>
        <source>No wins yet: a game won by sliding shows its time here.</source>
        <translation>Ainda sem vitórias: o tempo de uma partida vencida deslizando aparece aqui.</translation>
    </message>
    <message>
        <source>This picture</source>
        <translation>Esta imagem</translation>
    </message>
    <message>
        <source>Best time</source>
        <translation>Melhor tempo</translation>
    </message>
    <message>
        <source>Fewest moves</source>
        <translation>Menos movimentos</translation>
    </message>
    <message>
        <source>Best TPS</source>
        <translation>Melhor TPS</translation>
    </message>
    <message>
        <source>Average of %1, current</source>
        <translation>Média de %1, atual</translation>
    </message>
    <message>
        <source>Average of %1, best</source>
        <translation>Média de %1, melhor</translation>
    </message>
    <message>
        <source>Times of the last solves, in seconds</source>
        <translation>Tempos das últimas partidas, em segundos</translation>
    </message>
    <message>
        <source>No solves yet.</source>
        <translation>Ainda sem partidas.</translation>
    </message>
    <message>
        <source>&amp;Replay</source>
        <translation>&amp;Reprisar</translation>
    </message>
    <message>
        <source>Co&amp;py</source>
        <translation>Co&amp;piar</translation>
    </message>
    <message>
        <source>Helped by Hint or Undo</source>
        <translation>Com Dica ou Desfazer</translation>
    </message>
    <message>
        <source>DNF</source>
        <translation>DNF</translation>
    </message>
    <message>
        <source>Given up</source>
        <translation>Desistência</translation>
    </message>
    <message>
        <source>TPS</source>
        <translation>TPS</translation>
    </message>
    <message>
        <source>Shortest</source>
        <translation>Mínimo</translation>
    </message>
    <message>
        <source>%1 solves: fastest %2 s, slowest %3 s, latest %4 s; %5 helped by Hint or Undo.</source>
        <translation>%1 partidas: a mais rápida %2 s, a mais lenta %3 s, a última %4 s; %5 com Dica ou Desfazer.</translation>
    </message>
</context>
<context>
    <name>BoardSentences</name>
    <message>
        <source>gap</source>
        <translation>espaço vazio</translation>
    </message>
    <message>
        <source>shows its picture</source>
        <translation>mostra sua imagem</translation>
    </message>
    <message>
        <source>shows its number</source>
        <translation>mostra seu número</translation>
    </message>
    <message>
        <source>%1 moved left, to row %2, column %3.</source>
        <translation>%1 foi para a esquerda, linha %2, coluna %3.</translation>
    </message>
    <message>
        <source>%1 moved right, to row %2, column %3.</source>
        <translation>%1 foi para a direita, linha %2, coluna %3.</translation>
    </message>
    <message>
        <source>%1 moved up, to row %2, column %3.</source>
        <translation>%1 foi para cima, linha %2, coluna %3.</translation>
    </message>
    <message>
        <source>%1 moved down, to row %2, column %3.</source>
        <translation>%1 foi para baixo, linha %2, coluna %3.</translation>
    </message>
    <message>
        <source>%1 is home.</source>
        <translation>%1 está no lugar certo.</translation>
    </message>
    <message>
        <source>Nothing below the gap.</source>
        <translation>Nada abaixo do espaço vazio.</translation>
    </message>
    <message>
        <source>Nothing above the gap.</source>
        <translation>Nada acima do espaço vazio.</translation>
    </message>
    <message>
        <source>Nothing right of the gap.</source>
        <translation>Nada à direita do espaço vazio.</translation>
    </message>
    <message>
        <source>Nothing left of the gap.</source>
        <translation>Nada à esquerda do espaço vazio.</translation>
    </message>
    <message>
        <source>Nothing to undo.</source>
        <translation>Nada para desfazer.</translation>
    </message>
    <message>
        <source>%1 is not beside the gap.</source>
        <translation>%1 não está ao lado do espaço vazio.</translation>
    </message>
    <message>
        <source>%1, %2.</source>
        <translation>%1, %2.</translation>
    </message>
    <message>
        <source>Move %1.</source>
        <translation>Jogada %1.</translation>
    </message>
</context>
<context>
    <name>GameWords</name>
    <message>
        <source>Move:%1</source>
        <extracomment>The move counter in the status bar; %1 is the count, three characters wide.</extracomment>
        <translation>Jogadas:%1</translation>
    </message>
    <message>
        <source>Time:%1</source>
        <extracomment>The clock in the status bar; %1 is hours:minutes:seconds.</extracomment>
        <translation>Tpo.:%1</translation>
    </message>
    <message>
        <source>You Success! Congratulation!</source>
        <extracomment>Headline of the result dialog when the puzzle is solved.</extracomment>
        <translation>Você conseguiu! Parabéns!</translation>
    </message>
    <message>
        <source>もうギブアップ？</source>
        <extracomment>Headline after Give Up within the first five minutes (&quot;giving up already?&quot;).</extracomment>
        <translation>Já vai desistir?</translation>
    </message>
    <message>
        <source>次はがんばってね！</source>
        <extracomment>Headline after Give Up after more than five minutes (&quot;try harder next time!&quot;).</extracomment>
        <translation>Mais sorte na próxima vez!</translation>
    </message>
    <message>
        <source>Time is %1</source>
        <extracomment>The result dialog&apos;s second line; %1 is hours:minutes:seconds.</extracomment>
        <translation>Tempo: %1</translation>
    </message>
</context>
<context>
    <name>HintController</name>
    <message numerus="yes">
        <source>about %n move(s) left</source>
        <extracomment>the moves left on a large board, counted along a solution that may not be the shortest</extracomment>
        <translation>
            <numerusform>Aprox.: %n movimento</numerusform>
            <numerusform>Aprox.: %n movimentos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HintDialog</name>
    <message>
        <source>Hint</source>
        <translation>Dica</translation>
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
        <translation>Conjuntos de imagens do quebra-cabeça</translation>
    </message>
</context>
<context>
    <name>PhotoPicture</name>
    <message>
        <source>It is not a file that can be opened.</source>
        <translation>Não é um arquivo que possa ser aberto.</translation>
    </message>
    <message>
        <source>It is not a picture this program can read.</source>
        <translation>Não é uma imagem que este programa consiga ler.</translation>
    </message>
    <message>
        <source>At %1 x %2 pixels it is too large to open.</source>
        <translation>Com %1 x %2 pixels, é grande demais para abrir.</translation>
    </message>
    <message>
        <source>It refers to other files, which this program does not open.</source>
        <translation>Ele faz referência a outros arquivos, que este programa não abre.</translation>
    </message>
</context>
<context>
    <name>ReplayWindow</name>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Passo</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Replay</source>
        <extracomment>The title of the small window that plays a solve back on the board.</extracomment>
        <translation>Replay</translation>
    </message>
    <message>
        <source>Pace</source>
        <extracomment>What a screen reader calls the replay&apos;s choice of pace.</extracomment>
        <translation>Ritmo</translation>
    </message>
    <message>
        <source>Own pace</source>
        <extracomment>A replay&apos;s pace: each move at the moment the player made it.</extracomment>
        <translation>Ritmo original</translation>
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
            <numerusform>%1 · %n mov. · %2 TPS</numerusform>
            <numerusform>%1 · %n mov. · %2 TPS</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>shortest %1, %n move(s) over</source>
        <extracomment>The second line: %1 the fewest moves that solve the deal, %n the moves made beyond them.</extracomment>
        <translation>
            <numerusform>mínimo %1, %n a mais</numerusform>
            <numerusform>mínimo %1, %n a mais</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Solved in %1 seconds with %n move(s), %2 moves per second.</source>
        <extracomment>What a screen reader says after a win: %1 the seconds to the hundredth, %n the moves, %2 the moves per second.</extracomment>
        <translation>
            <numerusform>Resolvido em %1 segundos com %n movimento, %2 movimentos por segundo.</numerusform>
            <numerusform>Resolvido em %1 segundos com %n movimentos, %2 movimentos por segundo.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Shortest solution: %1; %n move(s) over it.</source>
        <extracomment>Said after the figures of a win: %1 the fewest moves that solve the deal, %n the moves made beyond them.</extracomment>
        <translation>
            <numerusform>Solução mais curta: %1; %n movimento a mais.</numerusform>
            <numerusform>Solução mais curta: %1; %n movimentos a mais.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SolveWords</name>
    <message>
        <source>The clipboard&apos;s text is too long to be a solve.</source>
        <translation>O texto da área de transferência é longo demais para ser uma resolução.</translation>
    </message>
    <message>
        <source>The clipboard holds no solve: one line of the size, the deal, the moves and the time, as 3x3 1,2,3/4,5,6/7,0,8 L 0.500.</source>
        <translation>A área de transferência não contém uma resolução: uma linha com o tamanho, o embaralhamento, os movimentos e o tempo, como 3x3 1,2,3/4,5,6/7,0,8 L 0.500.</translation>
    </message>
    <message>
        <source>The solve&apos;s board size is not one from 3x3 to 10x10.</source>
        <translation>O tamanho do tabuleiro da resolução não está entre 3x3 e 10x10.</translation>
    </message>
    <message>
        <source>The solve&apos;s deal does not hold every tile of its board once.</source>
        <translation>O embaralhamento da resolução não contém cada peça do tabuleiro uma vez.</translation>
    </message>
    <message>
        <source>The solve&apos;s moves may only be U, D, L and R, each with a count.</source>
        <translation>Os movimentos da resolução só podem ser U, D, L e R, cada um com um número.</translation>
    </message>
    <message>
        <source>The solve&apos;s move %1 has no tile to slide.</source>
        <extracomment>%1 counts the solve&apos;s moves from 1.</extracomment>
        <translation>O movimento %1 da resolução não tem peça para deslizar.</translation>
    </message>
    <message>
        <source>The solve&apos;s time is not a number of seconds.</source>
        <translation>O tempo da resolução não é um número de segundos.</translation>
    </message>
    <message>
        <source>A solve on %1 x %1 in %2 moves: replay it, or play its deal as a new game?</source>
        <extracomment>%1 is the side of the board, %2 the number of moves.</extracomment>
        <translation>Uma resolução em %1 x %1 com %2 movimentos: rever ou jogar seu embaralhamento como novo jogo?</translation>
    </message>
    <message>
        <source>Replay</source>
        <translation>Rever</translation>
    </message>
    <message>
        <source>Play Deal</source>
        <translation>Jogar embaralhamento</translation>
    </message>
    <message>
        <source>Only the summary of this solve is kept: its moves are gone.</source>
        <translation>Desta resolução resta só o resumo: seus movimentos se perderam.</translation>
    </message>
    <message>
        <source>This solve&apos;s moves do not play from its deal.</source>
        <translation>Os movimentos desta resolução não partem do seu embaralhamento.</translation>
    </message>
    <message>
        <source>This solve is on %1 x %1: finish or give up the game first.</source>
        <extracomment>%1 is the side of the solve&apos;s board.</extracomment>
        <translation>Esta resolução é em %1 x %1: termine o jogo ou desista primeiro.</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Quadrelle 15 Puzzle</source>
        <extracomment>The name the desktop lists the program under; the title of its message boxes.</extracomment>
        <translation>Quadrelle Quebra-cabeça 15</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>バージョン情報</source>
        <translation>Sobre o Quadrelle</translation>
    </message>
    <message>
        <source>Quadrelle</source>
        <extracomment>The program&apos;s name.</extracomment>
        <translation>Quadrelle</translation>
    </message>
    <message>
        <source>15 Puzlle</source>
        <extracomment>Under the program&apos;s name: what the program is, a 15 puzzle (spelt so by design).</extracomment>
        <translation>Quebra-cabeça 15</translation>
    </message>
    <message>
        <source>Copyright (C) 2026 Quadrelle team</source>
        <translation>© 2026 equipe Quadrelle</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>File Open</source>
        <translation>Abrir arquivo</translation>
    </message>
    <message>
        <source>Game Start</source>
        <translation>Iniciar jogo</translation>
    </message>
    <message>
        <source>Give Up</source>
        <translation>Desistir</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Tilorama 15</source>
        <extracomment>The main window&apos;s title: a name, kept unless your script needs it written otherwise.</extracomment>
        <translation>Tilorama 15</translation>
    </message>
    <message>
        <source>Board</source>
        <extracomment>What a screen reader calls the board.</extracomment>
        <translation>Tabuleiro</translation>
    </message>
    <message>
        <source>Pictures</source>
        <extracomment>Load&apos;s file type for photos and other pictures.</extracomment>
        <translation>Imagens</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;Load</source>
        <translation>&amp;Carregar</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Sai&amp;r</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Jogo</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Iniciar</translation>
    </message>
    <message>
        <source>&amp;Give Up</source>
        <translation>&amp;Desistir</translation>
    </message>
    <message>
        <source>&amp;Comment</source>
        <translation>&amp;Comentário</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <extracomment>A command of its own on the menu bar, which shows the about box.</extracomment>
        <translation>&amp;Sobre</translation>
    </message>
    <message>
        <source>The picture %1 cannot be used. %2</source>
        <extracomment>%1 is the picture&apos;s file name, %2 tells why.</extracomment>
        <translation>Não é possível usar a imagem %1. %2</translation>
    </message>
    <message>
        <source>%1 x %2 pixels</source>
        <extracomment>A photo&apos;s size, shown by Comment: width x height.</extracomment>
        <translation>%1 x %2 pixels</translation>
    </message>
    <message>
        <source>ファイル %1 は開けません。</source>
        <extracomment>%1 is the list file&apos;s name.</extracomment>
        <translation>Não é possível abrir o arquivo %1.</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>Des&amp;fazer</translation>
    </message>
    <message>
        <source>Hint is not available:</source>
        <translation>A dica não está disponível:</translation>
    </message>
    <message>
        <source>the solver&apos;s tables are missing or damaged.</source>
        <translation>as tabelas do solucionador estão ausentes ou danificadas.</translation>
    </message>
    <message>
        <source>Reinstalling the game restores them.</source>
        <translation>Reinstalar o jogo as restaura.</translation>
    </message>
    <message>
        <source>This deal cannot be solved by sliding.</source>
        <translation>Esta distribuição não pode ser resolvida deslizando as peças.</translation>
    </message>
    <message>
        <source>Swapping tiles %1 and %2 would make it solvable.</source>
        <translation>Trocar as peças %1 e %2 a tornaria solucionável.</translation>
    </message>
    <message>
        <source>Give Up ends this game.</source>
        <translation>“Desistir” encerra este jogo.</translation>
    </message>
    <message numerus="yes">
        <source>%n move(s) left at best</source>
        <translation>
            <numerusform>Mínimo: %n movimento</numerusform>
            <numerusform>Mínimo: %n movimentos</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>Dic&amp;a</translation>
    </message>
    <message>
        <source>&amp;Best Times</source>
        <translation>&amp;Melhores tempos</translation>
    </message>
    <message>
        <source>The best times file is not a regular file.</source>
        <translation>O arquivo de melhores tempos não é um arquivo comum.</translation>
    </message>
    <message>
        <source>The best times file cannot be read (%1).</source>
        <translation>Não é possível ler o arquivo de melhores tempos (%1).</translation>
    </message>
    <message>
        <source>The best times file is damaged.</source>
        <translation>O arquivo de melhores tempos está danificado.</translation>
    </message>
    <message>
        <source>The best times file was written by a newer version of the game.</source>
        <translation>O arquivo de melhores tempos foi gravado por uma versão mais nova do jogo.</translation>
    </message>
    <message>
        <source>The best times file is larger than %1 MB.</source>
        <translation>O arquivo de melhores tempos tem mais de %1 MB.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made (%2).</source>
        <translation>Não é possível criar a pasta %1 (%2).</translation>
    </message>
    <message>
        <source>The best times file is in use by another game.</source>
        <translation>O arquivo de melhores tempos está em uso por outra partida.</translation>
    </message>
    <message>
        <source>The best times file cannot be locked (%1).</source>
        <translation>Não é possível bloquear o arquivo de melhores tempos (%1).</translation>
    </message>
    <message>
        <source>The unreadable file %1 cannot be moved aside (%2).</source>
        <translation>Não é possível guardar à parte o arquivo ilegível %1 (%2).</translation>
    </message>
    <message>
        <source>The file %1 cannot be written (%2).</source>
        <translation>Não é possível gravar o arquivo %1 (%2).</translation>
    </message>
    <message>
        <source>The best times file is full.</source>
        <translation>O arquivo de melhores tempos está cheio.</translation>
    </message>
    <message>
        <source>It has been kept as %1 in %2, and a new one started.</source>
        <translation>Ele foi guardado como %1 em %2, e um novo foi iniciado.</translation>
    </message>
    <message>
        <source>This result could not be added to the best times.</source>
        <translation>Não foi possível adicionar este resultado aos melhores tempos.</translation>
    </message>
    <message>
        <source>The best times kept so far are unchanged.</source>
        <translation>Os melhores tempos guardados até agora continuam como estavam.</translation>
    </message>
    <message>
        <source>The file %1 cannot be opened: its name is not UTF-8 text. Rename it and drop it again.</source>
        <extracomment>%1 is the dropped file&apos;s name, its bytes that are not UTF-8 shown as replacement characters.</extracomment>
        <translation>Não é possível abrir o arquivo %1: o nome dele não é texto UTF-8. Renomeie-o e solte-o aqui novamente.</translation>
    </message>
    <message>
        <source>Looking for the shortest way…</source>
        <translation>Procurando o caminho mais curto…</translation>
    </message>
    <message>
        <source>Tiles %1 moved left, %2 to row %3, column %4.</source>
        <translation>As peças %1 foram para a esquerda, a %2 para a linha %3, coluna %4.</translation>
    </message>
    <message>
        <source>Tiles %1 moved right, %2 to row %3, column %4.</source>
        <translation>As peças %1 foram para a direita, a %2 para a linha %3, coluna %4.</translation>
    </message>
    <message>
        <source>Tiles %1 moved up, %2 to row %3, column %4.</source>
        <translation>As peças %1 foram para cima, a %2 para a linha %3, coluna %4.</translation>
    </message>
    <message>
        <source>Tiles %1 moved down, %2 to row %3, column %4.</source>
        <translation>As peças %1 foram para baixo, a %2 para a linha %3, coluna %4.</translation>
    </message>
    <message>
        <source>%1 x %2</source>
        <extracomment>A board size in the Board Size menu: %1 is the side with its mnemonic, as in &quot;&amp;3&quot;.</extracomment>
        <translation>%1 x %2</translation>
    </message>
    <message>
        <source>Board Si&amp;ze</source>
        <translation>&amp;Tamanho do tabuleiro</translation>
    </message>
    <message>
        <source>Slide Whole &amp;Lines</source>
        <translation>Deslizar &amp;linhas inteiras</translation>
    </message>
    <message>
        <source>&amp;Pictures on Every Tile</source>
        <translation>Imagem em cada &amp;peça</translation>
    </message>
    <message>
        <source>Solvable &amp;Deals Only</source>
        <translation>Só embaralhamentos &amp;solúveis</translation>
    </message>
    <message>
        <source>The options could not be saved in %1 (%2).</source>
        <extracomment>%1 is the settings file, %2 why it could not be written.</extracomment>
        <translation>Não foi possível salvar as opções em %1 (%2).</translation>
    </message>
    <message>
        <source>C&amp;opy Last Solve</source>
        <extracomment>Puts the solve finished last on the clipboard as one line of text.</extracomment>
        <translation>C&amp;opiar última resolução</translation>
    </message>
    <message>
        <source>Pas&amp;te Solve</source>
        <extracomment>Reads a solve&apos;s line from the clipboard, to replay it or play its deal.</extracomment>
        <translation>Colar r&amp;esolução</translation>
    </message>
    <message>
        <source>&amp;Animate Slides</source>
        <translation>A&amp;nimar deslizamentos</translation>
    </message>
    <message>
        <source>Load &amp;Photo...</source>
        <translation>Carregar &amp;foto...</translation>
    </message>
    <message>
        <source>Pictures (%1, …)</source>
        <extracomment>Load&apos;s file type for pictures as its list shows it: %1 names the common kinds (&quot;PNG, JPEG, BMP, GIF, WebP&quot;); the others are read too.</extracomment>
        <translation>Imagens (%1, …)</translation>
    </message>
</context>
<context>
    <name>TForm3</name>
    <message>
        <source>コメント</source>
        <translation>Comentário</translation>
    </message>
</context>
</TS>
