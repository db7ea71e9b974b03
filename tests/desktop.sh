#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Bandix developers
# SPDX-License-Identifier: MIT
# The CTest fixture Desktop: an X display of its own (Xvfb) and, with --bus, a D-Bus session with
# the accessibility bus up, as a Linux desktop with a screen reader has; started once before the
# tests that open real windows and stopped after the last of them. Those tests take turns on it
# (RESOURCE_LOCK Desktop): no window manager keeps their windows and input apart.
# Usage: tests/desktop.sh start FOLDER [--bus] | stop FOLDER | run FOLDER command [argument...]
#   run: the command on that desktop (DISPLAY, and DBUS_SESSION_BUS_ADDRESS where it has a bus).
set -euo pipefail
# shellcheck source=scripts/lib.sh
source "$(dirname "$0")/../scripts/lib.sh"
# shellcheck source=tests/xvfb.sh
source "$(dirname "$0")/xvfb.sh"
usage() {
    echo "Usage: $0 start FOLDER [--bus] | stop FOLDER | run FOLDER command..." >&2
    exit 2
}
action=${1:-} folder=${2:-}
[ -n "$folder" ] || usage
shift 2

# Stops the desktop in the folder $1, if one runs.
stop_desktop() {
    local pid
    [ -f "$1/pids" ] || return 0
    while read -r pid; do kill "$pid" 2>/dev/null || true; done <"$1/pids"
    rm -f "$1/pids" "$1/environment"
}

case $action in
    start)
        # A fresh folder: start_xvfb waits for the display file to fill, which an old one already is.
        stop_desktop "$folder"
        rm -rf "$folder"
        mkdir -p "$folder"
        start_xvfb "$folder"
        cp "$folder/Xvfb.pid" "$folder/pids"
        echo "DISPLAY=$DISPLAY" >"$folder/environment"
        if [ "${1:-}" = --bus ]; then
            dbus-daemon --session --fork --nopidfile --print-address=3 --print-pid=4 \
                3>"$folder/bus-address" 4>"$folder/bus-pid" </dev/null >/dev/null 2>&1
            cat "$folder/bus-pid" >>"$folder/pids"
            export DBUS_SESSION_BUS_ADDRESS
            DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$folder/bus-address")
            # Asking for the accessibility bus's address starts it, and the registry with it.
            dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
                org.a11y.Bus.GetAddress >/dev/null
            echo "DBUS_SESSION_BUS_ADDRESS=$DBUS_SESSION_BUS_ADDRESS" >>"$folder/environment"
        fi ;;
    stop)
        stop_desktop "$folder" ;;
    run)
        [ -f "$folder/environment" ] || { echo "No desktop at $folder: ctest starts it (the fixture Desktop)" >&2; exit 2; }
        while IFS= read -r line; do export "${line?}"; done <"$folder/environment"
        # Under AddressSanitizer: libxkbcommon-x11 reads the X server's keymap names with strndup()
        # from buffers that hold no terminating NUL, which strict string checks report as an overflow.
        if [ -n "${ASAN_OPTIONS:-}" ]; then
            export ASAN_OPTIONS="$ASAN_OPTIONS:strict_string_checks=0"
        fi
        exec "$@" ;;
    *)
        usage ;;
esac
