#!/usr/bin/env bash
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
# The commit's time for the time stamps strip writes and the archive's dates.
reproducible_packaging
# A fresh folder: the one archive in it is the one just made, of this version.
rm -rf build/windows-mingw/dist
cmake --workflow --preset package-windows "${windows_fresh[@]}" >&2
# What a download page offers, and nothing else: CPack leaves its staging folder there.
rm -rf build/windows-mingw/dist/_CPack_Packages
realpath build/windows-mingw/dist/Bandix-*-win64.zip
