#!/usr/bin/env bash
# Fails, listing the files, when a C++ source of the project is not formatted by the checked-in
# .clang-format.
set -euo pipefail
cd "$(dirname "$0")/.."
# One clang-format for all files (xargs splits only very long lists): starting one per file costs
# far more than the check itself.
if report=$(git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run -Werror 2>&1); then
  echo "format: all files clean"
  exit 0
fi
mapfile -t bad < <(sed -n 's/^\(.*\):[0-9]*:[0-9]*: error: code should be clang-formatted.*/\1/p' <<<"$report" | sort -u)
if [ ${#bad[@]} -eq 0 ]; then
  echo "clang-format failed:"; echo "$report"; exit 1
fi
echo "Not formatted (run clang-format -i on them):"
printf '  %s\n' "${bad[@]}"
exit 1
