# SPDX-FileCopyrightText: 2026 The Bandix developers
# SPDX-License-Identifier: MIT
# Sourced by CPack's post-build step, the package scripts, their tests and tests/checks/reproduce.sh:
# how an archive is packed and unpacked, what makes it the same bytes on every builder, and the
# check of a Debian source package against its .dsc.
# shellcheck shell=bash

# Packs the same commit into the same bytes: archive entries, PE time stamps (which strip
# rewrites) and ZIP times (kept in local time) all take the commit's time, in UTC.
reproducible_packaging() {
    SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(git log -1 --format=%ct 2>/dev/null || echo 0)}
    export SOURCE_DATE_EPOCH TZ=UTC
}

# Packs an archive with the workflow preset $1 into the folder $2 (its package preset's
# packageDirectory): from an empty folder, so the one archive in it is the one just made, of this
# version, and without the staging folder CPack leaves there, so it holds what a download page
# offers and nothing else.
pack_with_workflow() {
    reproducible_packaging
    rm -rf "$2"
    cmake --workflow --preset "$1" >&2
    rm -rf "$2/_CPack_Packages"
}

# Unpacks the archive $1 (.tar.gz or .zip) into the folder $2, creating it.
unpack_archive() {
    mkdir -p "$2"
    case $1 in
        *.zip) unzip -q "$1" -d "$2" ;;
        *) tar -xzf "$1" -C "$2" ;;
    esac
}

# CPack (CMake 3.25) packs the staged files in the order the file system lists them and
# with the builder's user, group and umask, so one commit packed on two machines differs.
# Repacks CPack's archive $1 (.tar.gz or .zip) in place: entries sorted by name, root's, files
# 644 or 755 and folders 755, all dated by the commit. Needs reproducible_packaging first.
repack_reproducibly() {
    local archive work entries
    archive=$(realpath "$1")
    work="$archive.repack"
    entries="$archive.entries"
    rm -rf "$work"
    unpack_archive "$archive" "$work"
    rm "$archive"
    chmod -R u=rwX,go=rX "$work"
    find "$work" -mindepth 1 -exec touch -h -d "@$SOURCE_DATE_EPOCH" {} +
    (cd "$work" && find . -mindepth 1 -printf '%P\n' | LC_ALL=C sort) >"$entries"
    case $archive in
        # advzip deflates each entry again with 7-Zip's encoder: 3 % smaller than zip -9, still
        # plain deflate that every unzip reads, and the same bytes from the same input.
        *.zip) (cd "$work" && zip -q -X -9 "$archive" -@) <"$entries" && advzip -q -z -3 "$archive" ;;
        *) tar -C "$work" -cf - --no-recursion --verbatim-files-from -T "$entries" \
               --format=gnu --numeric-owner --owner=0 --group=0 | gzip -9n >"$archive" ;;
    esac
    rm -rf "$work" "$entries"
}

# The files the Debian source control file $1 lists, as "SHA-256  name" lines.
dsc_files() {
    awk '/^Checksums-Sha256:/ { on = 1; next } /^[^ ]/ { on = 0 } on { print $1 "  " $3 }' "$1"
}

# Checks, in the current folder, every file the Debian source control file $1 lists against the
# SHA-256 sum it gives; sha256sum names the file that differs.
dsc_files_match() {
    local listed
    listed=$(dsc_files "$1")
    [ -n "$listed" ] || { echo "$1 lists no files" >&2; return 1; }
    sha256sum --quiet -c <<<"$listed" || { echo "the files beside $1 do not match it" >&2; return 1; }
}
