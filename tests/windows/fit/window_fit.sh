#!/usr/bin/env bash
# Runs the fit tests for Windows (window_fit_tests) under Wine, with Windows
# speaking LANGUAGE and its screen at DPI (96 or 192), in the Wine prefix of
# that DPI that fit_prefix.sh made, with its server running. Wine takes the
# language of Windows from the C library's locale, made here for the test
# (localedef).
#
# usage: window_fit.sh PROGRAM DLL_FOLDERS WORK_FOLDER LANGUAGE DPI
set -euo pipefail
program=$1 dll_folders=$2 work=$3 language=$4 dpi=$5
wine_sh=$(cd "$(dirname "$0")/.." && pwd)/wine.sh
prefix=$work/wine-prefix-$dpi  # made by fit_prefix.sh before the first test
mkdir -p "$work"

case $language in
  en) locale=C.UTF-8 ;;
  uk) locale=uk_UA.UTF-8 ;;
  cs) locale=cs_CZ.UTF-8 ;;
  *) locale=${language}_${language^^}.UTF-8 ;;
esac
if [[ $language != en ]]; then
  export LOCPATH=$work/locale
  mkdir -p "$LOCPATH"
  (
    flock 9
    [[ -d $LOCPATH/$locale ]] || localedef -i "${locale%.UTF-8}" -f UTF-8 "$LOCPATH/$locale" 2>/dev/null ||
      [[ -d $LOCPATH/$locale ]]
  ) 9>"$work/locale.lock" || { echo "could not make the $locale locale" >&2; exit 1; }
fi

# A picture of each window checked, to be looked at.
pictures=$work/pictures/$language-$dpi
rm -rf "$pictures"
mkdir -p "$pictures"
export KESTRUNE_FIT_PICTURES="Z:$pictures"

ratio=$((dpi / 96))
LANG=$locale LC_ALL=$locale exec "$wine_sh" "$prefix" "$dll_folders" "$program" "$language" "$ratio"
