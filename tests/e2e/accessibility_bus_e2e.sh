#!/usr/bin/env bash
# Starts the real program on a private X server under a window manager, on a
# private session bus with its accessibility bus, as a desktop with a screen
# reader runs it, and walks it through AT-SPI (accessibility_bus_walk.py):
# every screen's interactive objects named, a result, an addition to the job
# and a new total announced, the tool rows reached with F6.
# Usage: accessibility_bus_e2e.sh <path to kladomer>. It makes its scratch
# folder, then runs itself again under dbus-run-session, so that the session
# bus, and the accessibility bus it starts, are its own and keep their files
# in that folder.
set -euo pipefail

program=$1
# shellcheck source=SCRIPTDIR/e2e_common.sh
. "$(dirname "$0")/e2e_common.sh"

if [ -z "${KLADOMER_BUS_SCRATCH:-}" ]; then
    begin_scratch
    KLADOMER_BUS_SCRATCH=$workdir dbus-run-session -- "$0" "$@"
    exit
fi
workdir=$KLADOMER_BUS_SCRATCH
trap end_scratch EXIT

export QT_QPA_PLATFORM=xcb
# Qt joins the accessibility bus as it does when a screen reader runs.
export QT_ACCESSIBILITY=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
start_xvfb 1600x1000
start_window_manager
start out.log "$program"
pid=$!
wait_for_window

# The system's Python: pyatspi is a Debian package.
/usr/bin/python3 "$(dirname "$0")/accessibility_bus_walk.py" || fail "the walk on the accessibility bus failed"
kill -0 "$pid" 2>/dev/null || fail "program exited early"
