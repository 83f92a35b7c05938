#!/usr/bin/env bash

# SPDX-FileCopyrightText: The Quendrill developers
#
# SPDX-License-Identifier: MIT

# Builds the Debian package and checks it as a Debian maintainer would: lintian with no error or
# warning (and every remaining info or pedantic tag explained in the README), what it holds and
# depends on, its licence against the sources' (reuse lint), its manual pages and completion,
# hardened binaries; then starts the program from the unpacked package in a real X server.
# Usage: check_package.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build_dir="$1"
source_dir="$2"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# lintian, reuse, man, bash-completion: installed when missing.
"$source_dir/scripts/install-dependencies.sh" >/dev/null

(cd "$build_dir" && cpack -G DEB -B "$work/out" >/dev/null)
deb=$(ls "$work"/out/quendrill_*.deb)
echo "package: $(basename "$deb")"

dpkg-deb -c "$deb" | awk '{print $6}' | sed 's|^\./|/|' | grep -v '/$' | sort > "$work/files"
expected=(
    /usr/bin/quendrill
    /usr/bin/quendrill-maze
    /usr/share/applications/org.quendrill.Quendrill.desktop
    /usr/share/metainfo/org.quendrill.Quendrill.metainfo.xml
    /usr/share/icons/hicolor/256x256/apps/org.quendrill.Quendrill.png
    /usr/share/icons/hicolor/48x48/apps/org.quendrill.Quendrill.png
    /usr/share/doc/quendrill/copyright
    /usr/share/doc/quendrill/changelog.gz
    /usr/share/man/man6/quendrill.6.gz
    /usr/share/man/man1/quendrill-maze.1.gz
    /usr/share/bash-completion/completions/quendrill-maze
)
for file in "${expected[@]}"; do
    grep -qx "$file" "$work/files" || { echo "the package lacks $file"; cat "$work/files"; exit 1; }
done
allowed='^/usr/(bin|share/(applications|metainfo|icons|doc/quendrill|man/man[16]|bash-completion/completions))/'
if grep -v -E "$allowed" "$work/files"; then
    echo "the package holds files outside the expected folders (above)"
    exit 1
fi

depends=$(dpkg-deb -f "$deb" Depends)
echo "depends: $depends"
for library in libqt6widgets6 libqt6gui6 libqt6core6 qt6-qpa-plugins; do
    grep -q "$library" <<<"$depends" || { echo "no dependency on $library"; exit 1; }
done

# lintian: no error, no warning; what stays at info or pedantic level is explained in the README.
lintian_status=0
lintian --fail-on error,warning --display-info --pedantic --tag-display-limit 0 "$deb" \
    >"$work/lintian" 2>"$work/lintian-errors" || lintian_status=$?
cat "$work/lintian"
if [ "$lintian_status" -ne 0 ]; then
    cat "$work/lintian-errors"
    echo "lintian finds errors or warnings (above)"
    exit 1
fi
# The README's paragraph "Lintian tags that stay ..." names each with its reason.
awk '/Lintian tags that stay/ { on = 1 } on && /^$/ { exit } on' "$source_dir/README.md" \
    >"$work/readme"
for tag in $(sed -n 's/^[IP]: [^ ]*: \([a-z0-9-]*\).*/\1/p' "$work/lintian" | sort -u); do
    grep -q -- "$tag" "$work/readme" ||
        { echo "lintian's $tag is not explained in the README (Lintian tags that stay)"; exit 1; }
done

dpkg-deb -x "$deb" "$work/root"
root="$work/root"

# Linked with -z relro -z now, and stripped.
for program in "$root/usr/bin/quendrill" "$root/usr/bin/quendrill-maze"; do
    readelf -d "$program" | grep -q 'BIND_NOW' || { echo "$program is not linked with -z now"; exit 1; }
    readelf -lW "$program" | grep -q 'GNU_RELRO' || { echo "$program has no RELRO"; exit 1; }
    if readelf -SW "$program" | grep -qE '\.(symtab|debug_info)'; then
        echo "$program is not stripped"
        exit 1
    fi
done

# The licence: the sources follow REUSE, and the package and the AppStream data say the same.
(cd "$source_dir" && reuse lint >"$work/reuse") || { cat "$work/reuse"; exit 1; }
tail -n 1 "$work/reuse"
copyright="$root/usr/share/doc/quendrill/copyright"
metainfo="$root/usr/share/metainfo/org.quendrill.Quendrill.metainfo.xml"
licence_of() { awk -v files="$1" '$1 == "Files:" { on = ($2 == files) } on && $1 == "License:" { print $2; exit }' "$copyright"; }
project_licence=$(sed -n 's|.*<project_license>\(.*\)</project_license>.*|\1|p' "$metainfo")
metadata_licence=$(sed -n 's|.*<metadata_license>\(.*\)</metadata_license>.*|\1|p' "$metainfo")
[ "$(licence_of '*')" = "$project_licence" ] ||
    { echo "copyright says $(licence_of '*'), the AppStream data $project_licence"; exit 1; }
[ "$(licence_of resources/desktop/org.quendrill.Quendrill.metainfo.xml)" = "$metadata_licence" ] ||
    { echo "copyright and the AppStream data disagree on the metadata's licence"; exit 1; }
for licence in $project_licence $metadata_licence; do
    [ -f "$source_dir/LICENSES/$licence.txt" ] || { echo "LICENSES/ lacks $licence.txt"; exit 1; }
done

# The changelog is Debian's format, for this very version.
changelog_version=$(zcat "$root/usr/share/doc/quendrill/changelog.gz" | dpkg-parsechangelog -l - -S Version)
[ "$changelog_version" = "$(dpkg-deb -f "$deb" Version)" ] ||
    { echo "the changelog's latest version is $changelog_version, the package's $(dpkg-deb -f "$deb" Version)"; exit 1; }

# The manual pages render without a warning, and the completion works.
for page in "$root/usr/share/man/man6/quendrill.6.gz" "$root/usr/share/man/man1/quendrill-maze.1.gz"; do
    MANWIDTH=80 man --warnings -l "$page" >"$work/page" 2>"$work/man-warnings"
    if [ -s "$work/man-warnings" ] || ! grep -q '^NAME' "$work/page"; then
        cat "$work/man-warnings"
        echo "$(basename "$page") does not render cleanly"
        exit 1
    fi
done
"$source_dir/tests/package/check_completion.sh" \
    "$root/usr/share/bash-completion/completions/quendrill-maze" "$root/usr/bin/quendrill-maze"

appstreamcli validate --no-net "$metainfo"
desktop-file-validate "$root/usr/share/applications/org.quendrill.Quendrill.desktop"
"$source_dir/tests/x11/smoke_binary.sh" "$root/usr/bin/quendrill"
