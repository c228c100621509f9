#!/usr/bin/env bash
# End-to-end: the game played by ear, as a blind player does, with the real
# Orca screen reader and the keyboard alone. Orca runs with a debug log, which
# holds every text it sends to speech ("SPEECH OUTPUT: '...'"); speech goes
# through speech-dispatcher and espeak-ng to ALSA's null device. The test plays
# a known deal and waits for each text to be spoken: what the name dialog
# asks, the cards of both hands by name, the points, the result with both
# totals, the money and bet, the whole table on its key, the play-again
# question, the new game's bet, and the high scores with where the money
# landed. Each fact is said once: no step says a card or the points twice, and
# one hand (the deal, More card, Tab, Stop) costs at most 45 spoken words, and
# at most 20 more for each odds line when the game shows them (a second run).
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
# The texts spoken in the log's lines from $1 up to (not with) $2, Orca's echo
# of the keys left out (it ends in a blank: 'space ', 'tab ').
spoken_between() { sed -n "$1,$(($2 - 1))p" "$orca_log" | spoken_texts | grep -v ' $' || true; }
log_end() { echo $(($(wc -l <"$orca_log") + 1)); }

# Each fact once: what one key press brought says no card twice and the
# points once at most. Checked when the next key is pressed, so that anything
# said late is in it too.
check_step_said_each_fact_once() {
    local texts repeated
    texts=$(spoken_between "$spoken_from" "$(log_end)")
    repeated=$(grep -oE "$card_name_pattern" <<<"$texts" | sort | uniq -d || true)
    [[ -z $repeated ]] || fail "one key press said a card twice ($repeated):"$'\n'"$texts"
    (($(grep -oF -- "$points" <<<"$texts" | wc -l || true) <= 1)) ||
        fail "one key press said the points twice:"$'\n'"$texts"
}
# Starts looking at what is spoken from now on, then presses the keys.
press() {
    check_step_said_each_fact_once
    spoken_from=$(log_end)
    xdotool key "$@"
}
type_text() {
    spoken_from=$(log_end)
    xdotool type --delay 15 "$1"
}

# Game, Statistics: the window opens with its gist, the hands played and the
# share of decisions that were the best move, then Enter closes it. The two
# hands settled so far: More card on 7 and Stop on 18 in each, all best moves.
# Qt hands each key to the listening Orca over D-Bus first; when Orca does not
# answer in time ("QSpiApplication::keyEventError" in the program's output) an
# Alt chord can be lost on a busy machine, so it is pressed again, up to three
# times, while the menu has not opened.
# The same holds for an item's key in the open menu: pressed again while the
# menu stays open.
within_10s() {
    local deadline=$(($(now_micros) + 10000000))
    until "$@"; do
        (($(now_micros) < deadline)) || return 1
        sleep 0.05
    done
}
open_menu() {
    local attempt
    for attempt in 1 2 3; do
        alt_chord_in_main_window "$1"
        within_10s find_window is_menu && break
    done
    await "the menu opening on Alt+$1" 1 find_window is_menu
    await "the open menu taking the keyboard" 10 program_focus_in "$found_window"
}
choose_in_open_menu() {
    local attempt
    for attempt in 1 2 3; do
        xdotool key "$1"
        within_10s no_window is_menu && return 0
    done
    fail "the menu did not close on its item's key $1"
}
is_statistics_box() { [[ $win_width == 760 && $win_popup == no ]]; }
hear_statistics() {
    step "Game, Statistics: Orca reads the hands played and the share of best moves"
    # The menu by its access keys, as x_session.sh presses them: Alt held
    # while the window takes the keyboard, so that the letter is not read
    # ahead of the Alt press.
    check_step_said_each_fact_once
    spoken_from=$(log_end)
    open_menu "$game_key"
    choose_in_open_menu "$statistics_key"
    await_spoken_match "$statistics_summary"
    screenshot statistics
    hear_your_hands
    press Return
    await "the Statistics window closing" 30 no_window is_statistics_box
}

# Your hands, from Statistics: Tab to its button, Space opens it on the newest
# hand, which Orca reads as one sentence; Down reads the hand before it; Esc
# goes back to Statistics. Each hand is said once, in at most 40 words with
# what comes with it (the window, the list, the column).
is_your_hands_box() { [[ $win_width == 1040 && $win_popup == no ]]; }
hear_one_hand() {
    local key=$1 sentence=$2 texts words
    press "$key"
    await_spoken_match "$sentence"
    texts=$(spoken_between "$spoken_from" "$(log_end)")
    words=$(wc -w <<<"$texts")
    echo "  $key in Your hands: $words words:"
    sed "s/^/    '/; s/$/'/" <<<"$texts"
    (($(grep -cE -- "$sentence" <<<"$texts") == 1)) || fail "the hand was said more than once:"$'\n'"$texts"
    ((words <= 40)) || fail "one hand in Your hands took $words words"
}
hear_your_hands() {
    step "Your hands: Orca reads the newest hand as one sentence, then the one before it"
    # From OK: the game list, the progress line, Reset, then Your hands.
    local key
    for key in 1 2 3 4; do press Tab; done
    await_spoken "$your_hands_button"
    hear_one_hand space "$newest_hand"
    await "Your hands open" 10 find_window is_your_hands_box
    screenshot your-hands
    hear_one_hand Down "$first_hand"
    press Escape
    await "Your hands closing" 30 no_window is_your_hands_box
}

# The texts of the game in this language. Orca speaks the same language.
case $language in
en)
    asks="Enter your name and your bet."
    your_hand="Your hand." points="Points:"
    your_cards="Your hand:" computers_cards="Computer's hand:"
    cards="Cards:" score="Score:" bet="Bet:" lose="You LOSE," against="to"
    dollars='\$'  # 100$
    odds_pattern='Stop: [0-9.]+% to win; Another card: [0-9.]+% to win, [0-9.]+% over 21\.'
    settled_odds_pattern='Stopping on 18 wins [0-9.]+% of hands\.'
    card_name_pattern='(ace|two|three|four|five|six|seven|eight|nine|ten|jack|queen|king) of (clubs|diamonds|hearts|spades)'
    five_diamonds="five of diamonds" two_diamonds="two of diamonds" ace_spades="ace of spades"
    nine_hearts="nine of hearts"
    stop="Stop" bet_box="Bet" player="Player" high_scores="High scores."
    play_again="Сыграем ещё?"  # Russian in the English program, as it always was
    not_enough="is not enough for the table."
    statistics_summary='You have played 2 hands\. 100\.0% of your decisions were the best move\.'
    mistake_pattern='Stopping on 7 had a [0-9.]+% chance to win; another card had [0-9.]+%\. Cost [0-9.]+\$\.'
    your_hands_button="Your hands…"
    newest_hand="Hand 2, [^,]+, bet 5$dollars: every move was the best, lost 18 to 20"
    first_hand="Hand 1, [^,]+, bet 100$dollars: every move was the best, lost 18 to 20"
    ;;
ru)
    asks="Введите имя и ставку."
    your_hand="Ваши карты." points="Очков:"
    your_cards="Ваши карты:" computers_cards="Карты компьютера:"
    cards="На руках:" score="Деньги:" bet="Ставка:" lose="Вы проиграли:" against="против"
    # Russian sets a no-break space before "%" and "$": "72,0 %", "100 $".
    space="("$'\xc2\xa0'"| )"  # the log may carry it as it is or as a plain space
    dollars="$space\\\$"
    odds_pattern="Стоп: выигрыш [0-9,]+$space%; Ещё карта: выигрыш [0-9,]+$space%, перебор [0-9,]+$space%\\."
    settled_odds_pattern="Стоп на 18 даёт выигрыш в [0-9,]+$space% раздач\\."
    card_name_pattern='(туз|двойка|тройка|четвёрка|пятёрка|шестёрка|семёрка|восьмёрка|девятка|десятка|валет|дама|король) (треф|бубен|червей|пик)'
    five_diamonds="пятёрка бубен" two_diamonds="двойка бубен" ace_spades="туз пик"
    nine_hearts="девятка червей"
    stop="Стоп" bet_box="Ставка" player="Игрок" high_scores="Рекорды."
    play_again="Сыграем ещё?"
    statistics_summary="Вы сыграли 2 раздачи\\. Лучшим ходом было 100,0$space% ваших решений\\."
    mistake_pattern="Стоп на 7: шанс на выигрыш [0-9,]+$space%, с ещё одной картой было бы [0-9,]+$space%\\. Потери: [0-9,]+$dollars\\."
    your_hands_button="Ваши раздачи…"
    newest_hand="Раздача 2, [^,]+, ставка 5$dollars: все ходы были лучшими, проигрыш, 18 против 20"
    first_hand="Раздача 1, [^,]+, ставка 100$dollars: все ходы были лучшими, проигрыш, 18 против 20"
    ;;
pl)
    asks="Wpisz imię i stawkę."
    your_hand="Twoje karty." points="Punkty:"
    your_cards="Twoje karty:" computers_cards="Karty komputera:"
    cards="Na ręce:" score="Pieniądze:" bet="Stawka:" lose="Przegrywasz:" against="do"
    # Polish sets a no-break space before "$" ("100 $"), none before "%".
    space="("$'\xc2\xa0'"| )"
    dollars="$space\\\$"
    odds_pattern="Pas: wygrana [0-9,]+%; Kolejna karta: wygrana [0-9,]+%, fura [0-9,]+%\\."
    settled_odds_pattern="Pas przy 18 punktach daje wygraną w [0-9,]+% rozdań\\."
    card_name_pattern='(as|dwójka|trójka|czwórka|piątka|szóstka|siódemka|ósemka|dziewiątka|dziesiątka|walet|dama|król) (trefl|karo|kier|pik)'
    five_diamonds="piątka karo" two_diamonds="dwójka karo" ace_spades="as pik"
    nine_hearts="dziewiątka kier"
    stop="Pas" bet_box="Stawka" player="Gracz" high_scores="Najlepsze wyniki."
    play_again="Gramy dalej?"
    statistics_summary="Rozegrano 2 rozdania\\. 100,0% twoich decyzji było najlepszym ruchem\\."
    mistake_pattern="Pas przy 7 punktach: szansa na wygraną [0-9,]+%; kolejna karta dawała [0-9,]+%\\. Koszt: [0-9,]+$dollars\\."
    your_hands_button="Twoje rozdania…"
    newest_hand="Rozdanie 2, [^,]+, stawka 5$dollars: każdy ruch był najlepszy, przegrana 18 do 20"
    first_hand="Rozdanie 1, [^,]+, stawka 100$dollars: każdy ruch był najlepszy, przegrana 18 do 20"
    ;;
esac
# Where the money landed: too little for the table, said before the places.
not_enough_pattern() {
    case $language in
    en) echo "$1$dollars $not_enough" ;;
    ru) echo "С $1$dollars в таблицу рекордов не попасть\\." ;;
    pl) echo "Z $1$dollars nie trafisz na listę najlepszych wyników\\." ;;
    esac
}

# At this second every game deals the same first hand (see keyboard.sh): the
# five and the two of diamonds (7); More card brings the ace of spades (18);
# the computer has the nine of hearts and the ace of spades (20): lost, and
# with it the whole bet.
deal_second="2026-01-01 12:00:02"

# The name dialog says what it asks, with the focus on OK; Tab twice to the
# bet box, a bet of 100, and Enter starts the hand.
answer_name_dialog_by_ear() {
    start_program
    await_spoken "$asks"
    await_spoken_match "^OK "  # OK, the name dialog's first focus
    press Tab
    press Tab
    await_spoken "$bet_box"
    type_text 100
}

# The known hand by ear, from the Enter that closes the name dialog to the
# computer's hand after Stop; `odds` (yes or no) says whether the odds lines
# are spoken. Leaves hand_from at the log line where the hand began.
play_known_hand() {
    local odds=$1 deal_odds="" drawn_odds="" settled_odds=""
    if [[ $odds == yes ]]; then
        deal_odds=" $odds_pattern" drawn_odds=" $odds_pattern" settled_odds=" $settled_odds_pattern"
    fi
    press Return
    hand_from=$spoken_from
    # The bet just typed and the money every game starts with are not said again.
    await_spoken_match "$your_cards $five_diamonds, $two_diamonds. $points 7.$deal_odds\$"
    press space
    await_spoken_match "^(notification )?$ace_spades. $points 18.$drawn_odds\$"
    press Tab
    await_spoken_match "^$stop "
    press space
    await_spoken_match "$computers_cards $nine_hearts, $ace_spades. $lose 18 $against 20. $score 0$dollars.$settled_odds\$"
}

# The words of the hand just played, up to the next key press: at most 45,
# and 20 more for each odds line, itself no longer than 20 words.
check_hand_words() {
    local texts words odds_lines=0 odds_words=0 line line_words
    texts=$(spoken_between "$hand_from" "$spoken_from")
    # The hand begins where Orca names the main window. What it says of the
    # bet typed before Enter ("Selection deleted.") can come after the Enter
    # on a busy machine, and is not the hand's.
    grep -qx 'Kestrune\.' <<<"$texts" ||
        fail "Orca did not name the main window when the hand began:"$'\n'"$texts"
    texts=$(sed -n '/^Kestrune\.$/,$p' <<<"$texts")
    words=$(wc -w <<<"$texts")
    while IFS= read -r line; do
        [[ -n $line ]] || continue
        line_words=$(wc -w <<<"$line")
        ((line_words <= 20)) || fail "an odds line of $line_words words: $line"
        odds_lines=$((odds_lines + 1)) odds_words=$((odds_words + line_words))
    done < <(grep -oE "$odds_pattern|$settled_odds_pattern" <<<"$texts" || true)
    echo "  one hand by ear: $words words, $odds_words of them in $odds_lines odds lines:"
    sed "s/^/    '/; s/$/'/" <<<"$texts"
    ((words - odds_words <= 45)) || fail "one hand took $((words - odds_words)) words besides the odds"
    if grep -qiE "(panel|frame)\.?$" <<<"$texts"; then
        fail "a role word came with the hand:"$'\n'"$texts"
    fi
}

start_x_server

step "a private session bus and the AT-SPI bus, with the screen reader's switch on"
start_accessibility_bus || skip "the D-Bus session or the AT-SPI bus did not start here," \
    "so the game was not played with Orca; their logs:"

step "Orca starts and speaks"
start_orca
await "Orca's log" 60 test -s "$orca_log"
await "Orca speaking" 60 spoken_match "."  # "Screen reader on", in its language

step "the name dialog says that it asks a name and a bet; OK has the focus; a bet of 100"
answer_name_dialog_by_ear

step "one hand by ear with the odds off: the cards, the points, both totals, the money"
play_known_hand no
await_main_window
screenshot hand-lost

step "Space on New: the play-again question is read with its dialog; the hand took at most 45 words"
press space
check_hand_words
await_spoken "$play_again"

step "Enter says yes: the Bet dialog names its box; a bet of 5 is told with the money, then the new hand"
press Return
await_spoken_match "^$bet_box [^:]"
type_text 5
press Return
await_spoken_match "$bet 5$dollars. $score 100$dollars."
await_spoken "$your_cards $five_diamonds, $two_diamonds. $points 7."
# The computer's cards of the hand before are not the player's hand.
! spoken_match "$your_cards $nine_hearts" || fail "the last hand's cards were said as the new hand"

step "the whole window on its key (F2)"
press F2
await_spoken_match "$your_hand $cards $five_diamonds, $two_diamonds. $points 7. .*$score 100$dollars. $bet 5$dollars.\$"

step "the hand is lost again: 95 left"
press space
await_spoken_match "$ace_spades. $points 18.\$"
press Tab
await_spoken_match "^$stop "
press space
await_spoken_match "$lose 18 $against 20. $score 95$dollars.\$"

hear_statistics

step "Finish game: where the money landed, then the six places read top first"
press_menu_bar_command() {
    check_step_said_each_fact_once
    spoken_from=$(log_end)
    menu_bar_command "$1"
}
press_menu_bar_command "$finish_game_key"
places=""
for place in 1 2 3 4 5 6; do places+=" $place: $player, 100$dollars."; done
await_spoken_match "^${high_scores% } $(not_enough_pattern 95)$places dialog"
echo "  the high scores as Orca read them:"
spoken_since_mark | sed "s/^/    '/; s/$/'/"

step "OK, then the name dialog again, Enter: a new game; Alt+F4 ends the program with status 0"
press Return
await_spoken "$asks"
press Return
await_spoken_match "$your_cards "
press alt+F4
await_exit 30 0

step "a second run with the odds shown: each odds line adds at most 20 words"
# The odds line is shown from the start, as the player left it last time.
sed -i -e '/^21\\odds=/d' -e 's/^\[Software\]$/&\n21\\odds=1/' "$settings_file"
grep -qxF '21\odds=1' "$settings_file" || fail "the odds setting was not written: $(cat "$settings_file")"
answer_name_dialog_by_ear
play_known_hand yes
press alt+F4
check_hand_words
await_exit 30 0

step "a third run: Settings, Point out mistakes; a Stop on 7 is a mistake, told once with the settled hand in at most 20 words"
sed -i -e '/^21\\odds=/d' "$settings_file"
answer_name_dialog_by_ear
press Return
await_spoken_match "$your_cards $five_diamonds, $two_diamonds. $points 7."
check_step_said_each_fact_once
spoken_from=$(log_end)
# This run's main window: the X server may or may not give a new program's
# window the id of the last one.
await_main_window
open_menu "$settings_key"
choose_in_open_menu "$mistakes_key"
grep -qxF '21\mistakes=1' "$settings_file" || fail "the command was not stored: $(cat "$settings_file")"
press Tab
await_spoken_match "^$stop "
press space
mistake_from=$spoken_from
# The computer is dealt the ace of spades and the nine of hearts: 20.
await_spoken_match "$computers_cards $ace_spades, $nine_hearts. $lose 7 $against 20. $score 0$dollars. $mistake_pattern\$"
screenshot mistake-line
press alt+F4
await_exit 30 0
mistake_lines=$(spoken_between "$mistake_from" "$(log_end)" | grep -oE "$mistake_pattern" || true)
[[ $(grep -c . <<<"$mistake_lines") == 1 ]] || fail "the mistake line was said $(grep -c . <<<"$mistake_lines") times"
mistake_words=$(wc -w <<<"$mistake_lines")
echo "  the mistake line by ear, $mistake_words words: $mistake_lines"
((mistake_words <= 20)) || fail "a mistake line of $mistake_words words"
echo "  what Orca said:"
print_spoken
finish_session
