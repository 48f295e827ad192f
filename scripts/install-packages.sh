#!/usr/bin/env bash
# Installs the named Debian packages that are not installed yet, with apt-get
# (through sudo when not root). Usage: install-packages.sh <package>...
# When another apt-get, or a desktop's unattended upgrades, holds the package
# lock, this waits for it up to ten minutes, saying so, instead of failing.
set -euo pipefail

missing=()
for package in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$package")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
lock_timeout=600
echo "Installing: ${missing[*]}"
# apt-get install waits for dpkg's lock itself (and says so); the package
# lists' lock of apt-get update is not covered by that option, so update is
# tried again while its error is a held lock.
began=$SECONDS
while ! errors=$("${sudo[@]}" apt-get -o DPkg::Lock::Timeout=$lock_timeout update -qq 2>&1 >/dev/null); do
    if ! grep -q 'Could not get lock' <<<"$errors" || ((SECONDS - began >= lock_timeout)); then
        echo "$errors" >&2
        exit 1
    fi
    [ -n "${waiting:-}" ] || echo "Waiting for the package lock, held by another program (up to $((lock_timeout / 60)) minutes)..."
    waiting=1
    sleep 5
done
[ -z "$errors" ] || echo "$errors" >&2
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=$lock_timeout install -y -qq \
    --no-install-recommends "${missing[@]}"
