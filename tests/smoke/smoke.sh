#!/usr/bin/env bash
# Starts the built program as a user does, in a fresh copy of its folder (the
# program and its data folder, no settings files), on the display that
# with-display.sh made: answers the first-run message with Enter, checks the
# settings files it created, closes the window and expects exit status 0.
# usage: smoke.sh PROGRAM DATA-FOLDER-NAME SEND-CLOSE
set -uo pipefail
program=$1
data=$2
send_close=$3

fail() {
    echo "smoke: $*" >&2
    [ -n "${pid:-}" ] && kill "$pid" 2>/dev/null
    [ -s "${log:-}" ] && { echo "--- program output:" >&2; tail -n 40 "$log" >&2; }
    exit 1
}

work=$(mktemp -d /tmp/kestrom-smoke.XXXXXX)
log="$work.log"
trap 'rm -rf "$work" "$log"' EXIT
cp "$program" "$work/kestrom"
mkdir -p "$work/$data"
cp -r "$(dirname "$program")/$data/." "$work/$data/"
rm -f "$work/$data"/settings_*

# Started from another folder: the program finds its data beside itself.
(cd / && exec "$work/kestrom") >"$log" 2>&1 &
pid=$!

window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Ulmik Kestrom$' | head -n 1)
[ -n "$window" ] || fail "the main window did not appear"

# The welcome message carries text 80 of the languages file as its caption.
caption=$(sed -n '81p' "$work/$data/languages.txt" | cut -d'|' -f2)
[ -n "$caption" ] || fail "no caption in the languages file"
pattern="^$(sed 's/[][\.*^$+?(){}|]/\\&/g' <<<"$caption")\$"
message=$(timeout 30 xdotool search --sync --onlyvisible --name "$pattern" | head -n 1)
[ -n "$message" ] || fail "the first-run message did not appear"
xdotool windowfocus --sync "$message" || fail "cannot focus the message"
xdotool key Return
for _ in $(seq 100); do
    xdotool search --onlyvisible --name "$pattern" >/dev/null 2>&1 || break
    sleep 0.1
done
xdotool search --onlyvisible --name "$pattern" >/dev/null 2>&1 && fail "Enter did not dismiss the message"

for name in settings_openfiles settings_oldsearch settings_pref settings_regex settings_filenum; do
    [ -f "$work/$data/$name" ] || fail "$name was not created"
done
grep -q 'settings_oldsearch' "$work/$data/settings_openfiles" || fail "the file list lacks the old search"

"$send_close" "$window" || fail "cannot ask the window to close"
for _ in $(seq 150); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$pid" 2>/dev/null && fail "the program did not end after its window was closed"
wait "$pid"
status=$?
pid=
[ "$status" -eq 0 ] || fail "exit status $status"
echo "smoke: started, welcomed, created its settings files and ended with status 0"
