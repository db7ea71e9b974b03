# Sourced by both package tests: their work folder and its clean-up, the report of a failure, the
# archive's one folder unpacked, and the waits for the program's window and for the language it
# writes to Bandix.ini.
# shellcheck shell=bash

# Starts the test called $1: a fresh $work folder, removed on exit with the program stopped.
package_test_begin() {
    test_name=$1
    started=$SECONDS
    work=$(mktemp -d /tmp/bandix-package.XXXXXX)
    app_pid=""
    trap package_test_end EXIT
}

# Stops the program the test started, if it runs; a test with more to stop wraps it.
stop_program() {
    if [ -n "$app_pid" ]; then
        kill "$app_pid" 2>/dev/null || true
        wait "$app_pid" 2>/dev/null || true
        app_pid=""
    fi
}

package_test_end() {
    chattr -R -i "$work" 2>/dev/null || true
    if declare -F stop_app >/dev/null; then stop_app; else stop_program; fi
    stop_xvfb
    rm -rf "$work"
}

fail() {
    echo "$test_name: $*" >&2
    if [ -f "$work/Bandix.log" ]; then
        echo "--- end of the program's output:" >&2
        tail -n 20 "$work/Bandix.log" >&2
    fi
    echo "FAIL: $test_name ($((SECONDS - started)) s)"
    exit 1
}

# Unpacks the archive $1 into $work; it must hold one folder, whose path goes to $folder.
unpack_one_folder() {
    local folders
    unpack_archive "$1" "$work"
    folders=("$work"/*/)
    [ ${#folders[@]} -eq 1 ] || fail "the archive should hold one folder, not ${#folders[@]}"
    # shellcheck disable=SC2034 # for the test that sources this file
    folder=${folders[0]%/}
}

# Waits up to 30 s for the program $app_pid to show its window titled $1; its id goes to $window.
wait_for_window() {
    window=""
    for _ in $(seq 300); do
        window=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1) || true
        [ -n "$window" ] && return 0
        kill -0 "$app_pid" 2>/dev/null || fail "the program exited before showing its window"
        sleep 0.1
    done
    fail "no window titled \"$1\" within 30 s"
}

# Waits up to 10 s for the settings file $1 to hold the language $2 under [Language], as written
# on Windows (CRLF) or Linux.
wait_for_language() {
    local lines
    for _ in $(seq 100); do
        [ -f "$1" ] && tr -d '\r' <"$1" | grep -qx "Used=$2" && break
        sleep 0.1
    done
    [ -f "$1" ] || fail "picking a language wrote no $(basename "$1") beside the program"
    lines=$(tr -d '\r' <"$1")
    { grep -qx '\[Language\]' <<<"$lines" && grep -qx "Used=$2" <<<"$lines"; } ||
        fail "$(basename "$1") does not hold Used=$2 under [Language]: $lines"
}
