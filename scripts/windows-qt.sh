#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Bandix developers
# SPDX-License-Identifier: MIT
# Builds a static Qt for 64-bit Windows (MinGW-w64) from Debian 13's qt6-base source package, in
# the Debian 13 root (scripts/windows-root.sh) with its compiler and its Qt's host tools of the same
# version, into a cache folder outside the clone; a second run finds it there. Beside the libraries
# it keeps the records the third-party notices are made from: the source's licence and attribution
# files, and which source files each library was compiled from.
# Usage: scripts/windows-qt.sh   (progress on stderr; the Qt prefix is the one line on stdout)
set -euo pipefail
cd "$(dirname "$0")/.."
[ -n "${BANDIX_WINDOWS_ROOT:-}" ] || exec scripts/windows-root.sh scripts/windows-qt.sh "$@"
source scripts/lib.sh
# What the root lacks.
ensure_packages patch python3-debian python3-license-expression >&2

options_file=cmake/windows-qt/configure-options.txt
version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
patches=(cmake/windows-qt/*.patch)
# Keyed by the source version, the configure line, the patches and the compiler it is built with;
# Qts of other versions or configure lines may build beside it.
key=$( (cat "$options_file" "${patches[@]}"; x86_64-w64-mingw32-g++-posix --version) | sha256sum | cut -c1-12)
prefix="$(cache_folder)/qt-$version-mingw64-static-$key"
source_package=$(scripts/qt-source.sh)

build_qt() {
    local work=$prefix.build options
    rm -rf "$work"
    mkdir -p "$work"
    echo "Building a static Qt $version for Windows into $prefix (about 45 minutes on 2 cores)" >&2
    (cd "$work" && dpkg-source -x "$source_package"/qt6-base_*.dsc source &&
        for patch in "${patches[@]}"; do patch -d source -p1 <"$OLDPWD/$patch" || exit 1; done) >"$work/unpack.log" 2>&1 ||
        fail "$(cat "$work/unpack.log")"
    mapfile -t options < <(sed -e '/^[[:space:]]*\(#\|$\)/d' -e "s|@WORK@|$work|g" "$options_file")
    # -k 0: a build that fails names every file that fails, not only the first.
    { cmake -S "$work/source" -B "$work/build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/mingw-w64-x86_64.cmake" \
          -DCMAKE_INSTALL_PREFIX="$prefix" "${options[@]}" &&
      cmake --build "$work/build" --parallel "$(nproc)" -- -k 0 &&
      cmake --install "$work/build" &&
      python3 tools/notices.py record "$work/source" "$work/build" "$prefix/records"; } >"$work/build.log" 2>&1 ||
        fail "$(tail -n 60 "$work/build.log")
Qt for Windows failed to build; the whole log is $work/build.log"
    cp "$options_file" "$prefix/configure-options.txt"
    # The build tree is most of a gigabyte and nothing reads it again.
    rm -rf "$work"
}
build_once "$prefix" build_qt
echo "$prefix"
