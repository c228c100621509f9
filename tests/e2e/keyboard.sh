#!/usr/bin/env bash
# End-to-end: the whole game played from the keyboard alone, without one mouse
# event: the name dialog, hands with Space and Tab, the Bet command by its
# access letter, the play-again question when the money is gone, Finish game
# and the high scores, a card back picked with the arrow keys, a colour command
# cancelled with Esc, the rules, the about box and Exit. The focused button
# shows its focus frame on the green table.
# Usage: keyboard.sh <kestrune binary> <screenshot folder>
program=$1
shots_dir=$2
source "$(dirname "$0")/x_session.sh"
# The texts checked are the ones the program is written in.
export LC_ALL=C.UTF-8 LANGUAGE=

# At this second every game deals the same hands. First hand: the five and the
# two of diamonds (7); More card brings the ace of spades (18); the computer
# has 20: lost. Second hand: jack of diamonds and queen of hearts (5); the
# computer has 20: lost again.
deal_second="2026-01-01 12:00:02"

card_places=(20 100 180)  # left of the first three slots, all at top 160
card_on_table() { client_area_drawn "${card_places[$1 - 1]}" 160 71 96; }
slot_empty() { client_area_blank "${card_places[$1 - 1]}" 160 71 96; }
new_hand() { client_area_blank 272 22 225 45 && card_on_table 1 && card_on_table 2 && slot_empty 3; }
hand_settled() { client_area_drawn 272 22 225 45 && ! button_enabled 400 400; }
more_card() { [[ $1 == 256 ]]; }

# The focus frame round the button whose left edge is at x (More card 256,
# Stop 400, top 400): an outer ring two pixels wide, white on the green table,
# and a black one inside it.
focus_frame_at() {
    [[ $(client_area_property '%[fx:minima]' "$1" 404 2 17) == 1 ]] &&
        [[ $(client_area_property '%[fx:maxima]' $(($1 + 2)) 404 1 17) == 0 ]]
}
no_focus_frame_at() { [[ $(client_area_property '%[fx:minima]' "$1" 404 2 17) != 1 ]]; }
focus_on() {
    local other=400
    [[ $1 == 400 ]] && other=256
    focus_frame_at "$1" && no_focus_frame_at "$other"
}

is_play_again() {
    [[ $win_title == "Вы проиграли" && $win_width == 244 && $win_height == 105 ]]
}
is_chooser() { [[ $win_title == Settings && $win_width == 513 && $win_height == 390 ]]; }
is_rules() { [[ $win_title == "Game rules" && $win_popup == no ]]; }
is_about() { [[ $win_title == About && $win_popup == no ]]; }
# Qt's own colour dialog: none of the game's windows.
is_color_dialog() {
    [[ $win_popup == no && $win_title != Kestrune && $win_title != Settings ]]
}

# Waits for a dialog, gives it the keyboard as a window manager would, and
# keeps its id in dialog.
await_dialog() {
    await "$1" 10 find_window "$2"
    dialog=$found_window
    focus_window "$dialog"
}
# Presses keys in the dialog and waits for it to close.
close_dialog_with() {
    xdotool key "$@"
    await "the dialog closing on $*" 10 window_gone "$dialog"
}

# Plays the hand on the table: Tab to Stop and Space; the hand is lost.
stop_and_lose() {
    xdotool key Tab
    await "the focus frame on Stop" 10 focus_on 400
    xdotool key space
    await "the hand settling" 10 hand_settled
}

start_x_server

step "the name dialog: Tab to the name, type it, Tab to the bet, type 10, Enter"
start_program
await_dialog "the name dialog" is_name_dialog
screenshot name-dialog
xdotool key Tab
xdotool type --delay 15 "Keys"
xdotool key Tab
xdotool type --delay 15 "10"
xdotool key Return
await "the name dialog closing" 10 window_gone "$dialog"
await_main_window
focus_window "$main_window"

step "first hand: Space on More card brings a third card"
await "the first hand" 10 new_hand
xdotool key space
await "a third card" 10 card_on_table 3
screenshot third-card

step "Tab to Stop shows the focus frame there; Space stops, the hand is lost"
stop_and_lose
screenshot lost-first-hand
await "the focus frame on New" 10 focus_on 256

step "the Bet command by its access letter: a bet of 90"
menu_bar_command b
await_dialog "the bet dialog" is_bet_dialog
xdotool type --delay 15 "90"
close_dialog_with Return

step "second hand with Space on New; Stop loses the last 90\$"
focus_window "$main_window"
xdotool key space
await "the second hand" 10 new_hand
stop_and_lose

step "Space on New asks to play again; Enter says yes, Enter keeps the bet"
xdotool key space
await_dialog "the play-again question" is_play_again
screenshot play-again
close_dialog_with Return
await_dialog "the bet dialog after yes" is_bet_dialog
close_dialog_with Return
focus_window "$main_window"
await "a new game's first hand" 10 new_hand

step "Finish game by its access letter: the high scores, then the name dialog"
stop_and_lose
menu_bar_command f
await_dialog "the high scores" is_high_scores
screenshot high-scores
close_dialog_with Return
await_dialog "the name dialog after Finish game" is_name_dialog
close_dialog_with Return
focus_window "$main_window"
await "the next game's first hand" 10 new_hand

step "the card-back chooser: one arrow press from the back in use picks the next, Enter applies it"
choose_menu_item s c
await_dialog "the card-back chooser" is_chooser
# The chooser opens with the focus on the back in use, the second (55) on a
# first run; Right checks the third.
xdotool key Right
screenshot chooser
# The third back as the chooser draws it (two rows of six from 20,60, 80 apart).
import -window "$dialog" "$session_dir/chooser.png"
convert "$session_dir/chooser.png" -crop 71x96+180+60 +repage "$session_dir/picked.png"
close_dialog_with Return
pack_shows_picked() {
    import -window "$main_window" "$session_dir/window.png" &&
        convert "$session_dir/window.png" -crop "71x96+606+$((144 + menu_height))" +repage \
            "$session_dir/pack.png" &&
        [[ $(compare -metric AE "$session_dir/pack.png" "$session_dir/picked.png" null: 2>&1) == 0 ]]
}
await "the pack showing the picked back" 10 pack_shows_picked
screenshot new-back
grep -qx 'back=56' <(stored_values) || fail "the picked back (56) is not stored"

step "Font color by its access letter, cancelled with Esc: nothing changes"
import -window "$main_window" "$session_dir/before-colour.png"
choose_menu_item s f
await_dialog "the colour dialog" is_color_dialog
screenshot colour-dialog
close_dialog_with Escape
import -window "$main_window" "$session_dir/after-colour.png"
[[ $(compare -metric AE "$session_dir/before-colour.png" "$session_dir/after-colour.png" \
    null: 2>&1) == 0 ]] || fail "the window changed after the colour dialog was cancelled"
grep -qx 'text=16777215' <(stored_values) || fail "the text colour changed in the settings"

step "Help: the rules and the about box, each closed with Enter"
choose_menu_item h g
await_dialog "the rules" is_rules
screenshot rules
close_dialog_with Return
choose_menu_item h a
await_dialog "the about box" is_about
screenshot about
close_dialog_with Return

step "Game > Exit by access letters ends the program with status 0"
choose_menu_item g e
await_exit 10 0
finish_session
