#!/usr/bin/env bash
# End-to-end: the program started on a settings file it cannot use. It starts
# all the same, shows the store's error in its error box (caption "Kestrune")
# where there is one, stays usable afterwards, and leaves what blocked it as it
# was.
# Usage: broken_settings.sh <kestrune binary> <screenshot folder> <case> <e2e_message_box binary>
#   garbage-bytes   the file is binary junk: no line of it is a setting, so the
#                   defaults are written and no error is shown
#   garbage-value   "back" is not a number: the conversion error
#   garbage-type    "background" is a list, not a string: the store's read error
#   folder-is-file  the settings folder is a regular file: the store's write error
#   file-is-folder  the settings file is a folder: the store's write error
program=$1
shots_dir=$2
case_name=$3
message_box=$4
source "$(dirname "$0")/x_session.sh"

settings_folder=$config_home/kestrune
table_lines='21\1score=100
21\1name=Player'

mkdir -p "$settings_folder"
case $case_name in
garbage-bytes)
    LC_ALL=C awk 'BEGIN { srand(21); for (i = 0; i < 4096; i++) printf "%c", 1 + int(rand() * 255) }' \
        >"$settings_file"
    expected_error=
    ;;
garbage-value)
    printf '[Software]\n21\\back=junk\n21\\background=32768\n21\\text=16777215\n%s\n' \
        "$table_lines" >"$settings_file"
    expected_error="'junk' is not a valid integer value."
    ;;
garbage-type)
    printf '[Software]\n21\\back=55\n21\\background=1, 2\n21\\text=16777215\n%s\n' \
        "$table_lines" >"$settings_file"
    expected_error="Invalid data type for 'background'"
    ;;
folder-is-file)
    rmdir "$settings_folder"
    echo "not a folder" >"$settings_folder"
    expected_error="Failed to set data for 'back'"
    ;;
file-is-folder)
    mkdir "$settings_file"
    expected_error="Failed to set data for 'back'"
    ;;
*)
    fail "unknown case $case_name"
    ;;
esac
# What the program found, to see afterwards that it stayed as it was.
listing_before=$(cd "$config_home" && find . -printf '%p %y %s\n' | sort)
cp -r "$config_home" "$session_dir/config-before"

card_in_first_place() { client_area_drawn 20 160 71 96; }
first_place_empty() { client_area_blank 20 160 71 96; }

reference_window_shown() {
    reference_window=$(xdotool search --onlyvisible --pid "$reference_pid" 2>/dev/null | head -n 1)
    [[ -n $reference_window ]]
}

# The error box must look exactly like a message box showing the expected text:
# the reference tool shows one, and the two are compared pixel by pixel.
check_error_box_text() {
    local box=$1 differing
    xdotool mousemove 0 0
    import -window "$box" "$shots_dir/error-box.png"
    "${on_x_server[@]}" "$message_box" Kestrune "$expected_error" >/dev/null 2>&1 &
    reference_pid=$!
    helper_pids+=("$reference_pid")
    await "the reference message box" 20 reference_window_shown
    import -window "$reference_window" "$shots_dir/expected-error-box.png"
    kill "$reference_pid"
    if [[ $(identify -format %wx%h "$shots_dir/error-box.png") != \
        $(identify -format %wx%h "$shots_dir/expected-error-box.png") ]]; then
        fail "the error box is not the size of one showing \"$expected_error\"" \
            "(compare error-box.png with expected-error-box.png)"
    fi
    differing=$(compare -metric AE "$shots_dir/error-box.png" "$shots_dir/expected-error-box.png" \
        null: 2>&1) || true
    [[ $differing == 0 ]] ||
        fail "the error box does not show \"$expected_error\": $differing pixels differ" \
            "(compare error-box.png with expected-error-box.png)"
}

start_x_server

if [[ -n $expected_error ]]; then
    step "start-up: the error box shows \"$expected_error\""
    start_program
    await "the error box (caption \"Kestrune\")" 30 find_window is_error_box
    error_box=$found_window
    no_window is_name_dialog || fail "the name dialog is shown together with the error box"
    screenshot error-box
    check_error_box_text "$error_box"

    step "OK closes the error box; the name dialog comes"
    focus_window "$error_box"
    xdotool key Return
    await "the error box closing" 10 window_gone "$error_box"
else
    step "start-up: no error, the defaults are written"
    start_program
fi
await "the name dialog" 20 find_window is_name_dialog
name_dialog=$found_window
no_window is_error_box || fail "an error box is shown"
screenshot name-dialog

step "Enter in the name dialog: the main window appears"
answer_name_dialog "$name_dialog" ""
await "the name dialog closing" 10 window_gone "$name_dialog"
await_main_window
screenshot main-window

if [[ -n $expected_error ]]; then
    step "with no game, More card is off; Restart current game deals"
    # Loading stopped at the error, so no game was started.
    await "the main window drawn" 10 client_area_drawn 256 400 89 25
    first_place_empty || fail "cards are on the table although loading failed"
    click_client 300 412
    first_place_empty || fail "More card dealt although no game was started"
    choose_menu_item "$game_key" "$restart_key"
    await "the first hand after Restart current game" 10 card_in_first_place
else
    step "Stop settles the first hand"
    await "the first two cards" 10 card_in_first_place
    click_client 444 412
    await "a result after Stop" 10 client_area_drawn 272 22 225 45
fi
screenshot after-click

step "Game > Exit ends the program with status 0"
choose_menu_item "$game_key" "$exit_key"
await_exit 10 0

if [[ -n $expected_error ]]; then
    step "the settings folder is as it was"
    listing_after=$(cd "$config_home" && find . -printf '%p %y %s\n' | sort)
    [[ $listing_after == "$listing_before" ]] ||
        fail "the settings folder changed: before $listing_before, after $listing_after"
    diff -r "$session_dir/config-before" "$config_home" >&2 ||
        fail "a file in the settings folder changed"
else
    step "the settings file holds the defaults"
    check_stored_values "${default_table[@]}"
fi
finish_session
