#!/usr/bin/env bash
# Serves the built page on a free port and plays it in Debian's headless
# Chromium (page.test.mjs). puppeteer-core comes from npm, at the version
# package-lock.json pins, into tests/web/node_modules; it downloads no browser.
# usage: run.sh PAGE_FOLDER
set -euo pipefail
page=$(cd "${1:?the page folder, such as build-web/page}" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
cd "$here"
if [[ ! -d node_modules/puppeteer-core ]]; then
  PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund
fi

log=$(mktemp)
python3 -u ../../scripts/web-serve "$page" 0 >"$log" 2>&1 &
server=$!
trap 'kill $server 2>/dev/null; rm -f "$log"' EXIT
url=
for _ in $(seq 100); do
  url=$(grep -o 'http://localhost:[0-9]*/' "$log" || true)
  [[ -n $url ]] && break
  kill -0 $server 2>/dev/null || { cat "$log" >&2; exit 1; }
  sleep 0.1
done
[[ -n $url ]] || { echo "run.sh: the server did not start" >&2; exit 1; }
KESTRUNE_PAGE_URL=$url node --test --test-reporter=tap page.test.mjs
