#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the benchmark need, only those missing.
# qt6-translations-l10n gives Qt's own texts in Russian; desktop-file-utils and
# appstream validate the menu entry and the metainfo in the package test;
# weston (headless) and qt6-wayland run the window under Wayland in the tests;
# wmctrl restores the maximised window in the small-screen test.
set -euo pipefail

packages=(
    build-essential cmake make pkg-config
    qt6-base-dev qt6-base-private-dev libgl-dev
    libgtest-dev
    xvfb xauth x11-utils xdotool imagemagick
    fonts-dejavu-core
    openbox wmctrl
    weston qt6-wayland
    qt6-translations-l10n
    desktop-file-utils appstream
)
exec "$(dirname "$0")/install-packages.sh" "${packages[@]}"
