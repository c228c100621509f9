#!/usr/bin/env bash
# Counts the instructions (valgrind's callgrind) from start to the first window
# painted on the offscreen platform, for the game and the floor program, and
# says whether their ratio meets the start-up target. Steady on a busy machine,
# where the timed start-up figures are not.
#
#   bench/callgrind_start.sh [BUILD_FOLDER]     (default: build)
#
# The count stops when the first QBackingStore::flush returns, i.e. once the
# first window's first picture is done. The game runs once beforehand to write
# its settings, as a returning player has them. Profiles are kept in
# $BUILD_FOLDER/bench/callgrind for callgrind_annotate.
set -euo pipefail

build=${1:-build}
game=$build/kestrune
floor=$build/bench/floor/kestrune_floor
command -v valgrind >/dev/null || { echo "callgrind_start: valgrind is not installed" >&2; exit 1; }

out=$(cd "$build" && pwd)/bench/callgrind
rm -rf "$out"
mkdir -p "$out/config" "$out/runtime"
chmod 700 "$out/runtime"
export QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME=$out/config XDG_RUNTIME_DIR=$out/runtime

# Runs `$2` under callgrind until its first flush is dumped; prints the count.
count_to_first_paint() {
  local name=$1 program=$2
  valgrind --tool=callgrind --dump-after='QBackingStore::flush*' \
    --callgrind-out-file="$out/$name.%p" "$program" >"$out/$name.log" 2>&1 &
  local pid=$!
  for _ in $(seq 600); do
    [[ -s $out/$name.$pid.1 ]] && break
    sleep 0.1
  done
  sleep 0.5  # lets the dump finish
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  [[ -s $out/$name.$pid.1 ]] || { echo "callgrind_start: $name painted nothing" >&2; exit 1; }
  mv "$out/$name.$pid.1" "$out/$name.first-paint"
  awk '/^summary:/ { print $2 }' "$out/$name.first-paint"
}

count_to_first_paint settings-writer "$game" >/dev/null
game_count=$(count_to_first_paint game "$game")
floor_count=$(count_to_first_paint floor "$floor")
# The target of the timed launch to first map (startup_bench) holds here too.
awk -v game="$game_count" -v floor="$floor_count" -v target=1.15 'BEGIN {
  ratio = game / floor
  printf "instructions to the first paint (offscreen)\n"
  printf "  game  %6.1f M\n  floor %6.1f M\n", game / 1e6, floor / 1e6
  printf "  ratio %6.2f   <= %.2f  %s\n", ratio, target, ratio <= target ? "met" : "MISSED"
}'
echo "profiles: $out/game.first-paint, $out/floor.first-paint (callgrind_annotate --inclusive=yes)"
