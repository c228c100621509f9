#!/usr/bin/env bash
# The export of the history opened in LibreOffice Calc as a player opens it:
# the file given to LibreOffice's window, its Text Import dialog taken as it
# comes (Enter), and every cell checked against the file
# (spreadsheet_check.py). Run in a session of each locale given, each with a
# LibreOffice profile of its own, new, as a new user has it.
#
#   spreadsheet.sh EXPORT_SAMPLE CHECKER WORK_DIR LOCALE:SEPARATOR...
#
# EXPORT_SAMPLE writes hands.csv and decisions.csv (history_export_sample);
# SEPARATOR, comma or semicolon, is what must part the fields in that locale.
set -euo pipefail
sample=$1 checker=$2 work=$3
shift 3

rm -rf "$work"
mkdir -p "$work"
xvfb_pid=
office_pid=
end() {
    [[ -n $office_pid ]] && kill "$office_pid" 2>/dev/null
    [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null
    wait 2>/dev/null || true
}
trap end EXIT

fail() {
    echo "FAIL: $*" >&2
    [[ -n ${DISPLAY:-} ]] && import -window root "$work/failed.png" 2>/dev/null &&
        echo "screenshot: $work/failed.png" >&2
    for log in "$work"/*.log; do
        [[ -s $log ]] && { echo "--- $log" >&2; tail -n 20 "$log" >&2; }
    done
    exit 1
}

# Polls the check for at most $2 seconds.
await() {
    local what=$1 timeout=$2
    shift 2
    local deadline=$((SECONDS + timeout))
    until "$@"; do
        ((SECONDS < deadline)) || fail "$what did not happen within ${timeout}s"
        sleep 0.2
    done
}

display_reported() { [[ -s $work/display ]]; }
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
await "Xvfb reporting its display" 30 display_reported
export DISPLAY=":$(<"$work/display")"
# LibreOffice's own X11 windows, whatever desktop the caller has.
export SAL_USE_VCLPLUGIN=gen
unset WAYLAND_DISPLAY

import_dialog() { xdotool search --onlyvisible --name '^Text Import' 2>/dev/null | head -n 1 || true; }
# The dialog is up, or the checker has ended without it.
dialog_shown() { [[ -n $(import_dialog) ]] || ! kill -0 "$checker_pid" 2>/dev/null; }
dialog_gone() { [[ -z $(import_dialog) ]]; }

# Enter in the dialog, again should a busy LibreOffice not have taken it.
take_dialog_as_it_comes() {
    local dialog
    for _ in 1 2 3; do
        dialog=$(import_dialog)
        [[ -n $dialog ]] || return 0
        xdotool windowfocus --sync "$dialog" key Return 2>/dev/null || true
        local deadline=$((SECONDS + 20))
        until dialog_gone; do
            ((SECONDS < deadline)) || break
            sleep 0.2
        done
    done
    dialog_gone || fail "the Text Import dialog did not take Enter"
}

for case in "$@"; do
    locale=${case%%:*}
    case ${case#*:} in
    comma) separator=, ;;
    semicolon) separator=';' ;;
    *) fail "no separator '${case#*:}' (comma or semicolon)" ;;
    esac
    folder=$work/$locale
    mkdir -p "$folder/home"
    # The session's locale alone decides, for the export and for LibreOffice.
    session=(env -u LC_ALL -u LC_NUMERIC -u LC_CTYPE -u LC_MESSAGES -u LANGUAGE
             LANG="$locale" TZ=Europe/Berlin HOME="$folder/home")
    "${session[@]}" QT_QPA_PLATFORM=offscreen "$sample" "$folder" >"$folder/sample.log" 2>&1 ||
        fail "$locale: the export failed: $(<"$folder/sample.log")"
    echo "== $locale"
    pipe=kestrune-spreadsheet-$$-$locale
    "${session[@]}" soffice --norestore --nologo --nodefault \
        "-env:UserInstallation=file://$folder/profile" "--accept=pipe,name=$pipe;urp;" \
        >"$work/office.log" 2>&1 &
    office_pid=$!
    "${session[@]}" /usr/bin/python3 "$checker" "$pipe" "$separator" \
        "$folder/hands.csv" "$folder/decisions.csv" --player 'Ян "A", б' --player "'=1;2" \
        >"$folder/check.log" 2>&1 &
    checker_pid=$!
    for file in hands decisions; do
        await "LibreOffice's Text Import dialog of $file.csv" 240 dialog_shown
        import -window root "$folder/$file-import.png" 2>/dev/null || true
        take_dialog_as_it_comes
    done
    status=0
    wait "$checker_pid" || status=$?
    cat "$folder/check.log"
    # The checker ends LibreOffice; one it could not reach is ended here.
    office_ended() { ! kill -0 "$office_pid" 2>/dev/null; }
    deadline=$((SECONDS + 60))
    until office_ended || ((SECONDS > deadline)); do sleep 0.2; done
    office_ended || kill "$office_pid" 2>/dev/null || true
    wait "$office_pid" 2>/dev/null || true
    office_pid=
    ((status == 0)) || fail "$locale: the export does not read in LibreOffice as written"
done
echo PASS
