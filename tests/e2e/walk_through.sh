#!/usr/bin/env bash
# The walk-through under a virtual X server of 1280x1024: see walk_through.py. Screenshots of
# every step stay in BUILD/walk_through/.
set -euo pipefail
build=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")" && pwd)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR="$work/run" XDG_STATE_HOME="$work/state" XDG_CONFIG_HOME="$work/config"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
QUILLON_PORT=$(/usr/bin/python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
export QUILLON_PORT
unset QT_QPA_PLATFORM

status=0
xvfb-run -a -s "-screen 0 1280x1024x24" \
    /usr/bin/python3 "$here/walk_through.py" "$build" "$build/walk_through" || status=$?
left=$(pgrep -f -- "$build/bin/.*$QUILLON_PORT" || true)
[[ -z "$left" ]] || { echo "processes left behind: $left"; exit 1; }
exit "$status"
