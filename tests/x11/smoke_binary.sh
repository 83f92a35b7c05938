#!/usr/bin/env bash

# SPDX-FileCopyrightText: The Quendrill developers
#
# SPDX-License-Identifier: MIT

# Starts the program in a real X server, checks its window, toggles a wall with the mouse,
# and ends it through File > Exit, expecting exit code 0.
# Usage: smoke_binary.sh QUENDRILL_BINARY [SCREENSHOT.png]
set -euo pipefail
binary="$1"
screenshot="${2:-}"

if [ -z "${QUENDRILL_IN_XVFB:-}" ]; then
    export QUENDRILL_IN_XVFB=1
    exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$@"
fi

export QT_QPA_PLATFORM=xcb
"$binary" &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT

window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Quendrill$' | head -n 1)
[ -n "$window" ] || { echo "no window titled Quendrill appeared"; exit 1; }
eval "$(xdotool getwindowgeometry --shell "$window")"
echo "window $WINDOW at $X,$Y size ${WIDTH}x$HEIGHT"

# A press on the maze picture (below the menu and the tabs) turns a cell into a wall.
before=$(mktemp --suffix=.png)
after=$(mktemp --suffix=.png)
import -window "$window" "$before"
xdotool mousemove --window "$window" 100 150 click 1
sleep 0.5
import -window "$window" "$after"
if [ "$(compare -metric AE "$before" "$after" null: 2>&1 || true)" = "0" ]; then
    echo "a press on the maze changed nothing on the screen"
    exit 1
fi
[ -z "$screenshot" ] || cp "$after" "$screenshot"
rm -f "$before" "$after"

# File > Exit: open the File menu, go up to its last item and choose it.
xdotool mousemove --window "$window" 15 10 click 1
sleep 0.5
xdotool key Up Return
for _ in $(seq 50); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
trap - EXIT
if kill -0 "$pid" 2>/dev/null; then
    kill "$pid"
    echo "File > Exit did not end the program"
    exit 1
fi
wait "$pid"
echo "ended with exit code $?"
