#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Quendrill developers
# SPDX-License-Identifier: MIT
#
# Completes quendrill-maze command lines with bash-completion and the given completion file, and
# holds the answers to the program's --help texts: every command and option is offered, no
# option the program lacks is, texture numbers and --format's values are offered, and maze files
# (*.txt) or pictures (*.png) where the command wants them.
# Usage: check_completion.sh COMPLETION_FILE QUENDRILL_MAZE
set -euo pipefail
completion=$(realpath "$1")
program=$(realpath "$2")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
mkdir folder
touch maze.txt picture.png
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# What bash offers for the last of the words after "quendrill-maze", one a line.
complete_words() {
    bash --norc --noprofile -c '
        source /usr/share/bash-completion/bash_completion
        source "$0"
        function=$(complete -p quendrill-maze | sed -n "s/.* -F \([^ ]*\) .*/\1/p")
        COMP_WORDS=(quendrill-maze "$@")
        COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
        COMP_LINE="${COMP_WORDS[*]}"
        COMP_POINT=${#COMP_LINE}
        "$function" quendrill-maze "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
        printf "%s\n" "${COMPREPLY[@]}"' "$completion" "$@" | sed '/^$/d' | sort -u
}
offers() { # offers WORD WORD_TYPED...
    local expected="$1"
    shift
    complete_words "$@" | grep -qxF -- "$expected" ||
        fail "'quendrill-maze $*' does not offer $expected"
}
offers_not() {
    local unexpected="$1"
    shift
    ! complete_words "$@" | grep -qxF -- "$unexpected" ||
        fail "'quendrill-maze $*' offers $unexpected"
}
options_in() { grep -oE '(^|[][ ,(|])--?[a-z][a-z0-9-]*' | sed 's/^[^-]*//' | sort -u; }

bash --norc --noprofile -c 'source /usr/share/bash-completion/bash_completion && source "$0" &&
    complete -p quendrill-maze >/dev/null' "$completion" || {
    echo "FAIL: $completion does not set up a completion for quendrill-maze"
    exit 1
}

"$program" --help >help
commands=$(awk '/^Commands:/ { on = 1; next } /^$/ { on = 0 } on && /^  [a-z]/ { print $1 }' help)
[ -n "$commands" ] || fail "found no command in quendrill-maze --help"
for command in $commands; do
    offers "$command" ""
done
for option in $(awk '/^Options:/ { on = 1; next } /^$/ { on = 0 } on' help | options_in); do
    offers "$option" -
done

for command in $commands; do
    "$program" "$command" --help >command-help
    options_in <command-help >help-options
    complete_words "$command" maze.txt - >offered
    while read -r option; do
        fail "'quendrill-maze $command maze.txt -' does not offer $option"
    done < <(comm -23 help-options offered)
    while read -r option; do
        fail "'quendrill-maze $command maze.txt -' offers $option, which the command lacks"
    done < <(comm -13 help-options offered)
    if grep -q -- '--wall N' command-help; then
        for number in 1 5 9; do
            offers "$number" "$command" maze.txt --wall ""
            offers "$number" "$command" maze.txt --pathway ""
        done
    fi
    if formats=$(grep -oE -- '--format [a-z|]+' command-help | head -n 1); then
        for format in $(tr '|' ' ' <<<"${formats#--format }"); do
            offers "$format" "$command" maze.txt --format ""
        done
    fi
done

# The orderings --order names in the help, after --order and lesson's --compare.
orderings=$(awk '/^  --order / { on = 1 } on && /^  --[a-z]/ && !/^  --order / { on = 0 } on' \
    <("$program" solve --help) | tr -s ' \n' ' ' | grep -oE '(:|;) [a-z]+( \(default\))?:' |
    sed -E 's/^[:;] ([a-z]+).*/\1/')
[ -n "$orderings" ] || fail "found no ordering in quendrill-maze solve --help"
for ordering in $orderings; do
    offers "$ordering" solve maze.txt --order ""
    offers "$ordering" lesson maze.txt --compare ""
done

offers maze.txt check ""
offers folder check ""
offers_not picture.png check ""
offers maze.txt solve ""
offers picture.png render maze.txt -o ""
offers_not maze.txt render maze.txt -o ""
offers maze.txt generate -o ""

if [ "$failures" -ne 0 ]; then
    echo "$failures problems with the completion $completion"
    exit 1
fi
echo "completion offers every command and option of: $(echo $commands)"
