#!/usr/bin/env bash

# SPDX-FileCopyrightText: The Quendrill developers
#
# SPDX-License-Identifier: MIT

# Peak memory of `quendrill-maze check` and of File > Open (quendrill-load-maze, the window's
# read, count and swap) on files of one column whose every row is bad, against the goal: the
# file's size plus two grids of its size plus 64 MiB. Each is a whole process under
# /usr/bin/time; `cat` on the same file is the baseline of a process that only reads it.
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

printf '%-10s %9s %9s | %9s %9s %9s %9s\n' rows "file MB" "goal MB" "cat MB" "check MB" \
    "open MB" "worst/goal"
for rows in "$@"; do
    file="$work/bad_$rows.txt"
    # Short rows of a missing comma for the small file, longer invalid ones for the large.
    if [ "$rows" -le 2000000 ]; then value='x'; else value='not-a-cell,'; fi
    awk -v n="$rows" -v v="$value" 'BEGIN { printf "1,%d,\n", n; for (i = 0; i < n; i++) print v }' \
        > "$file"
    "$loader" "$file" | grep -q "^1 x $rows, $rows bad values$" ||
        { echo "the loader did not load $file as expected"; exit 1; }
    bytes=$(stat -c %s "$file")
    cat_kib=$(peak_kib cat "$file")
    check_kib=$(peak_kib "$cli" check "$file")
    open_kib=$(peak_kib "$loader" "$file")
    awk -v b="$bytes" -v n="$rows" -v c="$cat_kib" -v k="$check_kib" -v o="$open_kib" 'BEGIN {
        goal = b + 2 * 4 * n + 64 * 1048576
        worst = k > o ? k : o
        printf "%-10d %9.1f %9.1f | %9.1f %9.1f %9.1f %9.2f\n", n, b / 1e6, goal / 1e6,
               c * 1024 / 1e6, k * 1024 / 1e6, o * 1024 / 1e6, worst * 1024 / goal
    }'
done
