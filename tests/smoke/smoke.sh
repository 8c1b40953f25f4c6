#!/usr/bin/env bash
# Starts the built program as a user does (see program.sh): answers the
# first-run message with Enter, checks the settings files it created,
# closes the window and expects exit status 0.
# usage: smoke.sh PROGRAM DATA-FOLDER-NAME SEND-CLOSE
. "$(dirname "$0")/program.sh"

start
window=$(visible_window '^Ulmik Kestrom$') || fail "the main window did not appear"
caption=$(welcome_caption) || fail "no caption in the languages file"
answer "$(exact_title "$caption")"

for name in settings_openfiles settings_oldsearch settings_pref settings_regex settings_filenum; do
    [ -f "$work/$data/$name" ] || fail "$name was not created"
done
grep -q 'settings_oldsearch' "$work/$data/settings_openfiles" || fail "the file list lacks the old search"

close_and_expect_success "$window"
echo "smoke: started, welcomed, created its settings files and ended with status 0"
