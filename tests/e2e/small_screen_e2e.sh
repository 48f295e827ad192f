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
# What happens to the windows, for a failure's report.
start xev.log stdbuf -oL xev -root -event substructure
fail_logs+=(xev.log)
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

# The frame must come to fit the screen: right after a change of state the
# window manager may show the old size in the new frame for a moment, and the
# program then places the window anew; a loaded machine takes seconds.
expect_fits() {   # what
    local fx fy fw fh seen=""
    for _ in $(seq 1 150); do
        kill -0 "$pid" 2>/dev/null || fail "$1: program exited"
        read -r fx fy fw fh <<<"$(frame 2>/dev/null || true)"
        if [ -z "$fh" ]; then
            # The toolkit may have made the window anew (a new id, the same title).
            window=$(xdotool search --onlyvisible --name '^Кладомер$' 2>/dev/null | head -n 1 || true)
        elif [ "$fx" -ge 0 ] && [ "$fy" -ge 0 ] && [ $((fx + fw)) -le "$screen_width" ] &&
            [ $((fy + fh)) -le "$screen_height" ]; then
            echo "$1: frame ${fw} x ${fh} at ${fx},${fy} fits ${screen_width} x ${screen_height}${seen:+ (after $seen)}"
            return 0
        else
            seen="frame ${fw} x ${fh} at ${fx},${fy}"
        fi
        sleep 0.1
    done
    [ -n "$seen" ] || fail "$1: no frame to measure ($(frame 2>&1 | tail -n 2 | tr '\n' ' '))"
    fail "$1: $seen leaves the ${screen_width} x ${screen_height} screen for 15 s;" \
        "$(xprop -id "$window" _NET_FRAME_EXTENTS _NET_WM_STATE WM_NORMAL_HINTS | tr '\n' ' ')"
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
