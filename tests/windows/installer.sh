#!/usr/bin/env bash
# The setup program under Wine, in a Wine prefix of its own on a private X
# server, as a player meets it:
#   - it speaks the language of Windows (English, Russian, Ukrainian, Polish,
#     German, Czech);
#   - over an older version its first page says which version is installed
#     and that scores, settings and history are kept; the older one installed
#     silently is upgraded in place by this one: the files the older one had
#     and this one lacks are gone, the scores stay;
#   - the installed files are the zip's, with the Start-menu shortcut, a
#     desktop shortcut only when ticked on the components page, and the entry
#     among the installed programs;
#   - over the same version its first page says so; installed again, it keeps
#     the desktop shortcut the player chose;
#   - the game starts from the shortcut; while it runs, the uninstaller says
#     so and changes nothing;
#   - the silent uninstall leaves no file, shortcut or entry, and keeps the
#     scores and settings under HKCU\Software\21 and the hand history in
#     %APPDATA%\kestrune byte for byte; so does the answer Yes to its question;
#   - the answer No removes the game's own values and then the key only if
#     nothing else is in it (another program's value and subkey stay), and
#     the history files and their folder.
# Usage: installer.sh <setup.exe> <program folder> <icon.ico> <version> <screenshot folder> <wine.sh>
setup=$1
folder=$2
icon=$3
version=$4
shots_dir=$5
wine_sh=$6
program=kestrune.exe
source "$(dirname "$0")/../e2e/x_session.sh"
source_dir=$(cd "$(dirname "$0")/../.." && pwd)

# Under Wine each step costs several times what it costs natively, and on a
# loaded 2-core machine a fresh Wine start alone has taken over a minute.
patience=180

export WINEPREFIX=$session_dir/wine-prefix
# Wine's programs and server end before the session's folder goes.
end_wine() {
    wineserver -k 2>/dev/null || true
    timeout 60 wineserver -w 2>/dev/null || true
}
trap 'end_wine; end_session' EXIT
wine_run() { "$wine_sh" "$WINEPREFIX" "" "$@"; }
# Waits until every program in the prefix has ended: the uninstaller goes on
# in a copy of itself after the one started has ended.
wine_settled() { timeout "$patience" wineserver -w || fail "Wine's programs did not end within ${patience}s"; }
wine_text() { wine_run "$@" 2>/dev/null | tr -d '\r'; }
unix_path() { wine_text winepath -u "$1"; }

# The values of a registry key as "name type data" lines, sorted; nothing
# when there is no such key.
registry_values() {
    wine_text reg query "$1" | awk 'NF >= 2 && $2 ~ /^REG_/ { print }' | sed 's/^ *//; s/    / /g' |
        sort || true
}
registry_has_key() { wine_run reg query "$1" >/dev/null 2>&1; }
uninstall_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Kestrune'
scores_key='HKCU\Software\21'

# The files of a folder, relative to it, sorted.
files_of() { (cd "$1" && find . -type f | sort); }

# The setup program's first page, in the language Windows speaks.
setup_windows() { xdotool search --onlyvisible --name "$1" 2>/dev/null || true; }
setup_page_shown() { [[ -n $(setup_windows "$1") ]]; }
# Shows the setup program's first page and keeps a picture of it in
# $session_dir/<name>.png (and among the screenshots).
check_setup_language() {
    local name=$1 caption=$2
    shift 2
    env "$@" "$wine_sh" "$WINEPREFIX" "" "$setup" >"$session_dir/setup.log" 2>&1 &
    local setup_pid=$!
    helper_pids+=("$setup_pid")
    await "the $name setup window \"$caption\"" "$patience" setup_page_shown "$caption"
    # The page is drawn once its picture holds more than the dialog's grey.
    local window
    window=$(setup_windows "$caption" | head -n 1)
    page_drawn() {
        import -window "$window" "$session_dir/$name.png" 2>/dev/null &&
            (($(convert "$session_dir/$name.png" -format %k info:) > 50))
    }
    await "the $name first page drawn" "$patience" page_drawn
    screenshot "setup-$name"
    wineserver -k
    wait "$setup_pid" 2>/dev/null || true
    wine_settled
}

start_x_server

step "a Wine prefix of the test's own"
wine_run wineboot -i >/dev/null 2>&1
wine_settled
local_appdata=$(unix_path "$(wine_text cmd /c 'echo %LOCALAPPDATA%')")
appdata=$(unix_path "$(wine_text cmd /c 'echo %APPDATA%')")
[[ -d $local_appdata && -d $appdata ]] || fail "no AppData folders: '$local_appdata' '$appdata'"
install_dir=$local_appdata/Programs/Kestrune
shortcut="$appdata/Microsoft/Windows/Start Menu/Programs/Kestrune.lnk"

# Wine takes the language of Windows from the C library's locale: made for the
# test. locale_of prints the environment of a language's Windows.
mkdir -p "$session_dir/locale"
locale_of() {
    local locale
    case $1 in
        english) echo LANG=C.UTF-8 LC_ALL=C.UTF-8; return ;;
        russian) locale=ru_RU ;;
        ukrainian) locale=uk_UA ;;
        polish) locale=pl_PL ;;
        german) locale=de_DE ;;
        czech) locale=cs_CZ ;;
    esac
    [[ -d $session_dir/locale/$locale.UTF-8 ]] ||
        localedef -i "$locale" -f UTF-8 "$session_dir/locale/$locale.UTF-8" 2>/dev/null ||
        [[ -d $session_dir/locale/$locale.UTF-8 ]] || fail "could not make the $locale.UTF-8 locale"
    echo LOCPATH="$session_dir/locale" LANG="$locale.UTF-8" LC_ALL="$locale.UTF-8"
}

# The captions of the setup program and of the uninstaller in each language
# (NSIS's own texts).
declare -A setup_caption=([english]="Kestrune Setup" [russian]="Установка Kestrune"
    [ukrainian]="Kestrune Встановлення" [polish]="Instalator Kestrune"
    [german]="Installation von Kestrune" [czech]="Instalace Kestrune")
declare -A uninstall_caption=([english]="Kestrune Uninstall" [german]="Deinstallation von Kestrune"
    [polish]="Deinstalator Kestrune")

step "the setup program speaks the language of Windows, in each of the six"
for language in english russian ukrainian polish german czech; do
    # shellcheck disable=SC2046  # the locale's variables, one word each
    check_setup_language "$language" "${setup_caption[$language]}" $(locale_of "$language")
done

step "an older version (0.9) with a file of its own, installed silently"
older_folder=$session_dir/older/kestrune-0.9-windows-x86_64
mkdir -p "$(dirname "$older_folder")"
cp -r "$folder" "$older_folder"
echo "only in 0.9" >"$older_folder/only-in-0.9.txt"
"$source_dir/scripts/windows-setup" "$older_folder" 0.9 "$icon" "$session_dir/older-setup.exe" >/dev/null
wine_run "$session_dir/older-setup.exe" /S
wine_settled
[[ -f $install_dir/only-in-0.9.txt ]] || fail "0.9 did not install into $install_dir"
grep -qx "DisplayVersion REG_SZ 0.9" <(registry_values "$uninstall_key") ||
    fail "no DisplayVersion 0.9 in $uninstall_key: $(registry_values "$uninstall_key")"
# Scores a player made with it.
wine_run reg add "$scores_key" /v 1score /t REG_SZ /d 777 /f >/dev/null

step "this version's first page over it names 0.9 and what is kept (English, German)"
for language in english german; do
    # shellcheck disable=SC2046
    check_setup_language "upgrade-$language" "${setup_caption[$language]}" $(locale_of "$language")
    # The same page as on a fresh install but for the added line.
    differing=$(compare -metric AE "$session_dir/$language.png" "$session_dir/upgrade-$language.png" \
        null: 2>&1 || true)
    ((${differing%% *} > 500)) ||
        fail "the $language first page over 0.9 is the fresh install's ($differing pixels differ)"
done

step "this version installed silently over it"
wine_run "$setup" /S
wine_settled
expected_files=$( (files_of "$folder"; echo ./Uninstall.exe) | sort)
if [[ $(files_of "$install_dir") != "$expected_files" ]]; then
    diff <(echo "$expected_files") <(files_of "$install_dir") >&2 || true
    fail "the installed files are not the zip's and Uninstall.exe (< expected, > installed)"
fi
cmp -s "$folder/kestrune.exe" "$install_dir/kestrune.exe" || fail "the installed kestrune.exe is not this version's"
grep -qx "1score REG_SZ 777" <(registry_values "$scores_key") || fail "the upgrade lost the scores"

step "the Start-menu shortcut, no desktop one, and the entry among the installed programs"
[[ -f $shortcut ]] || fail "no shortcut $shortcut"
desktop=$(unix_path "$(wine_text cmd /c 'echo %USERPROFILE%')\\Desktop")
[[ ! -e $desktop/Kestrune.lnk ]] || fail "a desktop shortcut nobody asked for: $desktop/Kestrune.lnk"
entry=$(registry_values "$uninstall_key")
echo "$entry" | sed 's/^/  /'
windows_install_dir=$(wine_text winepath -w "$install_dir")
size_kb=$(du -sk "$install_dir" | cut -f1)
for line in "DisplayName REG_SZ Kestrune" "DisplayVersion REG_SZ $version" \
    "Publisher REG_SZ Kestrune developers" "DisplayIcon REG_SZ $windows_install_dir\\kestrune.exe,0" \
    "InstallLocation REG_SZ $windows_install_dir" \
    "UninstallString REG_SZ \"$windows_install_dir\\Uninstall.exe\""; do
    grep -qxF "$line" <<<"$entry" || fail "no '$line' in $uninstall_key"
done
estimated=$(awk '$1 == "EstimatedSize" && $2 == "REG_DWORD" { print $3 }' <<<"$entry")
[[ $estimated =~ ^0x[0-9a-f]+$ ]] || fail "no EstimatedSize number: '$estimated'"
# NSIS counts the folder in whole KB per file; du counts disk blocks.
((estimated > size_kb / 2 && estimated < size_kb * 2)) ||
    fail "EstimatedSize $((estimated)) KB, but the folder takes $size_kb KB"

# The hand history as the game leaves it: the database, its write-ahead log
# and index, and a damaged copy moved aside. Their bytes are the test's own.
history_dir=$appdata/kestrune
put_history() {
    mkdir -p "$history_dir"
    local file
    for file in history.sqlite3 history.sqlite3-wal history.sqlite3-shm history.sqlite3.damaged-2026-12-01; do
        head -c 8192 /dev/urandom >"$history_dir/$file"
    done
}
history_sums() { (cd "$history_dir" 2>/dev/null && sha256sum -- * | sort) || true; }

# The game's own values, named as the game's store names them, so that a value
# the game comes to write is one the uninstaller is tested to forget.
mapfile -t game_values < <(sed -n 's/^inline constexpr char k[A-Za-z]*Value\[\] = "\([^"]*\)";.*/\1/p' \
    "$source_dir/store/stored_values.h")
[[ " ${game_values[*]} " == *" back "* ]] || { echo "the store's value names were not found" >&2; exit 1; }
game_values+=({1..6}score {1..6}name)
put_game_values() {
    local name
    for name in "${game_values[@]}"; do
        wine_run reg add "$scores_key" /v "$name" /t REG_SZ /d "$name-value" /f >/dev/null
    done
}

install_silently() {
    wine_run "$setup" /S
    wine_settled
    [[ -f $install_dir/kestrune.exe ]] || fail "the silent install left no $install_dir/kestrune.exe"
}

# The uninstaller's windows: its page, and a message box over it, captioned alike
# (the page with a blank after the caption).
uninstaller_windows() { xdotool search --onlyvisible --name "^$1 ?\$" 2>/dev/null || true; }
two_uninstaller_windows() { (($(uninstaller_windows "$1" | wc -l) >= 2)); }
# Gives a window the keyboard (no window manager runs) and presses keys in it.
press_in() {
    local window=$1
    shift
    xdotool windowfocus --sync "$window" 2>/dev/null || true
    xdotool key --window "$window" "$@"
}
uninstall_entry_gone() { ! registry_has_key "$uninstall_key"; }

# Starts the uninstaller as from the list of installed programs, in the given
# language, and goes past its first page; then waits for its message box,
# keeps a picture of it and answers with the keys given ("Return" for the
# default button, "Tab Return" for the other one).
uninstall_and_answer() {
    local language=$1 shot=$2
    shift 2
    local caption=${uninstall_caption[$language]}
    # shellcheck disable=SC2046
    env $(locale_of "$language") "$wine_sh" "$WINEPREFIX" "" "$windows_install_dir\\Uninstall.exe" \
        >"$session_dir/uninstall.log" 2>&1 &
    helper_pids+=("$!")
    await "the uninstaller's first page \"$caption\"" "$patience" setup_page_shown "$caption"
    local page
    page=$(uninstaller_windows "$caption" | head -n 1)
    press_in "$page" Return  # its default button, Uninstall
    await "the uninstaller's message box" "$patience" two_uninstaller_windows "$caption"
    local box
    box=$(uninstaller_windows "$caption" | grep -vx "$page" | head -n 1)
    await "the message box drawn" "$patience" window_drawn "$box"
    screenshot "$shot"
    press_in "$box" "$@"
}
window_drawn() {
    import -window "$1" "$session_dir/box.png" 2>/dev/null &&
        (($(convert "$session_dir/box.png" -format %k info:) > 20))
}

step "the game starts from the shortcut"
: >"$session_dir/program.log"
wine_run start /unix "$shortcut" >"$session_dir/program.log" 2>&1
program_windows() { xdotool search --onlyvisible --classname kestrune.exe 2>/dev/null || true; }
is_name_dialog() { [[ $win_title == Kestrune && $win_width == 262 && $win_height == 152 ]]; }
await "the name dialog (\"Kestrune\", 262x152)" "$patience" find_window is_name_dialog
screenshot installed-game

step "an uninstall while the game runs says so, and Cancel leaves everything as it was"
put_history
history_before=$(history_sums)
scores=$(registry_values "$scores_key")
[[ -n $scores ]] || fail "no values under $scores_key before the uninstall"
uninstall_and_answer english uninstall-while-running Tab Return  # Cancel
uninstaller_gone() { [[ -z $(uninstaller_windows "${uninstall_caption[english]}") ]]; }
await "the uninstaller ending" "$patience" uninstaller_gone
[[ $(files_of "$install_dir") == "$expected_files" ]] || fail "the cancelled uninstall changed the folder"
registry_has_key "$uninstall_key" || fail "the cancelled uninstall removed the entry"
[[ $(registry_values "$scores_key") == "$scores" ]] || fail "the cancelled uninstall changed the values"
[[ $(history_sums) == "$history_before" ]] || fail "the cancelled uninstall changed the history"
wineserver -k
wine_settled

step "the silent uninstall: no file, shortcut or entry left; scores, settings and history kept"
# By its Windows path, as the entry names it: the uninstaller goes on in a
# copy of itself, which under Wine finds no folder from a Unix path.
wine_run "$windows_install_dir\\Uninstall.exe" /S
wine_settled
[[ ! -e $install_dir ]] || fail "left behind: $(cd "$install_dir" && find . | head)"
[[ ! -e $shortcut ]] || fail "the shortcut is left: $shortcut"
! registry_has_key "$uninstall_key" || fail "the entry $uninstall_key is left"
[[ $(registry_values "$scores_key") == "$scores" ]] ||
    fail "the uninstall changed the scores and settings: $(registry_values "$scores_key")"
[[ $(history_sums) == "$history_before" ]] || fail "the silent uninstall changed the history"

step "the desktop shortcut ticked on the components page; Yes keeps the values and history byte for byte"
# Through the pages with the keyboard: Next, I Agree, then the second
# component ticked, Next, Install.
env LANG=C.UTF-8 LC_ALL=C.UTF-8 "$wine_sh" "$WINEPREFIX" "" "$setup" >"$session_dir/setup.log" 2>&1 &
helper_pids+=("$!")
await "the setup window" "$patience" setup_page_shown "${setup_caption[english]}"
setup_window=$(setup_windows "${setup_caption[english]}" | head -n 1)
press_in "$setup_window" Return Return Down space Return Return
installed_with_shortcut() { [[ -f $desktop/Kestrune.lnk ]] && registry_values "$uninstall_key" | grep -q '^NoRepair '; }
await "the install with its desktop shortcut" "$patience" installed_with_shortcut
wineserver -k
wine_settled

step "the same version again: its first page says so, and the desktop shortcut stays"
# shellcheck disable=SC2046
check_setup_language reinstall-english "${setup_caption[english]}" $(locale_of english)
for other in english upgrade-english; do
    differing=$(compare -metric AE "$session_dir/$other.png" "$session_dir/reinstall-english.png" \
        null: 2>&1 || true)
    ((${differing%% *} > 500)) ||
        fail "the first page over the same version is the $other one ($differing pixels differ)"
done
install_silently
[[ -f $desktop/Kestrune.lnk ]] || fail "installed again, the setup program dropped the desktop shortcut"
put_game_values
wine_run reg add "$scores_key" /v notes /t REG_SZ /d "another program's" /f >/dev/null
wine_run reg add "$scores_key\\Other" /v kept /t REG_SZ /d yes /f >/dev/null
scores=$(registry_values "$scores_key")
uninstall_and_answer english uninstall-question-english Return  # Yes
await "the uninstaller removing its entry" "$patience" uninstall_entry_gone
wineserver -k
wine_settled
[[ ! -e $install_dir ]] || fail "left behind: $(cd "$install_dir" && find . | head)"
[[ ! -e $desktop/Kestrune.lnk ]] || fail "the uninstall left the desktop shortcut"
[[ $(registry_values "$scores_key") == "$scores" ]] ||
    fail "Yes changed the values: $(registry_values "$scores_key")"
[[ $(history_sums) == "$history_before" ]] || fail "Yes changed the history"

step "No (German): the game's values and history go; another program's value and subkey stay"
install_silently
uninstall_and_answer german uninstall-question-german Tab Return  # Nein
await "the uninstaller removing its entry" "$patience" uninstall_entry_gone
wineserver -k
wine_settled
[[ ! -e $install_dir ]] || fail "left behind: $(cd "$install_dir" && find . | head)"
[[ $(registry_values "$scores_key") == "notes REG_SZ another program's" ]] ||
    fail "after No the key holds: $(registry_values "$scores_key")"
registry_has_key "$scores_key\\Other" || fail "No removed another program's subkey"
[[ ! -e $history_dir ]] || fail "No left the history: $(ls -A "$history_dir")"

step "No (Polish) with only the game's values: the key goes too"
install_silently
wine_run reg delete "$scores_key" /f >/dev/null
put_game_values
put_history
uninstall_and_answer polish uninstall-question-polish Tab Return  # Nie
await "the uninstaller removing its entry" "$patience" uninstall_entry_gone
wineserver -k
wine_settled
! registry_has_key "$scores_key" || fail "after No the key is left: $(registry_values "$scores_key")"
[[ ! -e $history_dir ]] || fail "No left the history: $(ls -A "$history_dir")"

finish_session
