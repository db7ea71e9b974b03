#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Bandix developers
# SPDX-License-Identifier: MIT
# Writes a release: one folder with the Linux archive, the Windows ZIP, each with its bill of
# materials (checked against CycloneDX's schema and SPDX's licence list), Bandix's own source at
# this commit, the Debian qt6-base source packages the archives' Qt is built from (the source the
# LGPL asks us to pass on: Debian 12's for the Linux archive, Debian 13's for the Windows ZIP),
# and one SHA256SUMS over all of them, the archives' sums as CPack wrote them.
# Usage: scripts/release.sh   (progress on stderr; the folder's path is the only line on stdout)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
source scripts/packaging.sh
ensure_packages git gzip >&2
reproducible_packaging

linux_archive=$(scripts/package.sh)
windows_archive=$(scripts/windows-package.sh)
qt_sources=("$(scripts/qt-source.sh)" "$(scripts/windows-root.sh scripts/qt-source.sh)")
# As CMake has it: package.sh configured build/package.
version=$(cat build/package/version.txt)
git diff --quiet HEAD || echo "Uncommitted changes are not in the source archive of $(git rev-parse HEAD)" >&2

folder="$PWD/build/release-dist/Bandix-$version"
rm -rf "$folder"
mkdir -p "$folder"
cp "$linux_archive" "$windows_archive" "${linux_archive%.tar.gz}.cdx.json" "${windows_archive%.zip}.cdx.json" "$folder/"
scripts/bom-validate.sh "$folder"/*.cdx.json >&2
# The commit's tree as it stands in git, dated by the commit: the same bytes on every builder.
git archive --format=tar --prefix="Bandix-$version/" HEAD | gzip -9n >"$folder/Bandix-$version-source.tar.gz"
for qt_source in "${qt_sources[@]}"; do
    dsc=("$qt_source"/qt6-base_*.dsc)
    cp "${dsc[0]}" "$folder/"
    dsc_files "${dsc[0]}" | while read -r _ file; do cp "$qt_source/$file" "$folder/"; done
    (cd "$folder" && dsc_files_match "$(basename "${dsc[0]}")") >&2
done
# SHA256SUMS: the sums CPack wrote beside each archive, and those of the sources.
sources=$(cd "$folder" && find . -maxdepth 1 -type f ! -name 'Bandix-*-Linux.tar.gz' \
    ! -name 'Bandix-*-win64.zip' -printf '%P\n')
{ cat "$linux_archive.sha256" "$windows_archive.sha256" && (cd "$folder" && xargs sha256sum -- <<<"$sources"); } |
    LC_ALL=C sort -k 2 >"$folder/SHA256SUMS"
(cd "$folder" && sha256sum --quiet -c SHA256SUMS) >&2
echo "$folder"
