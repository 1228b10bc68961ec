#!/usr/bin/env bash
# Starts a local game: the server with bots, the lobby, and through it the client. Everything
# started here ends when the lobby window closes or this script is interrupted.
set -euo pipefail
build=${1:-build/release}
bin="$build/bin"
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
}
trap cleanup EXIT INT TERM

if [[ -x "$bin/quillon-server" ]]; then
    "$bin/quillon-server" --listen 127.0.0.1 --port "${QUILLON_PORT:-5000}" \
        --accounts "${XDG_STATE_HOME:-$HOME/.local/state}/quillon/accounts" &
    pids+=($!)
    sleep 0.5
fi

if [[ -x "$bin/corvane" ]]; then
    "$bin/corvane" --account "${USER:-player}" --server 127.0.0.1 --port "${QUILLON_PORT:-5000}"
else
    echo "The lobby program is not built yet; starting the client on its own." >&2
    "$bin/quillon" || true
fi
