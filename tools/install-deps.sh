#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages a task needs when they are missing.
#   install-deps.sh build   - compiler, CMake, Ninja, Qt 6, zlib (for the tests' picture
#                             files) and the Japanese fonts
#   install-deps.sh test    - the above, plus Xvfb, a window manager, the screen reader
#                             Orca with its speech, the X tools the
#                             end-to-end tests use, Debian's package checkers, strace for
#                             the kill tests, and clang with its sanitizer and libFuzzer
#                             runtimes for the sanitizer build and the fuzz targets, and
#                             the locales the language tests start the game in
set -euo pipefail

build_packages=(g++ cmake ninja-build pkgconf qt6-base-dev qt6-multimedia-dev qt6-charts-dev
    libxcb1-dev fonts-ipafont-gothic fonts-ipafont-mincho fonts-dejavu-core zlib1g-dev
    qt6-tools-dev qt6-l10n-tools qt6-translations-l10n fonts-noto-cjk)
test_packages=(xvfb xauth xdotool xclip x11-utils x11-xserver-utils imagemagick dpkg-dev file
    desktop-file-utils appstream lintian libqt6svg6 qt6-image-formats-plugins
    dbus-daemon at-spi2-core python3-gi gir1.2-atspi-2.0 pulseaudio pulseaudio-utils
    strace clang libclang-rt-14-dev locales)
# Wanted without the extras they recommend (a settings program, a screenshot tool).
# The screen reader test speaks through speech-dispatcher and espeak-ng only.
lean_test_packages=(openbox orca speech-dispatcher speech-dispatcher-espeak-ng espeak-ng)

wanted=("${build_packages[@]}")
lean=()
if [[ "${1:-build}" == test ]]; then
    wanted+=("${test_packages[@]}")
    lean+=("${lean_test_packages[@]}")
fi

missing_of() {
    for package in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
            echo "$package"
        fi
    done
}
sudo_cmd=()
if [[ $(id -u) -ne 0 ]]; then
    sudo_cmd=(sudo)
fi
install_packages() {
    export DEBIAN_FRONTEND=noninteractive
    "${sudo_cmd[@]}" apt-get update -qq
    [[ ${#missing[@]} -eq 0 ]] || "${sudo_cmd[@]}" apt-get install -y -qq "${missing[@]}"
    [[ ${#missing_lean[@]} -eq 0 ]] ||
        "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing_lean[@]}"
}

# The game in every language it ships: the locales the language tests start it in.
missing_locales() {
    local available
    available=$(locale -a 2>/dev/null | tr '[:upper:]' '[:lower:]')
    for name in "${test_locales[@]}"; do
        grep -qx "$(tr '[:upper:]' '[:lower:]' <<<"$name").utf8" <<<"$available" || echo "$name"
    done
}

mapfile -t missing < <(missing_of "${wanted[@]}")
mapfile -t missing_lean < <(missing_of "${lean[@]}")
if [[ ${#missing[@]} -ne 0 || ${#missing_lean[@]} -ne 0 ]]; then
    echo "Installing missing packages: ${missing[*]} ${missing_lean[*]}"
    [[ ${#sudo_cmd[@]} -eq 0 ]] || command -v sudo >/dev/null ||
        { echo "Need root or sudo to install: ${missing[*]} ${missing_lean[*]}" >&2; exit 1; }
    install_packages
fi

if [[ "${1:-build}" == test ]]; then
    # From the list of languages; CMake is installed by now.
    listed="$(cmake -P "$(dirname "${BASH_SOURCE[0]}")/testlocales.cmake")"
    mapfile -t test_locales <<<"$listed"
    mapfile -t locales < <(missing_locales)
    if [[ ${#locales[@]} -ne 0 ]]; then
        echo "Generating locales: ${locales[*]}"
        for name in "${locales[@]}"; do
            "${sudo_cmd[@]}" sed -i "s/^# *\(${name}\.UTF-8 UTF-8\)/\1/" /etc/locale.gen
        done
        "${sudo_cmd[@]}" locale-gen
    fi
fi
