<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>BestTimesWindow</name>
    <message>
        <source>Best Times</source>
        <translation>Tempi migliori</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Pos.</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Moves</source>
        <translation>Mosse</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>All pictures</source>
        <translation>Tutte le immagini</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Immagine</translation>
    </message>
    <message>
        <source>The best times file could not be read. It is kept, and set aside under another name when the next game ends.</source>
        <translation>Non è stato possibile leggere il file dei tempi migliori. Viene conservato e messo da parte con un altro nome al termine della prossima partita.</translation>
    </message>
    <message>
        <source>&amp;Clear...</source>
        <translation>&amp;Cancella...</translation>
    </message>
    <message>
        <source>This picture: %1</source>
        <translation>Questa immagine: %1</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Suggerimento</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>new</source>
        <translation>nuovo</translation>
    </message>
    <message>
        <source>Games started: %1   won: %2   given up: %3   unsolvable deals: %4</source>
        <translation>Partite iniziate: %1   vinte: %2   abbandonate: %3   disposizioni irrisolvibili: %4</translation>
    </message>
    <message>
        <source>Clear all best times and statistics of every picture? This cannot be undone.</source>
        <translation>Cancellare tutti i tempi migliori e le statistiche di ogni immagine? L’operazione non può essere annullata.</translation>
    </message>
    <message>
        <source>Best &amp;times</source>
        <translation>&amp;Tempi</translation>
    </message>
    <message>
        <source>&amp;Statistics</source>
        <translation>&amp;Statistiche</translation>
    </message>
    <message>
        <source>S&amp;olves</source>
        <translation>P&amp;artite</translation>
    </message>
    <message>
        <source>No wins yet: a game won by sliding shows its time here.</source>
        <translation>Ancora nessuna vittoria: qui compare il tempo di ogni partita vinta facendo scorrere.</translation>
    </message>
    <message>
        <source>This picture</source>
        <translation>Questa immagine</translation>
    </message>
    <message>
        <source>Best time</source>
        <translation>Tempo migliore</translation>
    </message>
    <message>
        <source>Fewest moves</source>
        <translation>Meno mosse</translation>
    </message>
    <message>
        <source>Best TPS</source>
        <translation>TPS migliore</translation>
    </message>
    <message>
        <source>Average of %1, current</source>
        <translation>Media di %1, attuale</translation>
    </message>
    <message>
        <source>Average of %1, best</source>
        <translation>Media di %1, migliore</translation>
    </message>
    <message>
        <source>Times of the last solves, in seconds</source>
        <translation>Tempi delle ultime partite, in secondi</translation>
    </message>
    <message>
        <source>No solves yet.</source>
        <translation>Ancora nessuna partita.</translation>
    </message>
    <message>
        <source>&amp;Replay</source>
        <translation>&amp;Rivedi</translation>
    </message>
    <message>
        <source>Co&amp;py</source>
        <translation>Co&amp;pia</translation>
    </message>
    <message>
        <source>Helped by Hint or Undo</source>
        <translation>Con Suggerimento o Annulla</translation>
    </message>
    <message>
        <source>DNF</source>
        <translation>DNF</translation>
    </message>
    <message>
        <source>Given up</source>
        <translation>Abbandonata</translation>
    </message>
    <message>
        <source>TPS</source>
        <translation>TPS</translation>
    </message>
    <message>
        <source>Shortest</source>
        <translation>Minimo</translation>
    </message>
    <message>
        <source>%1 solves: fastest %2 s, slowest %3 s, latest %4 s; %5 helped by Hint or Undo.</source>
        <translation>%1 partite: la più veloce %2 s, la più lenta %3 s, l’ultima %4 s; %5 con Suggerimento o Annulla.</translation>
    </message>
</context>
<context>
    <name>BoardSentences</name>
    <message>
        <source>gap</source>
        <translation>spazio vuoto</translation>
    </message>
    <message>
        <source>shows its picture</source>
        <translation>mostra la sua immagine</translation>
    </message>
    <message>
        <source>shows its number</source>
        <translation>mostra il suo numero</translation>
    </message>
    <message>
        <source>%1 moved left, to row %2, column %3.</source>
        <translation>%1 va a sinistra, in riga %2, colonna %3.</translation>
    </message>
    <message>
        <source>%1 moved right, to row %2, column %3.</source>
        <translation>%1 va a destra, in riga %2, colonna %3.</translation>
    </message>
    <message>
        <source>%1 moved up, to row %2, column %3.</source>
        <translation>%1 va in alto, in riga %2, colonna %3.</translation>
    </message>
    <message>
        <source>%1 moved down, to row %2, column %3.</source>
        <translation>%1 va in basso, in riga %2, colonna %3.</translation>
    </message>
    <message>
        <source>%1 is home.</source>
        <translation>%1 è al suo posto.</translation>
    </message>
    <message>
        <source>Nothing below the gap.</source>
        <translation>Niente sotto lo spazio vuoto.</translation>
    </message>
    <message>
        <source>Nothing above the gap.</source>
        <translation>Niente sopra lo spazio vuoto.</translation>
    </message>
    <message>
        <source>Nothing right of the gap.</source>
        <translation>Niente a destra dello spazio vuoto.</translation>
    </message>
    <message>
        <source>Nothing left of the gap.</source>
        <translation>Niente a sinistra dello spazio vuoto.</translation>
    </message>
    <message>
        <source>Nothing to undo.</source>
        <translation>Niente da annullare.</translation>
    </message>
    <message>
        <source>%1 is not beside the gap.</source>
        <translation>%1 non è accanto allo spazio vuoto.</translation>
    </message>
    <message>
        <source>%1, %2.</source>
        <translation>%1, %2.</translation>
    </message>
    <message>
        <source>Move %1.</source>
        <translation>Mossa %1.</translation>
    </message>
</context>
<context>
    <name>GameWords</name>
    <message>
        <source>Move:%1</source>
        <extracomment>The move counter in the status bar; %1 is the count, three characters wide.</extracomment>
        <translation>Mosse:%1</translation>
    </message>
    <message>
        <source>Time:%1</source>
        <extracomment>The clock in the status bar; %1 is hours:minutes:seconds.</extracomment>
        <translation>Tmp:%1</translation>
    </message>
    <message>
        <source>You Success! Congratulation!</source>
        <extracomment>Headline of the result dialog when the puzzle is solved.</extracomment>
        <translation>Ce l’hai fatta! Complimenti!</translation>
    </message>
    <message>
        <source>もうギブアップ？</source>
        <extracomment>Headline after Give Up within the first five minutes (&quot;giving up already?&quot;).</extracomment>
        <translation>Ti arrendi già?</translation>
    </message>
    <message>
        <source>次はがんばってね！</source>
        <extracomment>Headline after Give Up after more than five minutes (&quot;try harder next time!&quot;).</extracomment>
        <translation>Sarà per la prossima!</translation>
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
            <numerusform>Circa %n mossa rimasta</numerusform>
            <numerusform>Circa %n mosse rimaste</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HintDialog</name>
    <message>
        <source>Hint</source>
        <translation>Suggerimento</translation>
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
        <translation>Serie di immagini del puzzle</translation>
    </message>
</context>
<context>
    <name>PhotoPicture</name>
    <message>
        <source>It is not a file that can be opened.</source>
        <translation>Non è un file che si possa aprire.</translation>
    </message>
    <message>
        <source>It is not a picture this program can read.</source>
        <translation>Non è un’immagine che questo programma sappia leggere.</translation>
    </message>
    <message>
        <source>At %1 x %2 pixels it is too large to open.</source>
        <translation>Con %1 x %2 pixel è troppo grande per essere aperta.</translation>
    </message>
    <message>
        <source>It refers to other files, which this program does not open.</source>
        <translation>Fa riferimento ad altri file, che questo programma non apre.</translation>
    </message>
</context>
<context>
    <name>ReplayWindow</name>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Passo</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Ferma</translation>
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
        <translation>Ritmo originale</translation>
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
            <numerusform>%1 · %n mossa · %2 TPS</numerusform>
            <numerusform>%1 · %n mosse · %2 TPS</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>shortest %1, %n move(s) over</source>
        <extracomment>The second line: %1 the fewest moves that solve the deal, %n the moves made beyond them.</extracomment>
        <translation>
            <numerusform>minimo %1, %n mossa in più</numerusform>
            <numerusform>minimo %1, %n mosse in più</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Solved in %1 seconds with %n move(s), %2 moves per second.</source>
        <extracomment>What a screen reader says after a win: %1 the seconds to the hundredth, %n the moves, %2 the moves per second.</extracomment>
        <translation>
            <numerusform>Risolto in %1 secondi con %n mossa, %2 mosse al secondo.</numerusform>
            <numerusform>Risolto in %1 secondi con %n mosse, %2 mosse al secondo.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Shortest solution: %1; %n move(s) over it.</source>
        <extracomment>Said after the figures of a win: %1 the fewest moves that solve the deal, %n the moves made beyond them.</extracomment>
        <translation>
            <numerusform>Soluzione più breve: %1; %n mossa in più.</numerusform>
            <numerusform>Soluzione più breve: %1; %n mosse in più.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SolveWords</name>
    <message>
        <source>The clipboard&apos;s text is too long to be a solve.</source>
        <translation>Il testo degli appunti è troppo lungo per essere una soluzione.</translation>
    </message>
    <message>
        <source>The clipboard holds no solve: one line of the size, the deal, the moves and the time, as 3x3 1,2,3/4,5,6/7,0,8 L 0.500.</source>
        <translation>Gli appunti non contengono una soluzione: una riga con dimensione, mescolata, mosse e tempo, come 3x3 1,2,3/4,5,6/7,0,8 L 0.500.</translation>
    </message>
    <message>
        <source>The solve&apos;s board size is not one from 3x3 to 10x10.</source>
        <translation>La dimensione della tavola della soluzione non è tra 3x3 e 10x10.</translation>
    </message>
    <message>
        <source>The solve&apos;s deal does not hold every tile of its board once.</source>
        <translation>La mescolata della soluzione non contiene ogni tessera della sua tavola una volta.</translation>
    </message>
    <message>
        <source>The solve&apos;s moves may only be U, D, L and R, each with a count.</source>
        <translation>Le mosse della soluzione possono essere solo U, D, L e R, ciascuna con un numero.</translation>
    </message>
    <message>
        <source>The solve&apos;s move %1 has no tile to slide.</source>
        <extracomment>%1 counts the solve&apos;s moves from 1.</extracomment>
        <translation>La mossa %1 della soluzione non ha tessere da far scorrere.</translation>
    </message>
    <message>
        <source>The solve&apos;s time is not a number of seconds.</source>
        <translation>Il tempo della soluzione non è un numero di secondi.</translation>
    </message>
    <message>
        <source>A solve on %1 x %1 in %2 moves: replay it, or play its deal as a new game?</source>
        <extracomment>%1 is the side of the board, %2 the number of moves.</extracomment>
        <translation>Una soluzione su %1 x %1 in %2 mosse: rivederla o giocare la sua mescolata come nuova partita?</translation>
    </message>
    <message>
        <source>Replay</source>
        <translation>Rivedi</translation>
    </message>
    <message>
        <source>Play Deal</source>
        <translation>Gioca mescolata</translation>
    </message>
    <message>
        <source>Only the summary of this solve is kept: its moves are gone.</source>
        <translation>Di questa soluzione resta solo il riepilogo: le sue mosse sono perse.</translation>
    </message>
    <message>
        <source>This solve&apos;s moves do not play from its deal.</source>
        <translation>Le mosse di questa soluzione non partono dalla sua mescolata.</translation>
    </message>
    <message>
        <source>This solve is on %1 x %1: finish or give up the game first.</source>
        <extracomment>%1 is the side of the solve&apos;s board.</extracomment>
        <translation>Questa soluzione è su %1 x %1: finisci la partita o arrenditi prima.</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Quadrelle 15 Puzzle</source>
        <extracomment>The name the desktop lists the program under; the title of its message boxes.</extracomment>
        <translation>Quadrelle Gioco del 15</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>バージョン情報</source>
        <translation>Informazioni su Quadrelle</translation>
    </message>
    <message>
        <source>Quadrelle</source>
        <extracomment>The program&apos;s name.</extracomment>
        <translation>Quadrelle</translation>
    </message>
    <message>
        <source>15 Puzlle</source>
        <extracomment>Under the program&apos;s name: what the program is, a 15 puzzle (spelt so by design).</extracomment>
        <translation>Gioco del 15</translation>
    </message>
    <message>
        <source>Copyright (C) 2026 Quadrelle team</source>
        <translation>© 2026 il team Quadrelle</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>File Open</source>
        <translation>Apri file</translation>
    </message>
    <message>
        <source>Game Start</source>
        <translation>Inizia partita</translation>
    </message>
    <message>
        <source>Give Up</source>
        <translation>Arrenditi</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Tilorama 15</source>
        <extracomment>The main window&apos;s title: a name, kept unless your script needs it written otherwise.</extracomment>
        <translation>Tilorama 15</translation>
    </message>
    <message>
        <source>Board</source>
        <extracomment>What a screen reader calls the board.</extracomment>
        <translation>Tabellone</translation>
    </message>
    <message>
        <source>Pictures</source>
        <extracomment>Load&apos;s file type for photos and other pictures.</extracomment>
        <translation>Immagini</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Load</source>
        <translation>&amp;Carica</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Partita</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Inizia</translation>
    </message>
    <message>
        <source>&amp;Give Up</source>
        <translation>&amp;Arrenditi</translation>
    </message>
    <message>
        <source>&amp;Comment</source>
        <translation>&amp;Commento</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <extracomment>A command of its own on the menu bar, which shows the about box.</extracomment>
        <translation>&amp;Informazioni</translation>
    </message>
    <message>
        <source>The picture %1 cannot be used. %2</source>
        <extracomment>%1 is the picture&apos;s file name, %2 tells why.</extracomment>
        <translation>Impossibile usare l’immagine %1. %2</translation>
    </message>
    <message>
        <source>%1 x %2 pixels</source>
        <extracomment>A photo&apos;s size, shown by Comment: width x height.</extracomment>
        <translation>%1 x %2 pixel</translation>
    </message>
    <message>
        <source>ファイル %1 は開けません。</source>
        <extracomment>%1 is the list file&apos;s name.</extracomment>
        <translation>Impossibile aprire il file %1.</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>Ann&amp;ulla</translation>
    </message>
    <message>
        <source>Hint is not available:</source>
        <translation>Il suggerimento non è disponibile:</translation>
    </message>
    <message>
        <source>the solver&apos;s tables are missing or damaged.</source>
        <translation>le tabelle del risolutore mancano o sono danneggiate.</translation>
    </message>
    <message>
        <source>Reinstalling the game restores them.</source>
        <translation>Reinstallare il gioco le ripristina.</translation>
    </message>
    <message>
        <source>This deal cannot be solved by sliding.</source>
        <translation>Questa disposizione non si risolve facendo scorrere le tessere.</translation>
    </message>
    <message>
        <source>Swapping tiles %1 and %2 would make it solvable.</source>
        <translation>Scambiare le tessere %1 e %2 la renderebbe risolvibile.</translation>
    </message>
    <message>
        <source>Give Up ends this game.</source>
        <translation>«Arrenditi» termina questa partita.</translation>
    </message>
    <message numerus="yes">
        <source>%n move(s) left at best</source>
        <translation>
            <numerusform>Almeno %n mossa rimasta</numerusform>
            <numerusform>Almeno %n mosse rimaste</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Suggerimento</translation>
    </message>
    <message>
        <source>&amp;Best Times</source>
        <translation>&amp;Tempi migliori</translation>
    </message>
    <message>
        <source>The best times file is not a regular file.</source>
        <translation>Il file dei tempi migliori non è un file normale.</translation>
    </message>
    <message>
        <source>The best times file cannot be read (%1).</source>
        <translation>Il file dei tempi migliori non può essere letto (%1).</translation>
    </message>
    <message>
        <source>The best times file is damaged.</source>
        <translation>Il file dei tempi migliori è danneggiato.</translation>
    </message>
    <message>
        <source>The best times file was written by a newer version of the game.</source>
        <translation>Il file dei tempi migliori è stato scritto da una versione più recente del gioco.</translation>
    </message>
    <message>
        <source>The best times file is larger than %1 MB.</source>
        <translation>Il file dei tempi migliori supera %1 MB.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made (%2).</source>
        <translation>Non è possibile creare la cartella %1 (%2).</translation>
    </message>
    <message>
        <source>The best times file is in use by another game.</source>
        <translation>Il file dei tempi migliori è in uso da un’altra partita.</translation>
    </message>
    <message>
        <source>The best times file cannot be locked (%1).</source>
        <translation>Non è possibile bloccare il file dei tempi migliori (%1).</translation>
    </message>
    <message>
        <source>The unreadable file %1 cannot be moved aside (%2).</source>
        <translation>Non è possibile mettere da parte il file illeggibile %1 (%2).</translation>
    </message>
    <message>
        <source>The file %1 cannot be written (%2).</source>
        <translation>Non è possibile scrivere il file %1 (%2).</translation>
    </message>
    <message>
        <source>The best times file is full.</source>
        <translation>Il file dei tempi migliori è pieno.</translation>
    </message>
    <message>
        <source>It has been kept as %1 in %2, and a new one started.</source>
        <translation>È stato conservato come %1 in %2 e ne è stato iniziato uno nuovo.</translation>
    </message>
    <message>
        <source>This result could not be added to the best times.</source>
        <translation>Non è stato possibile aggiungere questo risultato ai tempi migliori.</translation>
    </message>
    <message>
        <source>The best times kept so far are unchanged.</source>
        <translation>I tempi migliori salvati finora restano invariati.</translation>
    </message>
    <message>
        <source>The file %1 cannot be opened: its name is not UTF-8 text. Rename it and drop it again.</source>
        <extracomment>%1 is the dropped file&apos;s name, its bytes that are not UTF-8 shown as replacement characters.</extracomment>
        <translation>Impossibile aprire il file %1: il suo nome non è testo UTF-8. Rinominalo e trascinalo di nuovo qui.</translation>
    </message>
    <message>
        <source>Looking for the shortest way…</source>
        <translation>Cerco la via più breve…</translation>
    </message>
    <message>
        <source>Tiles %1 moved left, %2 to row %3, column %4.</source>
        <translation>Le tessere %1 vanno a sinistra, la %2 in riga %3, colonna %4.</translation>
    </message>
    <message>
        <source>Tiles %1 moved right, %2 to row %3, column %4.</source>
        <translation>Le tessere %1 vanno a destra, la %2 in riga %3, colonna %4.</translation>
    </message>
    <message>
        <source>Tiles %1 moved up, %2 to row %3, column %4.</source>
        <translation>Le tessere %1 vanno in alto, la %2 in riga %3, colonna %4.</translation>
    </message>
    <message>
        <source>Tiles %1 moved down, %2 to row %3, column %4.</source>
        <translation>Le tessere %1 vanno in basso, la %2 in riga %3, colonna %4.</translation>
    </message>
    <message>
        <source>%1 x %2</source>
        <extracomment>A board size in the Board Size menu: %1 is the side with its mnemonic, as in &quot;&amp;3&quot;.</extracomment>
        <translation>%1 x %2</translation>
    </message>
    <message>
        <source>Board Si&amp;ze</source>
        <translation>&amp;Dimensione tavola</translation>
    </message>
    <message>
        <source>Slide Whole &amp;Lines</source>
        <translation>Scorri &amp;righe intere</translation>
    </message>
    <message>
        <source>&amp;Pictures on Every Tile</source>
        <translation>Immagine su &amp;ogni tessera</translation>
    </message>
    <message>
        <source>Solvable &amp;Deals Only</source>
        <translation>Solo mescolate risolvi&amp;bili</translation>
    </message>
    <message>
        <source>The options could not be saved in %1 (%2).</source>
        <extracomment>%1 is the settings file, %2 why it could not be written.</extracomment>
        <translation>Non è stato possibile salvare le opzioni in %1 (%2).</translation>
    </message>
    <message>
        <source>C&amp;opy Last Solve</source>
        <extracomment>Puts the solve finished last on the clipboard as one line of text.</extracomment>
        <translation>Copia &amp;l&apos;ultima soluzione</translation>
    </message>
    <message>
        <source>Pas&amp;te Solve</source>
        <extracomment>Reads a solve&apos;s line from the clipboard, to replay it or play its deal.</extracomment>
        <translation>Incolla soluzio&amp;ne</translation>
    </message>
    <message>
        <source>&amp;Animate Slides</source>
        <translation>Ani&amp;ma gli spostamenti</translation>
    </message>
    <message>
        <source>Load &amp;Photo...</source>
        <translation>Carica &amp;foto...</translation>
    </message>
    <message>
        <source>Pictures (%1, …)</source>
        <extracomment>Load&apos;s file type for pictures as its list shows it: %1 names the common kinds (&quot;PNG, JPEG, BMP, GIF, WebP&quot;); the others are read too.</extracomment>
        <translation>Immagini (%1, …)</translation>
    </message>
</context>
<context>
    <name>TForm3</name>
    <message>
        <source>コメント</source>
        <translation>Commento</translation>
    </message>
</context>
</TS>
