#!/usr/bin/env bash
# The include map's check fails where it must: a scratch copy of the program's
# folders and map, with one include the map forbids (a calculator's rules in estimate/) and
# then one loop between two rooms, each fails scripts/include_graph.py; the
# copy as it is passes.
# Usage: include_graph_check.sh <checkout>
set -euo pipefail
root=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
copy() {
    rm -rf "$scratch/tree"
    mkdir "$scratch/tree"
    cp -r "$root"/{app,startup,form,estimate_ui,controls,estimate,print,calc,numbers,ARCHITECTURE.md} "$scratch/tree/"
}
check() {   # expected-exit expected-message
    local out rc=0
    out=$(python3 "$root/scripts/include_graph.py" "$scratch/tree" 2>&1) || rc=$?
    if [ "$rc" -ne "$1" ] || ! grep -q "$2" <<<"$out"; then
        echo "FAIL: expected exit $1 and '$2', got exit $rc:"
        echo "$out"
        exit 1
    fi
}
copy
check 0 "form -> estimate"
echo '#include "calc/mortar.h"' >>"$scratch/tree/estimate/money.cpp"
check 1 "not allowed by the map: estimate -> calc"
copy
echo '#include "form/main_window.h"' >>"$scratch/tree/controls/label.cpp"
check 1 "not allowed by the map: controls -> form"
echo "PASS"
