# SPDX-FileCopyrightText: 2026 The Bandix developers
# SPDX-License-Identifier: MIT
# Cross builds for Windows run their tests under Wine: CTest starts each test executable through
# a generated wine-run.sh. The executables are linked statically, so they need no DLL path.
# tests/wine.sh names Debian's wine64 and wineserver64.
if(NOT EXISTS /usr/lib/wine/wine64 OR NOT EXISTS /usr/lib/wine/wineserver64)
    message(STATUS "No Wine found: the Windows tests are built but cannot run here")
    return()
endif()

set(BANDIX_WINEPREFIX "${PROJECT_BINARY_DIR}/wineprefix")
# The offscreen platform's font folder, as a Windows path on Wine's Z: drive. Debian 12 keeps
# Liberation 2 in liberation2/, Debian 13 in liberation/.
find_path(BANDIX_LIBERATION_DIR LiberationSans-Regular.ttf
          PATHS /usr/share/fonts/truetype/liberation2 /usr/share/fonts/truetype/liberation
          NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
string(REPLACE "/" "\\" BANDIX_WINE_FONTDIR "Z:${BANDIX_LIBERATION_DIR}")

configure_file(${CMAKE_CURRENT_LIST_DIR}/wine-run.sh.in ${PROJECT_BINARY_DIR}/wine-run.sh
               @ONLY FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
               WORLD_READ WORLD_EXECUTE)
set(CMAKE_CROSSCOMPILING_EMULATOR ${PROJECT_BINARY_DIR}/wine-run.sh)
