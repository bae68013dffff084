#!/usr/bin/env bash
# Fails when the README's C++ example differs from examples/readme_example.cpp, the program that
# CI builds and runs: the README quotes the file whole, in the first ```cpp block after the line
# that names it.
set -euo pipefail
cd "$(dirname "$0")/.."
example=examples/readme_example.cpp
quoted=$(awk -v name="$example" '
  index($0, name) && !found { found = 1; next }
  found == 1 && /^```cpp$/ { found = 2; next }
  found == 2 && /^```$/ { exit }
  found == 2 { print }' README.md)
if [ -z "$quoted" ]; then
  echo "README.md quotes no $example (a \`\`\`cpp block after a line naming it)"
  exit 1
fi
if ! diff -u "$example" <(printf '%s\n' "$quoted") >/dev/null; then
  echo "README.md's example differs from $example:"
  diff -u "$example" <(printf '%s\n' "$quoted") --label "$example" --label README.md || true
  exit 1
fi
echo "README example: the same as $example"
