#!/usr/bin/env bash

# SPDX-FileCopyrightText: The Quendrill developers
#
# SPDX-License-Identifier: MIT

# Installs the checkers the browser tests load (axe-core, the Nu HTML checker) from npm into
# FOLDER, as pinned by package-lock.json beside this script; nothing when they are there already.
# The Nu checker's own install script would fetch a Java runtime: we use Debian's, so scripts
# are not run. Usage: install_checkers.sh FOLDER
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
folder="${1:?usage: install_checkers.sh FOLDER}"
mkdir -p "$folder"
stamp="$folder/installed.lock.json"
if cmp -s "$here/package-lock.json" "$stamp" &&
    [ -f "$folder/node_modules/axe-core/axe.min.js" ] &&
    [ -f "$folder/node_modules/vnu-jar/build/dist/vnu.jar" ]; then
    exit 0
fi
command -v npm >/dev/null || { echo "npm is missing: run scripts/install-dependencies.sh"; exit 1; }
cp "$here/package.json" "$here/package-lock.json" "$folder/"
rm -f "$stamp"
(cd "$folder" && npm ci --ignore-scripts --no-audit --no-fund --loglevel=error)
cp "$here/package-lock.json" "$stamp"
