#!/usr/bin/env bash
# Two real processes of the program: a second start with a job file hands the
# file to the running window and ends, and the window keeps that job, prices
# and all; a start with no file ends too. Offscreen, in a scratch folder.
# Usage: single_instance_e2e.sh <kladomer executable>
set -euo pipefail
program=$1
# shellcheck source=tests/e2e/e2e_common.sh
source "$(dirname "$0")/e2e_common.sh"
begin_scratch
export QT_QPA_PLATFORM=offscreen

job=$workdir/Дом.kladomer
# A saved job (an older version of the file) with a price of its own.
cp "$(dirname "$0")/handed_over.kladomer" "$job"

start out.log "$program"
first=$!
for _ in $(seq 1 600); do
    compgen -G "$XDG_RUNTIME_DIR/kladomer-*" >/dev/null && break
    kill -0 "$first" 2>/dev/null || fail "the first window ended"
    sleep 0.1
done
compgen -G "$XDG_RUNTIME_DIR/kladomer-*" >/dev/null || fail "the first window does not listen"

began=$SECONDS
timeout 60 "$program" "$job" >"$workdir/second.log" 2>&1 || fail "the second start failed ($?)"
echo "the second start handed its file over and ended in $((SECONDS - began)) s"
kill -0 "$first" 2>/dev/null || fail "the first window ended"

# The window took the job: it keeps it for the next run, the price with it.
expect_handed_over_job "$XDG_DATA_HOME"

# A start with nothing to open brings the window forward and ends.
timeout 60 "$program" >"$workdir/third.log" 2>&1 || fail "the third start failed ($?)"
kill -0 "$first" 2>/dev/null || fail "the first window ended"
grep -q 'Баня у пруда' "$kept" || fail "the kept job changed"
echo "PASS: one window, one job"
