#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Bandix developers
# SPDX-License-Identifier: MIT
# Builds Bandix and every test as 64-bit Windows executables (MinGW-w64 against the cached Qt
# for Windows) and has ctest run the tests under Wine, on the offscreen platform.
# Usage: scripts/windows-test.sh [CTEST OPTIONS]   (build tree: build/windows-mingw, reused on the next run)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/windows-env.sh
windows_prepare

cmake --preset windows-mingw >/dev/null
cmake --build --preset windows-mingw
# The tests draw offscreen; a display would only let Wine open windows on it.
unset DISPLAY WAYLAND_DISPLAY
status=0
ctest --preset windows-mingw "$@" || status=$?
# What could not run as Windows code, and why.
grep -h '^SKIP' build/windows-mingw/test-logs/*.txt 2>/dev/null || true
exit "$status"
