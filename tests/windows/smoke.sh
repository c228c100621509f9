#!/usr/bin/env bash
# The Windows program as handed out: its zip unpacked into a fresh folder and
# played under Wine on a private X server with real clicks and keys, from the
# name dialog through a hand to a card back chosen, with the values the game
# keeps read back from Wine's registry and the hand from its history file.
# Usage: smoke.sh <zip> <screenshot folder> <wine.sh> <Wine prefix>
zip=$1
shots_dir=$2
wine_run=("${@:3}")  # wine.sh and the prefix: runs a program under Wine
program=kestrune.exe
source "$(dirname "$0")/../e2e/x_session.sh"

# Every wait below ends as soon as what it waits for happens, or fails at once
# if the program ends. Under Wine each step costs several times what it costs
# natively, and on a loaded 2-core machine a fresh Wine start alone has taken
# over a minute; so the waits allow this long before giving up.
patience=180
focus_patience=$patience

# Wine's windows carry the program's file name as their class; the process
# started here is Wine's, so the windows are not found by process id.
program_windows() { xdotool search --onlyvisible --classname kestrune.exe 2>/dev/null || true; }

# The focus handshake of x_session.sh (focus_window) reads the program's own
# focus log, which Qt writes to the program's output here too when told to
# (QT_FORCE_STDERR_LOGGING; else it goes to the debugger). Its window ids are
# HWNDs, which X does not show: the log's last line names the window by its
# size and title, and the window that X focused must have that size and, where
# Qt gave one (a menu has none), that title.
program_focus_in() {
    local line
    line=$(grep -a 'kestrune\.focus: focus window ' "$session_dir/program.log" | tail -n 1 | tr -d '\r')
    read_window "$1" || return 1
    [[ $line =~ ^kestrune\.focus:\ focus\ window\ [0-9]+\ ([0-9]+)x([0-9]+)\ ?(.*)$ ]] || return 1
    [[ ${BASH_REMATCH[1]} == "$win_width" && ${BASH_REMATCH[2]} == "$win_height" ]] &&
        [[ -z ${BASH_REMATCH[3]} || ${BASH_REMATCH[3]} == "$win_title" ]]
}

wine_reg() { "${wine_run[@]}" "" reg "$@"; }

# The values under HKEY_CURRENT_USER\Software\21 as "name type text" lines, sorted.
registry_values() {
    wine_reg query 'HKCU\Software\21' 2>/dev/null | tr -d '\r' |
        awk 'NF >= 2 && $2 ~ /^REG_/ { print }' | sed 's/^ *//; s/    / /g' | sort || true
}
values_written() { (($(registry_values | wc -l) == 15)); }
registry_holds() { grep -qx "$1" <(registry_values); }

# The hand history, %APPDATA%\kestrune\history.sqlite3 in the prefix (Wine's
# APPDATA is drive_c/users/<user>/AppData/Roaming), and how many hands it holds,
# read from a copy of the file and its write-ahead log, so that the running game
# is not disturbed (SQLite rebuilds the log's index, the -shm file, for the copy).
history_files() {
    find "${wine_run[1]}/drive_c/users" -path '*/AppData/Roaming/kestrune/history.sqlite3*' \
        2>/dev/null || true
}
hands_recorded() {
    local copy=$session_dir/history-copy
    rm -rf "$copy" && mkdir -p "$copy"
    history_files | grep -v -e '-shm$' | xargs -r cp -t "$copy" 2>/dev/null || return 1
    [[ -f $copy/history.sqlite3 ]] || return 1
    /usr/bin/python3 -c 'import sqlite3, sys
print(sqlite3.connect(sys.argv[1]).execute("SELECT COUNT(*) FROM hands").fetchone()[0])' \
        "$copy/history.sqlite3" 2>/dev/null
}
one_hand_recorded() { [[ $(hands_recorded) == 1 ]]; }

# The client area of a Wine window starts below the menu bar as on Windows.
is_name_dialog() { [[ $win_title == Kestrune && $win_width == 262 && $win_height == 152 ]]; }
is_main_window() {
    [[ $win_title == Kestrune && $win_width == 768 && $win_height -gt 440 &&
        $win_height -lt 500 && $win_popup == no ]]
}
is_chooser() { [[ $win_title == Settings && $win_width == 513 && $win_height == 390 ]]; }
result_shown() { client_area_drawn 272 22 225 45 && ! button_enabled 400 400; }

start_x_server

step "the zip unpacks into a fresh folder"
folder=$session_dir/unpacked
unzip -q "$zip" -d "$folder"
exe=$(find "$folder" -name kestrune.exe)
[[ -n $exe ]] || fail "no kestrune.exe in $zip"

step "start-up under Wine: the name dialog, and the defaults in the registry"
wine_reg delete 'HKCU\Software\21' /f >/dev/null 2>&1 || true
history_files | xargs -r rm -f
# Wine keeps QT_* variables to itself (they are for Qt programs of the host)
# and hands WINEQT_* ones to Windows programs as QT_*.
WINEQT_FORCE_STDERR_LOGGING=1 WINEQT_LOGGING_RULES="kestrune.focus.debug=true" \
    "${wine_run[@]}" "" "$exe" >"$session_dir/program.log" 2>&1 &
app_pid=$!
xdotool search --sync --onlyvisible --classname kestrune.exe >/dev/null &
window_search=$!
helper_pids+=("$window_search")
search_done() { ! kill -0 "$window_search" 2>/dev/null; }
await "a window of the program mapped" "$patience" search_done
await "the name dialog (\"Kestrune\", 262x152)" "$patience" find_window is_name_dialog
name_dialog=$found_window
await "15 values under HKCU\\Software\\21" "$patience" values_written
screenshot name-dialog

step "Enter keeps the name: the main window and a hand"
focus_window "$name_dialog"
xdotool key Return
await "the name dialog closing" "$patience" window_gone "$name_dialog"
await "the main window (\"Kestrune\", 768 wide)" "$patience" find_window is_main_window
main_window=$found_window
read_window "$main_window"
menu_height=$((win_height - 440))
await "the first two cards on the table" "$patience" client_area_drawn 20 160 151 96
screenshot main-window

step "Stop: the computer plays and the result is shown"
click_client 444 412
await "the hand settling (a result shown, Stop disabled)" "$patience" result_shown
screenshot settled
await "the settled hand in the history under %APPDATA%\\kestrune" "$patience" one_hand_recorded
# The result label alone, for looking at its face.
import -window "$main_window" "$session_dir/window.png"
convert "$session_dir/window.png" -crop "225x45+272+$((22 + menu_height))" +repage \
    "$shots_dir/result-label.png"

step "Settings > Card back: one arrow press from the back in use and Enter choose the third back"
# Alt held before the window has the keyboard, then the letter (x_session.sh).
# The open menu needs no handshake of its own: on Windows a menu never takes
# the focus, and Qt gives it the keys its window gets.
alt_chord_in_main_window s
await "the Settings menu opening" "$patience" find_window is_menu
xdotool key c
await "the card-back chooser (\"Settings\", 513x390)" "$patience" find_window is_chooser
chooser=$found_window
focus_window "$chooser"
# The focus starts on the back in use, the second (55) on a first run.
xdotool key Right
screenshot chooser
xdotool key Return
await "the chooser closing" "$patience" window_gone "$chooser"
await "back = 56 in the registry" "$patience" registry_holds "back REG_SZ 56"
screenshot new-back

step "all 15 values are REG_SZ strings"
values=$(registry_values)
echo "$values" | sed 's/^/  /'
(($(grep -c ' REG_SZ ' <<<"$values") == 15)) || fail "not 15 REG_SZ values: $values"
for name in back background text {1..6}score {1..6}name; do
    grep -q "^$name REG_SZ" <<<"$values" || fail "no REG_SZ value $name"
done

step "closing the main window ends the program"
focus_window "$main_window"
xdotool key alt+F4
await_exit "$patience" 0
finish_session
