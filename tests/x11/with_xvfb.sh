#!/usr/bin/env bash

# SPDX-FileCopyrightText: The Quendrill developers
#
# SPDX-License-Identifier: MIT

# Runs a command on the xcb platform in an X server of its own, which ends with it.
set -euo pipefail
export QT_QPA_PLATFORM=xcb
exec xvfb-run -a -s "-screen 0 1280x1024x24" "$@"
