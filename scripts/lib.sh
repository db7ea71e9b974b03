# SPDX-FileCopyrightText: 2026 The Bandix developers
# SPDX-License-Identifier: MIT
# Sourced by the scripts, the checks, the benchmarks and the tools, for what they all do: install
# packages (deps.sh), fail with a message, wait for a condition, build a cache folder once, clean
# up on exit, and read apt's package archives.
# shellcheck shell=bash
# shellcheck source=scripts/deps.sh
source "$(dirname "${BASH_SOURCE[0]}")/deps.sh"

fail() {
    echo "$*" >&2
    exit 1
}

# Runs the command after $1 and $2 every tenth of a second until it succeeds, and prints what it
# printed then. A command that fails with 1 is asked again; when $1 seconds have passed, or when
# it fails with more than 1 (no use waiting), this fails saying $2 and what the command printed.
wait_until() {
    local seconds=$1 failure=$2 output status
    shift 2
    local deadline=$((SECONDS + seconds))
    until output=$("$@" 2>&1); do
        status=$?
        if [ "$status" -gt 1 ] || [ "$SECONDS" -ge "$deadline" ]; then
            echo "$failure${output:+: $output}" >&2
            return 1
        fi
        sleep 0.1
    done
    [ -z "$output" ] || printf '%s\n' "$output"
}

# The cache outside the clone, which every clone and check shares: BANDIX_CACHE, by default
# ~/.cache/bandix.
cache_folder() {
    echo "${BANDIX_CACHE:-$HOME/.cache/bandix}"
}

# Makes the folder $1 once, with the command after it, under a lock beside it: checks side by
# side wait for one build instead of racing. The folder counts only once it holds .complete, which
# is written after the command succeeds, so what an interrupted run left is made anew, never used.
build_once() {
    local folder=$1
    shift
    mkdir -p "$(dirname "$folder")"
    (
        flock 9
        [ ! -f "$folder/.complete" ] || exit 0
        rm -rf "$folder"
        "$@"
        touch "$folder/.complete"
    ) 9>"$folder.lock"
}

# Runs the command when the script exits (on_failure: only when it fails), before those registered
# earlier and after every program the script still runs in the background has been stopped.
on_exit() {
    exit_commands=("0 $(printf '%q ' "$@")" ${exit_commands[@]+"${exit_commands[@]}"})
    trap run_exit_commands EXIT
}

on_failure() {
    exit_commands=("1 $(printf '%q ' "$@")" ${exit_commands[@]+"${exit_commands[@]}"})
    trap run_exit_commands EXIT
}

# Each command is kept after the lowest exit status it runs at.
run_exit_commands() {
    local status=$? entry
    stop_jobs
    for entry in "${exit_commands[@]}"; do
        [ "$status" -lt "${entry%% *}" ] || eval "${entry#* }" || true
    done
}

# Stops every program this script still runs in the background, and waits until they are gone.
stop_jobs() {
    local pids
    mapfile -t pids <<<"$(jobs -p)"
    kill "${pids[@]}" 2>/dev/null || true
    wait "${pids[@]}" 2>/dev/null || true
}

# apt's own reading of this machine's sources: for each suite of each archive that gives packages,
# "URI SUITE COMPONENT...", in the order apt reads them.
apt_archives() {
    # shellcheck disable=SC2016 # indextargets expands the $(…) fields itself
    apt-get indextargets --no-release-info --format '$(TARGET_OF) $(REPO_URI) $(RELEASE) $(COMPONENT)' |
        awk '$1 == "deb" && !seen[$0]++ { sub("/$", "", $2); suite = $2 " " $3
                 if (!(suite in components)) order[n++] = suite
                 components[suite] = components[suite] " " $4 }
             END { for (i = 0; i < n; i++) print order[i] components[order[i]] }'
}
