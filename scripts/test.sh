#!/usr/bin/env bash
# Sets everything up on a fresh Debian machine, builds, and runs every test.
# With --sanitize it builds and tests the sanitizer configuration in build-asan/ instead (see
# build.sh), with leak detection on.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir=build
mode=()
if [ "${1:-}" = --sanitize ]; then
  dir=build-asan
  mode=(--sanitize)
  # Options the caller gives come later and win.
  export ASAN_OPTIONS="detect_leaks=1${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
  export UBSAN_OPTIONS="print_stacktrace=1${UBSAN_OPTIONS:+:$UBSAN_OPTIONS}"
fi
bash "$root/scripts/build.sh" "${mode[@]}"
jobs=$(nproc 2>/dev/null || echo 2)
if [ ${#mode[@]} -eq 0 ]; then
  exec ctest --test-dir "$root/$dir" --output-on-failure -j"$jobs"
fi
# Symbolizing the stack of every allocation the leak check looks at (thousands a test, most of
# them the font system's, which it then lets pass) takes longer than most tests do. So the tests
# run without symbols first, and the failed ones again with readable reports.
if ASAN_OPTIONS="symbolize=0:$ASAN_OPTIONS" ctest --test-dir "$root/$dir" --output-on-failure -j"$jobs"; then
  exit 0
fi
echo "== the failed tests again, with symbolized reports"
ctest --test-dir "$root/$dir" --rerun-failed --output-on-failure -j"$jobs" || true
exit 1
