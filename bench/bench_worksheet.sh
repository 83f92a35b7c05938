#!/usr/bin/env bash

# SPDX-FileCopyrightText: The Quendrill developers
#
# SPDX-License-Identifier: MIT

# A class set: `worksheet --generate 30` at 21 x 14 (one process making 30 mazes, their searches
# and 60 pages) against `render` of the same 30 mazes with the same starts and destinations (30
# processes), alternating; and the PDF's bytes per page.
# Usage: bench/bench_worksheet.sh BUILD_DIR [RUNS]
set -euo pipefail
build_dir="${1:?usage: bench_worksheet.sh BUILD_DIR [RUNS]}"
runs="${2:-10}"
cli="$build_dir/src/cli/quendrill-maze"
[ -x "$cli" ] || { echo "no $cli: build the quendrill-maze target first"; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
sheets=(worksheet --generate 30 --seed 2024 -o "$work/class.pdf")
"$cli" "${sheets[@]}" >"$work/report"
# sheet 1: class-01.txt from 3,4 to 18,12: ...  ->  class-01.txt 3,4 18,12
sed -n 's/^sheet [0-9]*: \([^ ]*\) from \([0-9,]*\) to \([0-9,]*\):.*/\1 \2 \3/p' "$work/report" \
    >"$work/routes"
[ "$(wc -l <"$work/routes")" -eq 30 ] || { echo "worksheet did not make 30 sheets"; exit 1; }

now_ns() { if [ -n "${EPOCHREALTIME:-}" ]; then echo "${EPOCHREALTIME/[.,]/}000"; else date +%s%N; fi; }
render_all() {
    while read -r file from to; do
        "$cli" render "$work/$file" --from "$from" --to "$to" -o "$work/maze.png" >/dev/null
    done <"$work/routes"
}
worksheet=() render=()
render_all; "$cli" "${sheets[@]}" >/dev/null # warm the cache
for _ in $(seq "$runs"); do
    t0=$(now_ns); render_all
    t1=$(now_ns); "$cli" "${sheets[@]}" >/dev/null
    t2=$(now_ns)
    render+=($((t1 - t0))); worksheet+=($((t2 - t1)))
done
median() { printf '%s\n' "$@" | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
render_ns=$(median "${render[@]}"); worksheet_ns=$(median "${worksheet[@]}")
bytes=$(stat -c %s "$work/class.pdf")
pages=$(pdfinfo "$work/class.pdf" | awk '/^Pages:/ { print $2 }')
awk -v r="$render_ns" -v w="$worksheet_ns" -v n="$runs" -v b="$bytes" -v p="$pages" 'BEGIN {
    printf "class set: 30 generated 21 x 14 mazes, medium; %d alternating runs each, medians\n", n
    printf "render x 30:   %7.1f ms\n", r / 1e6
    printf "worksheet:     %7.1f ms  (%.2f x render; goal <= 2)\n", w / 1e6, w / r
    printf "PDF:           %7.1f KB, %d pages, %.1f KB a page (goal <= 40)\n", b / 1024, p, b / 1024 / p
}'
