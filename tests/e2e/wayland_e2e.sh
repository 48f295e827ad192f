#!/usr/bin/env bash
# Starts the real program under a headless Wayland compositor (weston) on a
# screen of the given size and checks that it starts, stays up and shows its
# start screen: the window's green, the introductory text's field and the
# four choices' fields, in a screenshot of the compositor's output.
# Usage: wayland_e2e.sh <path to kladomer> <width> <height> [screenshot.png]
set -euo pipefail

program=$1
width=$2
height=$3
keep=${4:-}

# shellcheck source=SCRIPTDIR/e2e_common.sh
. "$(dirname "$0")/e2e_common.sh"
begin_scratch
fail_prefix="FAIL at ${width} x ${height}"
fail_logs=(weston.log)
# The runtime folder is the scratch folder's own; the name is unique as well.
socket=kladomer-e2e-$$

# --debug lets the screenshooter client take the output's picture.
start weston.log weston --backend=headless-backend.so --use-pixman --width="$width" \
    --height="$height" --socket="$socket" --idle-time=0 --debug
for _ in $(seq 1 100); do
    [ -S "$XDG_RUNTIME_DIR/$socket" ] && break
    sleep 0.1
done
[ -S "$XDG_RUNTIME_DIR/$socket" ] || fail "weston did not start"
export WAYLAND_DISPLAY=$socket

export QT_QPA_PLATFORM=wayland
start out.log "$program"
pid=$!

# Look at the output until the start screen is painted (a slow, instrumented
# build may take a few seconds), then make sure the program is still up.
ok=""
for _ in $(seq 1 40); do
    sleep 0.5
    kill -0 "$pid" 2>/dev/null || fail "program exited early"
    rm -f "$workdir"/wayland-screenshot-*.png
    (cd "$workdir" && weston-screenshooter >/dev/null 2>&1) || continue
    shot=$(ls "$workdir"/wayland-screenshot-*.png 2>/dev/null | head -n 1)
    [ -n "$shot" ] || continue
    # Pixels of the window's green and of the text's and choices' light field.
    count() {
        convert "$shot" -fill black +opaque "$1" -fill white -opaque "$1" \
            -format '%[fx:mean*w*h]' info: | awk '{ printf "%d", $1 }'
    }
    green=$(count 'rgb(0,128,64)')
    field=$(count 'rgb(235,251,170)')
    # The memo's field (738 x 177, less its text) and the four choices (257 x 33).
    if [ "$green" -gt 20000 ] && [ "$field" -gt 60000 ]; then
        ok=1
        break
    fi
done
[ -n "$ok" ] || fail "no start screen on the output (green $green, field $field pixels)"
sleep 1
kill -0 "$pid" 2>/dev/null || fail "program exited after showing its start screen"
grep -qi 'protocol error' "$workdir/out.log" "$workdir/weston.log" && fail "protocol error"
[ -n "$keep" ] && cp "$shot" "$keep"
echo "start screen at ${width} x ${height} under Wayland: green $green, field $field pixels"
