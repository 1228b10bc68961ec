#!/usr/bin/env bash
# The walk-through under a virtual X server of 1280x1024: see walk_through.py. Screenshots of
# every step stay in BUILD/walk_through/.
set -euo pipefail
build=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")" && pwd)

source "$here/xvfb_sandbox.sh"

status=0
xvfb-run -a -s "-screen 0 1280x1024x24" \
    /usr/bin/python3 "$here/walk_through.py" "$build" "$build/walk_through" || status=$?
left=$(pgrep -f -- "$build/bin/.*$QUILLON_PORT" || true)
[[ -z "$left" ]] || { echo "processes left behind: $left"; exit 1; }
exit "$status"
