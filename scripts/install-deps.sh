#!/usr/bin/env bash
# Installs the Debian packages that the named make targets need, only those missing.
#
#   scripts/install-deps.sh run|test|package|bench|arm|windows|windows-test ...
#
# run      building (the tests are part of the build; ccache keeps compiled objects
#          for the next build, cmake/ccache.cmake) and running the program;
#          qt6-translations-l10n gives Qt's own texts in Russian; the program sets up
#          fontconfig itself (libfontconfig-dev) and decodes its pictures with
#          libjpeg-turbo (libjpeg62-turbo-dev: row skipping and cropping) and
#          libpng (libpng-dev); it writes Excel workbooks with libxlsxwriter
#          (libxlsxwriter-dev).
# test     the whole test suite, `make sanitize` included: the virtual X server, the
#          window manager and the X tools of the window test; the package test's
#          cpack (file, dpkg-dev's dpkg-shlibdeps) and its validators
#          (desktop-file-utils, appstream); poppler-utils reads a written PDF
#          back as text in the estimate tests; wmctrl restores the window in the
#          small-screen test; weston (headless) and qt6-wayland run it under Wayland;
#          python3's csv module reads the CSV the program writes back, and
#          python3-openpyxl its Excel workbook, written once in a Russian locale
#          that localedef makes from the locales package's sources;
#          python3-pyatspi walks the window on the accessibility bus, which
#          at-spi2-core starts, on a session bus of dbus-run-session (dbus-daemon).
# package  `make package`: dpkg-buildflags and dpkg-shlibdeps (dpkg-dev), file for
#          cpack, and the package check's validators.
# arm      `make test-arm` (and `make package ARCH=arm64|armhf`): Debian's cross
#          compilers for 64-bit and 32-bit ARM, qemu-user to run what they build,
#          and the host's Qt for its moc, uic and rcc; the ARM libraries
#          themselves go into a root of their own (scripts/arm-sysroot.sh).
#          ImageMagick's compare holds the first frame to the references.
# windows  `make windows-toolchain` and `make windows`: the mingw-w64 cross
#          compiler, the host's Qt for its moc, uic and rcc and for Qt's
#          Russian texts, and NSIS for the installer.
# windows-test  `make test-windows`: Wine (its launchers, wine, with the 64-bit
#          loader, wine64), and what the window's test under
#          it uses (a private X server, xdotool, ImageMagick, xclip).
# bench    the start-up benchmark: its private X server and window manager, and
#          valgrind, whose callgrind counts the instructions to the first frame.
# `make fuzz`, `make format`/`make format-check` and `make pictures`/`make fonts`
# install their own tools.
set -euo pipefail

run=(
    build-essential cmake make pkg-config ccache
    qt6-base-dev qt6-base-private-dev libgl-dev
    libgtest-dev
    qt6-translations-l10n fonts-dejavu-core
    libfontconfig-dev libjpeg62-turbo-dev libpng-dev libxlsxwriter-dev
)
packaging=(file dpkg-dev desktop-file-utils appstream)
display=(xvfb xauth openbox)

packages=()
for target in "${@:-run}"; do
    case $target in
        run) packages+=("${run[@]}") ;;
        test) packages+=("${run[@]}" "${display[@]}" x11-utils xdotool imagemagick "${packaging[@]}"
                       poppler-utils wmctrl weston qt6-wayland python3
                       python3-pyatspi at-spi2-core dbus-daemon python3-openpyxl locales) ;;
        package) packages+=("${run[@]}" "${packaging[@]}") ;;
        bench) packages+=("${run[@]}" "${display[@]}" valgrind) ;;
        arm) packages+=("${run[@]}" qemu-user-static g++-aarch64-linux-gnu g++-arm-linux-gnueabihf
                      imagemagick) ;;
        windows) packages+=("${run[@]}" g++-mingw-w64-x86-64-posix ninja-build dpkg-dev nsis python3) ;;
        windows-test) packages+=("${run[@]}" g++-mingw-w64-x86-64-posix ninja-build dpkg-dev nsis python3
                               wine wine64 "${display[@]}" x11-utils xdotool imagemagick xclip) ;;
        *) echo "install-deps.sh: unknown target '$target' (run, test, package, bench, arm, windows," \
               "windows-test)" >&2; exit 2 ;;
    esac
done
exec "$(dirname "$0")/install-packages.sh" "${packages[@]}"
