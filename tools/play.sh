#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up what is missing, builds the game and its data (cues, default set) in
# Release, and starts it in the default picture set's folder, so the whole picture
# shows at once. The tests are not built.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${QUADRELLE_BUILD_DIR:-$root/build-release}"

"$root/tools/install-deps.sh" build
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build "$build" --target quadrelle
cd "$build/share/quadrelle/pictures"
exec "$build/bin/quadrelle" "$@"
