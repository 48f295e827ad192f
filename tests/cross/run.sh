#!/usr/bin/env bash
# Cross-builds the Qt-free core and its tests for each CPU named and runs them
# under qemu-user. Usage: tests/cross/run.sh <build dir prefix> <jobs> <arch>...
set -euo pipefail

root="$(cd "$(dirname "$0")/../.." && pwd)"
prefix="$1"
jobs="$2"
shift 2

for arch in "$@"; do
    build="$prefix-$arch"
    echo "== $arch: building in $build"
    cmake -S "$root/tests/cross" -B "$build" -DKLADOMER_CROSS_ARCH="$arch" \
        -DCMAKE_TOOLCHAIN_FILE="$root/tests/cross/toolchain.cmake" >/dev/null
    cmake --build "$build" -j "$jobs"
    echo "== $arch: running the core tests under qemu-user"
    (cd "$build" && ctest --output-on-failure -j "$jobs")
done
