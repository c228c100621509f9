#!/usr/bin/env bash
# The page's download (wasm + js as a server sends them, gzip'd) and its time
# to the first painted name dialog in headless Chromium, each beside the floor:
# a bare Qt for WebAssembly program with one window and one button, of the
# same Qt and link options (floor.cpp). Targets: time within 1.3 times the
# floor's, size within 1.5 times.
# usage: run_web_bench.sh BUILD_FOLDER (a scripts/web-build folder)
set -euo pipefail
build=$(cd "${1:-build-web}" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
export NODE_PATH=/usr/share/nodejs EMSDK=$build/emsdk
cmake --build "$build" --target kestrune_web_floor
floor=$build/floor
sed "s/loadEmscriptenModule('kestrune')/loadEmscriptenModule('kestrune_web_floor')/" \
  "$root/web/index.html" >"$floor/index.html"
cp "$build/page/qtloader.js" "$floor/"

gzipped() { local total=0 file; for file in "$@"; do total=$((total + $(gzip -6 -c "$file" | wc -c))); done; echo $total; }
page_size=$(gzipped "$build/page/kestrune.wasm" "$build/page/kestrune.js")
floor_size=$(gzipped "$floor/kestrune_web_floor.wasm" "$floor/kestrune_web_floor.js")

# Each served on a free port while it is timed.
first_paint() {
  local log server url
  log=$(mktemp)
  python3 -u "$root/scripts/web-serve" "$1" 0 >"$log" 2>&1 &
  server=$!
  until url=$(grep -o 'http://localhost:[0-9]*/' "$log"); do sleep 0.1; done
  (cd "$root/tests/web" && node "$here/first_paint.mjs" "$url" 5) || { kill $server; exit 1; }
  kill $server; rm -f "$log"
}
page_time=$(first_paint "$build/page")
floor_time=$(first_paint "$floor")

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
printf '%-34s %12s %12s %7s %7s\n' "" page floor ratio target
printf '%-34s %12s %12s %7s %7s\n' "download, wasm + js gzip'd (bytes)" "$page_size" "$floor_size" \
  "$(ratio "$page_size" "$floor_size")" 1.5
printf '%-34s %12s %12s %7s %7s\n' "first painted dialog (ms, median)" "$page_time" "$floor_time" \
  "$(ratio "$page_time" "$floor_time")" 1.3
