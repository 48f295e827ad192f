#!/bin/bash
# Takes the screenshots the software centres show (the metainfo names them)
# from the running program on a virtual X server under a window manager: the
# start screen; the lumber panel opened from it with a click on
# "Пиломатериал", with the result of a worked example typed in; and the
# Смета, that result added to it, with its shopping list.
#
#   assets/tools/make_screenshots.sh [path to kladomer]     (default: build/kladomer)
#
# Writes desktop/screenshots/start.png, lumber.png and estimate.png: the inside of the
# window, maximised by openbox on a 1280 x 800 screen (1280 x 781 under the
# title bar). Missing Debian packages are installed with apt-get.
set -euo pipefail

tools=$(cd "$(dirname "$0")" && pwd)
repo=$(dirname "$(dirname "$tools")")
program=$(realpath "${1:-$repo/build/kladomer}")
out=$repo/desktop/screenshots

# shellcheck source=SCRIPTDIR/../../tests/e2e/e2e_common.sh
. "$repo/tests/e2e/e2e_common.sh"
"$repo/scripts/install-packages.sh" xvfb xauth x11-utils xdotool imagemagick openbox
[ -x "$program" ] || { echo "no program at $program: build it first (make build)" >&2; exit 1; }

export QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8
begin_scratch
start_xvfb 1280x800
fail_prefix=make_screenshots
start_window_manager
start out.log "$program"
pid=$!
wait_for_window

# Waits until the window is maximised and painted, and the picture has settled.
shoot() {   # out.png
    local previous="" colours
    for _ in $(seq 1 40); do
        sleep 0.5
        import -window "$window" "$workdir/shot.png"
        colours=$(identify -format '%k' "$workdir/shot.png")
        [ "$(identify -format '%wx%h' "$workdir/shot.png")" = 1280x781 ] && [ "$colours" -gt 16 ] \
            && [ -n "$previous" ] && cmp -s "$workdir/shot.png" "$previous" && break
        cp "$workdir/shot.png" "$workdir/previous.png"
        previous=$workdir/previous.png
    done
    [ "$(identify -format '%wx%h' "$workdir/shot.png")" = 1280x781 ] || fail "window not maximised"
    convert "$workdir/shot.png" -strip -define png:compression-level=9 "$1"
}

mkdir -p "$out"
shoot "$out/start.png"

# The choice "Пиломатериал" is 257 x 33 with its top left corner at
# (W / 2 - 297, H / 2 + 66) for an outer window size W x H of 1280 x 800.
xdotool mousemove --window "$window" 471 482 click 1
sleep 1
# 10 boards of 25 x 150 mm, 6 m long: the keyboard is in the first field.
xdotool type --delay 50 "25" && xdotool key Tab && xdotool type --delay 50 "150" &&
    xdotool key Tab && xdotool type --delay 50 "6" && xdotool key Tab Tab Tab Tab Tab &&
    xdotool type --delay 50 "10" && xdotool key Return
shoot "$out/lumber.png"
changed=$(compare -metric AE "$out/start.png" "$out/lumber.png" null: 2>&1 || true)
[ "${changed%% *}" -gt 50000 ] || fail "the click did not open the lumber panel"
# Added to the Смета, which is then shown with its shopping list.
xdotool key ctrl+shift+d
sleep 1
xdotool key ctrl+shift+l
shoot "$out/estimate.png"
changed=$(compare -metric AE "$out/lumber.png" "$out/estimate.png" null: 2>&1 || true)
[ "${changed%% *}" -gt 50000 ] || fail "the Смета was not shown"
kill -0 "$pid" 2>/dev/null || fail "the program exited"
echo "make_screenshots: wrote $out/start.png, $out/lumber.png and $out/estimate.png" >&2
