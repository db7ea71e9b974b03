#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Bandix developers
# SPDX-License-Identifier: MIT
# Downloads Debian's qt6-base source package of the Qt version installed where it runs (.dsc,
# orig and debian tarballs) into a cache folder outside the clone, once, and checks it against its
# .dsc: on this machine Debian 12's, which Debian built the Linux archive's Qt from; in the Debian
# 13 root (scripts/windows-root.sh) Debian 13's, which the Windows Qt is built from. A release
# carries both.
# Usage: scripts/qt-source.sh   (progress on stderr; the folder is the one line on stdout)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib.sh
source scripts/packaging.sh
ensure_packages qt6-base-dev dpkg-dev xz-utils >&2

version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
folder="$(cache_folder)/qt6-base-$version-source"

# The source packages of the machine's own archives, through an apt state of our own, so the
# machine's apt configuration stays as it is.
download() {
    local work=$1.download
    rm -rf "$work"
    mkdir -p "$work/lists/partial" "$work/sources.list.d" "$1"
    echo "Downloading the qt6-base $version source package" >&2
    apt_archives | sed 's/^/deb-src /' >"$work/sources.list"
    local apt=(apt-get -o "Dir::Etc::SourceList=$work/sources.list" -o "Dir::Etc::SourceParts=$work/sources.list.d"
               -o "Dir::State::Lists=$work/lists" -o Debug::NoDropPrivs=true)
    { "${apt[@]}" update && (cd "$1" && "${apt[@]}" source --download-only "qt6-base=$version"); } \
        >"$work/apt.log" 2>&1 || fail "$(cat "$work/apt.log")"
    local dsc=("$1"/qt6-base_*.dsc)
    [ -f "${dsc[0]}" ] || fail "No qt6-base source package for $version in the machine's package sources"
    (cd "$1" && dsc_files_match "${dsc[0]##*/}") >&2
    rm -rf "$work"
}
build_once "$folder" download "$folder"
echo "$folder"
