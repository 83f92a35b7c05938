#!/usr/bin/env bash

# SPDX-FileCopyrightText: The Quendrill developers
#
# SPDX-License-Identifier: MIT

# Peak memory of `quendrill-maze check`, `solve`, `trace`, `render` and `lesson` and of
# File > Open (quendrill-load-maze, the window's read, count and swap) on files of one column
# whose every row is bad, against the goal: the file's size plus two grids of its size plus
# 64 MiB. Each is a whole process under /usr/bin/time; `cat` on the same file is the baseline of
# a process that only reads it. The worst of them is given as a ratio to the goal.
# Usage: bench/bench_bad_lines.sh BUILD_DIR [ROWS...]   (default: 2000000 16777216)
set -euo pipefail
build_dir="${1:?usage: bench_bad_lines.sh BUILD_DIR [ROWS...]}"
shift
[ $# -gt 0 ] || set -- 2000000 16777216
cli="$build_dir/src/cli/quendrill-maze"
loader="$build_dir/bench/quendrill-load-maze"
for tool in "$cli" "$loader"; do
    [ -x "$tool" ] || { echo "no $tool: build quendrill-maze and quendrill_load_maze first"; exit 1; }
done
[ -x /usr/bin/time ] || { echo "needs /usr/bin/time (Debian package time)"; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
peak_kib() { # peak resident memory of a command, in KiB; its output is dropped
    /usr/bin/time -f %M -o "$work/rss" "$@" >/dev/null 2>&1 || true
    cat "$work/rss" | tail -1
}

mb() { awk -v b="$1" 'BEGIN { printf "%.1f", b / 1e6 }'; } # bytes as MB
route=(--from 0,0 --to 0,1)
# name and arguments of each measured process; FILE stands for the maze file
runs=(
    "check|$cli check FILE"
    "solve|$cli solve FILE ${route[*]}"
    "solve-json|$cli solve FILE ${route[*]} --format json"
    "trace-json|$cli trace FILE ${route[*]} --format json"
    "render|$cli render FILE -o $work/out.png"
    "lesson|$cli lesson FILE ${route[*]} -o $work/out.html"
    "open|$loader FILE"
)
printf '%-10s %9s %9s %9s' rows "file MB" "goal MB" "cat MB"
for run in "${runs[@]}"; do printf ' %10s' "${run%%|*}"; done
printf ' %10s\n' "worst/goal"
for rows in "$@"; do
    file="$work/bad_$rows.txt"
    # Short rows of a missing comma for the small file, longer invalid ones for the large.
    if [ "$rows" -le 2000000 ]; then value='x'; else value='not-a-cell,'; fi
    awk -v n="$rows" -v v="$value" 'BEGIN { printf "1,%d,\n", n; for (i = 0; i < n; i++) print v }' \
        > "$file"
    "$loader" "$file" | grep -q "^1 x $rows, $rows bad values$" ||
        { echo "the loader did not load $file as expected"; exit 1; }
    bytes=$(stat -c %s "$file")
    goal=$((bytes + 2 * 4 * rows + 64 * 1048576))
    printf '%-10d %9s %9s %9s' "$rows" "$(mb "$bytes")" "$(mb "$goal")" \
        "$(mb $(($(peak_kib cat "$file") * 1024)))"
    worst=0
    for run in "${runs[@]}"; do
        read -r -a command <<<"${run#*|}"
        command=("${command[@]/#FILE/$file}")
        kib=$(peak_kib "${command[@]}")
        [ "$kib" -gt "$worst" ] && worst=$kib
        printf ' %10s' "$(mb $((kib * 1024)))"
    done
    printf ' %10s\n' "$(awk -v w=$((worst * 1024)) -v g="$goal" 'BEGIN { printf "%.2f", w / g }')"
done
