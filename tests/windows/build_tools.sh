#!/usr/bin/env bash
# `make windows` on a fresh machine installs every tool the Windows build and
# its tests call: each tool below is still called where the table says, and
# the Debian package that holds it is among the packages of
# `scripts/install-deps --list windows` or what they depend on.
#
#   tests/windows/build_tools.sh SOURCE_FOLDER
set -euo pipefail
cd "$1"

# tool, and a file of the source that calls it
tools=(
  "x86_64-w64-mingw32-gcc-posix cmake/mingw-w64-x86_64.cmake"
  "x86_64-w64-mingw32-g++-posix cmake/mingw-w64-x86_64.cmake"
  "x86_64-w64-mingw32-windres cmake/mingw-w64-x86_64.cmake"
  "x86_64-w64-mingw32-ar scripts/windows-qt"
  "x86_64-w64-mingw32-objdump scripts/windows-zip"
  "x86_64-w64-mingw32-strip scripts/windows-zip"
  "ninja scripts/windows-qt"
  "dpkg-source scripts/windows-qt"
  "tclsh scripts/install-deps"
  "zip scripts/windows-zip"
  "icotool ui/windows/resources.cmake"
  "convert scripts/windows-setup"
  "makensis scripts/windows-setup"
  "git scripts/source-archive"
  "wine tests/windows/wine.sh"
  "wineboot tests/windows/wine.sh"
  "wineserver tests/windows/installer.sh"
  "wrestool tests/windows/resources.sh"
  "unzip tests/windows/smoke.sh"
  "localedef tests/windows/installer.sh"
)

failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

mapfile -t listed < <(scripts/install-deps --list windows)
# The packages listed and everything they depend on, as apt would install them.
closure=$(apt-cache depends --recurse --no-recommends --no-suggests --no-conflicts --no-breaks \
  --no-replaces --no-enhances "${listed[@]}" 2>/dev/null | grep -v '^ ' | sort -u)

for entry in "${tools[@]}"; do
  read -r tool file <<<"$entry"
  # The MinGW tools are spelled with the target's name in a variable.
  grep -qF -- "${tool#x86_64-w64-mingw32}" "$file" || fail "$file no longer calls $tool: update the table"
  # Where Debian installs it: a copy of the same name elsewhere on the PATH
  # (/usr/local/bin) is not what apt brings.
  path=
  for folder in /usr/bin /usr/sbin /bin /sbin; do
    if [[ -x $folder/$tool ]]; then
      path=$folder/$tool
      break
    fi
  done
  if [[ -z $path ]]; then
    fail "$tool is not installed"
    continue
  fi
  package=
  for candidate in "$(realpath "$path")" "$path"; do
    package=$(dpkg -S "$candidate" 2>/dev/null | head -n 1 | cut -d: -f1 || true)
    [[ -n $package ]] && break
  done
  if [[ -z $package ]]; then
    fail "no Debian package holds $path ($tool)"
  elif ! grep -qx -- "$package" <<<"$closure"; then
    fail "$tool comes from $package, which 'install-deps --list windows' does not bring"
  else
    echo "ok: $tool ($package)"
  fi
done

((failures == 0)) || { echo "$failures failure(s)"; exit 1; }
