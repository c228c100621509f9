#!/usr/bin/env bash
# End-to-end on Wayland: the program runs natively (Qt's wayland platform) in
# Weston, whose X11 backend shows the desktop in the private X server and takes
# its input from there, so that xdotool drives it. Qt draws the windows' title
# bars itself on Wayland, with a maximize button even on a window of fixed size.
# The test plays a hand, presses that button on the main window and on About,
# moves the mouse over the window as a player would, and the program must keep
# running with its windows at their own sizes.
# Exits 77 (skipped) only when Weston cannot start.
# Usage: wayland.sh <kestrune binary> <screenshot folder>
program=$1
shots_dir=$2
source "$(dirname "$0")/x_session.sh"

# The known first hand of smoke.sh: 10 points, More card brings an ace (21),
# and the computer stops at 20, so Stop wins.
deal_second="2026-01-01 12:00:14"

wayland_socket=kestrune-test
proto_log=$session_dir/proto.log  # every Wayland request and event (weston-debug proto)
weston_pid=

# Weston's desktop, 1280x1024 at scale 1 in the top-left corner of a larger X
# screen (no window manager moves it), so that a point of the desktop is the
# same point of the X screen, and the pointer can leave the desktop (see
# point_at). --debug lets weston-debug read the scene graph and the protocol;
# --idle-time=0 keeps the screen from locking.
x_screen=1344x1088
outside_weston=(1300 1050)
start_weston() {
    XDG_RUNTIME_DIR=$session_dir/runtime weston --backend=x11-backend.so --use-pixman \
        --idle-time=0 --debug --no-config --width=1280 --height=1024 \
        --socket="$wayland_socket" >"$session_dir/weston.log" 2>&1 &
    weston_pid=$!
    helper_pids+=("$weston_pid")
    export XDG_RUNTIME_DIR=$session_dir/runtime WAYLAND_DISPLAY=$wayland_socket
    local deadline=$(($(now_micros) + 30 * 1000000))
    until scene_graph | grep -q 'panel for output'; do
        if ! kill -0 "$weston_pid" 2>/dev/null; then
            echo "SKIP: Weston could not start:" >&2
            tail -n 5 "$session_dir/weston.log" >&2
            exit 77
        fi
        (($(now_micros) < deadline)) || fail "Weston's desktop did not come up within 30s"
        sleep 0.05
    done
    weston-debug proto >"$proto_log" 2>&1 &
    helper_pids+=($!)
    await "the protocol log starting" 10 protocol_logged
}

# The log shows a request of another client once it is running.
protocol_logged() {
    scene_graph >/dev/null
    grep -q 'subscribe("scene-graph"' "$proto_log"
}

scene_graph() { weston-debug scene-graph 2>/dev/null; }

start_wayland_program() {
    env -u DISPLAY QT_QPA_PLATFORM=wayland XDG_CONFIG_HOME="$config_home" XDG_DATA_HOME="$data_home" \
        "${language_environment[@]}" TZ=UTC FAKETIME="$deal_second" FAKETIME_DONT_FAKE_MONOTONIC=1 \
        LD_PRELOAD="${KESTRUNE_LIBFAKETIME:?the build names libfaketime}" \
        "$program" >"$session_dir/program.log" 2>&1 &
    app_pid=$!
}

# The program's windows as Weston places them, one "x y width height title"
# line each: the whole surface, with the title bar and border Qt draws.
program_views() {
    scene_graph | awk -v pid="$app_pid" '
        index($0, "role xdg_toplevel, PID " pid ",") {
            title = $0
            sub(/.*top-level window \x27/, "", title)
            sub(/\x27 of .*/, "", title)
            surface = $0
            sub(/.*surface ID /, "", surface)
            sub(/,.*/, "", surface)
            getline
            gsub(/[(),>-]/, " ")
            print $2, $3, $4 - $2, $5 - $3, surface, title
        }'
}

# Finds the window of the given title and width whose height is `height`, or
# from `height` to `highest`, into view_x, view_y, view_width, view_height and
# view_surface. The size is the client size with Qt's border of 3 pixels and
# title bar of 30.
find_view() {
    local title=$1 width=$2 lowest=$3 highest=${4:-$3} x y w h surface name
    while read -r x y w h surface name; do
        if [[ $name == "$title" && $w == "$width" ]] && ((h >= lowest && h <= highest)); then
            view_x=$x view_y=$y view_width=$w view_height=$h view_surface=$surface
            return 0
        fi
    done < <(program_views)
    return 1
}

# The main window's height depends on the menu bar's.
find_main_window() { find_view Kestrune 774 474 532; }

# The Wayland client the program is, as the protocol log names it.
program_client() {
    grep -m 1 'set_app_id("io.github.kestrune.Kestrune")' "$proto_log" | awk '{ print $4 }'
}

# The window last given the keyboard is the one on `surface`.
keyboard_on() {
    local client
    client=$(program_client)
    [[ -n $client ]] && grep "client $client ev wl_keyboard@[0-9]*\.enter(" "$proto_log" |
        tail -n 1 | grep -q "wl_surface@$1,"
}

requests_seen() {
    grep -c "client $(program_client) rq xdg_toplevel@[0-9]*\.$1()" "$proto_log" || true
}
more_requests() { (($(requests_seen "$1") > $2)); }

# The menu last asked for is on the screen: Weston placed it and did not
# dismiss it at once.
menu_open() {
    grep "client $(program_client) " "$proto_log" |
        awk '/get_popup\(/ { since = ""; asked = 1 } asked { since = since $0 "\n" }
             END { exit !(since ~ /xdg_popup@[0-9]+\.configure\(/ && since !~ /popup_done/) }'
}

# x_session.sh reads the client area from an X window; here it is read from the
# screen, below Qt's title bar and the menu bar.
client_area_property() {
    import -window root "$session_dir/screen.png" 2>/dev/null &&
        convert "$session_dir/screen.png" \
            -crop "${4}x${5}+$((client_x + $2))+$((client_y + $3))" +repage \
            -colorspace Gray -format "$1" info:
}
click_client() {
    point_at $((client_x + $1)) $((client_y + $2)) "$main_x" "$main_y"
    xdotool click 1 mousemove 5 600  # then off the window, so no button shows as hovered
}

# Weston told the program that the pointer is at x, y of one of its windows.
pointer_reported() {
    grep "client $(program_client) ev wl_pointer@[0-9]*\.\(enter\|motion\)(" "$proto_log" |
        tail -n 1 | grep -q ", $1.000000, $2.000000)\$"
}

# Moves the mouse to x, y of the screen, over the window whose top-left corner
# is at the last two, and waits until Weston has told the program.
# Weston's X11 backend moves its pointer by the difference between two of the
# X server's reports, and takes the position itself only when the pointer
# enters its window. Had it missed that entry when it started, its pointer
# would stay off the X server's for good, every point asked for would be
# missed, and moving the mouse again would not help. So the pointer leaves
# Weston's window and comes back in at the point: Weston then takes the
# position from the X server. This is done again if Weston still does not
# report the point.
point_at() {
    local x=$1 y=$2 deadline
    for _ in 1 2 3 4; do
        xdotool mousemove "${outside_weston[@]}" mousemove "$x" "$y"
        deadline=$(($(now_micros) + 5 * 1000000))
        until pointer_reported $((x - $3)) $((y - $4)); do
            program_running || fail "the program ended"
            (($(now_micros) < deadline)) || continue 2
            sleep 0.05
        done
        return 0
    done
    fail "Weston did not report the pointer at $x,$y to the program"
}

await_main_window() {
    await "the main window (\"Kestrune\", 774 wide with Qt's border)" 30 find_main_window
    main_surface=$view_surface main_x=$view_x main_y=$view_y main_height=$view_height
    client_x=$((view_x + 3))
    client_y=$((view_y + 30 + view_height - 33 - 440))
}

# Moves the mouse over every 25 pixels of the window below its title bar, row
# by row, so that it passes over every button.
pass_mouse_over() {
    local moves=() x y
    for ((y = view_y + 40; y < view_y + view_height; y += 25)); do
        for ((x = view_x + 10; x < view_x + view_width; x += 25)); do
            moves+=(mousemove "$x" "$y")
        done
    done
    xdotool "${moves[@]}"
}

# Presses the maximize button Qt draws at the right of the window's title bar
# (the middle one of three 18-pixel buttons), then passes the mouse over the
# window, which repaints what it passes over. A window that stays at its own
# size while the compositor holds it maximized dies there with a protocol error.
# The program asks to be restored, and the window comes back to its size.
maximize_and_come_back() {
    local what=$1 title=$2 width=$3 height=$4
    local maximized restored
    maximized=$(requests_seen set_maximized)
    restored=$(requests_seen unset_maximized)
    point_at $((view_x + view_width - 40)) $((view_y + 15)) "$view_x" "$view_y"
    xdotool click 1
    await "the program asking to maximize $what (set_maximized)" 20 \
        more_requests set_maximized "$maximized"
    pass_mouse_over
    await "the program asking to be restored (unset_maximized)" 20 \
        more_requests unset_maximized "$restored"
    await "$what back at ${width}x$height" 20 find_view "$title" "$width" "$height"
}

start_x_server
step "Weston on the X server"
start_weston

step "start-up on Wayland: the name dialog"
start_wayland_program
await "the name dialog (\"Kestrune\", 268x185 with Qt's border)" 30 find_view Kestrune 268 185
await "the name dialog getting the keyboard" 20 keyboard_on "$view_surface"
screenshot name-dialog
xdotool key Return

step "a hand: More card brings 21, Stop wins"
await_main_window
await "the main window getting the keyboard" 20 keyboard_on "$main_surface"
card_places=(20 100 180)
card_on_table() { client_area_drawn "${card_places[$1 - 1]}" 160 71 96; }
two_cards_dealt() { card_on_table 1 && card_on_table 2; }
hand_settled() { client_area_drawn 272 22 225 45 && ! button_enabled 400 400; }
await "the first two cards on the table" 20 two_cards_dealt
click_client 300 412
await "a third card after More card" 20 card_on_table 3
click_client 444 412
await "the hand settling (a result shown, Stop disabled)" 20 hand_settled
screenshot hand-won

step "maximize the main window from its title bar"
find_main_window || fail "the main window is gone"
maximize_and_come_back "the main window" Kestrune 774 "$main_height"
screenshot main-window-after-maximize

step "the game goes on: New deals the next hand"
await_main_window
click_client 300 412  # More card is New on a settled hand
await "a new hand (no result shown)" 20 client_area_blank 272 22 225 45
await "the new hand's two cards" 20 two_cards_dealt
screenshot next-hand

step "About from the Help menu, maximized from its title bar"
click_client 600 300  # the table: focus, nothing else
# Weston opens a menu only while the key that opened it is its latest input:
# the keys are let go once it is open.
xdotool keydown alt keydown h
await "the Help menu" 20 menu_open
xdotool keyup h keyup alt key a
await "the about box (\"About\", 373x214 with Qt's border)" 20 find_view About 373 214
about_surface=$view_surface
screenshot about
maximize_and_come_back "About" About 373 214
screenshot about-after-maximize
await "About getting the keyboard" 20 keyboard_on "$about_surface"
xdotool key Return
await "About closing" 20 eval '! find_view About 373 214'
find_view Kestrune 774 "$main_height" || fail "the main window changed its size"
program_running || fail "the program ended"
screenshot main-window-at-the-end
finish_session
