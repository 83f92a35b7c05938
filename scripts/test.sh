#!/usr/bin/env bash

# SPDX-FileCopyrightText: The Quendrill developers
#
# SPDX-License-Identifier: MIT

# Installs what is missing, builds Quendrill and runs every test: first in the normal build,
# then in a build with AddressSanitizer and UndefinedBehaviorSanitizer. Tests run offscreen; the
# ones that need a real X server start their own Xvfb.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-dependencies.sh

scripts/build.sh
ctest --test-dir build --output-on-failure -j"$(nproc)"

# The long walk watches memory, which the sanitizers' quarantine grows by design; the package
# is checked once, above.
BUILD_DIR=build-asan scripts/build.sh -DQUENDRILL_SANITIZE=ON
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=1"
export LSAN_OPTIONS="suppressions=$PWD/tests/sanitizer/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
ctest --test-dir build-asan --output-on-failure -j"$(nproc)" -LE 'long|package'
