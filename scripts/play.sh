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

state="${XDG_STATE_HOME:-$HOME/.local/state}/quillon"
mkdir -p "$state"

port="${QUILLON_PORT:-5000}"
# The lobby is only started once the server listens: a client facing a port nobody answers
# would wait on its connecting line for nothing.
start_server() {
    local log="$state/server.log"
    "$bin/quillon-server" --listen 127.0.0.1 --port "$port" --accounts "$state/accounts" --props \
        2>"$log" &
    pids+=($!)
    for _ in $(seq 50); do
        if grep -q '^listening on' "$log"; then
            echo "game server on 127.0.0.1:$port, log in $log" >&2
            return 0
        fi
        if ! kill -0 "${pids[-1]}" 2>/dev/null; then
            break
        fi
        sleep 0.1
    done
    cat "$log" >&2
    echo "make play: the game server could not listen on 127.0.0.1:$port (is the port taken?)." >&2
    echo "           Set QUILLON_PORT to a free port, e.g. QUILLON_PORT=5001 make play" >&2
    exit 1
}

# The local account gets a random password of its own, made once and readable only by the user.
if [[ ! -s "$state/play-password" ]]; then
    (umask 077 && head -c 12 /dev/urandom | od -An -tx1 | tr -d ' \n' > "$state/play-password")
fi
if [[ -x "$bin/quillon-server" ]]; then
    start_server
fi
# The table plays props with the demo plug-in beside the client; QUILLON_PROPS=0 seats the
# player without it (the lobby's 启用道具 box does the same).
props=()
if [[ "${QUILLON_PROPS:-1}" == 0 ]]; then
    props=(--no-props)
fi
"$bin/corvane" --account "${USER:-player}" --password-file "$state/play-password" \
    --server 127.0.0.1 --port "$port" --seat --quit-with-client "${props[@]}"
