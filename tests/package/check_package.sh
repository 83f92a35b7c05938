#!/usr/bin/env bash
# Builds the Debian package, checks what it holds and what it depends on, and starts the
# program from the unpacked package in a real X server.
# Usage: check_package.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build_dir="$1"
source_dir="$2"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

(cd "$build_dir" && cpack -G DEB -B "$work/out" >/dev/null)
deb=$(ls "$work"/out/quendrill_*.deb)
echo "package: $(basename "$deb")"

dpkg-deb -c "$deb" | awk '{print $6}' | sed 's|^\./|/|' | grep -v '/$' | sort > "$work/files"
expected=(
    /usr/bin/quendrill
    /usr/share/applications/org.quendrill.Quendrill.desktop
    /usr/share/metainfo/org.quendrill.Quendrill.metainfo.xml
    /usr/share/icons/hicolor/256x256/apps/org.quendrill.Quendrill.png
    /usr/share/icons/hicolor/48x48/apps/org.quendrill.Quendrill.png
)
for file in "${expected[@]}"; do
    grep -qx "$file" "$work/files" || { echo "the package lacks $file"; cat "$work/files"; exit 1; }
done
if grep -v -E '^/usr/(bin|share/(applications|metainfo|icons))/' "$work/files"; then
    echo "the package holds files outside the expected folders (above)"
    exit 1
fi

depends=$(dpkg-deb -f "$deb" Depends)
echo "depends: $depends"
for library in libqt6widgets6 libqt6gui6 libqt6core6 qt6-qpa-plugins; do
    grep -q "$library" <<<"$depends" || { echo "no dependency on $library"; exit 1; }
done

dpkg-deb -x "$deb" "$work/root"
appstreamcli validate --no-net "$work/root/usr/share/metainfo/org.quendrill.Quendrill.metainfo.xml"
desktop-file-validate "$work/root/usr/share/applications/org.quendrill.Quendrill.desktop"
"$source_dir/tests/x11/smoke_binary.sh" "$work/root/usr/bin/quendrill"
