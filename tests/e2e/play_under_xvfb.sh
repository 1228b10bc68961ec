#!/usr/bin/env bash
# The programs of `make play` under a virtual X server: they come up, the table window maps at
# its size, a screenshot of it is kept, closing it at the table asks first, and closing the
# lobby ends every process.
set -euo pipefail
build=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
top=$(cd "$here/../.." && pwd)

source "$here/xvfb_sandbox.sh"

export build here top
xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
    set -euo pipefail
    window="$here/x11_window.py"
    bash "$top/scripts/play.sh" "$build" > "$XDG_RUNTIME_DIR/play.log" 2>&1 &
    play=$!
    if ! "$window" wait Quillon 60; then
        cat "$XDG_RUNTIME_DIR/play.log"; echo "the table window never mapped"; exit 1
    fi
    size=$("$window" size Quillon)
    [[ "$size" == "1040 796" ]] || { echo "table window is $size"; exit 1; }
    sleep 4 # the bots take their seats
    "$window" shot Quillon "$build/play_under_xvfb.png"
    "$window" close Quillon
    if ! "$window" wait 退出 10; then
        cat "$XDG_RUNTIME_DIR/play.log"; echo "closing the table window did not ask first"; exit 1
    fi
    "$window" close Corvane
    for _ in $(seq 100); do kill -0 "$play" 2>/dev/null || break; sleep 0.2; done
    if kill -0 "$play" 2>/dev/null; then echo "play is still running"; exit 1; fi
'
left=$(pgrep -f -- "$build/bin/.*$QUILLON_PORT" || true)
[[ -z "$left" ]] || { echo "processes left behind: $left"; exit 1; }
echo "1 passed, 0 failed"
