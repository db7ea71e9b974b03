#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Bandix developers
# SPDX-License-Identifier: MIT
# Checks bills of materials against CycloneDX 1.6's JSON schema and the SPDX licence list, with
# the validator of tools/bom-validate. Its locked npm packages are installed once into the cache
# folder, keyed by the lock file, so the clone stays clean and a changed lock gets its own copy.
# Usage: scripts/bom-validate.sh BOM...
set -euo pipefail
mapfile -t boms < <(realpath "$@")
cd "$(dirname "$0")/.."
source scripts/lib.sh
tool="$PWD/tools/bom-validate"
# The machine's Node.js may come from elsewhere with its own npm, which Debian's npm conflicts with.
if ! command -v node >/dev/null || ! command -v npm >/dev/null; then
    ensure_packages nodejs npm >&2
fi

packages="$(cache_folder)/bom-validate-$(cat "$tool/package.json" "$tool/package-lock.json" | sha256sum | cut -c1-12)"
install_packages() {
    mkdir -p "$packages"
    cp "$tool/package.json" "$tool/package-lock.json" "$packages/"
    (cd "$packages" && npm ci --ignore-scripts --no-audit --no-fund >&2)
}
build_once "$packages" install_packages

NODE_PATH="$packages/node_modules" exec node "$tool/validate.js" "${boms[@]}"
