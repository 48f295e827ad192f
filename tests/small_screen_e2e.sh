#!/usr/bin/env bash
# Starts the real program on a small X screen under a window manager
# (openbox) and checks that the window's outer frame, caption included, fits
# the screen: maximised as it opens, and restored.
# Usage: small_screen_e2e.sh <path to kladomer> <width> <height> [screenshot.png];
# starts its own X server.
set -euo pipefail

program=$1
screen_width=$2
screen_height=$3
keep=${4:-}
# shellcheck source=SCRIPTDIR/e2e_common.sh
. "$(dirname "$0")/e2e_common.sh"

export QT_QPA_PLATFORM=xcb
begin_scratch
fail_prefix="FAIL at ${screen_width} x ${screen_height}"
start_xvfb "${screen_width}x${screen_height}"
start_window_manager
start out.log "$program"
pid=$!
wait_for_window

# The outer frame: the client area's place on the screen widened by the
# frame the window manager draws around it.
frame() {
    local x y w h extents
    eval "$(xwininfo -id "$window" | awk '
        /Absolute upper-left X/ { print "x=" $4 } /Absolute upper-left Y/ { print "y=" $4 }
        /Width:/ { print "w=" $2 } /Height:/ { print "h=" $2 }')"
    extents=$(xprop -id "$window" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
    read -r left right top bottom <<<"$extents"
    echo "$((x - left)) $((y - top)) $((w + left + right)) $((h + top + bottom))"
}

expect_fits() {   # what
    local fx fy fw fh
    kill -0 "$pid" 2>/dev/null || fail "$1: program exited"
    # A window being reframed may not answer for a moment; an instrumented
    # build on a busy machine takes seconds.
    for _ in $(seq 1 100); do
        read -r fx fy fw fh <<<"$(frame 2>/dev/null || true)"
        [ -n "$fh" ] && break
        sleep 0.1
        # The toolkit may have made the window anew (a new id, the same title).
        window=$(xdotool search --onlyvisible --name '^Кладомер$' 2>/dev/null | head -n 1 || true)
    done
    [ -n "$fh" ] || fail "$1: no frame to measure ($(frame 2>&1 | tail -n 2 | tr '\n' ' '))"
    if [ "$fx" -lt 0 ] || [ "$fy" -lt 0 ] || [ $((fx + fw)) -gt $screen_width ] ||
        [ $((fy + fh)) -gt $screen_height ]; then
        fail "$1: frame ${fw} x ${fh} at ${fx},${fy} leaves the ${screen_width} x ${screen_height} screen"
    fi
    echo "$1: frame ${fw} x ${fh} at ${fx},${fy} fits ${screen_width} x ${screen_height}"
}

# Until the window manager has framed and maximised the window.
for _ in $(seq 1 150); do
    xprop -id "$window" _NET_WM_STATE | grep -q '_NET_WM_STATE_MAXIMIZED_VERT' &&
        xprop -id "$window" _NET_FRAME_EXTENTS | grep -q '=' && break
    sleep 0.1
done
sleep 1
expect_fits "maximised"
[ -n "$keep" ] && import -window root "$keep"

wmctrl -i -r "$window" -b remove,maximized_vert,maximized_horz
for _ in $(seq 1 150); do
    xprop -id "$window" _NET_WM_STATE | grep -q '_NET_WM_STATE_MAXIMIZED' || break
    sleep 0.1
done
sleep 1
expect_fits "restored"
kill -0 "$pid" 2>/dev/null || fail "program exited early"
