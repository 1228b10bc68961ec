#!/usr/bin/env bash
# Runs every micro benchmark of an optimised build, then the client side by side with the bare
# Qt window that its start-up, memory, idle CPU and repaints are measured against.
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

echo "== the server at scale: bot tables, busy tables, idle players, a burst of logins"
/usr/bin/python3 "$(dirname "$0")/../tests/bench/server_scale.py" "$build/bin/quillon-server"

echo "== the client against a bare Qt window (the limit)"
xvfb-run -a -s "-screen 0 1280x1024x24" /usr/bin/python3 \
    "$(dirname "$0")/../tests/bench/client_vs_bare.py" "$build" ${CLIENT_VS_BARE_ARGS:-}
