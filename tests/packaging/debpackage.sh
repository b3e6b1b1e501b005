#!/usr/bin/env bash
# Builds the Debian package from a built tree, unpacks it into a scratch root, checks
# its control fields and contents, validates the menu entry and the AppStream metadata
# as installed, checks that `cmake --install --prefix` writes a menu entry for that
# prefix, and starts the installed game under Xvfb in the folder the menu entry names.
#   debpackage.sh <build dir> <version>
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$here/../e2e/xvfb.sh"
build="$1"
version="$2"
require cpack dpkg-deb dpkg-shlibdeps desktop-file-validate appstreamcli xdotool od

scratch="$(mktemp -d)"
trap 'cleanup; rm -rf "$scratch"' EXIT

# The package.
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$scratch/package" >"$scratch/cpack.log" 2>&1 \
    || { cat "$scratch/cpack.log" >&2; fail "cpack -G DEB failed"; }
arch="$(dpkg --print-architecture)"
deb="$scratch/package/quadrelle_${version}_${arch}.deb"
[[ -f "$deb" ]] || fail "no $(basename "$deb"); made: $(ls "$scratch/package")"
echo "ok - $(basename "$deb")"

field() { dpkg-deb -f "$deb" "$1"; }
[[ "$(field Package)" == quadrelle ]] || fail "Package: $(field Package)"
[[ "$(field Version)" == "$version" ]] || fail "Version: $(field Version)"
[[ "$(field Architecture)" == "$arch" ]] || fail "Architecture: $(field Architecture)"
[[ "$(field Section)" == games ]] || fail "Section: $(field Section)"
[[ "$(field Recommends)" == "fonts-ipafont-gothic, fonts-ipafont-mincho" ]] \
    || fail "Recommends: $(field Recommends)"
depends="$(field Depends)"
for library in libc6 libqt6core6 libqt6gui6 libqt6widgets6; do
    grep -Eq "(^|, )$library( |,|$)" <<<"$depends" || fail "Depends lacks $library: $depends"
done
echo "ok - control fields, Depends from the shared libraries: $depends"

dpkg-deb -x "$deb" "$scratch/root"
root="$scratch/root"
expected=(
    usr/bin/quadrelle
    usr/bin/quadrelle-mkset
    usr/share/applications/quadrelle.desktop
    usr/share/man/man6/quadrelle.6.gz
    usr/share/man/man1/quadrelle-mkset.1.gz
    usr/share/quadrelle/pictures/hi.LST
)
for t in $(seq -w 0 15); do expected+=("usr/share/quadrelle/pictures/hi$t.BMP"); done
for cue in Click Ding Chord Tada Chimes; do expected+=("usr/share/quadrelle/sounds/$cue.wav"); done
for size in 32 64 128 256; do expected+=("usr/share/icons/hicolor/${size}x$size/apps/quadrelle.png"); done
for path in "${expected[@]}"; do
    [[ -f "$root/$path" ]] || fail "the package lacks /$path"
done
for size in 32 64 128 256; do
    # Width and height are the big-endian words at bytes 16 and 20 of a PNG.
    read -r w h < <(od -An -tu1 -j16 -N8 "$root/usr/share/icons/hicolor/${size}x$size/apps/quadrelle.png" \
        | awk '{print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8}')
    [[ "$w $h" == "$size $size" ]] || fail "the ${size}x$size icon is $w x $h"
done
echo "ok - programs, default set, cues, icons, man pages and menu entry are in the package"

# The menu entry and the metadata, as installed.
desktop="$root/usr/share/applications/quadrelle.desktop"
desktop-file-validate "$desktop" || fail "desktop-file-validate"
grep -qx 'Path=/usr/share/quadrelle/pictures' "$desktop" || fail "Path= is not the pictures folder"
grep -qx 'Exec=quadrelle' "$desktop" && grep -qx 'Icon=quadrelle' "$desktop" \
    && grep -qx 'Categories=Game;BoardGame;' "$desktop" && grep -qx 'Name=Quadrelle 15 Puzzle' "$desktop" \
    || fail "menu entry keys"
metainfo=("$root"/usr/share/metainfo/*.metainfo.xml)
[[ ${#metainfo[@]} -eq 1 && -f "${metainfo[0]}" ]] || fail "expected one metainfo file"
grep -q '<launchable type="desktop-id">quadrelle.desktop</launchable>' "${metainfo[0]}" \
    || fail "the metainfo does not launch quadrelle.desktop"
appstreamcli validate --no-net "${metainfo[0]}" || fail "appstreamcli validate"
appstreamcli validate-tree --no-net "$root" || fail "appstreamcli validate-tree"
echo "ok - desktop-file-validate and appstreamcli validate pass"

# Any prefix: the menu entry names the pictures folder under that prefix.
prefix="$scratch/prefix with space"
cmake --install "$build" --prefix "$prefix" >"$scratch/install.log" 2>&1 \
    || { cat "$scratch/install.log" >&2; fail "cmake --install --prefix"; }
grep -qxF "Path=$prefix/share/quadrelle/pictures" "$prefix/share/applications/quadrelle.desktop" \
    || fail "the menu entry installed under --prefix does not name its pictures folder"
[[ -f "$prefix/share/quadrelle/pictures/hi15.BMP" ]] || fail "no default set under --prefix"
desktop-file-validate "$prefix/share/applications/quadrelle.desktop" || fail "desktop-file-validate (prefix)"
echo "ok - cmake --install --prefix writes a menu entry for its prefix"

# The installed game starts where the menu entry starts it.
start_xvfb
pictures="$(sed -n 's/^Path=//p' "$desktop")"
(cd "$root$pictures" && exec "$root/usr/bin/quadrelle") &
APP_PID=$!
window=$(wait_for_window "Tilorama 15") || fail "the installed game shows no window 'Tilorama 15'"
sleep 1
kill -0 "$APP_PID" 2>/dev/null || fail "the installed game ended by itself"
kill "$APP_PID"
wait "$APP_PID" 2>/dev/null || true
APP_PID=
echo "ok - the installed game opens its window $window"
