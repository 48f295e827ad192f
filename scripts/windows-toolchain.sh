#!/usr/bin/env bash
# Makes the libraries the Windows build links, cross-built with Debian's
# mingw-w64 compilers from Debian's own source packages (`make
# windows-toolchain`), and prints the prefix they are installed into:
#
# - Qt 6.4.2 (qt6-base): Core, Gui, Widgets, PrintSupport and Test, with the
#   windows and offscreen platform plugins; every third-party library Qt uses
#   (zlib, libpng, FreeType, HarfBuzz, PCRE2, double-conversion, BLAKE2) from Qt's
#   own bundled copy. No OpenGL, Vulkan, D-Bus, network, SQL, XML, ICU or
#   tablet input (Debian's source leaves out the tablet library the windows
#   plugin's tablet code needs).
# - zlib, libpng and libjpeg-turbo, static, which the program's picture
#   decoders link directly.
# - GoogleTest, for the tests.
# - libxlsxwriter, static, which writes the estimate's Excel workbooks: with its
#   own bundled minizip and its own number printing, which no locale changes.
#
# Source packages are fetched through a private apt configuration (the host's
# Debian entries mirrored as deb-src; scripts/private_apt.sh), so the host's
# sources are never changed. The prefix lies outside the checkout, in
# /var/cache/kladomer/mingw-<hash of this script>, reached through the link
# /var/cache/kladomer/mingw, and is made again only when this script (or the
# toolchain file) changes. Each part's build time is printed as it ends.
#
#   scripts/windows-toolchain.sh [--check] [jobs]
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root_dir=$(dirname "$here")
. "$here/private_apt.sh"

# --check prints the prefix and succeeds only when it is made already.
check=false
if [ "${1:-}" = --check ]; then check=true; shift; fi
jobs=${1:-$(nproc)}
toolchain=$root_dir/windows/toolchain.cmake

cache=$(kladomer_cache)
hash=$(cat "${BASH_SOURCE[0]}" "$here/private_apt.sh" "$toolchain" | sha256sum | cut -c1-16)
prefix=$cache/mingw-$hash
link=$cache/mingw

if $check; then
    [ -f "$prefix/.complete" ] && echo "$prefix"
    exit $?
fi

# One maker at a time; whoever waited finds the prefix made.
exec 9>"$cache/mingw.lock"
flock 9
if [ -f "$prefix/.complete" ]; then
    [ "$(readlink "$link" 2>/dev/null)" = "$(basename "$prefix")" ] || ln -sfn "$(basename "$prefix")" "$link"
    echo "$link"
    exit 0
fi

"$here/install-packages.sh" g++-mingw-w64-x86-64-posix cmake ninja-build dpkg-dev \
    qt6-base-dev qt6-base-dev-tools

echo "windows-toolchain.sh: making the Windows libraries in $prefix" >&2
began=$SECONDS
# The sources and builds are kept until the prefix is made: a run after a
# failure (or an interrupted one) goes on from where the last one stopped.
work=$cache/make-mingw-$hash
mkdir -p "$work"
took() { echo "windows-toolchain.sh: $1 took $((SECONDS - $2)) s" >&2; }
# A failed part's first errors (a parallel build's last lines are often
# another file's warnings); its whole log is kept beside the prefix.
failed() {   # name
    grep -a -m 3 -B 3 -A 12 -E '^FAILED:|error:' "$work/$1.log" >&2 || tail -40 "$work/$1.log" >&2
    cp "$work/$1.log" "$cache/mingw-failed-$1.log"
    echo "windows-toolchain.sh: $1 failed (its log: $cache/mingw-failed-$1.log)" >&2
    exit 1
}

private_apt "$work" amd64 deb-src
# The package mirror serves no sources of the security suite: the release's
# and its updates' sources are used.
sed -i '/-security /d' "$work/sources.list"
apt-get update -qq
if [ ! -f "$work/src/.complete" ]; then
    rm -rf "$work/src"
    mkdir -p "$work/src"
    (cd "$work/src" && apt-get source -qq qt6-base zlib libpng1.6 libjpeg-turbo googletest \
        libxlsxwriter >/dev/null)
    touch "$work/src/.complete"
fi
took "fetching the sources" "$began"

# Installed in place: Qt's files name the folder they were installed to. The
# mark .complete comes last, so a prefix left half made is made again.
rm -rf "$prefix"
mkdir -p "$prefix"
cmake_cross=(-G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DKLADOMER_WINDOWS_PREFIX="$prefix"
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix")
source_of() { find "$work/src" -maxdepth 1 -mindepth 1 -type d -name "$1-*" | head -1; }
build() {   # name source-folder cmake-options...
    local name=$1 source=$2 start=$SECONDS
    shift 2
    cmake -S "$source" -B "$work/build-$name" "${cmake_cross[@]}" "$@" >"$work/$name.log" 2>&1 &&
        cmake --build "$work/build-$name" -j "$jobs" >>"$work/$name.log" 2>&1 &&
        cmake --install "$work/build-$name" >>"$work/$name.log" 2>&1 ||
        { failed "$name"; }
    took "$name" "$start"
}

# The picture libraries are static, linked into the program: no DLLs of
# theirs to ship. Debian's zlib source leaves out its Windows resource file,
# which zlib's own build of the DLL needs, so only the static library is built
# and installed by hand.
zlib_source=$(source_of zlib)
start=$SECONDS
cmake -S "$zlib_source" -B "$work/build-zlib" "${cmake_cross[@]}" >"$work/zlib.log" 2>&1 &&
    cmake --build "$work/build-zlib" -j "$jobs" --target zlibstatic >>"$work/zlib.log" 2>&1 ||
    { failed zlib; }
mkdir -p "$prefix/lib" "$prefix/include"
cp "$work/build-zlib/libzlibstatic.a" "$prefix/lib/libz.a"
cp "$zlib_source/zlib.h" "$work/build-zlib/zconf.h" "$prefix/include/"
took zlib "$start"
build libpng "$(source_of libpng1.6)" -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF \
    -DPNG_EXECUTABLES=OFF -DZLIB_LIBRARY="$prefix/lib/libz.a" -DZLIB_INCLUDE_DIR="$prefix/include"
build libjpeg-turbo "$(source_of libjpeg-turbo)" -DENABLE_SHARED=OFF -DENABLE_STATIC=ON \
    -DWITH_TURBOJPEG=OFF -DWITH_SIMD=OFF
build googletest "$(source_of googletest)" -DBUILD_GMOCK=ON -Dgtest_disable_pthreads=OFF
build libxlsxwriter "$(source_of libxlsxwriter)" -DBUILD_SHARED_LIBS=OFF -DUSE_DTOA_LIBRARY=ON \
    -DZLIB_LIBRARY="$prefix/lib/libz.a" -DZLIB_INCLUDE_DIR="$prefix/include"

# Left out of Qt: what the program does not use. OpenGL goes with the
# Windows-only way of loading it at run time (on by default, and the platform
# plugin would build against it), and is said to be unwanted (INPUT_opengl)
# so that its absence is no configure error. DirectWrite goes with Direct2D:
# Qt builds its DirectWrite font engine only when both are on, yet the print
# support calls into it when DirectWrite alone is. Text is drawn through GDI.
features=(opengl opengl_dynamic dynamicgl vulkan dbus network sql xml concurrent icu zstd
    pkg_config tabletevent direct2d directwrite cups gif ico jpeg system_zlib system_png
    system_freetype system_harfbuzz system_pcre2 system_doubleconversion)
qt_options=(-DINPUT_opengl=no)
for feature in "${features[@]}"; do qt_options+=("-DFEATURE_$feature=OFF"); done
qt_options+=(-DFEATURE_png=ON -DINPUT_libb2=qt -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF
    -DBUILD_SHARED_LIBS=ON)
build qt "$(source_of qt6-base)" "${qt_options[@]}"

touch "$prefix/.complete"
rm -rf "$work"
ln -sfn "$(basename "$prefix")" "$link"
for old in "$cache"/mingw-* "$cache"/make-mingw-*; do
    if [ "$old" != "$prefix" ] && [ -d "$old" ]; then rm -rf "$old"; fi
done
echo "windows-toolchain.sh: made in $((SECONDS - began)) s; $(du -sh "$prefix" | cut -f1) in $prefix" >&2
echo "$link"
