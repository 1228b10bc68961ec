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

# The local account gets a random password of its own, made once and readable only by the user.
state="${XDG_STATE_HOME:-$HOME/.local/state}/quillon"
mkdir -p "$state"
if [[ ! -s "$state/play-password" ]]; then
    (umask 077 && head -c 12 /dev/urandom | od -An -tx1 | tr -d ' \n' > "$state/play-password")
fi
"$bin/corvane" --account "${USER:-player}" --password-file "$state/play-password" \
    --server 127.0.0.1 --port "${QUILLON_PORT:-5000}" --seat --quit-with-client
