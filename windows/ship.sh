#!/usr/bin/env bash
# Makes what is shipped for Windows from a Windows build (`make windows`):
# the installed folder, as a portable zip that runs from wherever it is
# unpacked, and the installer made from the same folder with NSIS.
#
#   windows/ship.sh <build dir>
#
# Both land in the build folder: kladomer-<version>-windows.zip and
# kladomer-<version>-setup.exe.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
build=$(cd "$1" && pwd)

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
[ -n "$version" ] || { echo "ship.sh: no project version in $build" >&2; exit 1; }
name=kladomer-$version
ship=$build/ship
rm -rf "$ship"
mkdir -p "$ship"
cmake --install "$build" --prefix "$ship/$name" --strip >/dev/null

rm -f "$build/$name-windows.zip"
(cd "$ship" && cmake -E tar cf "$build/$name-windows.zip" --format=zip "$name")

# The uninstaller removes what was installed, file by file, and then the
# folders left empty: never a whole folder the user may have chosen to share.
{
    (cd "$ship/$name" && find . -type f | sort) | sed 's|^\./||; s|/|\\|g; s|.*|    Delete "$INSTDIR\\&"|'
    (cd "$ship/$name" && find . -mindepth 1 -type d | sort -r) | sed 's|^\./||; s|/|\\|g; s|.*|    RMDir "$INSTDIR\\&"|'
} >"$ship/installed_files.nsh"

rm -f "$build/$name-setup.exe"
makensis -V2 -INPUTCHARSET UTF8 -DVERSION="$version" -DSOURCE="$ship/$name" \
    -DINSTALLED_FILES="$ship/installed_files.nsh" -DOUTFILE="$build/$name-setup.exe" \
    "$here/installer.nsi"
echo "ship.sh: $build/$name-windows.zip"
echo "ship.sh: $build/$name-setup.exe"
