#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks what the dynamic loader sees in the binaries of a build tree: no run path
# with an empty entry (which makes it search the current folder first) in any ELF
# file, and a game that does not load the sound libraries when it starts.
#   binaries.sh <build dir> <quadrelle binary> <cue player plugin>
set -uo pipefail
build="$1"
game="$2"
plugin="$3"
status=0
fail() { echo "FAIL: $*"; status=1; }

checked=0
while IFS= read -r -d '' file; do
    [[ "$(head -c 4 "$file" | od -An -c | tr -d ' ')" == '177ELF' ]] || continue
    checked=$((checked + 1))
    path=$(readelf -d "$file" | sed -nE 's/.*\((RUNPATH|RPATH)\).*\[(.*)\]$/\2/p')
    [[ -z "$path" ]] && continue
    case ":$path:" in
    *::*) fail "${file#"$build"/} has a run path with an empty entry: [$path]" ;;
    esac
done < <(find "$build" -path "$build/CMakeFiles" -prune -o -type f \( -perm -u+x -o -name '*.so*' \) -print0)
((checked >= 3)) || fail "only $checked ELF files found under $build"
echo "checked the run paths of $checked ELF files"

needed=$(readelf -d "$game" | sed -nE 's/.*\(NEEDED\).*\[(.*)\]$/\1/p')
grep -q 'libQt6Widgets' <<<"$needed" || fail "readelf finds no NEEDED entries in $game"
grep -qiE 'Multimedia|pulse' <<<"$needed" && fail "$game needs the sound libraries: $needed"
loaded=$(ldd "$game")
grep -qiE 'libQt6Multimedia|libpulse' <<<"$loaded" && fail "$game loads the sound libraries at start"
readelf -d "$plugin" | grep -q 'libQt6Multimedia' || fail "the plugin $plugin does not link Qt Multimedia"
[[ $status -eq 0 ]] && echo "the game starts without the sound libraries; the plugin brings them"
exit $status
