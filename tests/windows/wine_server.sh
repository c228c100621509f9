#!/usr/bin/env bash
# Starts or stops the one Wine server that every test of a prefix talks to
# (the CTest fixtures of wine.cmake and fit/CMakeLists.txt).
#
# Each `wine` started with no server running starts one of its own, and a
# server left without programs ends three seconds later. Tests started in
# parallel on one prefix then race: one finds the other's server still
# starting, or already ending, and Wine gives up with "a wine server seems to
# be running, but I cannot connect to it". A server started persistent (-p)
# before the first test and stopped after the last one leaves no such moment.
#
# usage: wine_server.sh start|stop PREFIX
set -euo pipefail
action=$1
export WINEPREFIX=$2 WINEDEBUG=-all

stop_server() {
    wineserver -k 2>/dev/null || true  # ends its programs too; none may be left
    timeout 60 wineserver -w 2>/dev/null || true
}

case $action in
start)
    [[ -f $WINEPREFIX/.made ]] || { echo "no Wine prefix at $WINEPREFIX" >&2; exit 1; }
    # A server of an earlier run, or of the test listing ctest did at its
    # start, would keep the new one from starting.
    stop_server
    # The server returns once it listens. It, and Wine's own services that
    # the first program starts (services.exe, winedevice.exe ...), run for as
    # long as it does: started here with their output cut off, they hold none
    # of a test's pipes open, which ctest would wait on until its time-out.
    wineserver -p </dev/null >/dev/null 2>&1
    "$(dirname "$0")/wine.sh" "$WINEPREFIX" "" cmd /c exit </dev/null >/dev/null 2>&1
    ;;
stop) stop_server ;;
*) echo "usage: wine_server.sh start|stop PREFIX" >&2; exit 2 ;;
esac
