#!/usr/bin/env bash
# Installs what is missing and makes the portable Linux archive with its checksum and its bill of
# materials, which it validates (the workflow preset package-linux). Progress goes to stderr; the
# archive's path is the only line on stdout.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
source scripts/packaging.sh
ensure_packages "${BUILD_PACKAGES[@]}" >&2
# The commit's time for the time stamps strip writes and the archive's dates.
reproducible_packaging
# A fresh folder: the one archive in it is the one just made, of this version.
rm -rf build/package/dist
cmake --workflow --preset package-linux >&2
# What a download page offers, and nothing else: CPack leaves its staging folder there.
rm -rf build/package/dist/_CPack_Packages
scripts/bom-validate.sh build/package/dist/Bandix-*-Linux.cdx.json >&2
realpath build/package/dist/Bandix-*-Linux.tar.gz
