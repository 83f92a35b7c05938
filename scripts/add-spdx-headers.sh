#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Quendrill developers
# SPDX-License-Identifier: MIT
#
# Gives every file that `reuse lint` finds without copyright and licence information the
# project's own: MIT, The Quendrill developers. A file's first comment stays as it is. A format
# reuse does not know gets a '#' comment where it has such comments, and a .license file beside
# it otherwise. Pictures and test fixtures are covered by .reuse/dep5 instead.
set -euo pipefail
cd "$(dirname "$0")/.."
annotate=(reuse annotate --copyright="The Quendrill developers" --license=MIT --exclude-year
    --no-replace --skip-existing)
missing() { reuse lint | sed -n '/^# MISSING COPYRIGHT/,/^# SUMMARY/ s/^\* //p' || true; }

mapfile -t files < <(missing)
if [ ${#files[@]} -ne 0 ]; then
    "${annotate[@]}" --skip-unrecognised "${files[@]}" >/dev/null
fi

mapfile -t files < <(missing)
hash_comments=()
dot_license=()
for file in "${files[@]}"; do
    case "$file" in
        *.desktop | *.dict | *.supp | *.yml | *.yaml | .clang-format) hash_comments+=("$file") ;;
        *)
            if [ "$(head -c 2 "$file")" = "#!" ]; then
                hash_comments+=("$file")
            else
                dot_license+=("$file")
            fi
            ;;
    esac
done
if [ ${#hash_comments[@]} -ne 0 ]; then
    "${annotate[@]}" --style python "${hash_comments[@]}"
fi
if [ ${#dot_license[@]} -ne 0 ]; then
    "${annotate[@]}" --force-dot-license "${dot_license[@]}"
fi
reuse lint | tail -n 1
