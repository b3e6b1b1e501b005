# SPDX-License-Identifier: GPL-3.0-or-later
# The menu entry's and the AppStream metadata's texts in every shipped language but
# English: for each language the program's name (none in Japanese, where the menu
# shows the English one), the kind of program, a one-line summary and the words a
# search finds the game by. Read by packaging/CMakeLists.txt, which writes both files'
# translated lines from it.
set(menu_de_name "Quadrelle 15er-Puzzle")
set(menu_de_generic_name "Schiebepuzzle mit Bildern")
set(menu_de_comment "Die Teile eines Bildes zurück in die richtige Reihenfolge schieben")
set(menu_de_keywords Puzzle 15er-Puzzle Schiebepuzzle Fünfzehn Bild Kacheln)

set(menu_fr_name "Quadrelle Taquin")
set(menu_fr_generic_name "Taquin en images")
set(menu_fr_comment "Faites glisser les pièces d’une image pour la remettre en ordre")
set(menu_fr_keywords puzzle taquin "jeu du 15" glissant image pièces)

set(menu_es_name "Quadrelle Puzle del 15")
set(menu_es_generic_name "Puzle deslizante de imágenes")
set(menu_es_comment "Desliza las piezas de una imagen hasta ordenarla")
set(menu_es_keywords puzle rompecabezas 15 deslizante imagen piezas)

set(menu_it_name "Quadrelle Gioco del 15")
set(menu_it_generic_name "Puzzle scorrevole con immagini")
set(menu_it_comment "Fai scorrere le tessere di un’immagine per rimetterla in ordine")
set(menu_it_keywords puzzle "gioco del 15" scorrevole immagine tessere)

set(menu_pt_BR_name "Quadrelle Quebra-cabeça 15")
set(menu_pt_BR_generic_name "Quebra-cabeça deslizante de imagens")
set(menu_pt_BR_comment "Deslize as peças de uma imagem de volta à ordem")
set(menu_pt_BR_keywords quebra-cabeça "jogo do 15" deslizante imagem peças)

set(menu_ru_name "Quadrelle Пятнашки")
set(menu_ru_generic_name "Пятнашки с картинками")
set(menu_ru_comment "Передвигайте фишки картинки, чтобы собрать её")
set(menu_ru_keywords головоломка пятнашки 15 картинка фишки)

set(menu_zh_CN_name "Quadrelle 数字推盘")
set(menu_zh_CN_generic_name "图片滑块拼图")
set(menu_zh_CN_comment "滑动图片方块，把它们恢复原来的顺序")
set(menu_zh_CN_keywords 拼图 数字推盘 华容道 滑块 图片)

set(menu_zh_TW_name "Quadrelle 數字推盤")
set(menu_zh_TW_generic_name "圖片滑塊拼圖")
set(menu_zh_TW_comment "滑動圖片方塊，把它們恢復原來的順序")
set(menu_zh_TW_keywords 拼圖 數字推盤 華容道 滑塊 圖片)

set(menu_ko_name "Quadrelle 15 퍼즐")
set(menu_ko_generic_name "그림 슬라이드 퍼즐")
set(menu_ko_comment "그림 조각을 밀어 원래 순서대로 맞추세요")
set(menu_ko_keywords 퍼즐 "15 퍼즐" 슬라이드 그림 조각)

set(menu_ja_generic_name "スライドパズル")
set(menu_ja_comment "絵のタイルをすべらせて元の並びに戻すパズル")
set(menu_ja_keywords パズル 15パズル スライドパズル 絵)
