#!/bin/bash
# Runs every fuzz target of a build for the given seconds, from its recorded seeds and the
# corpus of earlier runs, and prints executions, coverage and corpus size per target.
#   run-fuzz.sh BUILD_DIR SECONDS [TARGET...]
set -u
build=$1
seconds=$2
shift 2
top=$(cd "$(dirname "$0")/.." && pwd)
logs="$build/fuzz-logs"
mkdir -p "$logs"
status=0
printf '%-16s %12s %8s %8s %8s %s\n' target executions exec/s cov features result
for binary in "$build"/tests/fuzz/fuzz_*; do
    [ -x "$binary" ] || continue
    name=$(basename "$binary")
    name=${name#fuzz_}
    if [ $# -gt 0 ] && [[ " $* " != *" $name "* ]]; then
        continue
    fi
    corpus="$build/fuzz-corpus/$name"
    mkdir -p "$corpus"
    log="$logs/$name.log"
    "$binary" -max_total_time="$seconds" -rss_limit_mb=2048 -print_final_stats=1 \
        -artifact_prefix="$logs/$name-" "$corpus" "$top/tests/fuzz/seeds/$name" > "$log" 2>&1
    code=$?
    result=ok
    if [ $code -ne 0 ]; then
        result="FAILED ($code, see $log)"
        status=1
    fi
    executions=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
    speed=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -1)
    last=$(grep -E '^#[0-9]+' "$log" | grep -o 'cov: [0-9]* ft: [0-9]*' | tail -1)
    cov=$(echo "$last" | awk '{print $2}')
    features=$(echo "$last" | awk '{print $4}')
    printf '%-16s %12s %8s %8s %8s %s\n' "$name" "${executions:-?}" "${speed:-?}" "${cov:-?}" \
        "${features:-?}" "$result"
done
exit $status
