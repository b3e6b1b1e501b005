#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program in the desktop's languages: started under Xvfb on a private session
# bus with the accessibility bus, once for each locale, and read over AT-SPI. Needs the
# locales, one for each shipped language (tools/install-deps.sh test generates them).
#   languages.sh <quadrelle binary> <default picture set folder> <translations folder> <locale>...
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$here/xvfb.sh"
test_locales=("${@:4}")
((${#test_locales[@]})) || fail "no test locales given"
require_atspi
require locale
for name in "${test_locales[@]}"; do
    locale -a | grep -qix "$name.utf8" || skip_or_fail "missing locale: $name.UTF-8 (tools/install-deps.sh test)"
done
start_xvfb
unset LC_ALL

dbus-run-session -- bash -c '
    set -euo pipefail
    /usr/libexec/at-spi-bus-launcher --launch-immediately &
    launcher=$!
    trap "kill $launcher 2>/dev/null || true" EXIT
    timeout 300 /usr/bin/python3 "$1" "$2" "$3" "$4"
' languages "$here/atspi_languages.py" "$1" "$2" "$3"
