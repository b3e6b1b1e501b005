#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Puts the licence tag at the top of every source file that lacks it: "//" before C++,
# "#" before shell and CMake (after a "#!" line). Running it again changes nothing.
#   tools/spdx-headers.sh           add the tag where it is missing
#   tools/spdx-headers.sh --check   only name the files without it; exit 1 if any
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
tag="SPDX-License-Identifier: GPL-3.0-or-later"

# The project's source files, relative to root: what git tracks, or every file when
# the tree is no git checkout. XPM pictures must begin with their own comment.
sources() {
    if git -C "$root" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
        git -C "$root" ls-files --cached --others --exclude-standard
    else
        (cd "$root" && find . -path ./.git -prune -o -path './build*' -prune -o -type f -print | sed 's|^\./||')
    fi | while IFS= read -r path; do
        case "$path" in
        *.cpp | *.h | *.sh | CMakeLists.txt | */CMakeLists.txt | *.cmake | *.cmake.in | .ci/run)
            [[ -f "$root/$path" ]] && echo "$path"
            ;;
        esac
    done
}

comment_of() {
    case "$1" in
    *.cpp | *.h) echo "//" ;;
    *) echo "#" ;;
    esac
}

has_tag() {
    head -n 3 "$1" | grep -qF "$tag"
}

add_tag() {
    local file="$1" line
    line="$(comment_of "$file") $tag"
    local tmp
    tmp="$(mktemp "$file.XXXXXX")"
    if head -n 1 "$file" | grep -q '^#!'; then
        { head -n 1 "$file"; echo "$line"; tail -n +2 "$file"; } >"$tmp"
    else
        { echo "$line"; cat "$file"; } >"$tmp"
    fi
    chmod --reference="$file" "$tmp"
    mv "$tmp" "$file"
}

missing=0
while IFS= read -r path; do
    has_tag "$root/$path" && continue
    if [[ "${1:-}" == --check ]]; then
        echo "FAIL: no licence tag ($tag) at the top of $path"
        missing=1
    else
        add_tag "$root/$path"
        echo "tagged $path"
    fi
done < <(sources)
if [[ "${1:-}" == --check ]]; then
    [[ $missing -eq 0 ]] && echo "every source file carries the licence tag"
    exit $missing
fi
