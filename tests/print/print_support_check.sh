#!/usr/bin/env bash
# Checks from the dynamic sections which binaries load Qt Print Support when
# they are loaded: the program must start without it, the print module must
# bring it.
#
#   print_support_check.sh [--without <binary>]... [--with <binary>]...
set -euo pipefail

library=libQt6PrintSupport.so.6
fail() { echo "FAIL: $*"; exit 1; }

[ $# -gt 0 ] || fail "no binary to check"
while [ $# -gt 0 ]; do
    case $1 in
        --with | --without) [ $# -ge 2 ] || fail "$1 needs a binary" ;;
        *) fail "unknown argument $1" ;;
    esac
    needed=$(readelf --dynamic --wide "$2" | sed -n 's/.*(NEEDED).*\[\(.*\)\]$/\1/p')
    # Every binary here needs Qt Core; an empty list means readelf read nothing.
    grep -qx 'libQt6Core.so.6' <<<"$needed" || fail "$2 lists no libQt6Core.so.6: $needed"
    if grep -qx "$library" <<<"$needed"; then
        [ "$1" = --with ] || fail "$2 needs $library"
    else
        [ "$1" = --without ] || fail "$2 does not need $library"
    fi
    echo "$2: ${1#--} $library"
    shift 2
done
