# SPDX-License-Identifier: GPL-3.0-or-later
# Prints the locales the language tests start the game in, one a line, for
# tools/install-deps.sh, which generates them before any build is configured:
#   cmake -P tools/testlocales.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../translations/languages.cmake)
list(JOIN QUADRELLE_TEST_LOCALES "\n" lines)
execute_process(COMMAND ${CMAKE_COMMAND} -E echo "${lines}")
