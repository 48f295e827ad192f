#!/usr/bin/env bash
# Cross-builds the whole program and the chosen tests for each ARM CPU named,
# against Debian's own libraries for it (scripts/arm-sysroot.sh), and runs
# them under qemu-user on Qt's offscreen platform (`make test-arm`).
#
#   tests/arm/run.sh <build dir prefix> <jobs> <arch>...    (arm64, armhf)
#
# KLADOMER_ARM_TESTS names other tests to run (executables of tests/).
set -euo pipefail

root_dir="$(cd "$(dirname "$0")/../.." && pwd)"
prefix="$1"
jobs="$2"
shift 2

# Each room of the program (tests/README.md says why these): every
# calculator's panel, the window's first frame against the x86 references, and
# the estimate with its copy, PDF, print preview and job files.
tests=(first_frame_test estimate_test mortar_panel_test brickwork_panel_test foundation_panel_test
    lumber_panel_test)
if [ -n "${KLADOMER_ARM_TESTS:-}" ]; then read -r -a tests <<<"$KLADOMER_ARM_TESTS"; fi

# A program under qemu-user cannot start another: Debian's Qt starts a child
# with clone(CLONE_VM | CLONE_VFORK | CLONE_PIDFD), which qemu-user 7.2 refuses
# (EINVAL), and QProcess has no other way once the kernel offers pidfds. So
# the cases that read a file back with a host program (pdftotext, pdfinfo,
# pdffonts, python3: the PDF, the CSV and the Excel workbook) are left to the
# host's run, and the first frame, which
# the test takes in a child process of its own, is taken here the way that
# child takes it and held to the same committed pictures, every pixel.
run_test() {   # test executable, in the build's tests/ folder
    local emulated=(env QT_QPA_PLATFORM=offscreen QT_PLUGIN_PATH="$plugins" "$qemu" -L "$sysroot")
    case $1 in
        first_frame_test) first_frame ;;
        estimate_test)
            "${emulated[@]}" "./$1" --gtest_brief=1 --gtest_filter="-*PdfSavedThroughTheFileDialog*:\
EstimateTest.CsvOpensInASpreadsheetWithTheRightColumns:EstimateTest.ThePreviewBreaksPagesWhereThePdfDoes:\
EstimateTest.TheExcelWorkbookHoldsTheListsNumbersInAnyLocale:\
EstimateTest.AWallsMortarIsMixedFromBagsThroughTheList:\
EstimateTest.AFoundationsRebarAndFormworkFollowItsSchemeOnTheList" ;;
        *) "${emulated[@]}" "./$1" --gtest_brief=1 ;;
    esac
}

# The window's first frame on each screen of first_frame_test, taken by its
# child mode (the program's start-up as main() does it, the frame read when it
# is first flushed), against tests/first_frame/: no pixel may differ, and no
# image plugin may be loaded.
first_frame() {
    local scratch size width height status=0
    scratch=$(mktemp -d)
    for size in 1366x768 1920x1080; do
        width=${size%x*} height=${size#*x}
        printf '{ "screens": [ { "name": "screen", "x": 0, "y": 0, "width": %d, "height": %d, "logicalDpi": 96, "dpr": 1 } ] }' \
            "$width" "$height" >"$scratch/screen.json"
        if ! QT_QPA_PLATFORM="offscreen:configfile=$scratch/screen.json" QT_PLUGIN_PATH="$plugins" \
            HOME="$scratch" XDG_CONFIG_HOME="$scratch/config" XDG_DATA_HOME="$scratch/data" \
            XDG_CACHE_HOME="$scratch/cache" XDG_STATE_HOME="$scratch/state" \
            "$qemu" -L "$sysroot" ./first_frame_test --first-frame-to="$scratch/$size.png"; then
            echo "first frame $size: the program showed no frame"
            status=1
            continue
        fi
        if [ -s "$scratch/$size.png.plugins" ]; then
            echo "first frame $size: image plugins loaded: $(cat "$scratch/$size.png.plugins")"
            status=1
        fi
        local changed
        changed=$(compare -metric AE "$scratch/$size.png" "$root_dir/tests/first_frame/start_$size.png" \
            "$scratch/difference_$size.png" 2>&1) || true
        if [ "$changed" = 0 ]; then
            echo "first frame $size: every pixel as on x86"
        else
            cp "$scratch/$size.png" "$build/first_frame_$size.png"
            cp "$scratch/difference_$size.png" "$build/first_frame_difference_$size.png" 2>/dev/null || true
            echo "first frame $size: $changed pixels differ from tests/first_frame/start_$size.png" \
                "(the frame and the difference are in $build)"
            status=1
        fi
    done
    rm -rf "$scratch"
    return $status
}

for arch in "$@"; do
    case $arch in
        arm64) qemu=qemu-aarch64-static triple=aarch64-linux-gnu ;;
        armhf) qemu=qemu-arm-static triple=arm-linux-gnueabihf ;;
        *) echo "run.sh: no such ARM CPU '$arch' (arm64, armhf)" >&2; exit 2 ;;
    esac
    began=$SECONDS
    sysroot=$("$root_dir/scripts/arm-sysroot.sh" "$arch")
    echo "== $arch: libraries in $sysroot ($((SECONDS - began)) s)"

    build=$(realpath -m "$prefix-$arch")
    began=$SECONDS
    # Tests are listed when they run, not when they are built: listing them
    # at build time would start each one under the emulator.
    cmake -S "$root_dir" -B "$build" -DCMAKE_TOOLCHAIN_FILE="$root_dir/tests/arm/toolchain.cmake" \
        -DKLADOMER_ARM_ARCH="$arch" -DKLADOMER_SYSROOT="$sysroot" \
        -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKLADOMER_WERROR=ON \
        -DCMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE=PRE_TEST >/dev/null
    cmake --build "$build" -j "$jobs" --target kladomer kladomer_print "${tests[@]}"
    echo "== $arch: built in $((SECONDS - began)) s"

    # The program itself, as a user starts it.
    version=$(env -u DISPLAY -u WAYLAND_DISPLAY "$qemu" -L "$sysroot" "$build/kladomer" --version)
    echo "== $arch: $version"

    # qemu-user's -L does not redirect every file call Qt makes, and Qt does
    # not find its plugins through it: their folder is named by its path here.
    plugins=$sysroot/usr/lib/$triple/qt6/plugins
    failed=()
    for test in "${tests[@]}"; do
        began=$SECONDS
        echo "== $arch: $test"
        if (cd "$build/tests" && run_test "$test"); then
            echo "== $arch: $test passed in $((SECONDS - began)) s"
        else
            echo "== $arch: $test FAILED in $((SECONDS - began)) s"
            failed+=("$test")
        fi
    done
    if [ ${#failed[@]} -gt 0 ]; then
        echo "== $arch: failed: ${failed[*]}"
        exit 1
    fi
done
