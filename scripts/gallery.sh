#!/usr/bin/env bash
# Sets everything up on a fresh Debian machine, builds and starts the gallery. Without a display
# it says how to get screenshots instead. Arguments go to the gallery.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/build.sh"
exec "$root/build/zq-gallery" "$@"
