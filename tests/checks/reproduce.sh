#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Bandix developers
# SPDX-License-Identifier: MIT
# Packs the current commit in two fresh clones and checks that both give the same bytes.
# Usage: tests/checks/reproduce.sh [linux|windows|release|all] [REPORT_FOLDER]
#   all (the default) is the release: every file scripts/release.sh writes; uncommitted changes
#   are left out. Where the builds differ, diffoscope, which unpacks archives and executables and
#   names each difference down to the bytes, writes its report to
#   REPORT_FOLDER/reproduce-KIND.diffoscope.txt (default build/reproduce).
# The second clone differs where two builders would: another path and depth, a later time,
# another umask, locale and time zone, and another file system where /dev/shm has one, since that
# decides the order a folder lists its files in. Both share the Qt for Windows in BANDIX_CACHE.
# No file in either build's archives may hold the home folder or a folder of the clones.
set -euo pipefail
reports=$(realpath -m "${2:-$(dirname "$0")/../../build/reproduce}")
cd "$(dirname "$0")/../.."
source scripts/lib.sh
source scripts/packaging.sh
source tests/checks/package-test.sh
ensure_packages git binutils unzip diffoscope-minimal >&2

case ${1:-all} in
    linux | windows | release) kind=$1 ;;
    all) kind=release ;;
    *) echo "Usage: $0 [linux|windows|release|all] [REPORT_FOLDER]" >&2; exit 2 ;;
esac
report="$reports/reproduce-$kind.diffoscope.txt"

commit=$(git rev-parse HEAD)
git diff --quiet HEAD || echo "Uncommitted changes are not in the clones of $commit" >&2
tmp=$(mktemp -d /tmp/bandix-reproduce.XXXXXX)
on_exit rm -rf "$tmp"
other=$tmp
# A clone's builds take about 1 GiB.
if [ -w /dev/shm ] && [ "$(df --output=avail -k /dev/shm | tail -n 1)" -gt $((2 << 20)) ]; then
    other=$(mktemp -d /dev/shm/bandix-reproduce.XXXXXX)
    on_exit rm -rf "$other"
fi
if [ "$(stat -f -c %T "$tmp")" = "$(stat -f -c %T "$other")" ]; then
    echo "Both clones are on $(stat -f -c %T "$tmp"): the order of listed files is not varied" >&2
fi
first=$tmp/a
second=$other/second/clone
for clone in "$first" "$second"; do
    git clone -q --no-checkout . "$clone"
    git -C "$clone" checkout -q --detach "$commit"
done

# Packs $kind in the clone $1 under the umask $2, with the settings after them in the environment,
# and prints the archive's or release folder's path. The progress is kept, and shown on failure.
pack() {
    local clone=$1 mask=$2 log="$1-$kind.log" script=release.sh
    shift 2
    case $kind in
        linux) script=package.sh ;;
        windows) script=windows-package.sh ;;
    esac
    (umask "$mask" && env "$@" "$clone/scripts/$script" 2>"$log") ||
        fail "$(tail -n 30 "$log")
FAIL: packing $kind in $clone"
    echo "Packed $kind in $clone (umask $mask${*:+, }$*): $SECONDS s since the start" >&2
}

# The SHA-256 sum of each file of the release folder, or of the archive, $1.
sums() {
    if [ -d "$1" ]; then (cd "$1" && find . -type f -printf '%P\0' | LC_ALL=C sort -z | xargs -0 sha256sum --)
    else (cd "$(dirname "$1")" && sha256sum -- "$(basename "$1")"); fi
}

# The second build turns the group write bit of the caller's umask over.
mask=$(umask)
packed_first=$(pack "$first" "$mask")
# The package scripts set TZ themselves; another zone here proves they still do.
packed_second=$(pack "$second" "$(printf '%04o' $((8#$mask ^ 8#0020)))" TZ=XST-5:30 LC_ALL=C)
sums "$packed_first" >"$tmp/first.sums"
sums "$packed_second" >"$tmp/second.sums"
sed 's/^/  /' "$tmp/first.sums"

status=0
mkdir -p "$reports"
rm -f "$report"
diffoscope --text "$report" --exclude-directory-metadata=yes "$packed_first" "$packed_second" >/dev/null ||
    status=$?
if [ "$status" -eq 1 ]; then
    echo "  The second build differs:"
    diff "$tmp/first.sums" "$tmp/second.sums" | sed -n 's/^>/   /p' || true
    echo "  diffoscope's report: $report"
    head -n 60 "$report" | sed 's/^/    /'
elif [ "$status" -ne 0 ]; then
    fail "diffoscope could not compare $packed_first with $packed_second"
fi

# Every file in either build's archives, searched for the folders of this build.
: >"$tmp/found"
while IFS= read -r archive; do
    rm -rf "$tmp/unpacked"
    unpack_archive "$archive" "$tmp/unpacked"
    paths_named_in "$tmp/unpacked" "$HOME" "$(cache_folder)" "$tmp" "$other" "$first" "$second" |
        sed "s|^|    $archive: |" >>"$tmp/found"
done < <(find "$packed_first" "$packed_second" -maxdepth 1 -type f \( -name '*-Linux.tar.gz' -o -name '*-win64.zip' \))
if [ -s "$tmp/found" ]; then
    echo "  Folders of this build named in the archives:"
    cat "$tmp/found"
    status=1
fi

if [ "$status" -eq 0 ]; then
    echo "PASS: $kind reproduced ($SECONDS s)"
else
    echo "FAIL: $kind not reproduced ($SECONDS s)"
fi
exit "$status"
