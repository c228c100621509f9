#!/usr/bin/env bash
# Runs every benchmark of the game: start-up against the floor program under a
# private Xvfb, the drawing and rules micro-benchmarks on the offscreen
# platform, the hand history over a million hands, and, when valgrind is
# installed, the instruction count from start to first paint. Used by
# `make bench`.
#
#   bench/run_bench.sh [BUILD_FOLDER]     (default: build)
set -euo pipefail

build=${1:-build}
programs=("$build/kestrune" "$build/bench/floor/kestrune_floor" "$build/bench/startup_bench"
  "$build/bench/kestrune_bench" "$build/bench/history/history_bench"
  "$build/bench/your_hands/your_hands_bench")
for program in "${programs[@]}"; do
  [[ -x $program ]] || { echo "run_bench: $program is missing; build first" >&2; exit 1; }
done

work=$(mktemp -d)
xvfb=
cleanup() {
  [[ -n $xvfb ]] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# Xvfb picks a free display number and writes it to descriptor 3.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
for _ in $(seq 100); do
  [[ -s $work/display ]] && break
  sleep 0.05
done
[[ -s $work/display ]] || { echo "run_bench: Xvfb did not start" >&2; cat "$work/xvfb.log" >&2; exit 1; }

# The start-up targets hold in English and in Russian, whatever the caller's
# language: Russian loads a translation and lays out other letters.
languages=(en_US.UTF-8 ru_RU.UTF-8)
in_language() { env -u LC_ALL -u LC_MESSAGES -u LC_NUMERIC -u LANGUAGE LANG="$1" "${@:2}"; }

for language in "${languages[@]}"; do
  echo "== Start-up under Xvfb: the game against the bare Qt floor program (LANG=$language)"
  in_language "$language" DISPLAY=:$(head -n 1 "$work/display") "$build/bench/startup_bench" \
    "$build/kestrune" "$build/bench/floor/kestrune_floor"
  echo
done

echo "== Pictures, table paint and hands on the offscreen platform (median and spread of 5)"
XDG_RUNTIME_DIR=$work QT_QPA_PLATFORM=offscreen "$build/bench/kestrune_bench" \
  --benchmark_repetitions=5 --benchmark_report_aggregates_only=true |
  grep -v -E '_(mean|stddev) '

echo
# The generated histories stay in the build folder, on its disk, for the next
# run; the first run makes them (a few minutes).
echo "== The hand history over 1,000,000 hands (offscreen; median of 15 openings)"
KESTRUNE_BENCH_HISTORY=$(realpath "$build")/bench-history XDG_RUNTIME_DIR=$work \
  QT_QPA_PLATFORM=offscreen "$build/bench/history/history_bench"

echo
echo "== Your hands over 1,000,000 hands (offscreen; median of 7)"
KESTRUNE_BENCH_HISTORY=$(realpath "$build")/bench-history XDG_RUNTIME_DIR=$work \
  QT_QPA_PLATFORM=offscreen "$build/bench/your_hands/your_hands_bench"

echo
if ! command -v valgrind >/dev/null; then
  echo "== valgrind is not installed: no instruction count"
  exit 0
fi
verdict=0
for language in "${languages[@]}"; do
  echo "== Instructions from start to the first paint (callgrind, offscreen, LANG=$language)"
  in_language "$language" "$(dirname "$0")/callgrind_start.sh" "$build" || verdict=1
done
exit "$verdict"
