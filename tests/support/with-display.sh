#!/usr/bin/env bash
# Runs a command with a display of its own: a fresh Xvfb server, so that
# GUI test binaries can run side by side without sharing focus or input.
# With --window-manager first, openbox manages that display: windows are
# framed, activated, minimised and maximised as on a desktop, on a screen wide
# enough to set the main window and the keyboard side by side.
set -u
window_manager=false
if [ "${1:-}" = "--window-manager" ]; then
    window_manager=true
    shift
fi

screen=1280x1024x24
$window_manager && screen=1920x1200x24

fifo=$(mktemp -u /tmp/kestrom-xvfb.XXXXXX)
mkfifo "$fifo"
Xvfb -displayfd 4 -screen 0 "$screen" -nolisten tcp 4>"$fifo" >/dev/null 2>&1 &
xvfb=$!
display=$(timeout 30 head -n 1 "$fifo")
rm -f "$fifo"
if [ -z "$display" ]; then
    echo "with-display: Xvfb did not start" >&2
    kill "$xvfb" 2>/dev/null
    exit 1
fi
export DISPLAY=":$display"

wm=
if $window_manager; then
    # openbox runs its start-up command once it manages the screen; without
    # a session manager and with its own defaults, whatever the user has.
    ready=$(mktemp -u /tmp/kestrom-wm.XXXXXX)
    config=$(mktemp -d /tmp/kestrom-wm-config.XXXXXX)
    XDG_CONFIG_HOME="$config" openbox --sm-disable --startup "touch $ready" >/dev/null 2>&1 &
    wm=$!
    for _ in $(seq 1 300); do
        [ -e "$ready" ] && break
        sleep 0.1
    done
    if [ ! -e "$ready" ]; then
        echo "with-display: openbox did not start" >&2
        kill "$wm" "$xvfb" 2>/dev/null
        rm -rf "$config"
        exit 1
    fi
    rm -f "$ready"
fi

"$@"
rc=$?
if [ -n "$wm" ]; then
    kill "$wm" 2>/dev/null
    wait "$wm" 2>/dev/null
    rm -rf "$config"
fi
kill "$xvfb" 2>/dev/null
wait "$xvfb" 2>/dev/null
exit $rc
