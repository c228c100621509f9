#!/usr/bin/env bash
# End-to-end: the game read and played through the accessibility bus (AT-SPI),
# as a screen reader does. A private D-Bus session and the AT-SPI bus run next
# to the X server; a probe (atspi_probe.py, pyatspi under the system's python3)
# finds the buttons, reads the table's cards and points, presses the buttons
# through their actions, hears the news and the changes, asks for the whole
# table with F2, and reads the card-back chooser.
# Skips (status 77) only when the buses cannot start.
# Usage: accessibility.sh <kestrune binary> <screenshot folder> <at-spi-bus-launcher>
program=$1
shots_dir=$2
bus_launcher=$3
source "$(dirname "$0")/x_session.sh"
# The texts checked are the ones the program is written in.
export LC_ALL=C.UTF-8 LANGUAGE=
probe=(/usr/bin/python3 "$(dirname "$0")/atspi_probe.py")

# At this second the first hand is the eight of diamonds and the jack of spades,
# More card brings the ace of clubs, and the computer stops at 20 with two tens
# of clubs: the hand is won (see smoke.sh).
deal_second="2026-01-01 12:00:14"
pack="Pack: blue sky with white clouds."  # the back of a first run

source "$(dirname "$0")/atspi_session.sh"

# --- what the probe reads ------------------------------------------------------------

# The table pane has no name, so that a screen reader says no "panel" as the
# focus moves between the buttons on it; its description is the table in words.
table_says() {
    local read
    read=$("${probe[@]}" table 2>/dev/null) || return 1
    [[ $read == $'\n'"$1" ]]
}
label_says() { [[ $("${probe[@]}" label "$1" 2>/dev/null) == "$2" ]]; }
# A change the listening probe heard: "name" or "description", the role, the new text.
# The news comes as the name of a notification that never shows on the screen.
# Words after the third are the text's further sentences, joined by spaces.
heard() {
    local kind=$1 role=$2
    shift 2
    grep -qxF "$kind"$'\t'"$role"$'\t'"$*" "$session_dir/events.log"
}
listening() { grep -qx ready "$session_dir/events.log"; }

card_places=(20 100 180)  # left of the first three slots, all at top 160
card_on_table() { client_area_drawn "${card_places[$1 - 1]}" 160 71 96; }
slot_empty() { client_area_blank "${card_places[$1 - 1]}" 160 71 96; }
is_chooser() { [[ $win_title == Settings && $win_width == 513 && $win_height == 390 ]]; }

start_x_server

step "a private session bus and the AT-SPI bus, with the screen reader's switch on"
start_accessibility_bus || skip "the D-Bus session or the AT-SPI bus did not start here," \
    "so the game was not read through the accessibility bus; their logs:"

step "a probe listens for name and description changes"
"${probe[@]}" listen >"$session_dir/events.log" 2>"$session_dir/listen.log" &
helper_pids+=("$!")
await "the probe listening" 20 listening

step "start-up: the name dialog's fields are named"
start_program
await "the name dialog" 30 find_window is_name_dialog
name_dialog=$found_window
await "the name field on the bus" 20 "${probe[@]}" find text "Your name"
"${probe[@]}" find text Bet || fail "no field \"Bet\" in the name dialog"
answer_name_dialog "$name_dialog" ""
await_main_window
# The news waits until the window is active again, as a window manager makes it
# after the dialog; here no window manager runs.
focus_window "$main_window"

step "the two buttons are found by role and name"
await "\"More card\" on the bus" 20 "${probe[@]}" find "push button" "More card"
"${probe[@]}" find "push button" Stop || fail "no push button \"Stop\" on the bus"

step "the table names the player's two cards, and the screen shows two"
await "the table saying the first hand" 10 table_says \
    "Cards: eight of diamonds, jack of spades. Points: 10. $pack"
card_on_table 1 && card_on_table 2 && slot_empty 3 ||
    fail "the screen does not show the two cards the table names"
await "the first hand heard" 10 heard name notification \
    "Your hand: eight of diamonds, jack of spades. Points: 10."

step "More card pressed through its action: the ace of clubs, heard and seen"
"${probe[@]}" press "More card"
await "the table saying the third card" 10 table_says \
    "Cards: eight of diamonds, jack of spades, ace of clubs. Points: 21. $pack"
await "the third card on the screen" 10 card_on_table 3
await "the change heard" 10 heard description panel \
    "Cards: eight of diamonds, jack of spades, ace of clubs. Points: 21. $pack"
await "the third card heard" 10 heard name notification "ace of clubs. Points: 21."

step "Stop pressed through its action: the computer's cards and the result"
"${probe[@]}" press Stop
await "the table saying the computer's hand" 10 table_says \
    "Cards: ten of clubs, ten of clubs. Points: 20. $pack"
card_on_table 1 && card_on_table 2 && slot_empty 3 ||
    fail "the screen does not show the computer's two cards"
await "the result read" 10 label_says Result "You WIN"
label_says Score "101\$" || fail "the score label does not say 101\$"
screenshot settled
await "the computer's hand heard with the result" 10 heard name notification \
    "Computer's hand: ten of clubs, ten of clubs. You WIN, 21 to 20. Score: 101\$."
await "the result heard" 10 heard name label "You WIN"
await "the money heard" 10 heard name label "101\$"

step "F2 tells the whole table again"
focus_window "$main_window"
xdotool key F2
await "the whole table heard" 10 heard name notification \
    "Computer's hand. Cards: ten of clubs, ten of clubs. Points: 20. $pack" \
    "You WIN, 21 to 20. Score: 101\$. Bet: 1\$."

step "the Bet command: its field is named; a new bet is read and heard"
menu_bar_command b
await "the bet dialog" 10 find_window is_bet_dialog
focus_window "$found_window"
await "the bet field on the bus" 10 "${probe[@]}" find text Bet
xdotool type "5"
xdotool key Return
await "the bet read" 10 label_says Bet "5\$"
await "the bet heard" 10 heard name label "5\$"

step "every back of the card-back chooser has a name"
choose_menu_item s c
await "the card-back chooser" 10 find_window is_chooser
chooser=$found_window
await "the chooser's radio buttons on the bus" 10 "${probe[@]}" find "radio button" \
    "blue sky with white clouds"
mapfile -t backs < <("${probe[@]}" radios)
printf '  %s\n' "${backs[@]}"
((${#backs[@]} == 12)) || fail "${#backs[@]} radio buttons, not 12"
for back in "${backs[@]}"; do [[ -n $back ]] || fail "a radio button has no name"; done
(($(printf '%s\n' "${backs[@]}" | sort -u | wc -l) == 12)) || fail "two backs have one name"
focus_window "$chooser"
xdotool key Escape
await "the chooser closing" 10 window_gone "$chooser"

step "Game > Exit ends the program with status 0"
choose_menu_item g e
await_exit 10 0
echo "  what the probe heard:"
sed 's/^/    /' "$session_dir/events.log"
finish_session
