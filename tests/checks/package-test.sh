# SPDX-FileCopyrightText: 2026 The Bandix developers
# SPDX-License-Identifier: MIT
# Sourced by both package tests, after scripts/lib.sh: the clean-up of their work folder and the
# report of a failure, the archive's one folder, the waits for the program's window and for the
# language it writes to Bandix.ini; and, for the reproducibility check too, the search for build
# paths in what ships.
# shellcheck shell=bash

# Removes the work folder $2 of the package test $1 when it exits; a failure first shows the end of
# the program's output, which the test keeps there as Bandix.log.
clean_up_package_test() {
    on_exit rm -rf "$2"
    on_failure report_failure "$1" "$2/Bandix.log"
}

report_failure() {
    if [ -f "$2" ]; then
        echo "--- end of the program's output:" >&2
        tail -n 20 "$2" >&2
    fi
    echo "FAIL: $1 ($SECONDS s)"
}

# The one folder the archive unpacked into the folder $1 must hold.
one_folder_in() {
    local folders=("$1"/*/)
    [ ${#folders[@]} -eq 1 ] || fail "the archive should hold one folder, not ${#folders[@]}"
    echo "${folders[0]%/}"
}

# Waits up to 30 s for the program $1 to show its window titled $2, and prints the window's id.
wait_for_window() {
    wait_until 30 "no window titled \"$2\"" window_shown "$1" "$2"
}

window_shown() {
    local window
    window=$(xdotool search --onlyvisible --name "^$2\$" 2>/dev/null | head -n 1)
    [ -z "$window" ] || { echo "$window"; return 0; }
    kill -0 "$1" 2>/dev/null || { echo "the program exited before showing its window"; return 2; }
    return 1
}

# Waits up to 10 s for the settings file $1 to hold the language $2 under [Language], as written
# on Windows (CRLF) or Linux.
wait_for_language() {
    wait_until 10 "$(basename "$1") does not hold Used=$2 under [Language]" language_written "$1" "$2"
}

language_written() {
    local lines
    [ -f "$1" ] || { echo "picking a language wrote no $(basename "$1") beside the program"; return 1; }
    lines=$(tr -d '\r' <"$1")
    ! grep -qx '\[Language\]' <<<"$lines" || ! grep -qx "Used=$2" <<<"$lines" || return 0
    echo "$lines"
    return 1
}

# Prints each file under the folder $1 that names one of the folders after it, with the first
# string that does: its 8-bit and UTF-16 text, or a link's target. A folder counts where a path
# starts and ends, so the home /root is not found in /proc/self/root/ nor in /root_of_tree.
paths_named_in() {
    local folder=$1 file found path pattern="" status
    shift
    for path in "$@"; do
        path=${path%/}
        [ -z "$path" ] || pattern+="${pattern:+|}\\Q$path\\E"
    done
    [ -n "$pattern" ] || return 0
    pattern="(^|[^[:alnum:]._-])($pattern)(/|\$|[^[:alnum:]._-])"
    while IFS= read -r -d '' file; do
        [ -L "$file" ] || [ -r "$file" ] || { echo "cannot read $file" >&2; return 2; }
        # All of grep's output, not its first match alone: stopping early would cut off strings.
        status=0
        found=$({ if [ -L "$file" ]; then readlink "$file"
                  else strings -a -e S "$file" && strings -a -e l "$file"; fi; } |
                LC_ALL=C grep -P "$pattern") || status=$?
        # grep finds nothing with 1; anything above is a failed search, not a clean file.
        [ "$status" -le 1 ] || { echo "cannot search $file for build paths" >&2; return 2; }
        [ -z "$found" ] || echo "${file#"$folder"/}: ${found%%$'\n'*}"
    done < <(find "$folder" \( -type f -o -type l \) -print0 | LC_ALL=C sort -z)
}
