#!/usr/bin/env bash

# SPDX-FileCopyrightText: The Quendrill developers
#
# SPDX-License-Identifier: MIT

# What a blind student hears: Quendrill under Orca, Debian's screen reader, typed at with
# xdotool. An X server of its own (Xvfb) with a window manager (openbox: without one the window
# is never activated and Orca does not follow its focus), a private session bus, which starts the
# accessibility bus on demand, and a private home, so that no user's settings take part. Speech
# goes through speech-dispatcher and espeak-ng into a file (no sound card needed); the test reads
# what Orca said from its own debug log. Usage: orca_session.sh QUENDRILL_BINARY
set -euo pipefail

if [ -z "${QUENDRILL_IN_XVFB:-}" ]; then
    scratch=$(mktemp -d)
    trap '[ -n "${KEEP_SCRATCH:-}" ] || rm -rf "$scratch"' EXIT
    for dir in home config data cache runtime state; do
        mkdir -m 700 "$scratch/$dir"
    done
    export HOME="$scratch/home" XDG_CONFIG_HOME="$scratch/config" XDG_DATA_HOME="$scratch/data"
    export XDG_CACHE_HOME="$scratch/cache" XDG_RUNTIME_DIR="$scratch/runtime"
    export XDG_STATE_HOME="$scratch/state"
    unset QT_LINUX_ACCESSIBILITY_ALWAYS_ON QT_ACCESSIBILITY SPEECHD_ADDRESS
    # espeak-ng speaks into ALSA's file device.
    cat >"$HOME/.asoundrc" <<EOF
pcm.!default { type file; slave.pcm "null"; file "$scratch/speech.raw"; format "raw" }
EOF
    mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher"
    cat >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf" <<EOF
AudioOutputMethod "alsa"
DefaultModule espeak-ng
AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"
Timeout 30
LogDir "$scratch/cache"
EOF
    export QUENDRILL_IN_XVFB=1 QUENDRILL_SCRATCH="$scratch"
    xvfb-run -a -s "-screen 0 1024x768x24" dbus-run-session -- "$0" "$@"
    exit
fi

export QT_QPA_PLATFORM=xcb
# Another session (the lesson page's, in Chromium) names its own script.
exec /usr/bin/python3 "${QUENDRILL_ORCA_SCRIPT:-$(dirname "$0")/orca_session.py}" "$@"
