#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the Debian package built by builddeb.sh: unpacks it into a scratch root,
# checks its control fields and contents, validates the menu entry and the AppStream
# metadata as installed, checks that `cmake --install --prefix` writes a menu entry for
# that prefix, and starts the installed game under Xvfb as the menu entry starts it.
#   debpackage.sh <build dir> <package folder> <version> <shipped language>...
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$here/../e2e/xvfb.sh"
only_when_required "checking the Debian package"
build="$1"
folder="$2"
version="$3"
languages=("${@:4}")
((${#languages[@]})) || fail "no shipped languages given"
require dpkg-deb desktop-file-validate appstreamcli xdotool od zcat
id=io.github.quadrelle

scratch="$(mktemp -d)"
trap 'cleanup; rm -rf "$scratch"' EXIT

arch="$(dpkg --print-architecture)"
deb="$folder/quadrelle_${version}_${arch}.deb"
[[ -f "$deb" ]] || fail "no $(basename "$deb"); made: $(ls "$folder")"
echo "ok - $(basename "$deb")"

field() { dpkg-deb -f "$deb" "$1"; }
[[ "$(field Package)" == quadrelle ]] || fail "Package: $(field Package)"
[[ "$(field Version)" == "$version" ]] || fail "Version: $(field Version)"
[[ "$(field Architecture)" == "$arch" ]] || fail "Architecture: $(field Architecture)"
[[ "$(field Section)" == games ]] || fail "Section: $(field Section)"
recommends="$(field Recommends)"
for package in fonts-ipafont-gothic fonts-ipafont-mincho qt6-wayland qt6-image-formats-plugins libqt6svg6 \
    qt6-translations-l10n fonts-noto-cjk; do
    grep -Eq "(^|, )$package(,|$)" <<<"$recommends" || fail "Recommends lacks $package: $recommends"
done
depends="$(field Depends)"
for library in libc6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6charts6; do
    grep -Eq "(^|, )$library( |,|$)" <<<"$depends" || fail "Depends lacks $library: $depends"
done
echo "ok - control fields, Depends from the shared libraries: $depends"

dpkg-deb -x "$deb" "$scratch/root"
root="$scratch/root"
expected=(
    usr/games/quadrelle
    usr/games/quadrelle-mkset
    usr/lib/quadrelle/plugins/quadrelle-cueplayer.so
    usr/share/applications/$id.desktop
    usr/share/metainfo/$id.metainfo.xml
    usr/share/icons/hicolor/scalable/apps/$id.svg
    usr/share/man/man6/quadrelle.6.gz
    usr/share/man/man6/quadrelle-mkset.6.gz
    usr/share/doc/quadrelle/copyright
    usr/share/doc/quadrelle/changelog.gz
    usr/share/quadrelle/pictures/hi.LST
    usr/share/quadrelle/solver/tables.bin
)
sizes=(16 22 24 32 48 64 128 256)
for t in $(seq -w 0 15); do expected+=("usr/share/quadrelle/pictures/hi$t.BMP"); done
for cue in Click Ding Chord Tada Chimes; do expected+=("usr/share/quadrelle/sounds/$cue.wav"); done
for language in "${languages[@]}"; do
    expected+=("usr/share/quadrelle/translations/quadrelle_$language.qm")
    [[ $language == en ]] || expected+=("usr/share/man/$language/man6/quadrelle.6.gz"
        "usr/share/man/$language/man6/quadrelle-mkset.6.gz")
done
for size in "${sizes[@]}"; do expected+=("usr/share/icons/hicolor/${size}x$size/apps/$id.png"); done
for path in "${expected[@]}"; do
    [[ -f "$root/$path" ]] || fail "the package lacks /$path"
done
[[ -z "$(find "$root/usr/bin" -type f 2>/dev/null)" ]] || fail "programs in /usr/bin: games belong in /usr/games"
for size in "${sizes[@]}"; do
    # Width and height are the big-endian words at bytes 16 and 20 of a PNG.
    read -r w h < <(od -An -tu1 -j16 -N8 "$root/usr/share/icons/hicolor/${size}x$size/apps/$id.png" \
        | awk '{print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8}')
    [[ "$w $h" == "$size $size" ]] || fail "the ${size}x$size icon is $w x $h"
done
grep -q '<svg .*viewBox="0 0 32 32"' "$root/usr/share/icons/hicolor/scalable/apps/$id.svg" || fail "the SVG icon"
echo "ok - programs in /usr/games, default set, cues, icons, man pages and menu entry are in the package"

# The licence, machine-readable, and a change log whose latest entry is this version.
copyright="$root/usr/share/doc/quadrelle/copyright"
grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' "$copyright" \
    && grep -qx 'License: GPL-3.0+' "$copyright" || fail "the copyright file"
zcat "$root/usr/share/doc/quadrelle/changelog.gz" | head -n1 | grep -q "^quadrelle ($version) " \
    || fail "the change log does not start with $version"
# Every man page is dated by the change log's latest entry.
released="$(zcat "$root/usr/share/doc/quadrelle/changelog.gz" | grep -m1 '^ -- ' | sed 's/.*>  //')"
released="$(date -u -d "$released" +%Y-%m-%d)" || fail "the change log's date: $released"
while IFS= read -r -d '' page; do
    zcat "$page" | grep -m1 '^\.TH ' | grep -qF " 6 \"$released\" " \
        || fail "${page#"$root"} is not dated $released: $(zcat "$page" | grep -m1 '^\.TH ')"
done < <(find "$root/usr/share/man" -name '*.6.gz' -print0)
echo "ok - copyright file and change log; the man pages dated $released"

# The menu entry and the metadata, as installed.
desktop="$root/usr/share/applications/$id.desktop"
desktop-file-validate "$desktop" || fail "desktop-file-validate"
for line in 'Path=/usr/share/quadrelle/pictures' 'Exec=/usr/games/quadrelle' "Icon=$id" \
    'Categories=Game;LogicGame;' 'Name=Quadrelle 15 Puzzle' 'StartupNotify=true' "StartupWMClass=$id"; do
    grep -qxF "$line" "$desktop" || fail "the menu entry lacks $line"
done
metainfo=("$root"/usr/share/metainfo/*)
[[ "${metainfo[*]}" == "$root/usr/share/metainfo/$id.metainfo.xml" ]] || fail "metainfo files: ${metainfo[*]}"
for element in "<id>$id</id>" "<launchable type=\"desktop-id\">$id.desktop</launchable>" \
    '<project_license>GPL-3.0-or-later</project_license>' "<release version=\"$version\"" \
    '<content_rating type="oars-1.1"' '<caption>'; do
    grep -qF "$element" "${metainfo[0]}" || fail "the metainfo lacks $element"
done
# Every shipped language but English (the entries' own) in the menu entry and the
# metadata, which also names the program's Qt translations.
for language in "${languages[@]}"; do
    [[ $language == en ]] && continue
    for key in Comment GenericName Keywords; do
        grep -q "^$key\[$language\]=." "$desktop" || fail "the menu entry lacks $key[$language]"
    done
    [[ $language == ja ]] || grep -q "^Name\[$language\]=." "$desktop" || fail "the menu entry lacks Name[$language]"
    grep -q "<summary xml:lang=\"$language\">" "${metainfo[0]}" || fail "the metainfo lacks a $language summary"
    grep -q "<keyword xml:lang=\"$language\">" "${metainfo[0]}" || fail "the metainfo lacks $language keywords"
done
grep -qF '<translation type="qt">quadrelle</translation>' "${metainfo[0]}" \
    || fail "the metainfo does not name the Qt translations"
# --pedantic reports even the smallest finding, but exits 0 for those: the report must
# hold nothing but the verdict.
report="$(appstreamcli validate --pedantic --no-net "${metainfo[0]}" 2>&1)" || fail "appstreamcli validate: $report"
grep -Eq '^[EWIP]: ' <<<"$report" && fail "appstreamcli validate --pedantic: $report"
appstreamcli validate-tree --no-net "$root" || fail "appstreamcli validate-tree"
echo "ok - desktop-file-validate and appstreamcli validate --pedantic pass"

# Any prefix: the menu entry names the pictures folder under that prefix.
prefix="$scratch/prefix with space"
cmake --install "$build" --prefix "$prefix" >"$scratch/install.log" 2>&1 \
    || { cat "$scratch/install.log" >&2; fail "cmake --install --prefix"; }
prefixed="$prefix/share/applications/$id.desktop"
grep -qxF "Path=$prefix/share/quadrelle/pictures" "$prefixed" \
    || fail "the menu entry installed under --prefix does not name its pictures folder"
# A path with a blank is quoted, as the desktop entry format says.
grep -qxF "Exec=\"$prefix/games/quadrelle\"" "$prefixed" \
    || fail "the menu entry installed under --prefix does not run its own program: $(grep Exec= "$prefixed")"
[[ -x "$prefix/games/quadrelle" && -f "$prefix/share/quadrelle/pictures/hi15.BMP" ]] \
    || fail "no program or default set under --prefix"
desktop-file-validate "$prefixed" || fail "desktop-file-validate (prefix)"
echo "ok - cmake --install --prefix writes a menu entry for its prefix"

# The installed game starts where the menu entry starts it.
start_xvfb
pictures="$(sed -n 's/^Path=//p' "$desktop")"
program="$(sed -n 's/^Exec=//p' "$desktop")"
(cd "$root$pictures" && exec "$root$program") &
APP_PID=$!
window=$(wait_for_window "Tilorama 15") || fail "the installed game shows no window 'Tilorama 15'"
sleep 1
kill -0 "$APP_PID" 2>/dev/null || fail "the installed game ended by itself"
grep -q "$root/usr/lib/quadrelle/plugins/quadrelle-cueplayer.so" "/proc/$APP_PID/maps" \
    || fail "the installed game did not load its sound back-end from /usr/lib/quadrelle/plugins"
kill "$APP_PID"
wait "$APP_PID" 2>/dev/null || true
APP_PID=
echo "ok - the installed game opens its window $window and loads its sound back-end"
