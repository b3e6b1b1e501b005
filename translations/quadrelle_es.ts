<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>BestTimesWindow</name>
    <message>
        <source>Best Times</source>
        <translation>Mejores tiempos</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Puesto</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <source>Moves</source>
        <translation>Movimientos</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>All pictures</source>
        <translation>Todas las imágenes</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>The best times file could not be read. It is kept, and set aside under another name when the next game ends.</source>
        <translation>No se pudo leer el archivo de mejores tiempos. Se conserva, y al terminar la próxima partida se aparta con otro nombre.</translation>
    </message>
    <message>
        <source>&amp;Clear...</source>
        <translation>&amp;Borrar...</translation>
    </message>
    <message>
        <source>This picture: %1</source>
        <translation>Esta imagen: %1</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Pista</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>new</source>
        <translation>nuevo</translation>
    </message>
    <message>
        <source>Games started: %1   won: %2   given up: %3   unsolvable deals: %4</source>
        <translation>Partidas empezadas: %1   ganadas: %2   abandonadas: %3   repartos sin solución: %4</translation>
    </message>
    <message>
        <source>Clear all best times and statistics of every picture? This cannot be undone.</source>
        <translation>¿Borrar todos los mejores tiempos y estadísticas de todas las imágenes? No se puede deshacer.</translation>
    </message>
    <message>
        <source>Best &amp;times</source>
        <translation>&amp;Tiempos</translation>
    </message>
    <message>
        <source>&amp;Statistics</source>
        <translation>E&amp;stadísticas</translation>
    </message>
    <message>
        <source>S&amp;olves</source>
        <translation>Parti&amp;das</translation>
    </message>
    <message>
        <source>No wins yet: a game won by sliding shows its time here.</source>
        <translation>Aún no hay victorias: aquí se verá el tiempo de cada partida ganada deslizando.</translation>
    </message>
    <message>
        <source>This picture</source>
        <translation>Esta imagen</translation>
    </message>
    <message>
        <source>Best time</source>
        <translation>Mejor tiempo</translation>
    </message>
    <message>
        <source>Fewest moves</source>
        <translation>Menos movimientos</translation>
    </message>
    <message>
        <source>Best TPS</source>
        <translation>Mejor TPS</translation>
    </message>
    <message>
        <source>Average of %1, current</source>
        <translation>Media de %1, actual</translation>
    </message>
    <message>
        <source>Average of %1, best</source>
        <translation>Media de %1, mejor</translation>
    </message>
    <message>
        <source>Times of the last solves, in seconds</source>
        <translation>Tiempos de las últimas partidas, en segundos</translation>
    </message>
    <message>
        <source>No solves yet.</source>
        <translation>Aún no hay partidas.</translation>
    </message>
    <message>
        <source>&amp;Replay</source>
        <translation>&amp;Repetir</translation>
    </message>
    <message>
        <source>Co&amp;py</source>
        <translation>Co&amp;piar</translation>
    </message>
    <message>
        <source>Helped by Hint or Undo</source>
        <translation>Con Pista o Deshacer</translation>
    </message>
    <message>
        <source>DNF</source>
        <translation>DNF</translation>
    </message>
    <message>
        <source>Given up</source>
        <translation>Abandonada</translation>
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
        <translation>%1 partidas: la más rápida %2 s, la más lenta %3 s, la última %4 s; %5 con Pista o Deshacer.</translation>
    </message>
</context>
<context>
    <name>BoardSentences</name>
    <message>
        <source>gap</source>
        <translation>hueco</translation>
    </message>
    <message>
        <source>shows its picture</source>
        <translation>muestra su imagen</translation>
    </message>
    <message>
        <source>shows its number</source>
        <translation>muestra su número</translation>
    </message>
    <message>
        <source>%1 moved left, to row %2, column %3.</source>
        <translation>%1 se movió a la izquierda, a la fila %2, columna %3.</translation>
    </message>
    <message>
        <source>%1 moved right, to row %2, column %3.</source>
        <translation>%1 se movió a la derecha, a la fila %2, columna %3.</translation>
    </message>
    <message>
        <source>%1 moved up, to row %2, column %3.</source>
        <translation>%1 se movió hacia arriba, a la fila %2, columna %3.</translation>
    </message>
    <message>
        <source>%1 moved down, to row %2, column %3.</source>
        <translation>%1 se movió hacia abajo, a la fila %2, columna %3.</translation>
    </message>
    <message>
        <source>%1 is home.</source>
        <translation>%1 está en su sitio.</translation>
    </message>
    <message>
        <source>Nothing below the gap.</source>
        <translation>No hay nada debajo del hueco.</translation>
    </message>
    <message>
        <source>Nothing above the gap.</source>
        <translation>No hay nada encima del hueco.</translation>
    </message>
    <message>
        <source>Nothing right of the gap.</source>
        <translation>No hay nada a la derecha del hueco.</translation>
    </message>
    <message>
        <source>Nothing left of the gap.</source>
        <translation>No hay nada a la izquierda del hueco.</translation>
    </message>
    <message>
        <source>Nothing to undo.</source>
        <translation>No hay nada que deshacer.</translation>
    </message>
    <message>
        <source>%1 is not beside the gap.</source>
        <translation>%1 no está junto al hueco.</translation>
    </message>
    <message>
        <source>%1, %2.</source>
        <translation>%1, %2.</translation>
    </message>
    <message>
        <source>Move %1.</source>
        <translation>Movimiento %1.</translation>
    </message>
</context>
<context>
    <name>GameWords</name>
    <message>
        <source>Move:%1</source>
        <extracomment>The move counter in the status bar; %1 is the count, three characters wide.</extracomment>
        <translation>Jugadas:%1</translation>
    </message>
    <message>
        <source>Time:%1</source>
        <extracomment>The clock in the status bar; %1 is hours:minutes:seconds.</extracomment>
        <translation>Tpo.:%1</translation>
    </message>
    <message>
        <source>You Success! Congratulation!</source>
        <extracomment>Headline of the result dialog when the puzzle is solved.</extracomment>
        <translation>¡Lo lograste! ¡Felicidades!</translation>
    </message>
    <message>
        <source>もうギブアップ？</source>
        <extracomment>Headline after Give Up within the first five minutes (&quot;giving up already?&quot;).</extracomment>
        <translation>¿Ya te rindes?</translation>
    </message>
    <message>
        <source>次はがんばってね！</source>
        <extracomment>Headline after Give Up after more than five minutes (&quot;try harder next time!&quot;).</extracomment>
        <translation>¡Suerte la próxima vez!</translation>
    </message>
    <message>
        <source>Time is %1</source>
        <extracomment>The result dialog&apos;s second line; %1 is hours:minutes:seconds.</extracomment>
        <translation>Tiempo %1</translation>
    </message>
</context>
<context>
    <name>HintController</name>
    <message numerus="yes">
        <source>about %n move(s) left</source>
        <extracomment>the moves left on a large board, counted along a solution that may not be the shortest</extracomment>
        <translation>
            <numerusform>Aprox.: %n movimiento</numerusform>
            <numerusform>Aprox.: %n movimientos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HintDialog</name>
    <message>
        <source>Hint</source>
        <translation>Pista</translation>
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
        <translation>Conjuntos de imágenes del puzle</translation>
    </message>
</context>
<context>
    <name>PhotoPicture</name>
    <message>
        <source>It is not a file that can be opened.</source>
        <translation>No es un archivo que se pueda abrir.</translation>
    </message>
    <message>
        <source>It is not a picture this program can read.</source>
        <translation>No es una imagen que este programa pueda leer.</translation>
    </message>
    <message>
        <source>At %1 x %2 pixels it is too large to open.</source>
        <translation>Con %1 x %2 píxeles es demasiado grande para abrirla.</translation>
    </message>
    <message>
        <source>It refers to other files, which this program does not open.</source>
        <translation>Hace referencia a otros archivos, que este programa no abre.</translation>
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
        <translation>Paso</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Replay</source>
        <extracomment>The title of the small window that plays a solve back on the board.</extracomment>
        <translation>Repetición</translation>
    </message>
    <message>
        <source>Pace</source>
        <extracomment>What a screen reader calls the replay&apos;s choice of pace.</extracomment>
        <translation>Ritmo</translation>
    </message>
    <message>
        <source>Own pace</source>
        <extracomment>A replay&apos;s pace: each move at the moment the player made it.</extracomment>
        <translation>Ritmo propio</translation>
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
            <numerusform>mínimo %1, %n de más</numerusform>
            <numerusform>mínimo %1, %n de más</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Solved in %1 seconds with %n move(s), %2 moves per second.</source>
        <extracomment>What a screen reader says after a win: %1 the seconds to the hundredth, %n the moves, %2 the moves per second.</extracomment>
        <translation>
            <numerusform>Resuelto en %1 segundos con %n movimiento, %2 movimientos por segundo.</numerusform>
            <numerusform>Resuelto en %1 segundos con %n movimientos, %2 movimientos por segundo.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Shortest solution: %1; %n move(s) over it.</source>
        <extracomment>Said after the figures of a win: %1 the fewest moves that solve the deal, %n the moves made beyond them.</extracomment>
        <translation>
            <numerusform>Solución más corta: %1; %n movimiento de más.</numerusform>
            <numerusform>Solución más corta: %1; %n movimientos de más.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SolveWords</name>
    <message>
        <source>The clipboard&apos;s text is too long to be a solve.</source>
        <translation>El texto del portapapeles es demasiado largo para ser una resolución.</translation>
    </message>
    <message>
        <source>The clipboard holds no solve: one line of the size, the deal, the moves and the time, as 3x3 1,2,3/4,5,6/7,0,8 L 0.500.</source>
        <translation>El portapapeles no contiene una resolución: una línea con el tamaño, el reparto, los movimientos y el tiempo, como 3x3 1,2,3/4,5,6/7,0,8 L 0.500.</translation>
    </message>
    <message>
        <source>The solve&apos;s board size is not one from 3x3 to 10x10.</source>
        <translation>El tamaño de tablero de la resolución no está entre 3x3 y 10x10.</translation>
    </message>
    <message>
        <source>The solve&apos;s deal does not hold every tile of its board once.</source>
        <translation>El reparto de la resolución no contiene cada ficha de su tablero una vez.</translation>
    </message>
    <message>
        <source>The solve&apos;s moves may only be U, D, L and R, each with a count.</source>
        <translation>Los movimientos de la resolución solo pueden ser U, D, L y R, cada uno con un número.</translation>
    </message>
    <message>
        <source>The solve&apos;s move %1 has no tile to slide.</source>
        <extracomment>%1 counts the solve&apos;s moves from 1.</extracomment>
        <translation>El movimiento %1 de la resolución no tiene ficha que deslizar.</translation>
    </message>
    <message>
        <source>The solve&apos;s time is not a number of seconds.</source>
        <translation>El tiempo de la resolución no es un número de segundos.</translation>
    </message>
    <message>
        <source>A solve on %1 x %1 in %2 moves: replay it, or play its deal as a new game?</source>
        <extracomment>%1 is the side of the board, %2 the number of moves.</extracomment>
        <translation>Una resolución en %1 x %1 con %2 movimientos: ¿repetirla o jugar su reparto como partida nueva?</translation>
    </message>
    <message>
        <source>Replay</source>
        <translation>Repetir</translation>
    </message>
    <message>
        <source>Play Deal</source>
        <translation>Jugar reparto</translation>
    </message>
    <message>
        <source>Only the summary of this solve is kept: its moves are gone.</source>
        <translation>De esta resolución solo queda el resumen: sus movimientos se perdieron.</translation>
    </message>
    <message>
        <source>This solve&apos;s moves do not play from its deal.</source>
        <translation>Los movimientos de esta resolución no parten de su reparto.</translation>
    </message>
    <message>
        <source>This solve is on %1 x %1: finish or give up the game first.</source>
        <extracomment>%1 is the side of the solve&apos;s board.</extracomment>
        <translation>Esta resolución es de %1 x %1: termina la partida o ríndete primero.</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Quadrelle 15 Puzzle</source>
        <extracomment>The name the desktop lists the program under; the title of its message boxes.</extracomment>
        <translation>Quadrelle Puzle del 15</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>バージョン情報</source>
        <translation>Acerca de Quadrelle</translation>
    </message>
    <message>
        <source>Quadrelle</source>
        <extracomment>The program&apos;s name.</extracomment>
        <translation>Quadrelle</translation>
    </message>
    <message>
        <source>15 Puzlle</source>
        <extracomment>Under the program&apos;s name: what the program is, a 15 puzzle (spelt so by design).</extracomment>
        <translation>Puzle del 15</translation>
    </message>
    <message>
        <source>Copyright (C) 2026 Quadrelle team</source>
        <translation>© 2026 el equipo Quadrelle</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>File Open</source>
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <source>Game Start</source>
        <translation>Empezar partida</translation>
    </message>
    <message>
        <source>Give Up</source>
        <translation>Rendirse</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Tilorama 15</source>
        <extracomment>The main window&apos;s title: a name, kept unless your script needs it written otherwise.</extracomment>
        <translation>Tilorama 15</translation>
    </message>
    <message>
        <source>Board</source>
        <extracomment>What a screen reader calls the board.</extracomment>
        <translation>Tablero</translation>
    </message>
    <message>
        <source>Pictures</source>
        <extracomment>Load&apos;s file type for photos and other pictures.</extracomment>
        <translation>Imágenes</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Load</source>
        <translation>&amp;Cargar</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Partida</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Empezar</translation>
    </message>
    <message>
        <source>&amp;Give Up</source>
        <translation>&amp;Rendirse</translation>
    </message>
    <message>
        <source>&amp;Comment</source>
        <translation>&amp;Comentario</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <extracomment>A command of its own on the menu bar, which shows the about box.</extracomment>
        <translation>Acerca &amp;de</translation>
    </message>
    <message>
        <source>The picture %1 cannot be used. %2</source>
        <extracomment>%1 is the picture&apos;s file name, %2 tells why.</extracomment>
        <translation>No se puede usar la imagen %1. %2</translation>
    </message>
    <message>
        <source>%1 x %2 pixels</source>
        <extracomment>A photo&apos;s size, shown by Comment: width x height.</extracomment>
        <translation>%1 x %2 píxeles</translation>
    </message>
    <message>
        <source>ファイル %1 は開けません。</source>
        <extracomment>%1 is the list file&apos;s name.</extracomment>
        <translation>No se puede abrir el archivo %1.</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>Hint is not available:</source>
        <translation>La pista no está disponible:</translation>
    </message>
    <message>
        <source>the solver&apos;s tables are missing or damaged.</source>
        <translation>faltan las tablas del solucionador o están dañadas.</translation>
    </message>
    <message>
        <source>Reinstalling the game restores them.</source>
        <translation>Reinstalar el juego las restaura.</translation>
    </message>
    <message>
        <source>This deal cannot be solved by sliding.</source>
        <translation>Esta partida no se puede resolver deslizando fichas.</translation>
    </message>
    <message>
        <source>Swapping tiles %1 and %2 would make it solvable.</source>
        <translation>Intercambiar las fichas %1 y %2 la haría resoluble.</translation>
    </message>
    <message>
        <source>Give Up ends this game.</source>
        <translation>«Rendirse» termina esta partida.</translation>
    </message>
    <message numerus="yes">
        <source>%n move(s) left at best</source>
        <translation>
            <numerusform>Mínimo: %n movimiento</numerusform>
            <numerusform>Mínimo: %n movimientos</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Pista</translation>
    </message>
    <message>
        <source>&amp;Best Times</source>
        <translation>&amp;Mejores tiempos</translation>
    </message>
    <message>
        <source>The best times file is not a regular file.</source>
        <translation>El archivo de mejores tiempos no es un archivo normal.</translation>
    </message>
    <message>
        <source>The best times file cannot be read (%1).</source>
        <translation>No se puede leer el archivo de mejores tiempos (%1).</translation>
    </message>
    <message>
        <source>The best times file is damaged.</source>
        <translation>El archivo de mejores tiempos está dañado.</translation>
    </message>
    <message>
        <source>The best times file was written by a newer version of the game.</source>
        <translation>El archivo de mejores tiempos lo escribió una versión más reciente del juego.</translation>
    </message>
    <message>
        <source>The best times file is larger than %1 MB.</source>
        <translation>El archivo de mejores tiempos ocupa más de %1 MB.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made (%2).</source>
        <translation>No se puede crear la carpeta %1 (%2).</translation>
    </message>
    <message>
        <source>The best times file is in use by another game.</source>
        <translation>Otra partida está usando el archivo de mejores tiempos.</translation>
    </message>
    <message>
        <source>The best times file cannot be locked (%1).</source>
        <translation>No se puede bloquear el archivo de mejores tiempos (%1).</translation>
    </message>
    <message>
        <source>The unreadable file %1 cannot be moved aside (%2).</source>
        <translation>No se puede apartar el archivo ilegible %1 (%2).</translation>
    </message>
    <message>
        <source>The file %1 cannot be written (%2).</source>
        <translation>No se puede escribir el archivo %1 (%2).</translation>
    </message>
    <message>
        <source>The best times file is full.</source>
        <translation>El archivo de mejores tiempos está lleno.</translation>
    </message>
    <message>
        <source>It has been kept as %1 in %2, and a new one started.</source>
        <translation>Se ha guardado como %1 en %2 y se ha empezado uno nuevo.</translation>
    </message>
    <message>
        <source>This result could not be added to the best times.</source>
        <translation>No se pudo añadir este resultado a los mejores tiempos.</translation>
    </message>
    <message>
        <source>The best times kept so far are unchanged.</source>
        <translation>Los mejores tiempos guardados hasta ahora no cambian.</translation>
    </message>
    <message>
        <source>The file %1 cannot be opened: its name is not UTF-8 text. Rename it and drop it again.</source>
        <extracomment>%1 is the dropped file&apos;s name, its bytes that are not UTF-8 shown as replacement characters.</extracomment>
        <translation>No se puede abrir el archivo %1: su nombre no es texto UTF-8. Cámbiele el nombre y vuelva a soltarlo aquí.</translation>
    </message>
    <message>
        <source>Looking for the shortest way…</source>
        <translation>Buscando el camino más corto…</translation>
    </message>
    <message>
        <source>Tiles %1 moved left, %2 to row %3, column %4.</source>
        <translation>Las fichas %1 se movieron a la izquierda, la %2 a la fila %3, columna %4.</translation>
    </message>
    <message>
        <source>Tiles %1 moved right, %2 to row %3, column %4.</source>
        <translation>Las fichas %1 se movieron a la derecha, la %2 a la fila %3, columna %4.</translation>
    </message>
    <message>
        <source>Tiles %1 moved up, %2 to row %3, column %4.</source>
        <translation>Las fichas %1 se movieron arriba, la %2 a la fila %3, columna %4.</translation>
    </message>
    <message>
        <source>Tiles %1 moved down, %2 to row %3, column %4.</source>
        <translation>Las fichas %1 se movieron abajo, la %2 a la fila %3, columna %4.</translation>
    </message>
    <message>
        <source>%1 x %2</source>
        <extracomment>A board size in the Board Size menu: %1 is the side with its mnemonic, as in &quot;&amp;3&quot;.</extracomment>
        <translation>%1 x %2</translation>
    </message>
    <message>
        <source>Board Si&amp;ze</source>
        <translation>&amp;Tamaño del tablero</translation>
    </message>
    <message>
        <source>Slide Whole &amp;Lines</source>
        <translation>Deslizar &amp;filas enteras</translation>
    </message>
    <message>
        <source>&amp;Pictures on Every Tile</source>
        <translation>&amp;Imagen en cada ficha</translation>
    </message>
    <message>
        <source>Solvable &amp;Deals Only</source>
        <translation>Solo repartos reso&amp;lubles</translation>
    </message>
    <message>
        <source>The options could not be saved in %1 (%2).</source>
        <extracomment>%1 is the settings file, %2 why it could not be written.</extracomment>
        <translation>No se pudieron guardar las opciones en %1 (%2).</translation>
    </message>
    <message>
        <source>C&amp;opy Last Solve</source>
        <extracomment>Puts the solve finished last on the clipboard as one line of text.</extracomment>
        <translation>C&amp;opiar última resolución</translation>
    </message>
    <message>
        <source>Pas&amp;te Solve</source>
        <extracomment>Reads a solve&apos;s line from the clipboard, to replay it or play its deal.</extracomment>
        <translation>Pe&amp;gar resolución</translation>
    </message>
    <message>
        <source>&amp;Animate Slides</source>
        <translation>&amp;Animar deslizamientos</translation>
    </message>
    <message>
        <source>Load &amp;Photo...</source>
        <translation>Cargar &amp;foto...</translation>
    </message>
    <message>
        <source>Pictures (%1, …)</source>
        <extracomment>Load&apos;s file type for pictures as its list shows it: %1 names the common kinds (&quot;PNG, JPEG, BMP, GIF, WebP&quot;); the others are read too.</extracomment>
        <translation>Imágenes (%1, …)</translation>
    </message>
</context>
<context>
    <name>TForm3</name>
    <message>
        <source>コメント</source>
        <translation>Comentario</translation>
    </message>
</context>
</TS>
