# SPDX-License-Identifier: GPL-3.0-or-later
# Every language the game ships, the one list of them: the suffix of its translation
# (translations/quadrelle_LANG.ts) and the locale the language tests start the game in.
# The top-level build reads it for the translations, the configuration header (the
# program's list), the packaging tables' checks and the tests; tools/install-deps.sh
# through tools/testlocales.cmake.
set(quadrelle_language_table
    en    en_US
    de    de_DE
    fr    fr_FR
    es    es_ES
    it    it_IT
    pt_BR pt_BR
    ru    ru_RU
    zh_CN zh_CN
    zh_TW zh_TW
    ko    ko_KR
    ja    ja_JP
)

# The two columns, as two lists.
block(PROPAGATE QUADRELLE_LANGUAGES QUADRELLE_TEST_LOCALES)
    set(QUADRELLE_LANGUAGES)
    set(QUADRELLE_TEST_LOCALES)
    list(LENGTH quadrelle_language_table length)
    math(EXPR last "${length} - 2")
    foreach(i RANGE 0 ${last} 2)
        math(EXPR next "${i} + 1")
        list(GET quadrelle_language_table ${i} language)
        list(GET quadrelle_language_table ${next} locale)
        list(APPEND QUADRELLE_LANGUAGES ${language})
        list(APPEND QUADRELLE_TEST_LOCALES ${locale})
    endforeach()
endblock()
