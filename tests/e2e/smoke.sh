#!/usr/bin/env bash
# End-to-end: a whole game played with real mouse clicks and key presses on the
# built program in a private X server, from the name dialog to Exit, checking
# the windows that appear and the settings file the game writes.
# Usage: smoke.sh <kestrune binary> <screenshot folder> <language: en or ru>
program=$1
shots_dir=$2
source "$(dirname "$0")/x_session.sh"
use_language "$3"

typed_name="Smoke Tests"  # eleven characters: the name box takes ten
stored_name="Smoke Test"
# At this second the first hand is the eight of diamonds and the jack of spades
# (10), More card brings the ace of clubs (21, so More card turns off), and the
# computer stops at 20: the hand is won and 101$ enters the table.
deal_second="2026-01-01 12:00:14"
recorded_table=("101 $stored_name" "100 Player" "100 Player" "100 Player" "100 Player"
    "100 Player")

card_places=(20 100 180)  # left of the first three cards, all at top 160
card_on_table() { client_area_drawn "${card_places[$1 - 1]}" 160 71 96; }
two_cards_dealt() { card_on_table 1 && card_on_table 2; }
result_blank() { client_area_blank 272 22 225 45; }
hand_settled() { client_area_drawn 272 22 225 45 && ! button_enabled 400 400; }
# The history's library or Qt SQL is mapped into the game.
history_loaded() { grep -q -E 'kestrune_history_sql|libQt6Sql' "/proc/$app_pid/maps"; }

start_x_server

step "start-up: the name dialog comes first"
start_program
await "the name dialog (\"Kestrune\", 262x152 at 406,313)" 30 find_window is_name_dialog
name_dialog=$found_window
no_window is_main_window || fail "the main window is shown before the name dialog was answered"
check_stored_values "${default_table[@]}"  # a first run writes the defaults
screenshot name-dialog

step "type a name and Enter: the main window appears"
answer_name_dialog "$name_dialog" "$typed_name"
await "the name dialog closing" 10 window_gone "$name_dialog"
await_main_window
screenshot main-window
history_loaded && fail "the history (or Qt SQL) is loaded before the first hand is settled"

step "the known first hand: More card brings 21 and turns off"
await "a new hand (no result shown)" 10 result_blank
await "the first two cards on the table" 10 two_cards_dealt
button_enabled 256 400 || fail "More card is disabled on a hand of 10"
click_client 300 412
await "a third card after More card" 10 card_on_table 3
button_enabled 256 400 && fail "More card is still enabled at 21"
screenshot third-card

step "Stop: the computer stops at 20 and the hand is won"
click_client 444 412
await "the hand settling (a result shown, Stop disabled)" 10 hand_settled
screenshot settled
await "the history written (its library loaded, the file made)" 10 history_loaded
[[ -f $data_home/kestrune/history.sqlite3 ]] || fail "no history file after the first hand"

step "Finish game records 101\$, then shows High scores"
menu_bar_command "$finish_game_key"
await "the High scores dialog (\"$high_scores_caption\", 506x382 at 281,223)" 10 \
    find_window is_high_scores
high_scores=$found_window
screenshot high-scores
check_stored_values "${recorded_table[@]}"

step "Enter closes High scores, and the name dialog comes again"
focus_window "$high_scores"
xdotool key Return
await "the High scores dialog closing" 10 window_gone "$high_scores"
await "the name dialog after Finish game" 10 find_window is_name_dialog
name_dialog=$found_window
screenshot name-dialog-again
answer_name_dialog "$name_dialog" ""  # keeps "Player"
await "the name dialog closing" 10 window_gone "$name_dialog"

step "Game > High scores shows the table, Enter closes it"
choose_menu_item "$game_key" "$high_scores_key"
await "the High scores dialog from the Game menu" 10 find_window is_high_scores
high_scores=$found_window
screenshot high-scores-from-menu
focus_window "$high_scores"
xdotool key Return
await "the High scores dialog closing" 10 window_gone "$high_scores"

step "Game > Exit ends the program with status 0"
choose_menu_item "$game_key" "$exit_key"
await_exit 10 0
screenshot after-exit

step "the settings file holds the defaults and the new row"
check_stored_values "${recorded_table[@]}"
finish_session
