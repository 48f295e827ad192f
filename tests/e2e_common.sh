# shellcheck shell=bash
# What the scripts that drive the real program share, sourced after
# `set -euo pipefail`: running under a virtual X server, a scratch folder, the
# processes they start (stopped when the script ends), waiting for the window,
# and a failure that shows what the program wrote.
# Sourcing only defines; a script calls under_xvfb (if it wants X) and then
# begin_scratch before it starts anything.

# Runs the calling script again under a virtual X server whose screen is
# WIDTHxHEIGHT, unless it already runs under one.
under_xvfb() {   # WIDTHxHEIGHT script args...
    [ -z "${KLADOMER_E2E_INNER:-}" ] || return 0
    export KLADOMER_E2E_INNER=1
    local size=$1
    shift
    exec xvfb-run -a -s "-screen 0 ${size}x24" "$@"
}

# Makes the scratch folder $workdir; on exit the processes started stop, the
# last started first, and the folder goes.
started=()
begin_scratch() {
    workdir=$(mktemp -d)
    trap end_scratch EXIT
}
end_scratch() {
    local i
    for ((i = ${#started[@]} - 1; i >= 0; i--)); do
        kill "${started[i]}" 2>/dev/null || true
        wait "${started[i]}" 2>/dev/null || true
    done
    rm -rf "$workdir"
}

# Starts a command in the background, its output in $workdir/LOG; $! is its id.
start() {   # LOG command...
    local log=$1
    shift
    "$@" >"$workdir/$log" 2>&1 &
    started+=("$!")
}

# Fails with a message, then shows the program's log (out.log) and the last
# lines of the other logs named in fail_logs. fail_prefix may tell more than
# "FAIL", such as the screen's size.
fail_prefix=FAIL
fail_logs=()
fail() {
    local log
    {
        echo "$fail_prefix: $*"
        echo "--- program"
        cat "$workdir/out.log" 2>/dev/null || true
        for log in "${fail_logs[@]}"; do
            echo "--- ${log%.log}"
            tail -20 "$workdir/$log" 2>/dev/null || true
        done
    } >&2
    exit 1
}

# Starts the window manager (openbox) and waits until it has claimed the
# screen, so that it frames the windows mapped after.
start_window_manager() {
    start openbox.log openbox
    for _ in $(seq 1 50); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
        sleep 0.1
    done
}

# Waits until the program's window is mapped, and leaves its id in $window.
wait_for_window() {
    window=""
    for _ in $(seq 1 200); do
        window=$(xdotool search --onlyvisible --name '^Кладомер$' 2>/dev/null | head -n 1 || true)
        [ -n "$window" ] && break
        sleep 0.1
    done
    [ -n "$window" ] || fail "no mapped window titled Кладомер"
}
