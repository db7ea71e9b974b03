# SPDX-FileCopyrightText: 2026 The Bandix developers
# SPDX-License-Identifier: MIT
# Sourced by the Windows scripts: the cross toolchain, and the cached Qt and GoogleTest for Windows.
# The script that sources it starts again in the Debian 13 root (scripts/windows-root.sh), whose
# MinGW-w64, Qt host tools, GoogleTest sources and Wine it uses.
# shellcheck shell=bash
# The calling script has just changed to the clone's top, so $0 is found from OLDPWD; the root
# sees the clone at the same path.
[ -n "${BANDIX_WINDOWS_ROOT:-}" ] || exec scripts/windows-root.sh "$(cd "$OLDPWD" && realpath -s "$0")" "$@"
source scripts/lib.sh

# Exports BANDIX_WINDOWS_QT and BANDIX_WINDOWS_GTEST for the preset windows-mingw, building what the
# cache lacks. CMake keeps each Qt package's folder in its cache: a build tree configured against
# another Qt (a security update, another configure line) is configured afresh.
windows_prepare() {
    local version key cmake_cache=build/windows-mingw/CMakeCache.txt
    BANDIX_WINDOWS_QT=$(scripts/windows-qt.sh)
    version=$(dpkg-query -W -f='${Version}' googletest)
    key=$(x86_64-w64-mingw32-g++-posix --version | sha256sum | cut -c1-12)
    BANDIX_WINDOWS_GTEST="$(cache_folder)/googletest-$version-mingw64-$key"
    export BANDIX_WINDOWS_QT BANDIX_WINDOWS_GTEST
    # GoogleTest built before the caches shared one marker counted as complete by its package file.
    [ ! -f "$BANDIX_WINDOWS_GTEST/lib/cmake/GTest/GTestConfig.cmake" ] || touch "$BANDIX_WINDOWS_GTEST/.complete"
    build_once "$BANDIX_WINDOWS_GTEST" build_gtest "$BANDIX_WINDOWS_GTEST"
    if [ -f "$cmake_cache" ] && ! grep -qF "Qt6_DIR:PATH=$BANDIX_WINDOWS_QT/" "$cmake_cache"; then
        rm -rf "$cmake_cache" build/windows-mingw/CMakeFiles
    fi
}

# Builds GoogleTest for Windows into the prefix $1: Debian ships it as sources only, and its host
# libraries cannot link into a PE executable.
build_gtest() {
    local work=$1.build log=$1.log
    rm -rf "$work"
    echo "Building GoogleTest for Windows into $1" >&2
    { cmake -S /usr/src/googletest -B "$work" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/mingw-w64-x86_64.cmake" \
          -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$1" -DBUILD_GMOCK=OFF -DBUILD_SHARED_LIBS=OFF &&
      cmake --build "$work" && cmake --install "$work"; } >"$log" 2>&1 || fail "$(tail -n 40 "$log")"
    rm -rf "$work"
}
