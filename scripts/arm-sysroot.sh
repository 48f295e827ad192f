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

arch=${1:-}
case $arch in
    arm64 | armhf) ;;
    *) echo "usage: arm-sysroot.sh arm64|armhf" >&2; exit 2 ;;
esac

# The libraries the program links (Qt's widgets, print support and test
# library, fontconfig, libjpeg-turbo, libpng, OpenGL's headers that Qt's
# include), Qt's private headers for the accessibility test, and GoogleTest.
# Qt's platform plugins (the offscreen one among them) come with libqt6gui6.
packages=(
    libc6-dev libstdc++-12-dev
    qt6-base-dev qt6-base-private-dev libgl-dev
    libfontconfig-dev libjpeg62-turbo-dev libpng-dev
    libgtest-dev
)

cache=${KLADOMER_SYSROOT_CACHE:-/var/cache/kladomer}
if ! mkdir -p "$cache" 2>/dev/null || [ ! -w "$cache" ]; then
    cache=${XDG_CACHE_HOME:-$HOME/.cache}/kladomer
    mkdir -p "$cache"
fi
hash=$(sha256sum "${BASH_SOURCE[0]}" | cut -c1-16)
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

# The host's own Debian entries (this release's suites), from one-line and
# deb822 source files alike; other vendors' repositories are left out.
codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
{
    shopt -s nullglob
    for list in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
        [ -f "$list" ] || continue
        awk -v release="$codename" '
            $1 == "deb" {
                i = 2
                if ($i ~ /^\[/) { while ($i !~ /\]$/) i++; i++ }
                if ($(i + 1) ~ ("^" release "($|-)")) {
                    line = "deb [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg]"
                    for (j = i; j <= NF; j++) line = line " " $j
                    print line
                }
            }' "$list"
    done
    for sources in /etc/apt/sources.list.d/*.sources; do
        # Stanzas are separated by blank lines; each gives URIs, Suites and Components.
        awk -v release="$codename" '
            function flush(   u, s, nu, ns, uri, suite) {
                if (types ~ /(^| )deb( |$)/ && enabled != "no") {
                    nu = split(uris, uri, " "); ns = split(suites, suite, " ")
                    for (u = 1; u <= nu; u++) for (s = 1; s <= ns; s++)
                        if (suite[s] ~ ("^" release "($|-)"))
                            print "deb [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] " \
                                uri[u] " " suite[s] " " components
                }
                types = uris = suites = components = enabled = ""
            }
            /^[ \t]*#/ { next }
            /^[ \t]*$/ { flush(); next }
            /^Types:/ { sub(/^Types:[ \t]*/, ""); types = $0 }
            /^URIs:/ { sub(/^URIs:[ \t]*/, ""); uris = $0 }
            /^Suites:/ { sub(/^Suites:[ \t]*/, ""); suites = $0 }
            /^Components:/ { sub(/^Components:[ \t]*/, ""); components = $0 }
            /^Enabled:/ { sub(/^Enabled:[ \t]*/, ""); enabled = tolower($0) }
            END { flush() }' "$sources"
    done
} | sort -u >"$work/sources.list"
[ -s "$work/sources.list" ] || { echo "arm-sysroot.sh: no Debian sources for $codename" >&2; exit 1; }

mkdir -p "$work/state/lists/partial" "$work/cache/archives/partial" "$work/empty"
: >"$work/state/status"
cat >"$work/apt.conf" <<EOF
Dir::State "$work/state";
Dir::State::status "$work/state/status";
Dir::Cache "$work/cache";
Dir::Etc::SourceList "$work/sources.list";
Dir::Etc::SourceParts "$work/empty";
Dir::Etc::Preferences "$work/empty/preferences";
Dir::Etc::PreferencesParts "$work/empty";
APT::Architecture "$arch";
APT::Architectures { "$arch"; };
APT::Install-Recommends "false";
APT::Sandbox::User "root";
Acquire::Languages "none";
EOF
export APT_CONFIG=$work/apt.conf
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
