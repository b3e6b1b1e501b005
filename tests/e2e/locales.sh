# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by languages.sh, which starts the game in these locales, and by
# tools/install-deps.sh, which generates them: one for each language the game ships.
test_locales=(en_US de_DE fr_FR es_ES it_IT pt_BR ru_RU zh_CN zh_TW ko_KR ja_JP)
