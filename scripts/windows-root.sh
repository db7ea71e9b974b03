#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Bandix developers
# SPDX-License-Identifier: MIT
# The Debian 13 root the Windows build and its tests run in: MinGW-w64, the host tools of Qt for
# Windows' version, Wine and Xvfb come from the suite trixie of the machine's own package archive,
# while the Linux program stays on this machine's Debian 12. Made once with mmdebstrap into the
# cache folder, keyed by the packages it holds; a root an interrupted run left half-made is made
# again, never used.
# Usage: scripts/windows-root.sh               makes the root if missing; prints its path
#        scripts/windows-root.sh COMMAND...    runs COMMAND in it, in the clone's folder
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib.sh

suite=trixie
# The cross toolchain, the Qt host tools and GoogleTest's sources for the build; Wine, Xvfb and
# the X tools the window tests drive it with; Python for the notices and UI Automation's client.
packages=(g++ cmake ninja-build qt6-base-dev qt6-base-dev-tools g++-mingw-w64-x86-64-posix
          binutils-mingw-w64-x86-64 googletest wine64 wine xvfb xauth x11-utils xdotool imagemagick
          xclip libx11-dev fonts-liberation2 fonts-dejavu-core python3 dpkg-dev xz-utils perl git
          zip unzip e2fsprogs file ca-certificates)
key=$(printf '%s\n' "$suite" "${packages[@]}" | sort | sha256sum | cut -c1-12)
root="$(cache_folder)/debian13-root-$key"

make_root() {
    ensure_packages mmdebstrap bubblewrap >&2
    local log="$root.log" codename mirrors=()
    # The machine's own archives, each suite of its release moved to the same suite of trixie
    # (bookworm-updates to trixie-updates and so on).
    codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
    mapfile -t mirrors < <(apt_archives | awk -v from="$codename" -v to="$suite" \
        '$2 == from || index($2, from "-") == 1 { sub("^" from, to, $2); print "deb " $0 }' | sort -u)
    [ ${#mirrors[@]} -gt 0 ] || fail "The machine's apt configuration names no Debian archive to take the suite $suite from"
    echo "Making the Debian 13 root $root from: ${mirrors[*]}" >&2
    if ! mmdebstrap --mode=root --variant=apt --include="$(IFS=,; echo "${packages[*]}")" \
            "$suite" "$root" "${mirrors[@]}" >"$log" 2>&1; then
        grep -E "Unable to locate package|has no installation candidate|Release file|Failed to fetch" "$log" |
            sort -u | head -n 10 >&2 || tail -n 30 "$log" >&2
        fail "The Debian 13 root could not be made from the suite $suite; the whole log is $log"
    fi
    printf '%s\n' "${packages[@]}" >"$root/.bandix-packages"
}

# Roots made before the caches shared one marker hold .bandix-complete: as complete, and ten
# minutes to make again.
[ ! -f "$root/.bandix-complete" ] || touch "$root/.complete"
build_once "$root" make_root

if [ $# -eq 0 ]; then
    echo "$root"
    exit 0
fi

# bwrap, not chroot with bind mounts: its mounts live in a namespace of its own that ends with
# the command, so no run, however it is interrupted, leaves a mount behind, and removing a root
# never reaches through a mount into this machine. The machine's /tmp, not only its X socket
# folder: Xvfb's display locks live there, so displays started inside and outside never collide.
# A git worktree keeps its history in the main clone's folder, which the packaging reads the
# commit's time from.
clone=$PWD
cache=$(cache_folder)
history=$(git rev-parse --path-format=absolute --git-common-dir 2>/dev/null || echo "$clone")
worktree=()
[[ "$history/" == "$clone"/* ]] || worktree=(--ro-bind "$history" "$history")
exec bwrap --bind "$root" / --proc /proc --dev-bind /dev /dev --bind /sys /sys --bind /tmp /tmp \
    --bind "$clone" "$clone" "${worktree[@]}" --bind "$cache" "$cache" \
    --ro-bind /etc/resolv.conf /etc/resolv.conf --cap-add ALL --unshare-pid --die-with-parent \
    --setenv BANDIX_WINDOWS_ROOT "$root" --setenv BANDIX_CACHE "$cache" --setenv HOME "$HOME" \
    --setenv PATH /usr/local/bin:/usr/bin:/bin:/usr/local/sbin:/usr/sbin:/sbin \
    --chdir "$clone" "$@"
