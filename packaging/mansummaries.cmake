# SPDX-License-Identifier: GPL-3.0-or-later
# The man pages' summaries in every shipped language but English: for each language
# the section headings, and for each page its one-line summary (what whatis and apropos
# show) and a short description; the full manual stays in English. Read by
# packaging/CMakeLists.txt, which writes share/man/LANG/man6/PAGE.6.gz from it.

set(man_de_headings NAME BESCHREIBUNG "SIEHE AUCH" Spiele "Die vollständige Anleitung, auf Englisch:")
set(man_de_quadrelle "das 15er-Puzzle mit Bildern"
    "Schieben Sie die Teile eines Bildes zurück in die richtige Reihenfolge: Spiel > Starten mischt das Brett, ein Klick auf ein Teil neben der Lücke schiebt es hinein.")
set(man_de_quadrelle-mkset "ein Bilder-Set für das Quadrelle-15er-Puzzle erstellen"
    "Macht aus einem beliebigen Bild ein Bilder-Set, das Quadrelle mit Datei > Laden öffnet: eine Listendatei NAME.LST und sechzehn Teilbilder.")

set(man_fr_headings NOM DESCRIPTION "VOIR AUSSI" Jeux "Le manuel complet, en anglais :")
set(man_fr_quadrelle "le taquin en images"
    "Faites glisser les pièces d’une image pour la remettre en ordre : Partie > Démarrer mélange le plateau, un clic sur une pièce voisine du trou l’y fait glisser.")
set(man_fr_quadrelle-mkset "créer un jeu d’images pour le taquin Quadrelle"
    "Fait de n’importe quelle image un jeu d’images que Quadrelle ouvre par Fichier > Charger : un fichier liste NOM.LST et seize images de pièces.")

set(man_es_headings NOMBRE DESCRIPCIÓN "VÉASE TAMBIÉN" Juegos "El manual completo, en inglés:")
set(man_es_quadrelle "el puzle del 15 con imágenes"
    "Desliza las piezas de una imagen hasta ordenarla: Partida > Empezar baraja el tablero y un clic en una pieza junto al hueco la desliza hacia él.")
set(man_es_quadrelle-mkset "crear un conjunto de imágenes para el puzle del 15 Quadrelle"
    "Convierte cualquier imagen en un conjunto que Quadrelle abre con Archivo > Cargar: un archivo de lista NOMBRE.LST y dieciséis imágenes de piezas.")

set(man_it_headings NOME DESCRIZIONE "VEDERE ANCHE" Giochi "Il manuale completo, in inglese:")
set(man_it_quadrelle "il gioco del 15 con le immagini"
    "Fai scorrere le tessere di un’immagine per rimetterla in ordine: Partita > Inizia mescola il tabellone, un clic su una tessera accanto al vuoto ve la fa scorrere.")
set(man_it_quadrelle-mkset "creare una serie di immagini per il gioco del 15 Quadrelle"
    "Trasforma qualsiasi immagine in una serie che Quadrelle apre con File > Carica: un file elenco NOME.LST e sedici immagini delle tessere.")

set(man_pt_BR_headings NOME DESCRIÇÃO "VEJA TAMBÉM" Jogos "O manual completo, em inglês:")
set(man_pt_BR_quadrelle "o quebra-cabeça de 15 com imagens"
    "Deslize as peças de uma imagem de volta à ordem: Jogo > Iniciar embaralha o tabuleiro e um clique numa peça ao lado do espaço vazio a desliza para lá.")
set(man_pt_BR_quadrelle-mkset "criar um conjunto de imagens para o quebra-cabeça de 15 Quadrelle"
    "Transforma qualquer imagem num conjunto que o Quadrelle abre em Arquivo > Carregar: um arquivo de lista NOME.LST e dezesseis imagens de peças.")

set(man_ru_headings НАЗВАНИЕ ОПИСАНИЕ "СМОТРИТЕ ТАКЖЕ" Игры "Полное руководство на английском:")
set(man_ru_quadrelle "пятнашки с картинками"
    "Передвигайте фишки картинки, чтобы собрать её: Игра > Начать перемешивает поле, щелчок по фишке рядом с пустой клеткой сдвигает её туда.")
set(man_ru_quadrelle-mkset "создать набор картинок для пятнашек Quadrelle"
    "Превращает любое изображение в набор, который Quadrelle открывает через Файл > Загрузить: файл списка ИМЯ.LST и шестнадцать картинок фишек.")

set(man_zh_CN_headings 名称 描述 参见 游戏 "完整的手册（英文）：")
set(man_zh_CN_quadrelle "带图片的数字推盘游戏"
    "滑动图片方块，把它们恢复原来的顺序：“游戏 > 开始”打乱棋盘，点击空位旁边的方块即可把它滑进空位。")
set(man_zh_CN_quadrelle-mkset "为 Quadrelle 数字推盘制作图片集"
    "把任意图片做成 Quadrelle 可以用“文件 > 载入”打开的图片集：一个列表文件 NAME.LST 和十六张方块图片。")

set(man_zh_TW_headings 名稱 描述 參見 遊戲 "完整的手冊（英文）：")
set(man_zh_TW_quadrelle "帶圖片的數字推盤遊戲"
    "滑動圖片方塊，把它們恢復原來的順序：「遊戲 > 開始」打亂盤面，點擊空格旁邊的方塊即可把它滑進空格。")
set(man_zh_TW_quadrelle-mkset "為 Quadrelle 數字推盤製作圖片集"
    "把任意圖片做成 Quadrelle 可以用「檔案 > 載入」開啟的圖片集：一個清單檔 NAME.LST 和十六張方塊圖片。")

set(man_ko_headings 이름 설명 "참고 항목" 게임 "전체 설명서(영어):")
set(man_ko_quadrelle "그림이 있는 15 퍼즐"
    "그림 조각을 밀어 원래 순서대로 맞추세요. 게임 > 시작으로 판을 섞고, 빈칸 옆의 조각을 누르면 빈칸으로 밀려 들어갑니다.")
set(man_ko_quadrelle-mkset "Quadrelle 15 퍼즐용 그림 세트 만들기"
    "아무 그림이나 Quadrelle이 파일 > 불러오기로 여는 그림 세트로 만듭니다: 목록 파일 NAME.LST와 조각 그림 열여섯 장.")

set(man_ja_headings 名前 説明 関連項目 ゲーム "詳しい説明（英語）：")
set(man_ja_quadrelle "絵の15パズル"
    "絵のタイルをすべらせて元の並びに戻すパズルです。Game > Start で盤面を混ぜ、すき間のとなりのタイルをクリックするとそこへすべります。")
set(man_ja_quadrelle-mkset "Quadrelle 15パズルの絵のセットを作る"
    "どんな画像からでも、Quadrelle が File > Load で開ける絵のセット（リストファイル NAME.LST と16枚のタイル画像）を作ります。")
