#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Bandix developers
# SPDX-License-Identifier: MIT
# Makes the Windows ZIP with its checksum and its bill of materials (the workflow preset
# package-windows) in the Debian 13 root, against the cached Qt for Windows; scripts/release.sh
# validates the bill outside the root, which has no Node.js. Progress goes to stderr; the ZIP's
# path is the only line on stdout.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/windows-env.sh
source scripts/packaging.sh
ensure_packages zip unzip advancecomp >&2
windows_prepare >&2
pack_with_workflow package-windows build/windows-mingw/dist
realpath build/windows-mingw/dist/Bandix-*-win64.zip
