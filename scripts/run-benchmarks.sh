#!/usr/bin/env bash
# Runs every micro benchmark of an optimised build.
set -euo pipefail
build=${1:-build/bench}
for program in "$build"/tests/bench/bench_*; do
    [[ -x "$program" ]] || continue
    echo "== $(basename "$program")"
    "$program" --benchmark_min_time=0.2
done
