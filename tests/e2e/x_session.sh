# shellcheck shell=bash
# Drives the game in a private X server (Xvfb) with real input events (xdotool).
# Sourced by the end-to-end tests after they set:
#   program    the kestrune binary
#   shots_dir  where the screenshots of every step go (emptied first)
# No window manager runs, so windows sit where the program puts them and a
# window gets the keyboard only when it is given the focus, as a window manager
# would on a click (focus_window).
#
# Keys are pressed only once the program has taken the focus in (the handshake
# in focus_window): Qt matches a key's shortcuts the moment it reads the key,
# ahead of a focus change read just before it. On a busy machine the two are
# read together, and an access key then opens its menu in a window that is
# activated only afterwards, which closes the menu again.

set -euo pipefail
: "${program:?}" "${shots_dir:?}"

session_dir=$(mktemp -d)
config_home=$session_dir/config  # the program's XDG_CONFIG_HOME
data_home=$session_dir/data      # its XDG_DATA_HOME, where the hand history goes
settings_file=$config_home/kestrune/kestrune.ini
xvfb_pid=
app_pid=
helper_pids=()  # other programs a test starts on the X server
current_step="starting the X server"
step_count=0
shot_number=0
session_start=$EPOCHREALTIME
step_start=$EPOCHREALTIME

rm -rf "$shots_dir"
mkdir -p "$shots_dir" "$config_home" "$session_dir/runtime"
chmod 700 "$session_dir/runtime"

end_session() {
    if [[ -n $app_pid ]]; then kill "$app_pid" 2>/dev/null || true; fi
    for pid in "${helper_pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    if [[ -n $xvfb_pid ]]; then kill "$xvfb_pid" 2>/dev/null || true; fi
    wait 2>/dev/null || true
    rm -rf "$session_dir"
}
trap end_session EXIT

now_micros() { echo "${EPOCHREALTIME/./}"; }
seconds_since() { awk -v from="${1/./}" -v to="$(now_micros)" 'BEGIN { printf "%.2f", (to - from) / 1e6 }'; }

# Starts a named step; the time the previous one took is printed with it.
step() {
    if ((step_count > 0)); then echo "  done in $(seconds_since "$step_start")s"; fi
    step_count=$((step_count + 1))
    current_step=$1
    step_start=$EPOCHREALTIME
    echo "[$(seconds_since "$session_start")s] $current_step"
}

finish_session() {
    echo "  done in $(seconds_since "$step_start")s"
    echo "PASS in $(seconds_since "$session_start")s; screenshots in $shots_dir"
}

screenshot() {
    shot_number=$((shot_number + 1))
    local file
    file=$(printf '%s/%02d-%s.png' "$shots_dir" "$shot_number" "$1")
    import -window root "$file" 2>/dev/null || echo "  (no screenshot $file)"
}

# Ends the test naming the step that did not happen, with a screenshot, the
# windows on the screen and what the program printed.
fail() {
    echo "FAIL at step '$current_step': $*" >&2
    if [[ -n ${DISPLAY:-} ]]; then
        screenshot "FAILED"
        echo "visible windows of the program:" >&2
        describe_windows >&2
    fi
    if [[ -s $session_dir/program.log ]]; then
        echo "program output:" >&2
        tail -n 20 "$session_dir/program.log" >&2
    fi
    exit 1
}

program_running() { [[ -n $app_pid ]] && kill -0 "$app_pid" 2>/dev/null; }

# Runs the check until it succeeds, polling, for at most timeout seconds; then
# fails with "<what> did not happen". Also fails at once if the program ends.
await() {
    local what=$1 timeout=$2
    shift 2
    local deadline=$(($(now_micros) + timeout * 1000000))
    until "$@"; do
        if [[ -n $app_pid ]] && ! program_running; then
            local status
            wait "$app_pid" && status=0 || status=$?
            app_pid=
            fail "the program ended (status $status) while waiting for: $what"
        fi
        (($(now_micros) < deadline)) || fail "$what did not happen within ${timeout}s"
        sleep 0.05
    done
}

# -displayfd writes the number of the free display it took, then a newline.
display_reported() { [[ -f $session_dir/display ]] && read -r _ <"$session_dir/display"; }

x_screen=1280x1024  # the X screen's size; a test may set another before starting it

start_x_server() {
    Xvfb -displayfd 3 -screen 0 "${x_screen}x24" -nolisten tcp -noreset \
        3>"$session_dir/display" 2>"$session_dir/xvfb.log" &
    xvfb_pid=$!
    await "Xvfb reporting its display" 20 display_reported
    DISPLAY=":$(<"$session_dir/display")"
    export DISPLAY
    echo "  Xvfb on display $DISPLAY"
    # -noreset: the server would reset its keymap when its last client leaves.
    add_to_keymap "$game_key" "$restart_key" "$high_scores_key" "$exit_key" "$finish_game_key" \
        "$statistics_key"
}

# Gives each keysym the X server's keymap lacks a spare keycode of its own, at
# the first level, for the whole session. xdotool presses a keysym missing from
# the keymap by binding it to a spare keycode only for the moment of the press:
# a busy program reads the key after the keycode was unbound and gets no letter
# (Qt matches shortcuts by keysym). A keysym found in the keymap is pressed
# with its own keycode, and the mapping never changes under the program.
add_to_keymap() {
    local keymap=$session_dir/keymap.xkb
    xkbcomp -xkb "$DISPLAY" "$keymap" 2>/dev/null || fail "could not read the X keymap"
    # Two passes: the first notes the keycode names, the keys bound and the
    # keysyms present; the second copies the keymap and puts the missing
    # keysyms on unbound keycodes at the end of xkb_symbols.
    awk -v wanted="$*" '
        function note_line() {
            if (section == "xkb_keycodes" && $0 ~ /^ *<[^>]+> = [0-9]+;/) {
                names[++name_count] = substr($1, 2, length($1) - 2)
            }
            if (section == "xkb_symbols" && $1 == "key") bound[substr($2, 2, length($2) - 2)] = 1
            # The keysyms of a key are the last [ ... ] of a line.
            if (section == "xkb_symbols" && match($0, /\[[^][]*\][^][]*$/)) {
                split(substr($0, RSTART + 1), keysyms, /[],; ]+/)
                for (i in keysyms) present[keysyms[i]] = 1
            }
        }
        function add_missing(   count, k, spare) {
            count = split(wanted, wanted_keysyms, " ")
            spare = 1
            for (k = 1; k <= count; k++) {
                if (wanted_keysyms[k] in present) continue
                while (spare <= name_count && names[spare] in bound) spare++
                if (spare > name_count) exit 1
                printf "    key <%s> { [ %s ] };\n", names[spare], wanted_keysyms[k]
                bound[names[spare]] = 1
                present[wanted_keysyms[k]] = 1
            }
        }
        /^xkb_/ { section = $1 }
        FNR == NR { note_line() }
        /^};/ {
            if (FNR != NR && section == "xkb_symbols") add_missing()
            section = ""
        }
        FNR != NR { print }
    ' "$keymap" "$keymap" >"$keymap.new" || fail "could not add $* to the X keymap"
    xkbcomp "$keymap.new" "$DISPLAY" 2>/dev/null || fail "could not load the X keymap"
    local loaded keysym
    loaded=$(xkbcomp -xkb "$DISPLAY" - 2>/dev/null)
    for keysym in "$@"; do
        grep -qw -- "$keysym" <<<"$loaded" || fail "the X keymap has no $keysym after loading it"
    done
}

# Put before every Qt program a test starts, so that it shows on the X server
# whatever platform the caller's environment names (offscreen and wayland are
# common on build machines). A command, not a function: started in the
# background it keeps the program's process id.
on_x_server=(env -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb)

# The game seeds its draw with the calendar second: a test that sets this
# ("YYYY-MM-DD hh:mm:ss", UTC) runs the program with the clock stopped there
# (libfaketime, found by the build), so that it knows the cards. Timers keep
# the real clock.
deal_second=

# The language the program speaks, whatever the caller's: English unless a
# test chooses Russian ("use_language ru") before start_x_server. It sets the
# program's LANG, LC_ALL and LANGUAGE, and the captions and menu access keys
# (xdotool key names) the helpers look for.
# shellcheck disable=SC2034  # the keys are used by the tests that source this file
use_language() {
    case $1 in
    en)
        language_environment=(LANG=C.UTF-8 LC_ALL=C.UTF-8 LANGUAGE=)
        high_scores_caption="High scores"
        game_key=g restart_key=r high_scores_key=h exit_key=e finish_game_key=f
        statistics_key=s settings_key=s mistakes_key=p
        ;;
    ru)
        language_environment=(LANG=ru_RU.UTF-8 LC_ALL=ru_RU.UTF-8 LANGUAGE=ru)
        high_scores_caption="Рекорды"
        game_key=Cyrillic_i restart_key=Cyrillic_a high_scores_key=Cyrillic_er exit_key=Cyrillic_ve
        finish_game_key=Cyrillic_ze statistics_key=Cyrillic_es settings_key=Cyrillic_en
        mistakes_key=Cyrillic_u
        ;;
    pl)
        language_environment=(LANG=pl_PL.UTF-8 LC_ALL=pl_PL.UTF-8 LANGUAGE=pl)
        high_scores_caption="Najlepsze wyniki"
        game_key=g restart_key=z high_scores_key=a exit_key=w finish_game_key=z
        statistics_key=s settings_key=u mistakes_key=w
        ;;
    *)
        fail "no language $1"
        ;;
    esac
}
use_language en

# Starts the program on the X server with the test's settings and data folders
# (the history of hands is kept in the data folder).
start_program() {
    local clock=()
    if [[ -n $deal_second ]]; then
        clock=(TZ=UTC FAKETIME="$deal_second" FAKETIME_DONT_FAKE_MONOTONIC=1
            LD_PRELOAD="${KESTRUNE_LIBFAKETIME:?the build names libfaketime}")
    fi
    "${on_x_server[@]}" XDG_CONFIG_HOME="$config_home" XDG_DATA_HOME="$data_home" \
        XDG_RUNTIME_DIR="$session_dir/runtime" QT_LOGGING_RULES="kestrune.focus.debug=true" \
        "${language_environment[@]}" "${clock[@]}" "$program" >"$session_dir/program.log" 2>&1 &
    app_pid=$!
}

# Waits for the program to end by itself and checks its exit status.
await_exit() {
    local timeout=$1 expected=$2 status
    local deadline=$(($(now_micros) + timeout * 1000000))
    while program_running; do
        (($(now_micros) < deadline)) || fail "the program did not end within ${timeout}s"
        sleep 0.05
    done
    wait "$app_pid" && status=0 || status=$?
    app_pid=
    ((status == expected)) || fail "the program ended with status $status, not $expected"
}

# --- windows -----------------------------------------------------------------

# The program's mapped top-level windows, menus included.
program_windows() { xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null || true; }

# Reads a window's caption and screen geometry into win_title, win_x, win_y,
# win_width, win_height and win_popup (yes for menus and other popups).
read_window() {
    local info
    win_title=$(xdotool getwindowname "$1" 2>/dev/null) || return 1
    info=$(xwininfo -id "$1" 2>/dev/null) || return 1
    win_x=$(awk '/Absolute upper-left X/ { print $4 }' <<<"$info")
    win_y=$(awk '/Absolute upper-left Y/ { print $4 }' <<<"$info")
    win_width=$(awk '/Width:/ { print $2 }' <<<"$info")
    win_height=$(awk '/Height:/ { print $2 }' <<<"$info")
    win_popup=$(awk '/Override Redirect State:/ { print $4 }' <<<"$info")
}

describe_windows() {
    local id
    for id in $(program_windows); do
        read_window "$id" &&
            echo "  \"$win_title\" ${win_width}x$win_height at $win_x,$win_y popup=$win_popup"
    done
}

# Finds a visible window of the program for which the predicate (reading the
# win_* values) succeeds, and keeps its id in found_window.
find_window() {
    local id
    for id in $(program_windows); do
        read_window "$id" || continue
        if "$1"; then
            found_window=$id
            return 0
        fi
    done
    return 1
}

no_window() { ! find_window "$1"; }

is_name_dialog() {
    [[ $win_title == Kestrune && $win_width == 262 && $win_height == 152 &&
        $win_x == 406 && $win_y == 313 ]]
}
# The client area is 768 × 440 below the menu bar.
is_main_window() {
    [[ $win_title == Kestrune && $win_width == 768 && $win_height -gt 440 &&
        $win_height -lt 500 && $win_x == 149 && $win_y == 164 && $win_popup == no ]]
}
is_high_scores() {
    [[ $win_title == "$high_scores_caption" && $win_width == 506 && $win_height == 382 &&
        $win_x == 281 && $win_y == 223 ]]
}
is_bet_dialog() {
    [[ $win_title == Bet && $win_width == 248 && $win_height == 116 && $win_x == 412 &&
        $win_y == 348 ]]
}
is_menu() { [[ $win_popup == yes ]]; }
# The error box: captioned "Kestrune" like the name dialog and the main window,
# but neither of them.
is_error_box() {
    [[ $win_title == Kestrune && $win_popup == no ]] && ! is_name_dialog &&
        [[ $win_width != 768 ]]
}

window_gone() { ! xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'; }

# The window the program last said has the keyboard ("kestrune.focus" log) is $1.
program_focus_in() {
    [[ $(grep -o 'kestrune\.focus: focus window [0-9]*' "$session_dir/program.log" | tail -n 1) == \
        "kestrune.focus: focus window $1" ]]
}

# Gives a window the keyboard and waits until the program has taken that in
# (for up to focus_patience seconds, which a slower program's tests may raise).
focus_patience=10
focus_window() {
    xdotool windowfocus --sync "$1"
    await "the program taking the keyboard focus into window $1" "$focus_patience" program_focus_in "$1"
}

# --- the main window's client area ---------------------------------------------

await_main_window() {
    await "the main window (\"Kestrune\", client 768x440 at 149,164)" 20 find_window is_main_window
    main_window=$found_window
    read_window "$main_window"
    menu_height=$((win_height - 440))
}

# Clicks a point of the client area (below the menu bar).
click_client() {
    xdotool mousemove --window "$main_window" "$1" $(($2 + menu_height)) click 1
    xdotool mousemove 0 0  # off the window, so no button shows as hovered
}

# Prints a property (an ImageMagick -format escape) of a rectangle x y w h of
# the client area as it is on the screen now.
client_area_property() {
    import -window "$main_window" "$session_dir/window.png" 2>/dev/null &&
        convert "$session_dir/window.png" -crop "${4}x${5}+${2}+$(($3 + menu_height))" +repage \
            -colorspace Gray -format "$1" info:
}

# A rectangle shows something when it has more than one colour.
client_area_drawn() { (($(client_area_property %k "$@") > 1)); }
client_area_blank() { (($(client_area_property %k "$@") == 1)); }

# A push button (89 x 25) is enabled when its caption has black pixels; a
# disabled one is drawn grey. Its rounded corners are left out.
button_enabled() {
    local darkest
    darkest=$(client_area_property '%[fx:int(100*minima)]' $(($1 + 4)) $(($2 + 4)) 81 17)
    ((darkest < 20))
}

# --- dialogs -------------------------------------------------------------------

# Answers the name dialog: types into the name box (a click there, then
# replacing its text) and presses Enter, which presses OK.
answer_name_dialog() {
    focus_window "$1"
    if [[ -n $2 ]]; then
        xdotool mousemove --window "$1" 172 45 click 1
        xdotool key ctrl+a
        xdotool type --delay 15 "$2"
    fi
    xdotool key Return
}

# Presses Alt+letter in the main window with Alt already down before the window
# has the keyboard, so that the program gets the letter with Alt held but no
# Alt press of its own. Pressed as one chord, Alt and the letter are read
# together on a busy machine, and Qt handles the letter as a shortcut at once,
# ahead of the Alt press: a menu opens, and the Alt press handled after it
# closes the menu again (or, after a command, leaves the menu bar in keyboard
# mode). With the focus nowhere, the Alt press goes to no window.
alt_chord_in_main_window() {
    xdotool windowfocus 0
    xdotool keydown alt
    focus_window "$main_window"
    xdotool key "$1"
    xdotool keyup alt
}

# Opens a menu of the menu bar by its access key and picks an item by its key
# once the open menu has the keyboard.
choose_menu_item() {
    alt_chord_in_main_window "$1"
    await "the menu opening on Alt+$1" 10 find_window is_menu
    await "the open menu taking the keyboard" 10 program_focus_in "$found_window"
    xdotool key "$2"
}

# Runs a command of the menu bar itself, one without a menu (Bet, Finish game),
# by its access letter.
menu_bar_command() { alt_chord_in_main_window "$1"; }

# --- the settings file -----------------------------------------------------------

# The game's values as "name=text" lines, sorted: the keys "21\<name>" of the
# section [Software].
stored_values() {
    [[ -f $settings_file ]] || return 0
    awk '/^\[/ { section = $0; next }
         section == "[Software]" && index($0, "21\\") == 1 { print substr($0, 4) }' \
        "$settings_file" | sort
}

# The values written on a first run, with the high-score table given as
# "score name" rows from place 1 down.
expected_values() {
    local place=1 score name
    printf '%s\n' back=55 background=32768 text=16777215
    for row in "$@"; do
        score=${row%% *}
        name=${row#* }
        printf '%sscore=%s\n%sname=%s\n' "$place" "$score" "$place" "$name"
        place=$((place + 1))
    done
}

check_stored_values() {
    local expected
    expected=$(expected_values "$@" | sort)
    if [[ $(stored_values) != "$expected" ]]; then
        diff <(echo "$expected") <(stored_values) >&2 || true
        fail "the settings file does not hold the expected values (< expected, > stored)"
    fi
}

# shellcheck disable=SC2034  # used by the tests that source this file
default_table=("100 Player" "100 Player" "100 Player" "100 Player" "100 Player" "100 Player")
