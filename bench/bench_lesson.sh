#!/usr/bin/env bash

# SPDX-FileCopyrightText: The Quendrill developers
#
# SPDX-License-Identifier: MIT

# The lesson page for the largest search the window can make: every cell of the 21 x 14 search
# window entered, with both orderings (an open 32 x 32 maze, the destination just below the
# search window, so there is no route and each ordering enters all 294 cells). `lesson` against
# `render` on the same maze, each as a whole process, alternating; the page's size; and in
# headless Chromium with the processor slowed 4 times, the page's own time for each single step
# and for the jump from the first step to the last, with both orderings.
# Usage: bench/bench_lesson.sh BUILD_DIR [RUNS]
set -euo pipefail
build_dir="${1:?usage: bench_lesson.sh BUILD_DIR [RUNS]}"
runs="${2:-30}"
cli="$build_dir/src/cli/quendrill-maze"
[ -x "$cli" ] || { echo "no $cli: build the quendrill-maze target first"; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
maze="$work/open.txt"
awk 'BEGIN { print "32,32,"; for (r = 0; r < 32; r++) { line = ""; for (c = 0; c < 32; c++) line = line "0,"; print line } }' > "$maze"
route=(--from 0,0 --to 20,15) # 20,15 can be clicked in the window, but lies below the search window
solved=$("$cli" solve "$maze" "${route[@]}" 2>/dev/null || true) # exit 1: there is no route
grep -q '^cells entered: 294 ' <<<"$solved" ||
    { echo "the search did not enter every cell of the search window"; exit 1; }

now_ns() { if [ -n "${EPOCHREALTIME:-}" ]; then echo "${EPOCHREALTIME/[.,]/}000"; else date +%s%N; fi; }
lesson=() render=()
for _ in 1 2 3; do # warm the cache
    "$cli" render "$maze" "${route[@]}" -o "$work/maze.png" >/dev/null 2>&1 || true
    "$cli" lesson "$maze" "${route[@]}" -o "$work/lesson.html" >/dev/null 2>&1 || true
done
for _ in $(seq "$runs"); do
    t0=$(now_ns); "$cli" render "$maze" "${route[@]}" -o "$work/maze.png" >/dev/null 2>&1 || true
    t1=$(now_ns); "$cli" lesson "$maze" "${route[@]}" -o "$work/lesson.html" >/dev/null 2>&1 || true
    t2=$(now_ns)
    render+=($((t1 - t0))); lesson+=($((t2 - t1)))
done
median() { printf '%s\n' "$@" | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
render_ns=$(median "${render[@]}"); lesson_ns=$(median "${lesson[@]}")
bytes=$(stat -c %s "$work/lesson.html")
steps=$("$cli" trace "$maze" "${route[@]}" --format json 2>/dev/null | grep -c '"step"' || true)
awk -v r="$render_ns" -v l="$lesson_ns" -v n="$runs" -v b="$bytes" -v s="$steps" 'BEGIN {
    printf "open 32 x 32 maze, 294 cells entered, %d steps nearest first; %d alternating runs each, medians\n", s, n
    printf "render: %7.1f ms\n", r / 1e6
    printf "lesson: %7.1f ms  (%.2f x render; goal <= 2)\n", l / 1e6, l / r
    printf "page:   %7.1f KB  (both orderings; goal <= 300)\n", b / 1024
}'
/usr/bin/python3 "$(dirname "$0")/bench_lesson_page.py" "$work/lesson.html"
