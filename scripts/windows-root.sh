#!/usr/bin/env bash
# The Debian 13 root the Windows build and its tests run in: MinGW-w64, the host tools of Qt for
# Windows' version, Wine and Xvfb come from the suite trixie of the machine's own package archive,
# while the Linux program stays on this machine's Debian 12. Made once with mmdebstrap into the
# cache folder, keyed by the packages it holds; a root an interrupted run left half-made is made
# again, never used.
# Usage: scripts/windows-root.sh               makes the root if missing; prints its path
#        scripts/windows-root.sh COMMAND...    runs COMMAND in it, in the clone's folder
# Environment: BANDIX_CACHE, the cache folder (default ~/.cache/bandix).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh

suite=trixie
# The cross toolchain, the Qt host tools and GoogleTest's sources for the build; Wine, Xvfb and
# the X tools the window tests drive it with; Python for the notices and UI Automation's client.
packages=(g++ cmake ninja-build qt6-base-dev qt6-base-dev-tools g++-mingw-w64-x86-64-posix
          binutils-mingw-w64-x86-64 googletest wine64 wine xvfb xauth x11-utils xdotool imagemagick
          xclip libx11-dev fonts-liberation2 fonts-dejavu-core python3 dpkg-dev xz-utils perl git
          zip unzip e2fsprogs file ca-certificates)
cache=${BANDIX_CACHE:-$HOME/.cache/bandix}
key=$(printf '%s\n' "$suite" "${packages[@]}" | sort | sha256sum | cut -c1-12)
root="$cache/debian13-root-$key"

# The machine's own package sources, each "deb URI SUITE COMPONENTS" of its release moved to the
# same suite of trixie (bookworm-updates to trixie-updates and so on).
trixie_sources() {
    local codename list parts
    codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
    eval "$(apt-config shell list Dir::Etc::sourcelist/f parts Dir::Etc::sourceparts/d)"
    # shellcheck disable=SC2154 # list and parts come from apt-config's eval
    {
        sed -n 's/^[[:space:]]*deb[[:space:]]\+\(\[[^]]*\][[:space:]]\+\)\?/deb /p' "$list" \
            "$parts"*.list 2>/dev/null || true
        awk 'function flush() { if (types ~ /(^| )deb( |$)/) for (i = 1; i <= n; i++) for (j = 1; j <= m; j++)
                                      print "deb " u[i] " " s[j] " " components
                                  types = ""; n = m = 0 }
             /^[[:space:]]*$/ { flush(); next }
             /^Types:/ { types = $0; sub(/^Types:[[:space:]]*/, "", types) }
             /^URIs:/ { n = split(substr($0, 6), u, " ") }
             /^Suites:/ { m = split(substr($0, 8), s, " ") }
             /^Components:/ { components = substr($0, 12); sub(/^[[:space:]]+/, "", components) }
             END { flush() }' "$parts"*.sources 2>/dev/null || true
    } | awk -v from="$codename" -v to="$suite" \
        '$3 == from || index($3, from "-") == 1 { sub("^" from, to, $3); print }' | sort -u
}

make_root() {
    ensure_packages mmdebstrap bubblewrap >&2
    local partial="$root.partial" log="$cache/debian13-root.log" mirrors=()
    mapfile -t mirrors < <(trixie_sources)
    if [ ${#mirrors[@]} -eq 0 ]; then
        echo "The machine's apt configuration names no Debian archive to take the suite $suite from" >&2
        exit 1
    fi
    rm -rf "$root" "$partial"
    echo "Making the Debian 13 root $root from: ${mirrors[*]}" >&2
    if ! mmdebstrap --mode=root --variant=apt --include="$(IFS=,; echo "${packages[*]}")" \
            "$suite" "$partial" "${mirrors[@]}" >"$log" 2>&1; then
        local missing
        missing=$(grep -o "Unable to locate package [^ ]*\|Package '[^']*' has no installation candidate" "$log" |
                  sort -u | paste -sd ';') || true
        if [ -n "$missing" ]; then
            echo "The suite $suite lacks a package the root needs: $missing" >&2
        elif grep -q "Release' does not have a Release file\|Failed to fetch\|no Release file" "$log"; then
            echo "The suite $suite cannot be reached in the machine's package archive:" >&2
            grep "Release\|Failed to fetch" "$log" | head -n 5 >&2
        else
            tail -n 30 "$log" >&2
        fi
        echo "The Debian 13 root could not be made; the whole log is $log" >&2
        rm -rf "$partial"
        exit 1
    fi
    printf '%s\n' "${packages[@]}" >"$partial/.bandix-packages"
    mv "$partial" "$root"
    touch "$root/.bandix-complete"
}

mkdir -p "$cache"
(
    flock 7
    [ -f "$root/.bandix-complete" ] || make_root
) 7>"$cache/debian13-root.lock"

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
history=$(git rev-parse --path-format=absolute --git-common-dir 2>/dev/null || echo "$clone")
worktree=()
[[ "$history/" == "$clone"/* ]] || worktree=(--ro-bind "$history" "$history")
exec bwrap --bind "$root" / --proc /proc --dev-bind /dev /dev --bind /sys /sys --bind /tmp /tmp \
    --bind "$clone" "$clone" "${worktree[@]}" --bind "$cache" "$cache" \
    --ro-bind /etc/resolv.conf /etc/resolv.conf --cap-add ALL --unshare-pid --die-with-parent \
    --setenv BANDIX_WINDOWS_ROOT "$root" --setenv BANDIX_CACHE "$cache" --setenv HOME "$HOME" \
    --setenv PATH /usr/local/bin:/usr/bin:/bin:/usr/local/sbin:/usr/sbin:/sbin \
    --chdir "$clone" "$@"
