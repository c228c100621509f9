#!/usr/bin/env bash
# The setup program under Wine, in a Wine prefix of its own on a private X
# server, as a player meets it:
#   - it speaks the language of Windows (English, Russian);
#   - an older version installed silently is upgraded in place by this one:
#     the files the older one had and this one lacks are gone, the scores stay;
#   - the installed files are the zip's, with the Start-menu shortcut and the
#     entry among the installed programs;
#   - the game starts from the shortcut;
#   - the silent uninstall leaves no file, shortcut or entry, and keeps the
#     scores and settings under HKCU\Software\21.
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
check_setup_language() {
    local language=$1 caption=$2
    shift 2
    env "$@" "$wine_sh" "$WINEPREFIX" "" "$setup" >"$session_dir/setup.log" 2>&1 &
    local setup_pid=$!
    helper_pids+=("$setup_pid")
    await "the $language setup window \"$caption\"" "$patience" setup_page_shown "$caption"
    screenshot "setup-$language"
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

step "the setup program speaks English, and Russian on a Russian Windows"
check_setup_language english "Kestrune Setup" LANG=C.UTF-8 LC_ALL=C.UTF-8
# Wine takes the language from the C library's locale: one made for the test.
mkdir -p "$session_dir/locale"
localedef -i ru_RU -f UTF-8 "$session_dir/locale/ru_RU.UTF-8" 2>/dev/null ||
    [[ -d $session_dir/locale/ru_RU.UTF-8 ]] || fail "could not make the ru_RU.UTF-8 locale"
check_setup_language russian "Установка Kestrune" LOCPATH="$session_dir/locale" \
    LANG=ru_RU.UTF-8 LC_ALL=ru_RU.UTF-8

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

step "the Start-menu shortcut and the entry among the installed programs"
[[ -f $shortcut ]] || fail "no shortcut $shortcut"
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

step "the game starts from the shortcut"
: >"$session_dir/program.log"
wine_run start /unix "$shortcut" >"$session_dir/program.log" 2>&1
program_windows() { xdotool search --onlyvisible --classname kestrune.exe 2>/dev/null || true; }
is_name_dialog() { [[ $win_title == Kestrune && $win_width == 262 && $win_height == 152 ]]; }
await "the name dialog (\"Kestrune\", 262x152)" "$patience" find_window is_name_dialog
screenshot installed-game
wineserver -k
wine_settled

step "the silent uninstall: no file, shortcut or entry left; the scores kept"
scores=$(registry_values "$scores_key")
[[ -n $scores ]] || fail "no values under $scores_key before the uninstall"
# By its Windows path, as the entry names it: the uninstaller goes on in a
# copy of itself, which under Wine finds no folder from a Unix path.
wine_run "$windows_install_dir\\Uninstall.exe" /S
wine_settled
[[ ! -e $install_dir ]] || fail "left behind: $(cd "$install_dir" && find . | head)"
[[ ! -e $shortcut ]] || fail "the shortcut is left: $shortcut"
! registry_has_key "$uninstall_key" || fail "the entry $uninstall_key is left"
[[ $(registry_values "$scores_key") == "$scores" ]] ||
    fail "the uninstall changed the scores and settings: $(registry_values "$scores_key")"

finish_session
