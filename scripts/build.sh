#!/usr/bin/env bash
# Configures and builds the project into build/ (extra CMake options may follow).
# With --sanitize first it builds the sanitizer configuration into build-asan/ instead: clang with
# AddressSanitizer and UndefinedBehaviorSanitizer on everything, plus the libFuzzer targets, so that
# one build serves the tests, the gallery and fuzzing.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/deps.sh"
dir=build
config=(-DCMAKE_BUILD_TYPE=RelWithDebInfo)
if [ "${1:-}" = --sanitize ]; then
  shift
  dir=build-asan
  # Unoptimised, with line tables only and linked by lld: the sanitizers' reports still name
  # files and lines, while the compile, the links and the symbolizing of every stack the leak
  # check looks at cost far less than with full debug information.
  config=(-DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug "-DCMAKE_CXX_FLAGS_DEBUG=-O0 -gline-tables-only"
          -DCMAKE_EXE_LINKER_FLAGS=-fuse-ld=lld -DZQ_SANITIZE=ON -DZQ_FUZZ=ON)
fi
launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
cmake -S "$root" -B "$root/$dir" -G Ninja "${config[@]}" "${launcher[@]}" "$@" >/dev/null
ninja -C "$root/$dir"
