# shellcheck shell=bash
# A private D-Bus session with the AT-SPI bus on it and the screen reader's
# switch on, next to the X server of x_session.sh (sourced first). Sourced by
# the tests that read the game through the accessibility bus.
#   start_accessibility_bus   returns 1 when the buses cannot start
#   skip MESSAGE...           ends the test as skipped (status 77)

skip() {
    echo "SKIP: $*" >&2
    tail -n 5 "$session_dir"/*.log >&2 2>/dev/null || true
    exit 77
}

bus_address_written() { [[ -s $session_dir/bus ]]; }
a11y_bus_owned() {
    dbus-send --session --print-reply --dest=org.freedesktop.DBus / \
        org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q 'boolean true'
}

# A session bus of our own and the AT-SPI bus launcher on it; then a screen
# reader's switch: the one Orca turns on, which tells the programs to connect.
start_accessibility_bus() {
    dbus-daemon --session --nofork --print-address=3 3>"$session_dir/bus" \
        2>"$session_dir/dbus.log" &
    helper_pids+=("$!")
    wait_for 10 bus_address_written || return 1
    DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$session_dir/bus")
    export DBUS_SESSION_BUS_ADDRESS
    unset AT_SPI_BUS_ADDRESS  # the programs ask the session bus for ours
    # The launcher keeps the switches in memory, not in the desktop's settings,
    # and puts the AT-SPI bus's socket in the session's runtime folder.
    GSETTINGS_BACKEND=memory XDG_RUNTIME_DIR="$session_dir/runtime" \
        "$bus_launcher" --launch-immediately >"$session_dir/at-spi.log" 2>&1 &
    helper_pids+=("$!")
    wait_for 10 a11y_bus_owned || return 1
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
        org.freedesktop.DBus.Properties.Set string:org.a11y.Status \
        string:ScreenReaderEnabled variant:boolean:true >/dev/null
}

# Like await, but returns 1 on timeout rather than failing the test.
wait_for() {
    local timeout=$1
    shift
    local deadline=$(($(now_micros) + timeout * 1000000))
    until "$@"; do
        (($(now_micros) < deadline)) || return 1
        sleep 0.05
    done
}

