#!/usr/bin/env bash
# Runs a command on an X display of its own, so windows it opens share no screen and no input
# with anything else: the screen reader's sessions, on Linux and under Wine.
# Usage: tests/xvfb-session.sh command [argument...]
set -euo pipefail
# shellcheck source=scripts/xvfb.sh
source "$(dirname "$0")/../scripts/xvfb.sh"
xvfb_work_folder
# The server picks its own display number, so sessions started at once never share one.
start_xvfb "$work"
"$@"
