#!/usr/bin/env bash
# Installs what is missing, builds Quendrill and runs every test. Tests run offscreen; the ones
# that need a real X server start their own Xvfb.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-dependencies.sh
scripts/build.sh
ctest --test-dir build --output-on-failure -j"$(nproc)"
