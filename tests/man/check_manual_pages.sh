#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Quendrill developers
# SPDX-License-Identifier: MIT
#
# Holds the manual pages to the program: every command and option that quendrill-maze's --help
# texts name, every texture they list and every exit code are in quendrill-maze(1), in the
# command's own subsection, with an example of each command; both pages carry the program's
# version and render without a warning.
# Usage: check_manual_pages.sh QUENDRILL_MAZE MAN_DIR
set -euo pipefail
program="$1"
man_dir="$2"
export LC_ALL=C.UTF-8
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# One paragraph a line, so that a name is never split across lines.
render() {
    MANWIDTH=2000 man --warnings -l "$1" 2>"$work/warnings" | sed 's/[[:space:]]\+$//'
    if [ -s "$work/warnings" ]; then
        fail "$(basename "$1") renders with warnings:"
        cat "$work/warnings" >&2
    fi
}
# The lines of a section (NAME at the left margin) or a subsection (three spaces, then NAME).
section() { awk -v name="$2" '/^[^ ]/ { on = ($0 == name); next } on' "$1"; }
subsection() {
    awk -v name="$2" '/^[^ ]/ { on = 0 } /^   [^ ]/ { on = ($1 == name); next } on' "$1"
}
# Option names in a help text: -o, --output, --no-apriori...
options_in() { grep -oE '(^|[][ ,(|])--?[a-z][a-z0-9-]*' | sed 's/^[^-]*//' | sort -u; }

render "$man_dir/quendrill-maze.1" >"$work/maze.txt"
render "$man_dir/quendrill.6" >"$work/window.txt"

version=$("$program" --version | awk '{ print $NF }')
[ -n "$version" ] || fail "quendrill-maze --version printed no version"
for page in "$man_dir/quendrill-maze.1" "$man_dir/quendrill.6"; do
    grep -q "^\.TH .* \"Quendrill $version\"" "$page" ||
        fail "$(basename "$page") does not say it documents Quendrill $version"
done

"$program" --help >"$work/help"
commands=$(awk '/^Commands:/ { on = 1; next } /^$/ { on = 0 } on && /^  [a-z]/ { print $1 }' \
    "$work/help")
[ -n "$commands" ] || fail "found no command in quendrill-maze --help"

section "$work/maze.txt" OPTIONS >"$work/options"
for option in $(options_in <"$work/help"); do
    grep -qE "(^ +|, )$option( |,|$)" "$work/options" || fail "OPTIONS lacks $option"
done

section "$work/maze.txt" "EXIT STATUS" >"$work/exit"
codes=$(awk '/^Exit codes:/ { on = 1; next } /^$/ { on = 0 } on && /^  [0-9]/ { print $1 }' \
    "$work/help")
[ -n "$codes" ] || fail "found no exit code in quendrill-maze --help"
for code in $codes; do
    grep -qE "^ +$code( |$)" "$work/exit" || fail "EXIT STATUS lacks exit code $code"
done

section "$work/maze.txt" SYNOPSIS >"$work/synopsis"
for command in $commands; do
    grep -qE "^ +quendrill-maze $command( |$)" "$work/synopsis" || fail "SYNOPSIS lacks $command"
    "$program" "$command" --help >"$work/command-help"
    subsection "$work/maze.txt" "$command" >"$work/command-man"
    if [ ! -s "$work/command-man" ]; then
        fail "COMMANDS has no subsection for $command"
        continue
    fi
    for option in $(options_in <"$work/command-help"); do
        grep -qE "(^| )$option( |,|$)" "$work/command-man" || fail "$command: the page lacks $option"
    done
    # Catalogue numbers and names, as render lists its textures.
    { grep -oE '\b[1-9] [A-Z][A-Z0-9_]+\b' "$work/command-help" || true; } |
        while read -r texture; do
            grep -qwF "$texture" "$work/command-man" || echo "$texture"
        done >"$work/missing"
    [ ! -s "$work/missing" ] || fail "$command: the page lacks $(paste -sd, "$work/missing")"
    # A command's own meaning of an exit code ("For check, 1 means ...").
    if note=$(grep -oE "^For $command, [0-9]" "$work/command-help"); then
        grep -q "For $command, exit code ${note##* }" "$work/command-man" ||
            fail "$command: the page lacks what exit code ${note##* } means for it"
    fi
    grep -qE "^ +\\\$ quendrill-maze $command( |$)" "$work/command-man" ||
        fail "$command: the page has no example"
done

# The orderings --order names in the help, each described in the page's Orderings.
"$program" solve --help >"$work/solve-help"
orderings=$(awk '/^  --order / { on = 1 } on && /^  --[a-z]/ && !/^  --order / { on = 0 } on' \
    "$work/solve-help" | tr -s ' \n' ' ' | grep -oE '(:|;) [a-z]+( \(default\))?:' |
    sed -E 's/^[:;] ([a-z]+).*/\1/')
[ -n "$orderings" ] || fail "found no ordering in quendrill-maze solve --help"
awk '/^   Orderings$/ { on = 1; next } /^[^ ]/ || /^   [^ ]/ { on = 0 } on' "$work/maze.txt" \
    >"$work/orderings"
for ordering in $orderings; do
    grep -qE "^ +$ordering( |$)" "$work/orderings" || fail "Orderings lacks $ordering"
done

if [ "$failures" -ne 0 ]; then
    echo "$failures problems: the manual pages in $man_dir and the --help texts disagree"
    exit 1
fi
echo "the manual pages agree with the --help texts of: $(echo $commands)"
