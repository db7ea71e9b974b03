#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Bandix developers
# SPDX-License-Identifier: MIT
# Starts the real program under Xvfb, focuses a band list, opens another and saves screenshots.
# Usage: tools/screenshot.sh [--windows] [scale...]   e.g. tools/screenshot.sh --windows 1 1.5 2
# Without --windows: the Linux Release build, saved to build/screenshots/. With --windows:
# Bandix.exe from the Windows ZIP under Wine on Qt's windows platform, to build/screenshots/windows/.
set -euo pipefail
cd "$(dirname "$0")/.."
# The Windows shots are taken in the Debian 13 root that has Wine.
[ "${1:-}" != --windows ] || source scripts/windows-env.sh
source scripts/lib.sh
source tests/xvfb.sh
ensure_packages xvfb xauth xdotool imagemagick x11-utils unzip
[ "${1:-}" = --windows ] || ensure_packages "${BUILD_PACKAGES[@]}"

out=build/screenshots
work=$(mktemp -d /tmp/bandix-screenshots.XXXXXX)
on_exit rm -rf "$work"
windows=false

if [ "${1:-}" = --windows ]; then
    shift
    windows=true
    source tests/wine.sh
    archive=$(scripts/windows-package.sh)
    unzip -q "$archive" -d "$work"
    wine_prepare "$PWD/build/windows-mingw/wineprefix"
    on_exit stop_wine
    program=("$WINELOADER" "$work"/Bandix-*/Bandix.exe)
    # Wine hands no QT_ variable to a Windows program, but renames WINEQT_x to QT_x.
    scale_variable=WINEQT_SCALE_FACTOR
    out="$out/windows"
else
    cmake --preset release >/dev/null
    cmake --build --preset release --target Bandix >/dev/null
    program=(build/release/bin/Bandix)
    scale_variable=QT_SCALE_FACTOR
fi
mkdir -p "$out"
scales=("$@")
[ ${#scales[@]} -eq 0 ] && scales=(1)

# Prints the id of the program $1's window; fails while there is none, and gives up with the
# program's output $2 once the program has exited.
window_of() {
    xdotool search --onlyvisible --name "Calculate Color on Resistor" 2>/dev/null | head -n 1 | grep . && return 0
    kill -0 "$1" 2>/dev/null || { cat "$2"; return 2; }
    return 1
}

shoot() {
    local scale=$1 name=$2 window
    # A folder a run: start_xvfb reads the display number from a file of its folder.
    local run="$work/$name"
    mkdir -p "$run"
    start_xvfb "$run"
    env "$scale_variable=$scale" "${program[@]}" >"$run/program.log" 2>&1 &
    window=$(wait_until 30 "no window at scale $scale" window_of "$!" "$run/program.log")
    sleep 1
    import -window root -trim +repage "$out/window-$name.png"
    # A click on the window's empty bottom takes the focus there without touching a control; Tab
    # then goes from the band count to the first band, Down twice makes it red.
    xdotool mousemove --window "$window" "$(awk -v s="$scale" 'BEGIN { print int(200 * s) }')" \
        "$(awk -v s="$scale" 'BEGIN { print int(430 * s) }')" click 1
    sleep 0.3
    xdotool key Tab Down Down
    sleep 0.4
    import -window root -trim +repage "$out/focused-list-$name.png"
    # On to the multiplier (second, third digit, multiplier), made red and opened.
    xdotool key Tab Tab Tab Down Down alt+Down
    sleep 0.6
    import -window root -trim +repage "$out/open-list-$name.png"
    stop_jobs
    if $windows; then stop_wine; fi
}

for scale in "${scales[@]}"; do
    shoot "$scale" "${scale/./_}x"
done
echo "Screenshots in $out:"
ls "$out"
