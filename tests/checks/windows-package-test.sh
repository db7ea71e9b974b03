#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Bandix developers
# SPDX-License-Identifier: MIT
# Smoke test of the Windows ZIP as a user meets it: one folder holding Bandix.exe, which imports
# only DLLs of Windows itself, with its licence and the notices of everything linked into it,
# unpacked into a fresh folder and started under Wine on Xvfb with Qt's windows platform. The window must show painted band lists, a focused one
# in its own colour, and the picture, picking Danish must write Bandix.ini beside Bandix.exe, a
# restart must open in Danish, and a folder that refuses writes must bring up the error box
# naming the file's Windows path.
# Screenshots are kept in build/windows-package-test/.
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/windows-env.sh
source scripts/packaging.sh
source tests/wine.sh
source tests/xvfb.sh
source tests/checks/package-test.sh
ensure_packages xvfb x11-utils xdotool imagemagick xclip unzip e2fsprogs >&2

windows_prepare >&2
archive=$(scripts/windows-package.sh)
# The hand that picks controls by name through UI Automation (tests/UiaClick.cpp).
cmake --build --preset windows-mingw --target UiaClick >&2
shots="$PWD/build/windows-package-test"
rm -rf "$shots"
mkdir -p "$shots"
wine_prepare "$PWD/build/windows-mingw/wineprefix"
work=$(mktemp -d /tmp/bandix-package.XXXXXX)
clean_up_package_test "Windows package test" "$work"
on_exit stop_wine
unpack_archive "$archive" "$work"
folder=$(one_folder_in "$work")

# Exactly the program, its licence and the notices.
expected="Bandix.exe LICENSE THIRD-PARTY-NOTICES.txt"
actual=$(cd "$folder" && find . -mindepth 1 | sed 's|^\./||' | sort | paste -sd ' ')
[ "$actual" = "$expected" ] || fail "the folder should hold exactly: $expected; it holds: $actual"
cmp -s LICENSE "$folder/LICENSE" || fail "the ZIP's LICENSE is not the repository's"

# Every import is a DLL that Windows itself provides (Wine's system32): no Qt, no MinGW runtime.
system32="$WINEPREFIX/drive_c/windows/system32"
while IFS= read -r dll; do
    [[ "${dll,,}" == api-ms-win-* ]] && continue
    [[ "${dll,,}" =~ ^(qt6|lib(stdc|gcc|winpthread)) ]] && fail "Bandix.exe imports $dll, which is not part of Windows"
    [ -n "$(find "$system32" -maxdepth 1 -iname "$dll" -print -quit)" ] ||
        fail "Bandix.exe imports $dll, which is not a DLL of Windows"
done < <(x86_64-w64-mingw32-objdump -p "$folder/Bandix.exe" | awk '/DLL Name:/ { print $3 }')
x86_64-w64-mingw32-objdump -h "$folder/Bandix.exe" | grep -q '\.debug_' && fail "Bandix.exe is not stripped"
# The shipped copy, which strip rewrote, read back as the built one is: its icon, manifest and
# version information, which must give the version the ZIP is named for, and its protections.
version=${archive##*/Bandix-}
cmake -DEXECUTABLE="$folder/Bandix.exe" -DWINDRES=x86_64-w64-mingw32-windres \
    -DOBJCOPY=x86_64-w64-mingw32-objcopy -DOBJDUMP=x86_64-w64-mingw32-objdump \
    -DVERSION="${version%-win64.zip}" -DLICENSE="$folder/LICENSE" -DWORK="$work/resources" \
    -P tests/WindowsResourcesTest.cmake >&2 || fail "the shipped Bandix.exe fails WindowsResourcesTest.cmake"

# A notice for Qt, for each library bundled into it that the linker took, and for the MinGW
# runtime; and the sentences the JPEG licence, and the FreeType licence where it is linked, ask for.
notices="$folder/THIRD-PARTY-NOTICES.txt"
map=build/windows-mingw/bin/Bandix.map
components=$(grep -o 'libQt6Bundled[A-Za-z0-9]*\.a' "$map" | sort -u | sed 's/^libQt6Bundled//; s/\.a$//; s/^Lib//')
[ -n "$components" ] || fail "the linker map names no library bundled into Qt"
sentences=("Independent JPEG Group")
if grep -qx Freetype <<<"$components"; then sentences+=("The FreeType Project"); fi
for component in Qt $components mingw-w64 gcc-mingw-w64 "${sentences[@]}"; do
    grep -qiF -- "$component" "$notices" || fail "THIRD-PARTY-NOTICES.txt has no notice of $component"
done
# Packaging refuses to go on without a component's licence text, naming the component: the
# same link, its Qt records copied aside with libjpeg's licence taken out.
records="$work/refused-notices"
mkdir "$records"
cp -r "$BANDIX_WINDOWS_QT/records" "$records/"
rm "$records/records/attributions/src/3rdparty/libjpeg/LICENSE"
sed "s|$BANDIX_WINDOWS_QT/|$records/|g" "$map" >"$records/Bandix.map"
if refused=$(python3 tools/notices.py windows "$records/records" "$records/Bandix.map" "$records/notices.txt" \
                 --bom "$records/notices.cdx.json" --version 0 2>&1) ||
    ! grep -q "LibJPEG.*LICENSE" <<<"$refused" || [ -e "$records/notices.txt" ] || [ -e "$records/notices.cdx.json" ]; then
    fail "notices without libjpeg's licence file were not refused naming it: $refused"
fi
built_here=$(paths_named_in "$folder" "$PWD" "$(cache_folder)" "$HOME")
[ -z "$built_here" ] || fail "shipped files hold paths of the machine that built them: $built_here"

start_xvfb "$work"

title="Calculate Color on Resistor"
# Starts the unpacked program (wine_settings keeps this build off Wine's DLL search path).
start_app() {
    "$WINELOADER" "$folder/Bandix.exe" >"$work/Bandix.log" 2>&1 &
}
# Stops the program $1 with the whole Wine server: a message box may outlive it.
stop_app() {
    kill "$1" 2>/dev/null || true
    wait "$1" 2>/dev/null || true
    stop_wine
}
# Saves the window $1's client area as build/windows-package-test/$2.png.
shoot() {
    import -window "$1" "$shots/$2.png" || fail "cannot take the screenshot $2"
}
# The colour of the pixel at (x, y) of a screenshot, as "r,g,b".
pixel() {
    convert "$shots/$1.png" -format "%[fx:int(255*p{$2,$3}.r)],%[fx:int(255*p{$2,$3}.g)],%[fx:int(255*p{$2,$3}.b)]" info:
}
# How many pixels of a region (WxH+X+Y) are near the colour "r,g,b".
count_near() {
    convert "$shots/$1.png" -crop "$2" +repage -fill black -fuzz 20% +opaque "rgb($3)" \
        -fill white -opaque "rgb($3)" -format '%[fx:int(mean*w*h)]' info:
}
# Clicks a point of the window $1's client area.
click() {
    xdotool mousemove --window "$1" "$2" "$3" click 1
}
# Clicks the control named $1 where UI Automation says it is, as a screen reader's user does.
click_named() {
    "$WINELOADER" build/windows-mingw/bin/UiaClick.exe "$title" "$1" >"$work/UiaClick.log" 2>&1 ||
        fail "cannot click \"$1\": $(tr -d '\r' <"$work/UiaClick.log")"
}

start_app
app=$!
window=$(wait_for_window "$app" "$title")
sleep 1
shoot "$window" english
# Band1 sits at (8, 88), 145 × 22: black fill, its item's name in white.
black=$(count_near english 120x18+10+90 0,0,0)
white=$(count_near english 60x18+10+90 255,255,255)
[ "$black" -gt 1500 ] || fail "Band1 is not painted black"
[ "$white" -gt 20 ] || fail "Band1 shows no white text"
# The picture at (312, 57): the first red band and the cream body, as the picture has them.
reference=resources/resistor.jpg
picture_error=$(convert "$shots/english.png" -crop 96x329+312+57 +repage "$reference" \
    -metric RMSE -format '%[distortion]' -compare info: 2>/dev/null) || true
awk -v e="${picture_error:-1}" 'BEGIN { exit !(e < 0.05) }' ||
    fail "the resistor picture is not shown at (312, 57) (difference $picture_error)"

# Focused (a click on the empty bottom, then Tab), Band1 keeps its black exactly: the focus
# shows only as the dotted frame on the item's edge.
click "$window" 200 430
xdotool key Tab
sleep 0.5
shoot "$window" focused
focused=$(pixel focused 80 99)
[ "$focused" = 0,0,0 ] || fail "the focused Band1 is $focused, not black"

click_named Danish
ini="$folder/Bandix.ini"
wait_for_language "$ini" 2
sleep 0.5
shoot "$window" danish
stop_app "$app"

# The captions beside the lists, from "First Band" down to "Temperature Coefficient".
captions=150x260+157+88
start_app
app=$!
window=$(wait_for_window "$app" "$title")
sleep 1
shoot "$window" danish-restart
same_as() {
    convert \( "$shots/$1.png" -crop "$captions" +repage \) \
        \( "$shots/$2.png" -crop "$captions" +repage \) \
        -metric AE -compare -format '%[distortion]' info: 2>/dev/null || true
}
english_pixels=$(same_as danish-restart english)
danish_pixels=$(same_as danish-restart danish)
[ "$english_pixels" != 0 ] || fail "the restarted window still reads English"
[ "$danish_pixels" = 0 ] || fail "the restarted window does not read Danish"

# A folder that refuses writes, from outside: picking English must fail with the error box.
chattr +i "$folder" "$ini" || fail "chattr +i is not available on $work"
on_exit chattr -R -i "$folder"
click_named Engelsk
# Wine may make the box's X window anew while it settles (a key sent to the old one then fails
# with BadWindow), so every step looks the box up again and tries again.
error_box() { xdotool search --onlyvisible --name '^Bandix$' 2>/dev/null | head -n 1 || true; }
box_open() { [ -n "$(error_box)" ]; }
# A Windows message box copies its title and text with Ctrl+C; Wine hands that to X's clipboard.
# Prints what was copied; fails unless it is the line $1.
copy_box_text() {
    local box copied
    box=$(error_box)
    if [ -z "$box" ] || ! xdotool key --window "$box" ctrl+c 2>/dev/null; then return 1; fi
    sleep 0.3
    copied=$(xclip -selection clipboard -o 2>/dev/null | tr -d '\r')
    echo "$copied"
    grep -qxF "$1" <<<"$copied"
}
# Presses Return on the box; fails while it is still open.
close_box() {
    local box
    box=$(error_box)
    [ -n "$box" ] || return 0
    xdotool key --window "$box" Return 2>/dev/null
    sleep 0.3
    return 1
}
wait_until 10 "no error box titled \"Bandix\" after a refused write" box_open
sleep 0.5
box=$(error_box)
import -window "$box" "$shots/error-box.png" 2>/dev/null || true
expected_text="Unable to write to $(winepath_of "$ini")."
wait_until 12 "the error box should read \"$expected_text\"; it copied" copy_box_text "$expected_text" >/dev/null
wait_until 6 "the error box did not close on Return" close_box
[ "$(tr -d '\r' <"$ini" | grep -x 'Used=.*')" = "Used=2" ] || fail "the refused write changed Bandix.ini"
stop_app "$app"

echo "ZIP: $archive ($(du -h "$archive" | cut -f1)), unpacked $(du -sh "$folder" | cut -f1)"
echo "Screenshots: $shots"
echo "PASS: Windows package test ($SECONDS s)"
