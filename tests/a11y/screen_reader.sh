#!/usr/bin/env bash

# SPDX-FileCopyrightText: The Quendrill developers
#
# SPDX-License-Identifier: MIT

# The program as a screen reader hears it, through the desktop's accessibility bus: in an X
# server of its own (Xvfb) and a private session bus (dbus-run-session), which starts the
# accessibility bus on demand. Usage: screen_reader.sh QUENDRILL_BINARY
set -euo pipefail

if [ -z "${QUENDRILL_IN_XVFB:-}" ]; then
    # The accessibility bus keeps its switch in the user's settings (dconf): a private home
    # for them, so the test neither depends on nor changes the user's own.
    scratch=$(mktemp -d)
    trap 'rm -rf "$scratch"' EXIT
    mkdir -m 700 "$scratch/config" "$scratch/runtime"
    export XDG_CONFIG_HOME="$scratch/config" XDG_RUNTIME_DIR="$scratch/runtime"
    export QUENDRILL_IN_XVFB=1
    xvfb-run -a -s "-screen 0 1024x768x24" dbus-run-session -- "$0" "$@"
    exit
fi

# Offscreen puts nothing on the bus; the real X11 platform does. Debian's own Python, which has
# pyatspi (a version manager's python3 would not).
export QT_QPA_PLATFORM=xcb
exec /usr/bin/python3 "$(dirname "$0")/screen_reader.py" "$@"
