<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>BestTimesWindow</name>
    <message>
        <source>Best Times</source>
        <translation>Meilleurs temps</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Rang</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Temps</translation>
    </message>
    <message>
        <source>Moves</source>
        <translation>Coups</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Remarques</translation>
    </message>
    <message>
        <source>All pictures</source>
        <translation>Toutes les images</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>The best times file could not be read. It is kept, and set aside under another name when the next game ends.</source>
        <translation>Le fichier des meilleurs temps n’a pas pu être lu. Il est conservé, et mis de côté sous un autre nom à la fin de la prochaine partie.</translation>
    </message>
    <message>
        <source>&amp;Clear...</source>
        <translation>&amp;Effacer...</translation>
    </message>
    <message>
        <source>This picture: %1</source>
        <translation>Cette image : %1</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Indice</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>new</source>
        <translation>nouveau</translation>
    </message>
    <message>
        <source>Games started: %1   won: %2   given up: %3   unsolvable deals: %4</source>
        <translation>Parties commencées : %1   gagnées : %2   abandonnées : %3   donnes insolubles : %4</translation>
    </message>
    <message>
        <source>Clear all best times and statistics of every picture? This cannot be undone.</source>
        <translation>Effacer tous les meilleurs temps et statistiques de toutes les images ? Cette action est irréversible.</translation>
    </message>
    <message>
        <source>Best &amp;times</source>
        <translation>&amp;Temps</translation>
    </message>
    <message>
        <source>&amp;Statistics</source>
        <translation>&amp;Statistiques</translation>
    </message>
    <message>
        <source>S&amp;olves</source>
        <translation>P&amp;arties</translation>
    </message>
    <message>
        <source>No wins yet: a game won by sliding shows its time here.</source>
        <translation>Pas encore de victoire : le temps d’une partie gagnée en glissant s’affiche ici.</translation>
    </message>
    <message>
        <source>This picture</source>
        <translation>Cette image</translation>
    </message>
    <message>
        <source>Best time</source>
        <translation>Meilleur temps</translation>
    </message>
    <message>
        <source>Fewest moves</source>
        <translation>Moins de coups</translation>
    </message>
    <message>
        <source>Best TPS</source>
        <translation>Meilleur TPS</translation>
    </message>
    <message>
        <source>Average of %1, current</source>
        <translation>Moyenne de %1, actuelle</translation>
    </message>
    <message>
        <source>Average of %1, best</source>
        <translation>Moyenne de %1, meilleure</translation>
    </message>
    <message>
        <source>Times of the last solves, in seconds</source>
        <translation>Temps des dernières parties, en secondes</translation>
    </message>
    <message>
        <source>No solves yet.</source>
        <translation>Pas encore de partie.</translation>
    </message>
    <message>
        <source>&amp;Replay</source>
        <translation>&amp;Rejouer</translation>
    </message>
    <message>
        <source>Co&amp;py</source>
        <translation>Co&amp;pier</translation>
    </message>
    <message>
        <source>Helped by Hint or Undo</source>
        <translation>Avec Indice ou Annuler</translation>
    </message>
    <message>
        <source>DNF</source>
        <translation>DNF</translation>
    </message>
    <message>
        <source>Given up</source>
        <translation>Abandon</translation>
    </message>
    <message>
        <source>TPS</source>
        <translation>TPS</translation>
    </message>
    <message>
        <source>Shortest</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>%1 solves: fastest %2 s, slowest %3 s, latest %4 s; %5 helped by Hint or Undo.</source>
        <translation>%1 parties : la plus rapide %2 s, la plus lente %3 s, la dernière %4 s ; %5 avec Indice ou Annuler.</translation>
    </message>
</context>
<context>
    <name>BoardSentences</name>
    <message>
        <source>gap</source>
        <translation>case vide</translation>
    </message>
    <message>
        <source>shows its picture</source>
        <translation>montre son image</translation>
    </message>
    <message>
        <source>shows its number</source>
        <translation>montre son numéro</translation>
    </message>
    <message>
        <source>%1 moved left, to row %2, column %3.</source>
        <translation>%1 glisse vers la gauche, en ligne %2, colonne %3.</translation>
    </message>
    <message>
        <source>%1 moved right, to row %2, column %3.</source>
        <translation>%1 glisse vers la droite, en ligne %2, colonne %3.</translation>
    </message>
    <message>
        <source>%1 moved up, to row %2, column %3.</source>
        <translation>%1 glisse vers le haut, en ligne %2, colonne %3.</translation>
    </message>
    <message>
        <source>%1 moved down, to row %2, column %3.</source>
        <translation>%1 glisse vers le bas, en ligne %2, colonne %3.</translation>
    </message>
    <message>
        <source>%1 is home.</source>
        <translation>%1 est à sa place.</translation>
    </message>
    <message>
        <source>Nothing below the gap.</source>
        <translation>Rien sous la case vide.</translation>
    </message>
    <message>
        <source>Nothing above the gap.</source>
        <translation>Rien au-dessus de la case vide.</translation>
    </message>
    <message>
        <source>Nothing right of the gap.</source>
        <translation>Rien à droite de la case vide.</translation>
    </message>
    <message>
        <source>Nothing left of the gap.</source>
        <translation>Rien à gauche de la case vide.</translation>
    </message>
    <message>
        <source>Nothing to undo.</source>
        <translation>Rien à annuler.</translation>
    </message>
    <message>
        <source>%1 is not beside the gap.</source>
        <translation>%1 n’est pas à côté de la case vide.</translation>
    </message>
    <message>
        <source>%1, %2.</source>
        <translation>%1, %2.</translation>
    </message>
    <message>
        <source>Move %1.</source>
        <translation>Coup %1.</translation>
    </message>
</context>
<context>
    <name>GameWords</name>
    <message>
        <source>Move:%1</source>
        <extracomment>The move counter in the status bar; %1 is the count, three characters wide.</extracomment>
        <translation>Coups:%1</translation>
    </message>
    <message>
        <source>Time:%1</source>
        <extracomment>The clock in the status bar; %1 is hours:minutes:seconds.</extracomment>
        <translation>Tps:%1</translation>
    </message>
    <message>
        <source>You Success! Congratulation!</source>
        <extracomment>Headline of the result dialog when the puzzle is solved.</extracomment>
        <translation>Gagné&#xa0;! Félicitations&#xa0;!</translation>
    </message>
    <message>
        <source>もうギブアップ？</source>
        <extracomment>Headline after Give Up within the first five minutes (&quot;giving up already?&quot;).</extracomment>
        <translation>Vous abandonnez déjà&#xa0;?</translation>
    </message>
    <message>
        <source>次はがんばってね！</source>
        <extracomment>Headline after Give Up after more than five minutes (&quot;try harder next time!&quot;).</extracomment>
        <translation>Ce sera pour la prochaine&#xa0;!</translation>
    </message>
    <message>
        <source>Time is %1</source>
        <extracomment>The result dialog&apos;s second line; %1 is hours:minutes:seconds.</extracomment>
        <translation>Temps&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>HintController</name>
    <message numerus="yes">
        <source>about %n move(s) left</source>
        <extracomment>the moves left on a large board, counted along a solution that may not be the shortest</extracomment>
        <translation>
            <numerusform>Encore environ %n coup</numerusform>
            <numerusform>Encore environ %n coups</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HintDialog</name>
    <message>
        <source>Hint</source>
        <translation>Indice</translation>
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
        <translation>Jeux d’images du puzzle</translation>
    </message>
</context>
<context>
    <name>PhotoPicture</name>
    <message>
        <source>It is not a file that can be opened.</source>
        <translation>Ce fichier ne peut pas être ouvert.</translation>
    </message>
    <message>
        <source>It is not a picture this program can read.</source>
        <translation>Ce n’est pas une image que ce programme sait lire.</translation>
    </message>
    <message>
        <source>At %1 x %2 pixels it is too large to open.</source>
        <translation>Avec %1 x %2 pixels, elle est trop grande pour être ouverte.</translation>
    </message>
    <message>
        <source>It refers to other files, which this program does not open.</source>
        <translation>Il fait appel à d’autres fichiers, que ce programme n’ouvre pas.</translation>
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
        <translation>Pas</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêt</translation>
    </message>
    <message>
        <source>Replay</source>
        <extracomment>The title of the small window that plays a solve back on the board.</extracomment>
        <translation>Relecture</translation>
    </message>
    <message>
        <source>Pace</source>
        <extracomment>What a screen reader calls the replay&apos;s choice of pace.</extracomment>
        <translation>Allure</translation>
    </message>
    <message>
        <source>Own pace</source>
        <extracomment>A replay&apos;s pace: each move at the moment the player made it.</extracomment>
        <translation>Allure d&apos;origine</translation>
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
            <numerusform>%1 · %n coup · %2 TPS</numerusform>
            <numerusform>%1 · %n coups · %2 TPS</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>shortest %1, %n move(s) over</source>
        <extracomment>The second line: %1 the fewest moves that solve the deal, %n the moves made beyond them.</extracomment>
        <translation>
            <numerusform>minimum %1, %n coup de plus</numerusform>
            <numerusform>minimum %1, %n coups de plus</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Solved in %1 seconds with %n move(s), %2 moves per second.</source>
        <extracomment>What a screen reader says after a win: %1 the seconds to the hundredth, %n the moves, %2 the moves per second.</extracomment>
        <translation>
            <numerusform>Résolu en %1 secondes avec %n coup, %2 coups par seconde.</numerusform>
            <numerusform>Résolu en %1 secondes avec %n coups, %2 coups par seconde.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Shortest solution: %1; %n move(s) over it.</source>
        <extracomment>Said after the figures of a win: %1 the fewest moves that solve the deal, %n the moves made beyond them.</extracomment>
        <translation>
            <numerusform>Solution la plus courte : %1 ; %n coup de plus.</numerusform>
            <numerusform>Solution la plus courte : %1 ; %n coups de plus.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SolveWords</name>
    <message>
        <source>The clipboard&apos;s text is too long to be a solve.</source>
        <translation>Le texte du presse-papiers est trop long pour être une résolution.</translation>
    </message>
    <message>
        <source>The clipboard holds no solve: one line of the size, the deal, the moves and the time, as 3x3 1,2,3/4,5,6/7,0,8 L 0.500.</source>
        <translation>Le presse-papiers ne contient pas de résolution : une ligne avec la taille, la donne, les coups et le temps, comme 3x3 1,2,3/4,5,6/7,0,8 L 0.500.</translation>
    </message>
    <message>
        <source>The solve&apos;s board size is not one from 3x3 to 10x10.</source>
        <translation>La taille du plateau de la résolution n&apos;est pas entre 3x3 et 10x10.</translation>
    </message>
    <message>
        <source>The solve&apos;s deal does not hold every tile of its board once.</source>
        <translation>La donne de la résolution ne contient pas chaque pièce de son plateau une fois.</translation>
    </message>
    <message>
        <source>The solve&apos;s moves may only be U, D, L and R, each with a count.</source>
        <translation>Les coups de la résolution ne peuvent être que U, D, L et R, chacun avec un nombre.</translation>
    </message>
    <message>
        <source>The solve&apos;s move %1 has no tile to slide.</source>
        <extracomment>%1 counts the solve&apos;s moves from 1.</extracomment>
        <translation>Le coup %1 de la résolution n&apos;a aucune pièce à glisser.</translation>
    </message>
    <message>
        <source>The solve&apos;s time is not a number of seconds.</source>
        <translation>Le temps de la résolution n&apos;est pas un nombre de secondes.</translation>
    </message>
    <message>
        <source>A solve on %1 x %1 in %2 moves: replay it, or play its deal as a new game?</source>
        <extracomment>%1 is the side of the board, %2 the number of moves.</extracomment>
        <translation>Une résolution en %1 x %1 en %2 coups : la revoir, ou jouer sa donne en nouvelle partie ?</translation>
    </message>
    <message>
        <source>Replay</source>
        <translation>Revoir</translation>
    </message>
    <message>
        <source>Play Deal</source>
        <translation>Jouer la donne</translation>
    </message>
    <message>
        <source>Only the summary of this solve is kept: its moves are gone.</source>
        <translation>Seul le résumé de cette résolution est conservé : ses coups sont perdus.</translation>
    </message>
    <message>
        <source>This solve&apos;s moves do not play from its deal.</source>
        <translation>Les coups de cette résolution ne partent pas de sa donne.</translation>
    </message>
    <message>
        <source>This solve is on %1 x %1: finish or give up the game first.</source>
        <extracomment>%1 is the side of the solve&apos;s board.</extracomment>
        <translation>Cette résolution est en %1 x %1 : terminez la partie ou abandonnez d&apos;abord.</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Quadrelle 15 Puzzle</source>
        <extracomment>The name the desktop lists the program under; the title of its message boxes.</extracomment>
        <translation>Quadrelle Taquin</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>バージョン情報</source>
        <translation>À propos de Quadrelle</translation>
    </message>
    <message>
        <source>Quadrelle</source>
        <extracomment>The program&apos;s name.</extracomment>
        <translation>Quadrelle</translation>
    </message>
    <message>
        <source>15 Puzlle</source>
        <extracomment>Under the program&apos;s name: what the program is, a 15 puzzle (spelt so by design).</extracomment>
        <translation>Taquin</translation>
    </message>
    <message>
        <source>Copyright (C) 2026 Quadrelle team</source>
        <translation>© 2026 l’équipe Quadrelle</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>File Open</source>
        <translation>Ouvrir un fichier</translation>
    </message>
    <message>
        <source>Game Start</source>
        <translation>Commencer une partie</translation>
    </message>
    <message>
        <source>Give Up</source>
        <translation>Abandonner</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Tilorama 15</source>
        <extracomment>The main window&apos;s title: a name, kept unless your script needs it written otherwise.</extracomment>
        <translation>Tilorama 15</translation>
    </message>
    <message>
        <source>Board</source>
        <extracomment>What a screen reader calls the board.</extracomment>
        <translation>Plateau</translation>
    </message>
    <message>
        <source>Pictures</source>
        <extracomment>Load&apos;s file type for photos and other pictures.</extracomment>
        <translation>Images</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Load</source>
        <translation>&amp;Charger</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Partie</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Démarrer</translation>
    </message>
    <message>
        <source>&amp;Give Up</source>
        <translation>&amp;Abandonner</translation>
    </message>
    <message>
        <source>&amp;Comment</source>
        <translation>&amp;Commentaire</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <extracomment>A command of its own on the menu bar, which shows the about box.</extracomment>
        <translation>À p&amp;ropos</translation>
    </message>
    <message>
        <source>The picture %1 cannot be used. %2</source>
        <extracomment>%1 is the picture&apos;s file name, %2 tells why.</extracomment>
        <translation>L’image %1 ne peut pas être utilisée. %2</translation>
    </message>
    <message>
        <source>%1 x %2 pixels</source>
        <extracomment>A photo&apos;s size, shown by Comment: width x height.</extracomment>
        <translation>%1 x %2 pixels</translation>
    </message>
    <message>
        <source>ファイル %1 は開けません。</source>
        <extracomment>%1 is the list file&apos;s name.</extracomment>
        <translation>Impossible d’ouvrir le fichier %1.</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>A&amp;nnuler</translation>
    </message>
    <message>
        <source>Hint is not available:</source>
        <translation>L’indice n’est pas disponible :</translation>
    </message>
    <message>
        <source>the solver&apos;s tables are missing or damaged.</source>
        <translation>les tables du solveur sont absentes ou endommagées.</translation>
    </message>
    <message>
        <source>Reinstalling the game restores them.</source>
        <translation>Réinstaller le jeu les rétablit.</translation>
    </message>
    <message>
        <source>This deal cannot be solved by sliding.</source>
        <translation>Cette donne ne peut pas être résolue en faisant glisser les pièces.</translation>
    </message>
    <message>
        <source>Swapping tiles %1 and %2 would make it solvable.</source>
        <translation>Échanger les pièces %1 et %2 la rendrait soluble.</translation>
    </message>
    <message>
        <source>Give Up ends this game.</source>
        <translation>« Abandonner » met fin à cette partie.</translation>
    </message>
    <message numerus="yes">
        <source>%n move(s) left at best</source>
        <translation>
            <numerusform>Encore %n coup au moins</numerusform>
            <numerusform>Encore %n coups au moins</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Indice</translation>
    </message>
    <message>
        <source>&amp;Best Times</source>
        <translation>&amp;Meilleurs temps</translation>
    </message>
    <message>
        <source>The best times file is not a regular file.</source>
        <translation>Le fichier des meilleurs temps n’est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>The best times file cannot be read (%1).</source>
        <translation>Le fichier des meilleurs temps ne peut pas être lu (%1).</translation>
    </message>
    <message>
        <source>The best times file is damaged.</source>
        <translation>Le fichier des meilleurs temps est endommagé.</translation>
    </message>
    <message>
        <source>The best times file was written by a newer version of the game.</source>
        <translation>Le fichier des meilleurs temps a été écrit par une version plus récente du jeu.</translation>
    </message>
    <message>
        <source>The best times file is larger than %1 MB.</source>
        <translation>Le fichier des meilleurs temps dépasse %1 Mo.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made (%2).</source>
        <translation>Le dossier %1 ne peut pas être créé (%2).</translation>
    </message>
    <message>
        <source>The best times file is in use by another game.</source>
        <translation>Le fichier des meilleurs temps est utilisé par une autre partie.</translation>
    </message>
    <message>
        <source>The best times file cannot be locked (%1).</source>
        <translation>Le fichier des meilleurs temps ne peut pas être verrouillé (%1).</translation>
    </message>
    <message>
        <source>The unreadable file %1 cannot be moved aside (%2).</source>
        <translation>Le fichier illisible %1 ne peut pas être mis de côté (%2).</translation>
    </message>
    <message>
        <source>The file %1 cannot be written (%2).</source>
        <translation>Le fichier %1 ne peut pas être écrit (%2).</translation>
    </message>
    <message>
        <source>The best times file is full.</source>
        <translation>Le fichier des meilleurs temps est plein.</translation>
    </message>
    <message>
        <source>It has been kept as %1 in %2, and a new one started.</source>
        <translation>Il a été conservé sous le nom %1 dans %2, et un nouveau a été commencé.</translation>
    </message>
    <message>
        <source>This result could not be added to the best times.</source>
        <translation>Ce résultat n’a pas pu être ajouté aux meilleurs temps.</translation>
    </message>
    <message>
        <source>The best times kept so far are unchanged.</source>
        <translation>Les meilleurs temps déjà enregistrés sont inchangés.</translation>
    </message>
    <message>
        <source>The file %1 cannot be opened: its name is not UTF-8 text. Rename it and drop it again.</source>
        <extracomment>%1 is the dropped file&apos;s name, its bytes that are not UTF-8 shown as replacement characters.</extracomment>
        <translation>Impossible d’ouvrir le fichier %1 : son nom n’est pas du texte UTF-8. Renommez-le, puis déposez-le à nouveau.</translation>
    </message>
    <message>
        <source>Looking for the shortest way…</source>
        <translation>Recherche du plus court chemin…</translation>
    </message>
    <message>
        <source>Tiles %1 moved left, %2 to row %3, column %4.</source>
        <translation>Les pièces %1 glissent vers la gauche, la %2 en ligne %3, colonne %4.</translation>
    </message>
    <message>
        <source>Tiles %1 moved right, %2 to row %3, column %4.</source>
        <translation>Les pièces %1 glissent vers la droite, la %2 en ligne %3, colonne %4.</translation>
    </message>
    <message>
        <source>Tiles %1 moved up, %2 to row %3, column %4.</source>
        <translation>Les pièces %1 glissent vers le haut, la %2 en ligne %3, colonne %4.</translation>
    </message>
    <message>
        <source>Tiles %1 moved down, %2 to row %3, column %4.</source>
        <translation>Les pièces %1 glissent vers le bas, la %2 en ligne %3, colonne %4.</translation>
    </message>
    <message>
        <source>%1 x %2</source>
        <extracomment>A board size in the Board Size menu: %1 is the side with its mnemonic, as in &quot;&amp;3&quot;.</extracomment>
        <translation>%1 x %2</translation>
    </message>
    <message>
        <source>Board Si&amp;ze</source>
        <translation>&amp;Taille du plateau</translation>
    </message>
    <message>
        <source>Slide Whole &amp;Lines</source>
        <translation>&amp;Glisser des lignes entières</translation>
    </message>
    <message>
        <source>&amp;Pictures on Every Tile</source>
        <translation>Image sur chaque &amp;pièce</translation>
    </message>
    <message>
        <source>Solvable &amp;Deals Only</source>
        <translation>Donnes &amp;solubles seulement</translation>
    </message>
    <message>
        <source>The options could not be saved in %1 (%2).</source>
        <extracomment>%1 is the settings file, %2 why it could not be written.</extracomment>
        <translation>Les options n’ont pas pu être enregistrées dans %1 (%2).</translation>
    </message>
    <message>
        <source>C&amp;opy Last Solve</source>
        <extracomment>Puts the solve finished last on the clipboard as one line of text.</extracomment>
        <translation>C&amp;opier la dernière résolution</translation>
    </message>
    <message>
        <source>Pas&amp;te Solve</source>
        <extracomment>Reads a solve&apos;s line from the clipboard, to replay it or play its deal.</extracomment>
        <translation>Co&amp;ller une résolution</translation>
    </message>
    <message>
        <source>&amp;Animate Slides</source>
        <translation>Anim&amp;er les glissements</translation>
    </message>
    <message>
        <source>Load &amp;Photo...</source>
        <translation>Charger une &amp;photo...</translation>
    </message>
    <message>
        <source>Pictures (%1, …)</source>
        <extracomment>Load&apos;s file type for pictures as its list shows it: %1 names the common kinds (&quot;PNG, JPEG, BMP, GIF, WebP&quot;); the others are read too.</extracomment>
        <translation>Images (%1, …)</translation>
    </message>
</context>
<context>
    <name>TForm3</name>
    <message>
        <source>コメント</source>
        <translation>Commentaire</translation>
    </message>
</context>
</TS>
