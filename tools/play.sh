#!/usr/bin/env bash
# Sets up what is missing, builds the game and starts it in the default picture
# set's folder, so the whole picture shows at once.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${QUADRELLE_BUILD_DIR:-$root/build}"

"$root/tools/install-deps.sh" build
cmake -S "$root" -B "$build" -G Ninja
cmake --build "$build"
cd "$build/share/quadrelle/pictures"
exec "$build/bin/quadrelle"
