# Steps shared by the scripts that start the built program as a user does,
# in a fresh copy of its folder (the program and its data folder, no
# settings files), on the display that with-display.sh made. Source it with
# PROGRAM, DATA-FOLDER-NAME and SEND-CLOSE as the script's arguments.
set -uo pipefail
program=$1
data=$2
send_close=$3
script=$(basename "$0" .sh)

fail() {
    echo "$script: $*" >&2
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

# start [COMMAND ARGS...]: starts the copy, through COMMAND when given, from
# another folder, so that the program must find its data beside itself. Its
# output goes through a pipe, which no limit on the program's files cuts.
start() {
    (cd / && exec "$@" "$work/kestrom") > >(cat >"$log") 2>&1 &
    pid=$!
}

# The id of the first visible window whose title matches the pattern;
# fails (status 1) when none appears.
visible_window() {
    local window
    window=$(timeout 30 xdotool search --sync --onlyvisible --name "$1" | head -n 1)
    [ -n "$window" ] && echo "$window"
}

# Waits until no visible window's title matches the pattern.
wait_gone() {
    for _ in $(seq 100); do
        xdotool search --onlyvisible --name "$1" >/dev/null 2>&1 || return 0
        sleep 0.1
    done
    fail "the window titled like $1 stayed"
}

# Answers the message box whose title matches the pattern with Enter.
answer() {
    local message
    message=$(visible_window "$1") || fail "no window titled like $1 appeared"
    xdotool windowfocus --sync "$message" || fail "cannot focus the message"
    xdotool key Return
    wait_gone "$1"
}

# A pattern that matches exactly the given title.
exact_title() {
    echo "^$(sed 's/[][\.*^$+?(){}|]/\\&/g' <<<"$1")\$"
}

# Closes the main window as its close box does and expects the program to
# end with status 0.
close_and_expect_success() {
    "$send_close" "$1" || fail "cannot ask the window to close"
    for _ in $(seq 150); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$pid" 2>/dev/null && fail "the program did not end after its window was closed"
    wait "$pid"
    local status=$?
    pid=
    [ "$status" -eq 0 ] || fail "exit status $status"
}

# The caption of the first-run message: the English text of the languages
# file's line labelled first_run_caption.
welcome_caption() {
    local caption
    caption=$(awk -F'|' '$1 == "first_run_caption" { print $2; exit }' "$work/$data/languages.txt")
    [ -n "$caption" ] && echo "$caption"
}
