#!/usr/bin/env bash
# Runs a command with a display of its own: a fresh Xvfb server, so that
# GUI test binaries can run side by side without sharing focus or input.
set -u
fifo=$(mktemp -u /tmp/kestrom-xvfb.XXXXXX)
mkfifo "$fifo"
Xvfb -displayfd 4 -screen 0 1280x1024x24 -nolisten tcp 4>"$fifo" >/dev/null 2>&1 &
xvfb=$!
display=$(timeout 30 head -n 1 "$fifo")
rm -f "$fifo"
if [ -z "$display" ]; then
    echo "with-display: Xvfb did not start" >&2
    kill "$xvfb" 2>/dev/null
    exit 1
fi
export DISPLAY=":$display"
"$@"
rc=$?
kill "$xvfb" 2>/dev/null
wait "$xvfb" 2>/dev/null
exit $rc
