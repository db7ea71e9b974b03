# SPDX-FileCopyrightText: 2026 The Bandix developers
# SPDX-License-Identifier: MIT
# Sourced, after scripts/lib.sh, by the Windows build's wine-run.sh, the Windows package test, the
# start-up benchmark and the screenshot tool: the one place that says how Wine runs Bandix's
# Windows executables here.
# shellcheck shell=bash

# Debian's wine64 installs only these two, no /usr/bin/wine without the 32-bit side.
export WINELOADER=/usr/lib/wine/wine64
export WINESERVER=/usr/lib/wine/wineserver64

# Exports the settings for the Wine prefix at $1: no prompt to fetch Mono or Gecko (nothing here
# uses them), no menu builder writing desktop entries into $HOME, no debug output unless asked,
# and nothing of this machine on the DLL search path (the executables link everything in).
wine_settings() {
    export WINEPREFIX=$1
    export WINEDEBUG=${WINEDEBUG:--all}
    export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
    unset WINEPATH
}

# wine_settings, creating the prefix on first use: no display unless the caller sets one, and
# Segoe UI and Arial, which Wine lacks, drawn with Liberation Sans, which has Arial's metrics.
wine_prepare() {
    wine_settings "$1"
    build_once "$1" create_wine_prefix "$1"
}

create_wine_prefix() {
    mkdir -p "$1"
    echo "Creating the Wine prefix $1" >&2
    DISPLAY="" "$WINELOADER" wineboot --init >"$1/wineboot.log" 2>&1
    printf '%s\r\n' 'REGEDIT4' '' '[HKEY_CURRENT_USER\Software\Wine\Fonts\Replacements]' \
        '"Segoe UI"="Liberation Sans"' '"Arial"="Liberation Sans"' >"$1/fonts.reg"
    DISPLAY="" "$WINELOADER" regedit /S "$(winepath_of "$1/fonts.reg")" >>"$1/wineboot.log" 2>&1
    "$WINESERVER" -w
}

# Starts one Wine server for a run of several programs, as on a desktop where Wine is already
# up: programs starting together, or just as the last one's server winds down, could otherwise
# race to start their own and lose the connection ("wine client error: recvmsg: Connection reset
# by peer"). The first Wine program starts the prefix's services, which live as long as the
# server and keep that program's output open; so it is wineboot, with its output closed, or
# whoever waits on the output of the first real program would wait for ever.
wine_start_server() {
    "$WINESERVER" -p </dev/null >/dev/null 2>&1
    DISPLAY="" "$WINELOADER" wineboot </dev/null >/dev/null 2>&1
}

# Stops the prefix's Wine server and every program in it.
stop_wine() {
    "$WINESERVER" -k 2>/dev/null || true
}

# The Windows path Wine gives a Unix path: its Z: drive maps the whole file system.
winepath_of() {
    local path
    path=$(realpath -m "$1")
    echo "Z:${path//\//\\}"
}
