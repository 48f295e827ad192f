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
            tail -120 "$workdir/$log" 2>/dev/null || true
        done
    } >&2
    exit 1
}

# Starts the window manager (openbox) and waits until it manages windows. It
# claims the screen before its start-up is over, and a window mapped in
# between may never be managed (nor shown): so a probe window (xev's) is
# mapped until the window manager shows one, and the program starts after.
start_window_manager() {
    local probe
    fail_logs+=(openbox.log)
    start openbox.log openbox
    window_manager_pid=$!
    for _ in $(seq 1 300); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
        kill -0 "$window_manager_pid" 2>/dev/null || fail "the window manager ended"
        sleep 0.1
    done
    for _ in $(seq 1 10); do
        xev -name kladomer-probe >/dev/null 2>&1 &
        probe=$!
        for _ in $(seq 1 50); do
            if xdotool search --onlyvisible --name '^kladomer-probe$' >/dev/null 2>&1; then
                kill "$probe" 2>/dev/null || true
                wait "$probe" 2>/dev/null || true
                return 0
            fi
            kill -0 "$window_manager_pid" 2>/dev/null || fail "the window manager ended"
            sleep 0.1
        done
        kill "$probe" 2>/dev/null || true
        wait "$probe" 2>/dev/null || true
    done
    fail "the window manager shows no window"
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
        {
            xwininfo -root -tree
            local id
            for id in $(xdotool search --name '^Кладомер$' 2>/dev/null); do
                xwininfo -id "$id" | grep -E 'Map State|geometry'
                xprop -id "$id" WM_STATE _NET_WM_STATE WM_HINTS
            done
            xprop -root _NET_SUPPORTING_WM_CHECK _NET_CLIENT_LIST
            [ -z "${window_manager_pid:-}" ] ||
                echo "window manager: $(kill -0 "$window_manager_pid" 2>/dev/null && echo running || echo ended)"
        } >"$workdir/windows.log" 2>&1 || true
        fail_logs+=(windows.log)
        # Where the program is, when it runs and a debugger is at hand.
        if kill -0 "${started[-1]}" 2>/dev/null && command -v gdb >/dev/null; then
            timeout 60 gdb -p "${started[-1]}" -batch -ex 'thread apply all bt 25' \
                >"$workdir/stacks.log" 2>&1 || true
            fail_logs+=(stacks.log)
        fi
        fail "no mapped window titled Кладомер (program $(kill -0 "${started[-1]}" 2>/dev/null &&
            echo running || echo ended))"
    fi
}

# Waits up to a minute for the job kept under FOLDER to hold NAME, and leaves
# its path in $kept; a job that never does fails the test.
wait_for_kept_job() {   # FOLDER NAME
    kept=""
    for _ in $(seq 1 300); do
        kept=$(find "$1" -name job.kladomer -print -quit)
        [ -n "$kept" ] && grep -q "$2" "$kept" && return 0
        sleep 0.2
    done
    fail "the window did not keep the job \"$2\""
}

# The handed-over fixture's job, taken by the window with its price.
expect_handed_over_job() {   # FOLDER
    wait_for_kept_job "$1" 'Баня у пруда'
    grep -q '"Доска, куб. м": 1234500' "$kept" || fail "the job's price was lost: $(cat "$kept")"
}
