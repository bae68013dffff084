#!/usr/bin/env bash
# Installs the Debian packages the project needs, as root or through sudo, when any is missing.
# ccache lets the several builds of CI (and the consumers' builds of the library) share results.
set -euo pipefail
packages=(build-essential cmake ninja-build pkg-config libcairo2-dev libpango1.0-dev fontconfig
          fonts-dejavu-core libsdl2-dev nlohmann-json3-dev libgtest-dev libgmock-dev libbenchmark-dev
          xvfb xauth x11-utils xdotool openbox clang clang-format libclang-rt-14-dev lld ccache)
missing=()
for p in "${packages[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  if [ "$(id -u)" -eq 0 ]; then sudo=""; else sudo="sudo"; fi
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
fi
