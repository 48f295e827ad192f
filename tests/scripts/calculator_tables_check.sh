#!/usr/bin/env bash
# The calculators' tables are checked where they must be: a scratch copy of
# what scripts/calculator_tables.py reads passes as it is, and fails, naming
# the gap, once the lumber's row leaves kCalculators, once its fuzz target
# leaves the fuzz targets' list, and once its rows leave the screens' test.
# Usage: calculator_tables_check.sh <checkout>
set -euo pipefail
root=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
copy() {
    rm -rf "$scratch/tree"
    mkdir -p "$scratch/tree"/{tests/screens,fuzz,bench}
    cp -r "$root"/{calc,form} "$scratch/tree/"
    # The tests' sources and CMake files, in their folders.
    (cd "$root" && find tests \( -name '*.cpp' -o -name '*.h' -o -name '*.cmake' -o -name CMakeLists.txt \) \
        -exec cp --parents -t "$scratch/tree/" {} +)
    cp "$root"/fuzz/CMakeLists.txt "$root"/fuzz/*_fuzz.cpp "$scratch/tree/fuzz/"
    cp "$root"/bench/kladomer_bench.cpp "$scratch/tree/bench/"
    # The pictures' names are enough.
    for picture in "$root"/tests/screens/*.png; do : >"$scratch/tree/tests/screens/${picture##*/}"; done
}
check() {   # expected-exit expected-message
    local out rc=0
    out=$(python3 "$root/scripts/calculator_tables.py" "$scratch/tree" 2>&1) || rc=$?
    if [ "$rc" -ne "$1" ] || ! grep -qF "$2" <<<"$out"; then
        echo "FAIL: expected exit $1 and '$2', got exit $rc:"
        echo "$out"
        exit 1
    fi
}
copy
check 0 "lumber (LumberPanel): complete"
sed -i '/kCalculators\[\] =/s/ kLumber,//' "$scratch/tree/tests/support/widget_driver.h"
check 1 "missing for lumber: a row in kCalculators"
copy
sed -i 's/ lumber / /; s/ lumber$//' "$scratch/tree/fuzz/CMakeLists.txt"
check 1 "missing for lumber: fuzz/lumber_fuzz.cpp in KLADOMER_FUZZ_TARGETS"
copy
sed -i '/kLumber/d' "$scratch/tree/tests/form/screens_test.cpp"
check 1 "missing for lumber: rows in tests/form/screens_test.cpp"
echo "PASS"
