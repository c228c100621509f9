#!/usr/bin/env bash
# Runs a Windows program, or a Wine command such as `reg`, under Wine in a
# prefix of the build's own, which it creates on first use. The cross build
# runs its tests through this (CMAKE_CROSSCOMPILING_EMULATOR).
#
# usage: wine.sh PREFIX [DLL_FOLDERS [PROGRAM [ARGUMENT...]]]
# Without a program it only makes the prefix.
# DLL_FOLDERS: Linux folders joined by ':' where Wine also looks for DLLs (Qt's
# and MinGW's for the unit tests), or "" for none (the unpacked zip brings its
# own).
set -euo pipefail
export WINEPREFIX=$1 WINEDEBUG=-all
# No prompts to download Wine's .NET and HTML engines: nothing here uses them.
# No menu entries on the Linux desktop for the shortcuts the tests' installs make.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
IFS=: read -ra folders <<<"${2-}"
shift $(($# < 2 ? $# : 2))
WINEPATH=
for folder in "${folders[@]}"; do WINEPATH+="Z:$folder;"; done
export WINEPATH

# Tests start in parallel: the first one makes the prefix, the others wait for it.
if [[ ! -f $WINEPREFIX/.made ]]; then
  mkdir -p "$(dirname "$WINEPREFIX")"
  (
    flock 9
    if [[ ! -f $WINEPREFIX/.made ]]; then
      wineboot -i
      wineserver -w
      touch "$WINEPREFIX/.made"
    fi
  ) 9>"$WINEPREFIX.lock"
fi
if (($# > 0)); then exec wine "$@"; fi
