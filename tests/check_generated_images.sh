#!/bin/sh
# SPDX-FileCopyrightText: The Quendrill developers
#
# SPDX-License-Identifier: MIT

# The committed images are what the generator draws, and pass its own checks. Qt blends with
# the processor's SIMD instructions, whose rounding differs by one step between processors, so a
# colour channel may differ by that much; any larger difference, or a missing or extra file,
# fails.
# Usage: check_generated_images.sh GENERATOR RESOURCES-DIR
set -eu
generator=$1
resources=$2
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
"$generator" "$out" >/dev/null
"$generator" --check "$out" >/dev/null
status=0
for folder in images icons; do
    (cd "$out/$folder" && find . -type f | sed "s|^\./||" | sort) >"$out/drawn.txt"
    (cd "$resources/$folder" && find . -type f | sed "s|^\./||" | sort) >"$out/committed.txt"
    if ! diff "$out/drawn.txt" "$out/committed.txt"; then
        echo "$folder: the generator and the committed files name different files"
        status=1
    fi
    while read -r file; do
        drawn="$out/$folder/$file"
        committed="$resources/$folder/$file"
        cmp -s "$drawn" "$committed" && continue
        # Pixels whose channels differ by more than one step in 255 (fuzz 0.5%).
        differing=$(compare -metric AE -fuzz 0.5% "$drawn" "$committed" null: 2>&1) || true
        if [ "$differing" != "0" ]; then
            echo "$folder/$file: $differing pixels differ by more than the processor's rounding"
            status=1
        fi
    done <"$out/drawn.txt"
done
exit $status
