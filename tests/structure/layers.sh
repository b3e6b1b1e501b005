#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Each folder is a layer and may include only its own headers and those of the
# layers below it; a header from a layer above fails this test, naming the line.
set -uo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"

# grid, the board's geometry, lies below every other layer: any of them may include it.
declare -A allowed=(
    [grid]=""
    [files]="grid"
    [resources]="grid"
    [widgets]="grid resources"
    [game]="grid"
    [setformat]="grid files"
    [sound]="grid"
    [picturesets]="grid files setformat game widgets"
    [records]="grid files game"
    [settings]="grid files"
    [dialogs]="grid widgets resources game records"
    [screenreader]="grid widgets resources game"
    [startup]="grid widgets resources sound"
    [window]="grid widgets resources game setformat sound picturesets dialogs records settings screenreader startup"
    [app]="grid widgets resources game setformat sound picturesets dialogs records settings screenreader startup window"
    [mkset]="grid files setformat"
    [fuzz]="grid setformat game mkset picturesets records settings"
)

status=0
for layer in "${!allowed[@]}"; do
    [[ -d "$root/$layer" ]] || { echo "FAIL: layer folder $layer is missing"; status=1; continue; }
    while IFS= read -r hit; do
        included=$(sed -E 's/.*#include "([a-z]+)\/.*/\1/' <<<"$hit")
        [[ "$included" == "$layer" ]] && continue
        if [[ " ${allowed[$layer]} " != *" $included "* ]]; then
            echo "FAIL: $layer may not include $included: ${hit#"$root"/}"
            status=1
        fi
    done < <(grep -rnE '#include "[a-z]+/' "$root/$layer" --include='*.cpp' --include='*.h')
done
[[ $status -eq 0 ]] && echo "every layer includes only itself and the layers below it"
exit $status
