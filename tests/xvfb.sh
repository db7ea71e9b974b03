# SPDX-FileCopyrightText: 2026 The Bandix developers
# SPDX-License-Identifier: MIT
# Sourced by the fixture Desktop (tests/desktop.sh), the Windows package test, the start-up
# benchmarks and the screenshot tool, after scripts/lib.sh: an X display of their own.
# shellcheck shell=bash

# Starts an Xvfb that keeps its files (display, Xvfb.log, Xvfb.pid) in the folder $1, and exports
# DISPLAY for it. Xvfb picks a free display itself and writes its number once it is ready, so this
# never collides with another test's server; -noreset keeps it from restarting whenever its last
# client (an xdotool look-up) leaves.
start_xvfb() {
    Xvfb -displayfd 3 -noreset -screen 0 1280x1024x24 -nolisten tcp 3>"$1/display" >"$1/Xvfb.log" 2>&1 &
    echo "$!" >"$1/Xvfb.pid"
    wait_until 10 "Xvfb gave no display number" display_written "$1"
    DISPLAY=":$(head -n 1 "$1/display")"
    export DISPLAY
    xdpyinfo >/dev/null 2>&1 || fail "cannot reach Xvfb on $DISPLAY"
}

display_written() {
    [ ! -s "$1/display" ] || return 0
    kill -0 "$(cat "$1/Xvfb.pid")" 2>/dev/null || { echo "Xvfb did not start: $(cat "$1/Xvfb.log")"; return 2; }
    return 1
}
