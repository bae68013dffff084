#!/usr/bin/env bash
# A short run of every fuzz target of a build: each fuzz_<name> in BUILD/fuzz/ first runs the seeds
# in fuzz/corpus/<name>, then fuzzes for SECONDS (30 by default) with the flags in
# fuzz/<name>.options, as many targets at a time as there are cores. Each target writes its log,
# its new inputs and any crashing input under BUILD/fuzz-smoke/. Fails when any target fails.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:?usage: fuzz-smoke.sh BUILD [SECONDS]}" && pwd)
seconds=${2:-30}
jobs=$(nproc 2>/dev/null || echo 2)
out="$build/fuzz-smoke"
rm -rf "$out"
mkdir -p "$out"

run_target() {
  local program=$1 name options=() seeds=()
  name=$(basename "$program")
  name=${name#fuzz_}
  # The options hold extra flags of a target, such as a -max_len that reaches its largest seeds.
  if [ -f "$root/fuzz/$name.options" ]; then read -ra options <"$root/fuzz/$name.options"; fi
  if [ -d "$root/fuzz/corpus/$name" ]; then seeds=("$root/fuzz/corpus/$name"); fi
  mkdir -p "$out/$name"
  # The first folder receives the new inputs, so the checked-in seeds stay as they are.
  if "$program" -max_total_time="$seconds" -artifact_prefix="$out/$name-" "${options[@]}" \
    "$out/$name" "${seeds[@]}" >"$out/$name.log" 2>&1; then
    echo "$name: $(grep -E '^Done [0-9]+ runs' "$out/$name.log" || echo finished)"
  else
    echo "$name: FAILED, the end of $out/$name.log:"
    tail -n 40 "$out/$name.log"
    return 1
  fi
}

targets=()
for f in "$build"/fuzz/fuzz_*; do
  [ -x "$f" ] && targets+=("$f")
done
[ ${#targets[@]} -gt 0 ] || { echo "no fuzz targets in $build/fuzz"; exit 1; }

failed=0
running=0
for program in "${targets[@]}"; do
  if [ "$running" -ge "$jobs" ]; then
    wait -n || failed=1
    running=$((running - 1))
  fi
  run_target "$program" &
  running=$((running + 1))
done
while [ "$running" -gt 0 ]; do
  wait -n || failed=1
  running=$((running - 1))
done
[ "$failed" -eq 0 ] || { echo "fuzz smoke run: some targets failed"; exit 1; }
echo "fuzz smoke run: ${#targets[@]} targets, ${seconds} s each, $jobs at a time"
