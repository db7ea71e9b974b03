#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Bandix developers
# SPDX-License-Identifier: MIT
# Installs what is missing and makes the portable Linux archive with its checksum and its bill of
# materials, which it validates (the workflow preset package-linux). Progress goes to stderr; the
# archive's path is the only line on stdout.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
source scripts/packaging.sh
ensure_packages "${BUILD_PACKAGES[@]}" >&2
pack_with_workflow package-linux build/package/dist
scripts/bom-validate.sh build/package/dist/Bandix-*-Linux.cdx.json >&2
realpath build/package/dist/Bandix-*-Linux.tar.gz
