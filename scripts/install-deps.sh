#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the benchmark need, only those missing.
set -euo pipefail

packages=(
    build-essential cmake make pkg-config
    qt6-base-dev qt6-base-private-dev libgl-dev
    libgtest-dev
    xvfb xauth x11-utils xdotool imagemagick
    fonts-dejavu-core
    openbox
)
exec "$(dirname "$0")/install-packages.sh" "${packages[@]}"
