#!/usr/bin/env bash
# Starts the real program on an X server and checks its main window: mapped,
# titled "Кладомер", maximised, carrying the program's icon, and painted with
# more than one colour.
# Usage: window_e2e.sh <path to kladomer>; starts its own X server.
set -euo pipefail

program=$1
# shellcheck source=SCRIPTDIR/e2e_common.sh
. "$(dirname "$0")/e2e_common.sh"

export QT_QPA_PLATFORM=xcb
begin_scratch
start_xvfb 1600x1000
start out.log "$program"
pid=$!
wait_for_window

xwininfo -id "$window" | grep -q 'Map State: IsViewable' || fail "window not viewable"
state=$(xprop -id "$window" _NET_WM_STATE)
echo "$state" | grep -q '_NET_WM_STATE_MAXIMIZED_VERT' || fail "not maximised: $state"
echo "$state" | grep -q '_NET_WM_STATE_MAXIMIZED_HORZ' || fail "not maximised: $state"
# The icon the window manager shows in the title bar, the task bar and the switcher;
# the program sets it once its first frame is on the screen.
icons=""
for _ in $(seq 1 100); do
    icons=$(xprop -id "$window" _NET_WM_ICON | grep -o 'Icon ([0-9]* x [0-9]*)' | tr '\n' ' ' || true)
    [[ "$icons" == *"Icon (48 x 48)"* ]] && break
    sleep 0.1
done
for size in 16 32 48; do
    [[ "$icons" == *"Icon ($size x $size)"* ]] || fail "no $size x $size window icon: $icons"
done

# Look at the window's pixels until its first frames are painted (a slow,
# instrumented build may take a few seconds).
colours=0
for _ in $(seq 1 40); do
    sleep 0.5
    import -window "$window" "$workdir/shot.png" || fail "no screenshot"
    colours=$(identify -format '%k' "$workdir/shot.png")
    [ "$colours" -gt 16 ] && break
done
[ "$colours" -gt 16 ] || fail "window paints only $colours colours"
kill -0 "$pid" 2>/dev/null || fail "program exited early"
echo "window $window maximised, $colours colours"
