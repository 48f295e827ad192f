#!/usr/bin/env bash
# Makes a root of Debian 12's own libraries for an ARM CPU (arm64 or armhf):
# what the program and its tests build against and link, and what they load
# when they run under qemu-user (`qemu-aarch64-static -L <root>`). Prints the
# root's path: a link that keeps its name when the root is made anew, so that
# a build against it is not made anew for a changed path alone.
#
#   scripts/arm-sysroot.sh arm64|armhf
#
# The host's package system is never touched: a private apt configuration (the
# host's Debian sources, its own state and cache folders, the foreign CPU as
# its only architecture) resolves and downloads the packages, and `dpkg -x`
# unpacks them. Beside the files it writes a package database of its own
# (var/lib/dpkg: status, file lists, shlibs and symbols) so that
# dpkg-shlibdeps can name the packages a built executable needs: with
# DPKG_ADMINDIR=<root>/var/lib/dpkg, `dpkg-query --search` finds the owner of
# a library by its path under the root, which is what the file lists hold.
#
# The root is kept outside the checkout, under /var/cache/kladomer (or
# $XDG_CACHE_HOME/kladomer where that cannot be written; KLADOMER_SYSROOT_CACHE
# names another folder), in a folder named for the CPU and a hash of this
# script: it is made again only when this script changes.
set -euo pipefail
. "$(dirname "${BASH_SOURCE[0]}")/private_apt.sh"

arch=${1:-}
case $arch in
    arm64 | armhf) ;;
    *) echo "usage: arm-sysroot.sh arm64|armhf" >&2; exit 2 ;;
esac

# The libraries the program links (Qt's widgets, print support and test
# library, fontconfig, libjpeg-turbo, libpng, libxlsxwriter, OpenGL's headers
# that Qt's include), Qt's private headers for the accessibility test, and GoogleTest.
# Qt's platform plugins (the offscreen one among them) come with libqt6gui6.
packages=(
    libc6-dev libstdc++-12-dev
    qt6-base-dev qt6-base-private-dev libgl-dev
    libfontconfig-dev libjpeg62-turbo-dev libpng-dev libxlsxwriter-dev
    libgtest-dev
)

cache=$(kladomer_cache)
hash=$(cat "${BASH_SOURCE[0]}" "$(dirname "${BASH_SOURCE[0]}")/private_apt.sh" | sha256sum | cut -c1-16)
root=$cache/sysroot-$arch-$hash
link=$cache/sysroot-$arch

# One maker at a time per CPU; whoever waited finds the root made.
exec 9>"$cache/sysroot-$arch.lock"
flock 9
if [ -f "$root/.complete" ]; then
    [ "$(readlink "$link" 2>/dev/null)" = "$(basename "$root")" ] || ln -sfn "$(basename "$root")" "$link"
    echo "$link"
    exit 0
fi

echo "arm-sysroot.sh: making the $arch root in $root" >&2
work=$(mktemp -d "$cache/make-$arch.XXXXXX")
trap 'rm -rf "$work"' EXIT

private_apt "$work" "$arch" deb
apt-get update -qq
apt-get install -qq -y --download-only "${packages[@]}" >/dev/null

# The files, and a package database for dpkg-shlibdeps: each package's
# control fields in status, the paths it ships in info/<name>.list, and its
# shlibs and symbols files.
partial=$root.partial
rm -rf "$partial"
info=$partial/var/lib/dpkg/info
mkdir -p "$info" "$partial/var/lib/dpkg/updates"
# Files of Multi-Arch: same packages are named <package>:<arch>.<what>.
echo 1 >"$info/format"
: >"$partial/var/lib/dpkg/status"
count=0
for deb in "$work"/cache/archives/*.deb; do
    dpkg-deb -x "$deb" "$partial"
    name=$(dpkg-deb -f "$deb" Package)
    package_arch=$(dpkg-deb -f "$deb" Architecture)
    entry=$name
    if [ "$(dpkg-deb -f "$deb" Multi-Arch)" = same ]; then entry=$name:$package_arch; fi
    {
        dpkg-deb -f "$deb" | sed '/^Status:/d' | awk '/^Package:/ { print; print "Status: install ok installed"; next } { print }'
        echo
    } >>"$partial/var/lib/dpkg/status"
    dpkg-deb --fsys-tarfile "$deb" | tar -t | sed "s|^\./|$root/|; s|/\$||" >"$info/$entry.list"
    dpkg-deb --ctrl-tarfile "$deb" | tar -x -C "$work/empty" --wildcards './shlibs' './symbols' \
        2>/dev/null || true
    for control in shlibs symbols; do
        if [ -f "$work/empty/$control" ]; then mv "$work/empty/$control" "$info/$entry.$control"; fi
    done
    count=$((count + 1))
done

# Absolute links inside the root would point at the host's files: make them
# relative, so that they resolve inside the root wherever it lies.
find "$partial" -type l -lname '/*' -print0 | while IFS= read -r -d '' symlink; do
    target=$(readlink "$symlink")
    ln -sfn "$(realpath -m --relative-to="$(dirname "$symlink")" "$partial$target")" "$symlink"
done

touch "$partial/.complete"
rm -rf "$root"
mv "$partial" "$root"
ln -sfn "$(basename "$root")" "$link"
# Roots made by earlier versions of this script are of no more use.
for old in "$cache"/sysroot-"$arch"-*; do
    if [ "$old" != "$root" ]; then rm -rf "$old"; fi
done
echo "arm-sysroot.sh: $count packages unpacked for $arch" >&2
echo "$link"
