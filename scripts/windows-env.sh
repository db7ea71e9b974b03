# Sourced by the Windows scripts: the cross toolchain, the cached Qt and GoogleTest for Windows,
# and Wine (scripts/wine.sh) to run Windows executables in. The script that sources it starts again in
# the Debian 13 root (scripts/windows-root.sh), whose MinGW-w64, Qt host tools and Wine it uses.
# shellcheck shell=bash
# The calling script has just changed to the clone's top, so $0 is found from OLDPWD; the root
# sees the clone at the same path.
[ -n "${BANDIX_WINDOWS_ROOT:-}" ] || exec scripts/windows-root.sh "$(cd "$OLDPWD" && realpath -s "$0")" "$@"
source scripts/deps.sh
source scripts/wine.sh
ensure_packages cmake ninja-build qt6-base-dev-tools g++-mingw-w64-x86-64-posix \
    binutils-mingw-w64-x86-64 wine64 googletest fonts-liberation2 >&2

windows_toolchain="$PWD/cmake/mingw-w64-x86_64.cmake"
windows_cache=${BANDIX_CACHE:-$HOME/.cache/bandix}

# Exports BANDIX_WINDOWS_QT and BANDIX_WINDOWS_GTEST, building what the cache lacks, and sets
# windows_fresh for the build tree.
windows_prepare() {
    BANDIX_WINDOWS_QT=$(scripts/windows-qt.sh)
    export BANDIX_WINDOWS_QT
    windows_gtest
    windows_check_build_tree
}

# Sets windows_fresh to (--fresh) where the build tree of the preset windows-mingw was configured
# against another Qt: CMake keeps each Qt package's folder in its cache, so a new Qt for Windows
# (a security update, another configure line) would otherwise link the old libraries.
# shellcheck disable=SC2034 # windows_fresh is read by the scripts that source this one
windows_check_build_tree() {
    local cache=build/windows-mingw/CMakeCache.txt
    windows_fresh=()
    if [ -f "$cache" ] && ! grep -qF "Qt6_DIR:PATH=$BANDIX_WINDOWS_QT/" "$cache"; then
        windows_fresh=(--fresh)
    fi
}

windows_gtest() {
    # Debian ships GoogleTest as sources only; its host libraries cannot link into a PE executable.
    local version key
    version=$(dpkg-query -W -f='${Version}' googletest)
    key=$(x86_64-w64-mingw32-g++-posix --version | sha256sum | cut -c1-12)
    BANDIX_WINDOWS_GTEST="$windows_cache/googletest-$version-mingw64-$key"
    export BANDIX_WINDOWS_GTEST
    # Checks beside each other may both find it missing: one builds, the other waits.
    mkdir -p "$windows_cache"
    (
        flock 7
        [ -f "$BANDIX_WINDOWS_GTEST/lib/cmake/GTest/GTestConfig.cmake" ] && exit 0
        work="$windows_cache/googletest-build"
        rm -rf "$work"
        echo "Building GoogleTest $version for Windows into $BANDIX_WINDOWS_GTEST" >&2
        { cmake -S /usr/src/googletest -B "$work" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$windows_toolchain" \
              -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$BANDIX_WINDOWS_GTEST" \
              -DBUILD_GMOCK=OFF -DBUILD_SHARED_LIBS=OFF &&
          cmake --build "$work" && cmake --install "$work"; } >"$windows_cache/googletest.log" 2>&1 ||
            { tail -n 40 "$windows_cache/googletest.log" >&2; exit 1; }
        rm -rf "$work"
    ) 7>"$windows_cache/googletest.lock"
}
