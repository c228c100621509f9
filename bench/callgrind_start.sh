#!/usr/bin/env bash
# Counts the instructions (valgrind's callgrind) from start to the first window
# painted on the offscreen platform, for the game and the floor program, and
# says whether their ratio meets the start-up target; fails when it does not.
# Steady on a busy machine, where the timed start-up figures are not.
#
#   bench/callgrind_start.sh [BUILD_FOLDER]     (default: build)
#
# The count stops when the first QBackingStore::flush returns, i.e. once the
# first window's first picture is done. Each program first runs once uncounted:
# a first run on a fresh machine builds caches (fontconfig's among them) that
# would swell its count many times over, and the game's first run writes its
# settings, as a returning player has them. Each is then counted twice, and
# two counts more than 3% apart fail as "unsteady" rather than give a ratio.
# Profiles are kept in $BUILD_FOLDER/bench/callgrind for callgrind_annotate.
set -euo pipefail
shopt -s inherit_errexit  # a failed count inside $(...) ends the script too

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

# Runs the program once uncounted, then counts it twice; prints the two counts,
# or fails when they are more than 3% apart.
count_steadily() {
  local name=$1 program=$2 first second
  count_to_first_paint "$name" "$program" >/dev/null
  first=$(count_to_first_paint "$name" "$program")
  second=$(count_to_first_paint "$name" "$program")
  awk -v name="$name" -v first="$first" -v second="$second" 'BEGIN {
    apart = (first > second ? first - second : second - first) / (first < second ? first : second)
    if (apart <= 0.03) { print first, second; exit 0 }
    printf "callgrind_start: %s unsteady: %.1f M and %.1f M, %.1f%% apart (more than 3%%)\n",
      name, first / 1e6, second / 1e6, 100 * apart > "/dev/stderr"
    exit 1
  }'
}

game_counts=$(count_steadily game "$game")
floor_counts=$(count_steadily floor "$floor")
# The target of the timed launch to first map (startup_bench) holds here too.
awk -v game="$game_counts" -v floor="$floor_counts" -v target=1.15 'BEGIN {
  split(game, g, " "); split(floor, f, " ")
  ratio = (g[1] + g[2]) / (f[1] + f[2])
  printf "instructions to the first paint (offscreen), counted twice after an uncounted run\n"
  printf "  game  %6.1f M %6.1f M\n  floor %6.1f M %6.1f M\n", g[1] / 1e6, g[2] / 1e6, f[1] / 1e6, f[2] / 1e6
  printf "  ratio %6.2f   <= %.2f  %s\n", ratio, target, ratio <= target ? "met" : "MISSED"
  exit ratio <= target ? 0 : 1
}' || verdict=$?
echo "profiles: $out/game.first-paint, $out/floor.first-paint (callgrind_annotate --inclusive=yes)"
exit "${verdict:-0}"
