#!/usr/bin/env bash
# `make play` with its port already taken stops at once with a message and a failing status,
# instead of leaving the client on its connecting line.
set -euo pipefail
build=$(cd "$1" && pwd)
top=$(cd "$(dirname "$0")/../.." && pwd)

work=$(mktemp -d)
holder=
cleanup() {
    [[ -z "$holder" ]] || kill "$holder" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
export XDG_RUNTIME_DIR="$work/run" XDG_STATE_HOME="$work/state" XDG_CONFIG_HOME="$work/config"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"

/usr/bin/python3 -c '
import socket, sys, time
s = socket.socket()
s.bind(("127.0.0.1", 0))
s.listen()
print(s.getsockname()[1], flush=True)
time.sleep(120)
' > "$work/port" &
holder=$!
for _ in $(seq 50); do [[ -s "$work/port" ]] && break; sleep 0.1; done
QUILLON_PORT=$(cat "$work/port")
export QUILLON_PORT

status=0
timeout 60 bash "$top/scripts/play.sh" "$build" > "$work/play.log" 2>&1 || status=$?
cat "$work/play.log"
[[ $status -ne 0 && $status -ne 124 ]] || { echo "play.sh ended with $status"; exit 1; }
grep -q "could not listen on 127.0.0.1:$QUILLON_PORT" "$work/play.log" ||
    { echo "no message about the port"; exit 1; }
grep -q "QUILLON_PORT" "$work/play.log" || { echo "the way out is not named"; exit 1; }
echo "1 passed, 0 failed"
