#!/usr/bin/env bash
# Starts the built program on Qt's offscreen platform with the benchmark's frame probe
# preloaded: the probe reports the first painted frame, clicks the mortar choice once
# start-up has settled, reports the panel's first frame and ends the program.
#
#   scripts/run-check.sh <build folder>
set -euo pipefail

build=${1:?usage: run-check.sh <build folder>}
program=$build/kladomer
probe=$build/bench/libkladomer_frame_probe.so
[ -x "$program" ] || { echo "run-check: no program at $program"; exit 1; }
[ -f "$probe" ] || { echo "run-check: no frame probe at $probe"; exit 1; }

report=$(mktemp)
trap 'rm -f "$report"' EXIT
status=0
QT_QPA_PLATFORM=offscreen KLADOMER_BENCH_REPORT_FD=20 KLADOMER_BENCH_SETTLE_MS=300 \
    KLADOMER_BENCH_CLICK=RadioButton4 KLADOMER_BENCH_SHOWS=Panel1 LD_PRELOAD=$probe \
    timeout 60 "$program" 20>"$report" || status=$?
[ "$status" -eq 0 ] || { echo "run-check: the program ended with status $status"; exit 1; }
grep -q '^frame_ns' "$report" || { echo "run-check: no first frame"; cat "$report"; exit 1; }
grep -q '^open_ns' "$report" || { echo "run-check: the mortar panel was not drawn"; cat "$report"; exit 1; }
echo "run-check: the window drew its start screen and opened the mortar panel"
