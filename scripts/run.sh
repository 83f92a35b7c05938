#!/usr/bin/env bash

# SPDX-FileCopyrightText: The Quendrill developers
#
# SPDX-License-Identifier: MIT

# Installs what is missing, builds Quendrill and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-dependencies.sh
scripts/build.sh
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "Quendrill is built (build/src/quendrill), but there is no display to show its window on:" >&2
    echo "neither DISPLAY nor WAYLAND_DISPLAY is set. Run it from a desktop session." >&2
    exit 1
fi
exec build/src/quendrill
