#!/usr/bin/env bash
# Builds examples/downstream, a project that uses ZQCtrls, in the three ways another project can
# get it (find_package in an installed tree, add_subdirectory, FetchContent from this repository's
# git history), plus a compile through pkg-config, and runs the README's example headless in each.
# Works in build-downstream/ (or the folder given as the first argument).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
work=${1:-$root/build-downstream}
work=$(mkdir -p "$work" && cd "$work" && pwd)
jobs=$(nproc 2>/dev/null || echo 2)
jobs=$(( jobs > 8 ? 8 : jobs ))

# Unoptimised and without debug information: what is checked is that the ways of getting the
# libraries work, and the library is compiled three times (installed, add_subdirectory and
# FetchContent), so each compile should be as cheap as it can be. The consumers' builds then also
# share ccache's results.
cmake_args=(-G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-O0)
if command -v ccache >/dev/null; then
  cmake_args+=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  export CCACHE_BASEDIR="$root" CCACHE_NOHASHDIR=true
fi

run_example() {
  local what=$1 program=$2 out
  out=$("$program" --headless)
  echo "$what: $out"
  [[ $out == 'Shown headless: "Example", a memo with 1 line(s)' ]] || { echo "$what: unexpected output"; exit 1; }
}

consumer() {
  local from=$1; shift
  rm -rf "${work:?}/$from"
  cmake -S "$root/examples/downstream" -B "$work/$from" "${cmake_args[@]}" -DZQCTRLS_FROM="$from" "$@" >/dev/null
  ninja -C "$work/$from" -j"$jobs" >/dev/null
  run_example "$from" "$work/$from/downstream-example"
}

echo "== the libraries, installed into a temporary prefix"
prefix="$work/prefix"
rm -rf "$prefix"
# The install rules are on by default for the top-level project only; everything else is off.
cmake -S "$root" -B "$work/lib" "${cmake_args[@]}" -DZQ_TESTS=OFF -DZQ_BENCH=OFF -DZQ_GALLERY=OFF \
  -DZQ_EXAMPLES=OFF >/dev/null
ninja -C "$work/lib" -j"$jobs" >/dev/null
cmake --install "$work/lib" --prefix "$prefix" >/dev/null
echo "installed: $(cd "$prefix" && find . -name '*.a' | sort | tr '\n' ' ')"

echo "== find_package(ZQCtrls)"
consumer package -DCMAKE_PREFIX_PATH="$prefix"

echo "== pkg-config zqctrls"
pc_flags=$(PKG_CONFIG_PATH="$prefix/lib/pkgconfig" pkg-config --cflags --libs zqctrls)
echo "zqctrls $(PKG_CONFIG_PATH="$prefix/lib/pkgconfig" pkg-config --modversion zqctrls)"
mkdir -p "$work/pkgconfig"
# shellcheck disable=SC2086 # the flags are words
${CXX:-c++} -std=c++20 "$root/examples/readme_example.cpp" -o "$work/pkgconfig/example" $pc_flags
run_example pkg-config "$work/pkgconfig/example"

echo "== add_subdirectory"
consumer subdirectory -DZQCTRLS_SOURCE="$root"

echo "== FetchContent from the repository"
# What is committed is what another project fetches.
consumer fetch -DZQCTRLS_SOURCE="$root" -DZQCTRLS_GIT_TAG="$(git -C "$root" rev-parse HEAD)"
echo "downstream: all ways work"
