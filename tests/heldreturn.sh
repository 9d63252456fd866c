#!/usr/bin/env bash
# Runs tst_heldreturn in a real X11 session under Xvfb with a window manager, where xdotool holds
# keys down and the X server repeats them as a keyboard does.
set -euo pipefail

if [ "${1:-}" != "--inside" ]; then
    # A display number of its own (see batch.sh and realwindow.sh).
    exec xvfb-run -a -n 202 -s "-screen 0 1280x800x24" bash "$0" --inside "$@"
fi
openbox >/dev/null 2>&1 &
manager=$!
sleep 1
# The X server repeats a held key as a desktop does (Xvfb: 660 ms before the first, then 25 a
# second).
status=0
QT_QPA_PLATFORM=xcb "${@:2}" || status=$?
kill "$manager" 2>/dev/null || true
exit "$status"
