#!/usr/bin/env bash

# SPDX-FileCopyrightText: The Quendrill developers
#
# SPDX-License-Identifier: MIT

# Installs what building, running and testing Quendrill needs on Debian 12, and nothing when
# everything is there already.
set -euo pipefail

packages=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins libgl-dev
    qt6-base-private-dev
    fonts-dejavu-core
    xvfb xauth xdotool x11-utils imagemagick appstream desktop-file-utils
    clang libclang-rt-14-dev dpkg-dev file time
    at-spi2-core dbus dbus-bin python3-pyatspi
    orca speech-dispatcher speech-dispatcher-espeak-ng espeak-ng openbox
    lintian reuse man-db bash-completion binutils
    chromium poppler-utils python3
    acl
)
# The lesson page's search module: Debian's clang-14 and its WebAssembly C and C++ runtimes.
packages+=(clang-14 lld-14 wasi-libc libclang-rt-14-dev-wasm32 libc++-14-dev-wasm32
    libc++abi-14-dev-wasm32)
# The window's translations: Qt Linguist's lupdate and lrelease, their CMake package, and Qt's own
# translated texts (file dialog, message box buttons), which the installed program reads.
packages+=(qt6-l10n-tools qt6-tools-dev qt6-translations-l10n)
# The browser tests load axe-core and the Nu HTML checker from npm; the checker runs on Java.
packages+=(default-jre-headless)
command -v npm >/dev/null 2>&1 || packages+=(nodejs npm)

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done

if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi

sudo=""
if [ "$(id -u)" -ne 0 ]; then
    sudo="sudo"
fi
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
