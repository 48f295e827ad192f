# shellcheck shell=bash
# What the scripts that drive the real program share, sourced after
# `set -euo pipefail`: a scratch folder, a private virtual X server, the
# processes they start (stopped when the script ends), waiting for the window,
# and a failure that shows what the program wrote.
# Sourcing only defines; a script calls begin_scratch before it starts
# anything, then start_xvfb if it wants X.

# Makes the scratch folder $workdir and points HOME and the XDG folders into
# it, so that nothing the program keeps (settings, the job, caches) is shared
# with the user or with another test; on exit the processes started stop, the
# last started first, and the folder goes.
started=()
begin_scratch() {
    workdir=$(mktemp -d)
    trap end_scratch EXIT
    local folder
    for folder in home config data cache state runtime; do mkdir -m 700 "$workdir/$folder"; done
    export HOME=$workdir/home XDG_CONFIG_HOME=$workdir/config XDG_DATA_HOME=$workdir/data \
        XDG_CACHE_HOME=$workdir/cache XDG_STATE_HOME=$workdir/state \
        XDG_RUNTIME_DIR=$workdir/runtime
}
end_scratch() {
    local i
    for ((i = ${#started[@]} - 1; i >= 0; i--)); do
        kill "${started[i]}" 2>/dev/null || true
        wait "${started[i]}" 2>/dev/null || true
    done
    rm -rf "$workdir"
}

# Starts a private virtual X server whose screen is WIDTHxHEIGHT and points
# DISPLAY at it. Each try names a display from a random place; the server
# takes the display's lock file atomically or gives up at once, and with
# -nopn it also gives up a display where another server (one that is ending,
# or one in a chroot with a /tmp of its own) holds any of its sockets. The
# display is ours once the script's own cookie lets a client in; otherwise the
# next number is tried. -noreset: a server that resets when its last client
# leaves (this check, a short xprop) refuses the clients that come meanwhile.
start_xvfb() {   # WIDTHxHEIGHT
    local cookie number
    export XAUTHORITY=$workdir/xauthority
    fail_logs+=(xvfb.log)
    cookie=$(mcookie)
    : >"$XAUTHORITY"
    number=$((100 + RANDOM % 800))
    for _ in $(seq 1 50); do
        number=$((number + 1))
        xauth -q add ":$number" . "$cookie"
        start xvfb.log Xvfb ":$number" -nopn -noreset -screen 0 "${1}x24" -nolisten tcp \
            -auth "$XAUTHORITY"
        for _ in $(seq 1 100); do
            if DISPLAY=:$number xdpyinfo >/dev/null 2>&1; then
                export DISPLAY=:$number
                return 0
            fi
            kill -0 "${started[-1]}" 2>/dev/null || break
            sleep 0.1
        done
        kill "${started[-1]}" 2>/dev/null || true
    done
    fail "no display of its own"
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
    fail_logs+=(openbox.log)
    start openbox.log openbox
    for _ in $(seq 1 50); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
        sleep 0.1
    done
}

# Waits until the program's window is mapped, and leaves its id in $window;
# an instrumented build among many tests on a busy machine may take long.
wait_for_window() {
    window=""
    for _ in $(seq 1 600); do
        window=$(xdotool search --onlyvisible --name '^Кладомер$' 2>/dev/null | head -n 1 || true)
        [ -n "$window" ] && break
        sleep 0.1
    done
    if [ -z "$window" ]; then
        # What there is instead, for the failure's report.
        xwininfo -root -children >"$workdir/windows.log" 2>&1 || true
        fail_logs+=(windows.log)
        fail "no mapped window titled Кладомер (program $(kill -0 "${started[-1]}" 2>/dev/null &&
            echo running || echo ended))"
    fi
}
