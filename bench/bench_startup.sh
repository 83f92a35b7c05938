#!/usr/bin/env bash

# SPDX-FileCopyrightText: The Quendrill developers
#
# SPDX-License-Identifier: MIT

# Start-up to the first painted window against an empty QWidget, each as its own process,
# alternating, offscreen and under Xvfb. Reports the median wall time and peak memory of each.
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

measure() { # platform: the medians of both, alternating runs
    local platform="$1" ours=() empty=() oursMem=() emptyMem=() t m
    for _ in $(seq "$runs"); do
        read -r t m < <(run_once "$platform" "$probe")
        ours+=("$t"); oursMem+=("$m")
        read -r t m < <(run_once "$platform" "$probe" empty)
        empty+=("$t"); emptyMem+=("$m")
    done
    median() { printf '%s\n' "$@" | sort -g | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
    local ot et om em
    ot=$(median "${ours[@]}"); et=$(median "${empty[@]}")
    om=$(median "${oursMem[@]}"); em=$(median "${emptyMem[@]}")
    echo "$platform: quendrill ${ot}s ${om} KiB, empty QWidget ${et}s ${em} KiB," \
         "time ratio $(awk "BEGIN{printf \"%.2f\", $ot/$et}") (goal <= 1.5)," \
         "memory ratio $(awk "BEGIN{printf \"%.2f\", $om/$em}") (goal <= 1.3)"
}

measure offscreen
if [ -z "${DISPLAY:-}" ]; then
    exec xvfb-run -a -s "-screen 0 1024x768x24" bash -c "$(declare -f run_once measure); runs=$runs probe=$probe; measure xcb"
fi
measure xcb
