#!/usr/bin/env bash
# Runs every fuzz target of a build for a bounded time, each on a working copy
# of its committed seed corpus (the committed corpus itself never grows), and
# prints the executions and the coverage of each.
# Usage: fuzz/run.sh <build dir> <seconds per target>
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
build="$1"
seconds="$2"
work="$build/work"
mkdir -p "$work/artifacts"

export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

passed=0
failed=0
rows=()
for exe in "$build"/*_fuzz; do
    name="$(basename "$exe" _fuzz)"
    # A target built again against the portable 128-bit arithmetic
    # (<name>_portable_wide) takes the seeds and dictionary of <name>.
    seeds="${name%_portable_wide}"
    corpus="$work/corpus/$name"
    mkdir -p "$corpus"
    if [ -d "$root/fuzz/corpus/$seeds" ]; then
        cp -R "$root/fuzz/corpus/$seeds/." "$corpus/"
    fi
    options=(-max_total_time="$seconds" -max_len=8192 -timeout=10 -print_final_stats=1
             -artifact_prefix="$work/artifacts/$name-")
    if [ -f "$root/fuzz/$seeds.dict" ]; then
        options+=(-dict="$root/fuzz/$seeds.dict")
    fi
    log="$work/$name.log"
    echo "fuzzing $name for ${seconds}s (log: $log)"
    if "$exe" "${options[@]}" "$corpus" >"$log" 2>&1; then
        result=ok
        passed=$((passed + 1))
    else
        result=FAILED
        failed=$((failed + 1))
        grep -v '^ *#[0-9]* *0x' "$log" | tail -n 30 || true
        echo "the input that failed is in $work/artifacts/"
    fi
    # Final figures: executions from the statistics, coverage from the last
    # status line ("#N DONE cov: X ft: Y corp: N/Sb ...").
    runs="$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)"
    status="$(grep -E '^#[0-9]+.*cov: ' "$log" | tail -n 1 || true)"
    cov="$(sed -n 's/.* cov: \([0-9]*\).*/\1/p' <<<"$status")"
    features="$(sed -n 's/.* ft: \([0-9]*\).*/\1/p' <<<"$status")"
    units="$(sed -n 's/.* corp: \([0-9]*\)\/.*/\1/p' <<<"$status")"
    rows+=("$(printf '%-28s %-7s %12s %7s %9s %8s' "$name" "$result" "${runs:-?}" "${cov:-?}" \
        "${features:-?}" "${units:-?}")")
done

echo
printf '%-28s %-7s %12s %7s %9s %8s\n' target result executions cov features corpus
printf '%s\n' "${rows[@]}"
echo "fuzz: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
