#!/usr/bin/env bash
# `make run` asks apt for what building and playing need and for no test tool:
# the install-deps calls `make run` makes, the packages of their groups, and
# everything apt would install for them on a machine with nothing installed.
#
#   tests/scripts/run_group_test.sh SOURCE_FOLDER
set -euo pipefail
cd "$1"

# Tools that only the tests, the benchmarks, packaging or the Windows build use.
test_tools=(googletest libgtest-dev libgmock-dev libbenchmark-dev g++-multilib qemu-user
  qemu-user-static xvfb xdotool x11-utils imagemagick x11-xkb-utils weston libfaketime
  dbus-daemon at-spi2-core python3-pyatspi orca speech-dispatcher speech-dispatcher-espeak-ng
  espeak-ng openbox desktop-file-utils appstream lintian valgrind file
  g++-mingw-w64-x86-64-posix wine wine64 zip ninja-build)

failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}
# Names the test tools among the package names on standard input.
tools_in() { grep -Fxf <(printf '%s\n' "${test_tools[@]}") || true; }

# The install-deps calls of `make run`, as make would run them in a fresh clone.
calls=$(make -n run BUILD=/nonexistent/build | grep 'install-deps' || true)
[[ -n $calls ]] || fail "make run installs nothing: no call of scripts/install-deps"
while read -r call; do
  [[ -z $call ]] && continue
  for word in $call; do
    case $word in
      */install-deps | run) ;;
      *) fail "make run calls '$call', which asks for the group '$word'" ;;
    esac
  done
done <<<"$calls"

run=$(scripts/install-deps --list)
listed=$(tools_in <<<"$run")
[[ -z $listed ]] || fail "the run group lists test tools:" $listed
for needed in build-essential cmake qt6-base-dev qt6-svg-dev qt6-tools-dev qt6-l10n-tools \
  qt6-translations-l10n qt6-qpa-plugins libqt6sql6-sqlite fonts-liberation; do
  grep -qx "$needed" <<<"$run" || fail "the run group lacks $needed"
done
# Every other group adds to the run group.
for group in test bench package windows; do
  missing=$(comm -23 <(sort <<<"$run") <(scripts/install-deps --list "$group" | sort))
  [[ -z $missing ]] || fail "the $group group lacks the run group's" $missing
done
# (Each list is read whole: grep -q would stop reading early.)
test_group=$(scripts/install-deps --list test)
windows_group=$(scripts/install-deps --list windows)
grep -qx orca <<<"$test_group" || fail "the test group lacks orca"
grep -qx wine <<<"$windows_group" || fail "the windows group lacks wine"
if grep -qx wine <<<"$test_group"; then fail "the test group asks for wine"; fi

# What apt would install for the run group where nothing is installed: the
# groups name packages, and a dependency could still pull a test tool in.
empty=$(mktemp)
trap 'rm -f "$empty"' EXIT
# shellcheck disable=SC2046 # one package name a word
if ! simulated=$(apt-get install -s -qq --no-install-recommends \
  -o Dir::State::status="$empty" -o Debug::NoLocking=1 $run 2>&1); then
  fail "apt cannot resolve the run group: $simulated"
fi
installs=$(awk '$1 == "Inst" { print $2 }' <<<"$simulated")
[[ -n $installs ]] || fail "apt would install nothing for the run group"
pulled=$(tools_in <<<"$installs")
[[ -z $pulled ]] || fail "apt installs test tools for the run group:" $pulled
echo "apt would install $(wc -l <<<"$installs") packages for the run group on an empty machine"

((failures == 0))
