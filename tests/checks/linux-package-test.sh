#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Bandix developers
# SPDX-License-Identifier: MIT
# Builds the portable archive, unpacks it outside the build tree and drives the unpacked program
# as a screen reader would, by its controls' names over AT-SPI: it must load only the Qt it
# carries, and picking Danish must write Bandix.ini beside it. CTest runs it on the fixture Desktop
# (tests/desktop.sh: an X display, a D-Bus session and the accessibility bus).
# The archive must carry our licence and a notice for every library it copies, and the Qt source
# package a release passes on must unpack and match its .dsc.
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/lib.sh
source scripts/packaging.sh
source tests/checks/package-test.sh
ensure_packages xdotool desktop-file-utils binutils dpkg-dev python3 python3-pyatspi
if [ -z "${DISPLAY:-}" ] || [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ]; then
    echo "Run it on a desktop with a session bus, as ctest does (ctest --preset ci -R LinuxPackageTest)" >&2
    exit 2
fi

work=$(mktemp -d /tmp/bandix-package.XXXXXX)
clean_up_package_test "Package test" "$work"
archive=$(scripts/package.sh)
unpack_archive "$archive" "$work"
folder=$(one_folder_in "$work")

for file in Bandix qt.conf bandix.desktop Bandix.png LICENSE THIRD-PARTY-NOTICES.txt \
    lib/libQt6Core.so.6 lib/libQt6Widgets.so.6 plugins/platforms/libqxcb.so \
    plugins/platforms/libqoffscreen.so plugins/imageformats/libqjpeg.so; do
    [ -e "$folder/$file" ] || fail "$file is missing from the archive"
done
[ -x "$folder/Bandix" ] || fail "Bandix is not executable"
[ ! -e "$folder/Bandix.ini" ] || fail "the archive ships a Bandix.ini"
# shellcheck disable=SC2016 # $ORIGIN is for the loader to expand, not the shell.
readelf -d "$folder/Bandix" | grep -qF 'Library rpath: [$ORIGIN/lib]' ||
    fail "Bandix does not look for its libraries in \$ORIGIN/lib alone"
desktop-file-validate "$folder/bandix.desktop" || fail "bandix.desktop is not a valid menu entry"
cmp -s LICENSE "$folder/LICENSE" || fail "the archive's LICENSE is not the repository's"
# Each library and plugin the archive copies, and the font compiled into Bandix, is Debian's:
# the notices must name its package.
while IFS= read -r file; do
    package=$(dpkg-query -S "$file" | cut -d: -f1)
    grep -qE "\(Debian packages .*\b$package\b" "$folder/THIRD-PARTY-NOTICES.txt" ||
        fail "THIRD-PARTY-NOTICES.txt has no notice of $package, which ${file##*/} comes from"
done < <(cd "$folder" && find lib -type f -printf '/usr/lib/x86_64-linux-gnu/%f\n' &&
         find plugins -type f -printf '/usr/lib/x86_64-linux-gnu/qt6/%p\n' &&
         echo /usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf)
# A library without a copyright record stops the notices, naming it.
orphan="$work/libunknown.so"
: >"$orphan"
if refused=$(/usr/bin/python3 tools/notices.py linux "$work/notices.txt" "$orphan" --bom "$work/notices.cdx.json" \
                 --version 0 2>&1) ||
    ! grep -qF "$orphan" <<<"$refused" || [ -e "$work/notices.txt" ] || [ -e "$work/notices.cdx.json" ]; then
    fail "notices for a file of no Debian package were not refused naming it: $refused"
fi
# The Qt source package a release carries: every file its .dsc lists, unpacked by dpkg-source.
qt_source=$(scripts/qt-source.sh)
(cd "$qt_source" && dsc_files_match qt6-base_*.dsc)
dpkg-source -x "$qt_source"/qt6-base_*.dsc "$work/qt6-base" >"$work/dpkg-source.log" 2>&1 ||
    fail "the Qt source package does not unpack: $(tail -n 3 "$work/dpkg-source.log")"
rm -rf "$work/qt6-base"
built_here=$(paths_named_in "$folder" "$PWD" "$HOME")
[ -z "$built_here" ] || fail "shipped files hold paths of the machine that built them: $built_here"

# Nothing from the calling shell but the session: no QT_PLUGIN_PATH, LD_LIBRARY_PATH or
# QT_QPA_PLATFORM.
env -i PATH=/usr/bin:/bin DISPLAY="$DISPLAY" DBUS_SESSION_BUS_ADDRESS="$DBUS_SESSION_BUS_ADDRESS" \
    QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 HOME="$work" QT_DEBUG_PLUGINS=1 \
    "$folder/Bandix" >"$work/Bandix.log" 2>&1 &
app_pid=$!

wait_for_window "$app_pid" "Calculate Color on Resistor" >/dev/null

# Every Qt and ICU library and every plugin in the process must come from the unpacked folder.
mapped=$(awk '$6 ~ /\/(libQt6|libicu)[^\/]*$|\/plugins\// { print $6 }' "/proc/$app_pid/maps" | sort -u)
grep -qF "$folder/lib/libQt6Widgets.so" <<<"$mapped" || fail "libQt6Widgets was not loaded from the folder"
grep -qxF "$folder/plugins/platforms/libqxcb.so" <<<"$mapped" || fail "libqxcb was not loaded from the folder"
foreign=$(grep -vF "$folder/" <<<"$mapped" || true)
[ -z "$foreign" ] || fail "loaded from outside the folder: $foreign"
outside=$(grep -E 'qt\.core\.library: "/.*" loaded library' "$work/Bandix.log" | grep -vF "\"$folder/" || true)
[ -z "$outside" ] || fail "Qt loaded a plugin from outside the folder: $outside"

# Danish picked as a screen reader picks it: the radio item of that name, over AT-SPI, with the
# system's Python, where Debian installs pyatspi.
# The window can map before Qt's bridge has joined the bus: the probe asks again for up to 10 s.
pick() {
    local picked
    picked=$(/usr/bin/python3 tests/AtSpiProbe.py act "$1" "$2" Toggle 2>&1)
    echo "$picked"
    [ "$picked" = true ]
}
wait_until 10 "no radio item named Danish to pick over AT-SPI" pick "$app_pid" Danish >/dev/null

wait_for_language "$folder/Bandix.ini" 2

echo "Archive: $archive ($(du -h "$archive" | cut -f1)), unpacked $(du -sh "$folder" | cut -f1)"
echo "PASS: package test ($SECONDS s)"
