#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Bandix developers
# SPDX-License-Identifier: MIT
# Installs what is missing, then builds the debug configuration and runs every test and check
# through ctest: the workflow preset ci. Cold, the Windows checks first make the Debian 13 root
# and build Qt for Windows (most of an hour); `ctest --preset dev` afterwards runs the quick ones.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
ensure_packages "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}" "${CHECK_PACKAGES[@]}"

cmake --workflow --preset ci
