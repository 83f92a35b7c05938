#!/usr/bin/env bash

# SPDX-FileCopyrightText: The Quendrill developers
#
# SPDX-License-Identifier: MIT

# Loading a 2000 x 2000 maze file against `wc -l` on the same file, each as a whole process,
# alternating. Reports the median time and throughput of each and their ratio.
# Usage: bench/bench_maze_load.sh BUILD_DIR [RUNS]
set -euo pipefail
build_dir="${1:?usage: bench_maze_load.sh BUILD_DIR [RUNS]}"
runs="${2:-40}"
loader="$build_dir/bench/quendrill-load-maze"
[ -x "$loader" ] || { echo "no $loader: build the quendrill_load_maze target first"; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
maze="$work/maze2000.txt"
awk 'BEGIN {
    srand(20240601)
    print "2000,2000,"
    for (r = 0; r < 2000; r++) {
        line = ""
        for (c = 0; c < 2000; c++) line = line (rand() < 0.3 ? "1," : "0,")
        print line
    }
}' > "$maze"
bytes=$(stat -c %s "$maze")
"$loader" "$maze" | grep -q '^2000 x 2000, 0 bad values$' || { echo "the loader did not take the maze"; exit 1; }

now_ns() { # no extra process when bash has EPOCHREALTIME
    if [ -n "${EPOCHREALTIME:-}" ]; then echo "${EPOCHREALTIME/[.,]/}000"; else date +%s%N; fi
}
ours=() wc=()
for _ in 1 2 3; do "$loader" "$maze" >/dev/null; wc -l "$maze" >/dev/null; done # warm the cache
for _ in $(seq "$runs"); do
    t0=$(now_ns); wc -l "$maze" >/dev/null; t1=$(now_ns)
    "$loader" "$maze" >/dev/null; t2=$(now_ns)
    wc+=($((t1 - t0))); ours+=($((t2 - t1)))
done
median() { printf '%s\n' "$@" | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
wc_ns=$(median "${wc[@]}"); ours_ns=$(median "${ours[@]}")
awk -v b="$bytes" -v w="$wc_ns" -v o="$ours_ns" -v n="$runs" 'BEGIN {
    wmbs = b / 1e6 / (w / 1e9); ombs = b / 1e6 / (o / 1e9)
    printf "file: %.1f MB, %d alternating runs each, medians\n", b / 1e6, n
    printf "wc -l:              %7.2f ms  %8.1f MB/s\n", w / 1e6, wmbs
    printf "quendrill-load-maze: %7.2f ms  %8.1f MB/s\n", o / 1e6, ombs
    printf "ratio: %.3f of wc -l (goal >= 0.1)\n", ombs / wmbs
}'

if command -v hyperfine >/dev/null; then
    echo "hyperfine, for comparison (not alternating):"
    hyperfine -N --warmup 3 --runs "$runs" --style basic "wc -l $maze" "$loader $maze" 2>&1 |
        grep -E 'Benchmark|Time \(mean|faster|±' || true
fi
