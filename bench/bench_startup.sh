#!/usr/bin/env bash

# SPDX-FileCopyrightText: The Quendrill developers
#
# SPDX-License-Identifier: MIT

# Start-up to the first painted window against an empty QWidget, each as its own process,
# alternating, offscreen and under Xvfb. Reports the median wall time and peak memory of each.
# Then, under Xvfb with a session bus and the accessibility bus running as on a desktop, the
# program as it starts now (on the accessibility bus whether or not a screen reader runs)
# against the program as it started before (on it only when one ran), in the same run.
# Usage: bench/bench_startup.sh [BUILD_DIR] [RUNS]
set -euo pipefail
build_dir="${1:-build}"
runs="${2:-20}"
probe="$build_dir/bench/startup_probe"
[ -x /usr/bin/time ] || { echo "needs /usr/bin/time (apt-get install time)"; exit 1; }

# One run: prints its wall time in seconds and its peak resident memory in KiB.
run_once() {
    local platform="$1" start end memory
    shift
    start=$(date +%s%N)
    memory=$(QT_QPA_PLATFORM=$platform /usr/bin/time -f "%M" "$@" 2>&1 >/dev/null | tail -n 1)
    end=$(date +%s%N)
    echo "$(awk "BEGIN{printf \"%.4f\", ($end - $start) / 1e9}") $memory"
}

median() { printf '%s\n' "$@" | sort -g | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }

measure() { # platform: the medians of both, alternating runs
    local platform="$1" ours=() empty=() oursMem=() emptyMem=() t m
    for _ in $(seq "$runs"); do
        read -r t m < <(run_once "$platform" "$probe")
        ours+=("$t"); oursMem+=("$m")
        read -r t m < <(run_once "$platform" "$probe" empty)
        empty+=("$t"); emptyMem+=("$m")
    done
    local ot et om em
    ot=$(median "${ours[@]}"); et=$(median "${empty[@]}")
    om=$(median "${oursMem[@]}"); em=$(median "${emptyMem[@]}")
    echo "$platform: quendrill ${ot}s ${om} KiB, empty QWidget ${et}s ${em} KiB," \
         "time ratio $(awk "BEGIN{printf \"%.2f\", $ot/$et}") (goal <= 1.5)," \
         "memory ratio $(awk "BEGIN{printf \"%.2f\", $om/$em}") (goal <= 1.3)"
}

reachable() { # on a desktop's buses: staying within reach of screen readers, against not
    local now=() before=() nowMem=() beforeMem=() t m
    [ -n "${QT_LINUX_ACCESSIBILITY_ALWAYS_ON:-}" ] && { echo "unset QT_LINUX_ACCESSIBILITY_ALWAYS_ON first"; return; }
    for _ in $(seq "$runs"); do
        read -r t m < <(run_once xcb "$probe")
        now+=("$t"); nowMem+=("$m")
        read -r t m < <(run_once xcb "$probe" unreachable)
        before+=("$t"); beforeMem+=("$m")
    done
    local nt bt nm bm
    nt=$(median "${now[@]}"); bt=$(median "${before[@]}")
    nm=$(median "${nowMem[@]}"); bm=$(median "${beforeMem[@]}")
    echo "xcb with the accessibility bus: within reach of later screen readers ${nt}s ${nm} KiB," \
         "as before ${bt}s ${bm} KiB, time ratio $(awk "BEGIN{printf \"%.3f\", $nt/$bt}")," \
         "memory ratio $(awk "BEGIN{printf \"%.3f\", $nm/$bm}") (goal <= 1.05)"
}

with_accessibility_bus() {
    /usr/libexec/at-spi-bus-launcher &
    local launcher=$!
    # The bus is there once it has a name on the session bus.
    for _ in $(seq 100); do
        dbus-send --session --print-reply --dest=org.freedesktop.DBus / \
            org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null |
            grep -q "true" && break
        sleep 0.1
    done
    reachable
    kill "$launcher"
}

functions="$(declare -f run_once median measure reachable with_accessibility_bus)"
measure offscreen
if [ -z "${DISPLAY:-}" ]; then
    exec xvfb-run -a -s "-screen 0 1024x768x24" bash -c "$functions; runs=$runs probe=$probe;
        measure xcb; dbus-run-session -- bash -c \"\$(declare -f run_once median reachable with_accessibility_bus); runs=$runs probe=$probe; with_accessibility_bus\""
fi
measure xcb
dbus-run-session -- bash -c "$(declare -f run_once median reachable with_accessibility_bus); runs=$runs probe=$probe; with_accessibility_bus"
