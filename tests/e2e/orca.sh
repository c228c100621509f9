#!/usr/bin/env bash
# End-to-end: the game played by ear, as a blind player does, with the real
# Orca screen reader and the keyboard alone. Orca runs with a debug log, which
# holds every text it sends to speech ("SPEECH OUTPUT: '...'"); speech goes
# through speech-dispatcher and espeak-ng to ALSA's null device. The test plays
# a known deal and waits for each text to be spoken: the cards of both hands
# by name, the points, the result, the money and bet, the odds line, the whole
# table on "where am I", and the play-again question.
# Skips (status 77) only when the buses cannot start.
# Usage: orca.sh <kestrune binary> <screenshot folder> <at-spi-bus-launcher> en|ru|pl
program=$1
shots_dir=$2
bus_launcher=$3
language=$4
source "$(dirname "$0")/x_session.sh"
source "$(dirname "$0")/atspi_session.sh"
use_language "$language"

orca_log=$session_dir/orca-debug.log
spoken_from=1  # the first line of the log the next wait looks at

# Orca and its speech server, each with a folder of its own settings.
start_orca() {
    local prefs=$session_dir/orca-prefs config=$session_dir/orca-config
    local socket=$session_dir/speechd.sock
    mkdir -p "$prefs" "$config/speech-dispatcher"
    # Orca's own hook for user code: a debug log written line by line, so
    # that each text is in the log the moment it is spoken.
    printf '%s\n' 'import orca.debug as _d' \
        'if _d.debugFile: _d.debugFile.reconfigure(line_buffering=True)' \
        >"$prefs/orca-customizations.py"
    # A speech server of this test's own (two tests at once would otherwise
    # race to start one each), speaking with espeak-ng into ALSA's null
    # device, so that no sound card is needed.
    sed -e 's/^# *AudioOutputMethod .*/AudioOutputMethod "alsa"/' \
        -e 's/^#AudioALSADevice .*/AudioALSADevice "null"/' \
        -e 's|^#AddModule "espeak-ng" .*|AddModule "espeak-ng" "sd_espeak-ng" "/etc/speech-dispatcher/modules/espeak-ng.conf"|' \
        /etc/speech-dispatcher/speechd.conf >"$config/speech-dispatcher/speechd.conf"
    XDG_CONFIG_HOME=$config XDG_RUNTIME_DIR="$session_dir/runtime" speech-dispatcher \
        --run-single --timeout 0 --communication-method unix_socket --socket-path "$socket" \
        --pid-file "$session_dir/speechd.pid" --log-dir "$session_dir" \
        >"$session_dir/speechd.log" 2>&1 &
    helper_pids+=("$!")
    await "speech-dispatcher's socket" 60 test -S "$socket"
    # A window manager, so that each new window gets the keyboard as on a desktop.
    XDG_CONFIG_HOME=$config openbox >"$session_dir/openbox.log" 2>&1 &
    helper_pids+=("$!")
    env "${language_environment[@]}" XDG_CONFIG_HOME="$config" \
        XDG_RUNTIME_DIR="$session_dir/runtime" GSETTINGS_BACKEND=memory \
        SPEECHD_ADDRESS="unix_socket:$socket" \
        orca -u "$prefs" --debug-file="$orca_log" >"$session_dir/orca.log" 2>&1 &
    helper_pids+=("$!")
}

# On a failure, what Orca said goes with the report.
finish_orca() {
    local status=$?
    if ((status == 1)); then
        echo "what Orca said (its whole log is kept in $shots_dir):" >&2
        print_spoken >&2
        cp "$orca_log" "$shots_dir/" 2>/dev/null || true
    fi
    end_session
}
trap finish_orca EXIT

# The texts in the lines of Orca's log read from stdin, one a line.
spoken_texts() { sed -n "s/^[0-9:.]* - SPEECH OUTPUT: '\(.*\)'\( voice=[a-z]*\)\? \?{.*$/\1/p"; }
print_spoken() { spoken_texts <"$orca_log" | sed "s/^/    '/; s/$/'/"; }
# What Orca has sent to speech since the last mark.
spoken_since_mark() { tail -n "+$spoken_from" "$orca_log" 2>/dev/null | spoken_texts; }
spoken() { spoken_since_mark | grep -qF -- "$1"; }
spoken_match() { spoken_since_mark | grep -qE -- "$1"; }

# Waits until Orca has spoken the text (a fixed string) since the last mark.
await_spoken() { await "Orca saying \"$1\"" 60 spoken "$1"; }
await_spoken_match() { await "Orca saying something like /$1/" 60 spoken_match "$1"; }
# Starts looking at what is spoken from now on, then presses the keys.
press() {
    spoken_from=$(($(wc -l <"$orca_log") + 1))
    xdotool key "$@"
}
type_text() {
    spoken_from=$(($(wc -l <"$orca_log") + 1))
    xdotool type --delay 15 "$1"
}

# Game, Statistics: the window opens with its gist, the hands played and the
# share of decisions that were the best move, then Enter closes it. The one
# hand settled so far: More card on 7 and Stop on 18, both the best move.
hear_statistics() {
    step "Game, Statistics: Orca reads the hands played and the share of best moves"
    # The menu by its access keys, as x_session.sh presses them: Alt held
    # while the window takes the keyboard, so that the letter is not read
    # ahead of the Alt press.
    await_main_window
    spoken_from=$(($(wc -l <"$orca_log") + 1))
    choose_menu_item "$game_key" "$statistics_key"
    await_spoken_match "$statistics_summary"
    screenshot statistics
    press Return
    await_spoken "$more_card"
}

# The texts of the game in this language. Orca speaks the same language.
case $language in
en)
    your_hand="Your hand." computers_hand="Computer's hand." points="Points:"
    cards="Cards:" score="Score:" bet="Bet:" lose="You LOSE."
    dollars='\$'  # 100$
    odds_pattern='Stop: [0-9.]+% to win · Card: [0-9.]+% over 21 · Best: [a-z ]+, [0-9.]+%\.'
    settled_odds_pattern='Stopping at 18 wins [0-9.]+% of hands\.'
    five_diamonds="five of diamonds" two_diamonds="two of diamonds" ace_spades="ace of spades"
    nine_hearts="nine of hearts"
    more_card="More card" stop="Stop" bet_box="Bet"
    statistics_summary='You have played 1 hand\. 100\.0% of your decisions were the best move\.'
    ;;
ru)
    your_hand="Ваши карты." computers_hand="Карты компьютера." points="Очки:"
    cards="Карты:" score="Счёт:" bet="Ставка:" lose="Вы проиграли."
    # Russian sets a no-break space before "%" and "$": "72,0 %", "100 $".
    space="("$'\xc2\xa0'"| )"  # the log may carry it as it is or as a plain space
    dollars="$space\\\$"
    odds_pattern="Стоп: выигрыш [0-9,]+$space% · Ещё: перебор [0-9,]+$space% · Ход: [^,]+, [0-9,]+$space%\\."
    settled_odds_pattern="Остановившись на 18, вы выигрываете [0-9,]+$space% раздач\\."
    five_diamonds="пятёрка бубен" two_diamonds="двойка бубен" ace_spades="туз пик"
    nine_hearts="девятка червей"
    more_card="Ещё карту" stop="Стоп" bet_box="Ставка"
    statistics_summary="Вы сыграли 1 раздачу\\. Лучшим ходом было 100,0$space% ваших решений\\."
    ;;
pl)
    your_hand="Twoje karty." computers_hand="Karty komputera." points="Punkty:"
    cards="Karty:" score="Kasa:" bet="Stawka:" lose="Przegrywasz."
    # Polish sets a no-break space before "$" ("100 $"), none before "%".
    space="("$'\xc2\xa0'"| )"
    dollars="$space\\\$"
    odds_pattern="Pas: wygrana [0-9,]+% · Karta: fura [0-9,]+% · Rada: [^,]+, [0-9,]+%\\."
    settled_odds_pattern="Pas przy 18 punktach wygrywa [0-9,]+% rozdań\\."
    five_diamonds="piątka karo" two_diamonds="dwójka karo" ace_spades="as pik"
    nine_hearts="dziewiątka kier"
    more_card="Dobierz kartę" stop="Pas" bet_box="Stawka"
    statistics_summary="Rozegrano 1 rozdanie\\. 100,0% twoich decyzji to najlepszy ruch\\."
    ;;
esac

# At this second every game deals the same first hand (see keyboard.sh): the
# five and the two of diamonds (7); More card brings the ace of spades (18);
# the computer has the nine of hearts and the ace of spades (20): lost, and
# with it the whole bet of 100$.
deal_second="2026-01-01 12:00:02"

start_x_server

step "a private session bus and the AT-SPI bus, with the screen reader's switch on"
start_accessibility_bus || skip "the D-Bus session or the AT-SPI bus did not start here," \
    "so the game was not played with Orca; their logs:"

step "Orca starts and speaks"
start_orca
await "Orca's log" 60 test -s "$orca_log"
await "Orca speaking" 60 spoken_match "."  # "Screen reader on", in its language

step "the name dialog: OK has the focus; Tab to the bet, 100, Enter"
# The odds line is shown from the start, as the player left it last time.
mkdir -p "$(dirname "$settings_file")"
printf '[Software]\n21\\odds=1\n' >"$settings_file"
start_program
await_spoken_match "^OK "  # OK, the name dialog's first focus
press Tab
press Tab
await_spoken "$bet_box"
type_text 100
press Return

step "the first hand is spoken with its points, the bet, the money and the odds"
await_spoken_match "$your_hand $cards $five_diamonds, $two_diamonds. $points 7. $bet 100$dollars. $score 100$dollars. $odds_pattern\$"

step "More card: the ace of spades and 18 points, with the new odds"
press space
await_spoken_match "$ace_spades. $points 18. $odds_pattern\$"

step "where am I on More card: the whole table"
press KP_Enter
await_spoken_match "^$more_card.* $your_hand $cards $five_diamonds, $two_diamonds, $ace_spades. $points 18. $odds_pattern .* $score 100$dollars. $bet 100$dollars.\$"

step "Tab to Stop, Space: the computer's hand, its points, the result and the money"
press Tab
await_spoken "$stop"
press space
await_spoken_match "$computers_hand $cards $nine_hearts, $ace_spades. $points 20. $lose $score 0$dollars. $settled_odds_pattern\$"
screenshot hand-lost

step "Space on New: the play-again question is read with its dialog"
press space
await_spoken "Сыграем ещё?"

step "Enter says yes: the Bet dialog names its box; a bet of 5 is told with the money"
press Return
await_spoken_match "^$bet_box [^:]"
type_text 5
press Return
await_spoken_match "$bet 5$dollars. $score 100$dollars."
await_spoken "$your_hand $cards $five_diamonds, $two_diamonds. $points 7."

hear_statistics

step "Alt+F4 closes the window and ends the program with status 0"
press alt+F4
await_exit 30 0
echo "  what Orca said:"
print_spoken
finish_session
