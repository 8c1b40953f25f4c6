#!/usr/bin/env bash
# Starts the built program (see program.sh) under a file-size limit of 16
# bytes, which the file list's first line is longer than: the program must
# start, say in its error message that the file is too large, leave the file
# as it was and nothing of the write behind, and end with status 0 when its
# window is closed.
# usage: file-size-limit.sh PROGRAM DATA-FOLDER-NAME SEND-CLOSE PRINT-SELECTION
. "$(dirname "$0")/program.sh"
print_selection=$4

start prlimit --fsize=16
window=$(visible_window '^Ulmik Kestrom$') || fail "the main window did not appear"

# The toolkit's log dialog. Shift+Tab moves into its message, which GTK
# then selects; on a busy machine the key may come before the dialog takes
# keys, so it is pressed again (from the button back to the message) when
# nothing is selected within two seconds.
error=$(visible_window ' Error$') || fail "no error was shown"
text=
for _ in 1 2 3; do
    xdotool windowfocus --sync "$error" || fail "cannot focus the error"
    xdotool key shift+Tab
    for _ in $(seq 20); do
        text=$("$print_selection" 2>/dev/null) && break
        sleep 0.1
    done
    [ -n "$text" ] && break
done
[ -n "$text" ] || fail "cannot read the error's text"
expected="Could not write '$data/settings_openfiles': File too large."
[ "$text" = "$expected" ] || fail "the error reads '$text', not '$expected'"
answer ' Error$'

caption=$(welcome_caption) || fail "no caption in the languages file"
answer "$(exact_title "$caption")"

[ -f "$work/$data/settings_openfiles" ] || fail "the file list was not created"
[ -s "$work/$data/settings_openfiles" ] && fail "the file list holds part of a write"
left=$(cd "$work/$data" && ls -A | grep -E '\.(tmp|lock)$')
[ -z "$left" ] || fail "left behind: $left"

close_and_expect_success "$window"
left=$(cd "$work/$data" && ls -A | grep -E '\.(tmp|lock)$')
[ -z "$left" ] || fail "left behind at the end: $left"
echo "file-size-limit: started, reported the file as too large, kept it and ended with status 0"
