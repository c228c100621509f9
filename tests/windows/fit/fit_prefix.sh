#!/usr/bin/env bash
# Makes the Wine prefix of one DPI for the fit tests, a copy of the build's
# own with Windows' screen set to that DPI (winecfg's "Screen resolution"),
# and starts the one Wine server its tests share (../wine_server.sh).
# The setup of the CTest fixture wine-fit-DPI.
#
# usage: fit_prefix.sh BUILD_PREFIX PREFIX DPI
set -euo pipefail
build_prefix=$1 prefix=$2 dpi=$3
windows_tests=$(cd "$(dirname "$0")/.." && pwd)

if [[ ! -f $prefix/.dpi ]]; then
  "$windows_tests/wine.sh" "$build_prefix"  # the build's prefix, made if it is not yet
  rm -rf "$prefix"
  cp -a "$build_prefix" "$prefix"
  "$windows_tests/wine.sh" "$prefix" "" reg add 'HKCU\Control Panel\Desktop' /v LogPixels \
    /t REG_DWORD /d "$dpi" /f >/dev/null
  WINEPREFIX=$prefix wineserver -w  # the registry written to disk
  touch "$prefix/.dpi"
fi
exec bash "$windows_tests/wine_server.sh" start "$prefix"
