#!/usr/bin/env bash
# Nothing of Kestrune's own names a web or e-mail address that does not exist:
# every address in the source (every file Git tracks) and in the given built
# files (texts, and the strings inside programs and libraries) is one of the
# few below, each known to exist. A made-up one (a home page, a contact
# address, a screenshot's URL) fails until it is taken out or is real.
#
#   tests/scripts/addresses_test.sh SOURCE_FOLDER [BUILT_FILE...]
set -euo pipefail
source_folder=$1
shift

# host names of web addresses, and e-mail addresses, known to exist
known=(
  snapshot.debian.org  # Debian's archive of every source package (the Windows notices)
  www.debian.org       # the copyright file's format
  www.w3.org           # XML namespaces of the SVG icon
  schemas.microsoft.com  # XML namespaces of the Windows manifest
  localhost            # the web page served on this machine (make web-run)
  github.com           # funding links of npm packages (tests/web/package-lock.json)
  # The Debian package's maintainer field, which must hold an address:
  # GitHub's no-reply form, pending a real contact.
  kestrune@users.noreply.github.com
)

address='(https?|ftp)://[A-Za-z0-9.-]+|[A-Za-z0-9._%+-]+@[A-Za-z0-9-]+(\.[A-Za-z0-9-]+)*\.[A-Za-z]{2,}|www\.[A-Za-z0-9-]+(\.[A-Za-z0-9-]+)+'

# The addresses in a file, one a line: a program's strings in both the 8-bit
# and the UTF-16 form Qt keeps its texts in.
addresses_in() {
  if grep -qI . "$1" 2>/dev/null || [[ ! -s $1 ]]; then
    grep -ohE "$address" "$1" || true
  else
    { strings -a "$1"; strings -a -e l "$1"; } | grep -ohE "$address" || true
  fi
}

found=$(
  # The source's text files in one pass, then each built file.
  (cd "$source_folder" && git ls-files -z | xargs -0 grep -oHIE "$address" 2>/dev/null |
    sed 's/:/: /') || true
  for file in "$@"; do addresses_in "$file" | sed "s|^|$file: |"; done
)

failures=0
while IFS= read -r line; do
  [[ -z $line ]] && continue
  hit=${line##*: }
  host=${hit#*://}
  for entry in "${known[@]}"; do
    [[ $host == "$entry" ]] && continue 2
  done
  echo "FAIL: an address not known to exist: $line"
  failures=$((failures + 1))
done <<<"$found"
echo "addresses checked: $(grep -c . <<<"$found" || true)"
((failures == 0))
