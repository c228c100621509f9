#!/usr/bin/env bash
# Builds the game core and its tests for 32-bit x86 (g++ -m32) and runs them,
# after checking that neither uses a compiler extension.
# Usage: build_and_test.sh <source folder> <build folder> [compiler launcher]
set -euo pipefail
source_dir=$1
build_dir=$2
launcher=${3:-}

# Neither GCC's 128-bit integer, nor its builtins, nor its __extension__ marker
# (which silences -pedantic).
if grep -rnE '__int128|__extension__|__builtin_' "$source_dir/game" "$source_dir/tests/game"; then
    echo "FAIL: compiler extensions in game/ or tests/game/ (above)" >&2
    exit 1
fi

# Some kernels (of virtual machines) do not run 32-bit programs: there they
# run under qemu-i386 (qemu-user).
mkdir -p "$build_dir"
echo 'int main() { return 0; }' | "${CXX:-g++}" -m32 -x c++ - -o "$build_dir/probe"
emulator=
if ! ("$build_dir/probe") 2>/dev/null; then
    emulator=$(command -v qemu-i386) ||
        { echo "FAIL: this kernel runs no 32-bit programs, and qemu-i386 is missing" >&2; exit 1; }
    echo "32-bit programs run under $emulator"
fi

cmake -S "$source_dir/tests/game_32bit" -B "$build_dir" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_CXX_FLAGS=-m32 ${launcher:+-DCMAKE_CXX_COMPILER_LAUNCHER=$launcher} \
    ${emulator:+-DCMAKE_CROSSCOMPILING_EMULATOR=$emulator} >/dev/null
cmake --build "$build_dir" -j "$(nproc)"

binary=$build_dir/tests/game_tests
description=$(file -L "$binary")
echo "$description"
[[ $description == *"ELF 32-bit"* ]] || { echo "FAIL: game_tests is not a 32-bit program" >&2; exit 1; }

ctest --test-dir "$build_dir" --output-on-failure -j "$(nproc)"
