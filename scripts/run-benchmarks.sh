#!/usr/bin/env bash
# Runs every micro benchmark of an optimised build and, in the same run, the bare Qt window
# that the table's repaint and memory are measured against.
set -euo pipefail
build=${1:-build/bench}
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
for program in "$build"/tests/bench/bench_*; do
    [[ -x "$program" ]] || continue
    echo "== $(basename "$program")"
    "$program" --benchmark_min_time=0.2
done

echo "== server with idle players"
/usr/bin/python3 "$(dirname "$0")/../tests/bench/server_idle_connections.py" \
    "$build/bin/quillon-server" 400 30

bare="$(dirname "$0")/../../shared/bench/bare-window"
if [[ -x "$bare/build.sh" ]]; then
    echo "== bare window (the limit)"
    binary=$("$bare/build.sh" "$build/bare_window")
    "$binary" repaint 200
    "$binary" startup
fi
