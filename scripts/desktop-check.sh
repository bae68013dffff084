#!/usr/bin/env bash
# Checks under an X server (CI runs it with xvfb-run) that the gallery's forms are desktop windows
# of their own: with every page shown, each page form is a visible X window named after its
# caption, and the combo page's open list is a popup window of its own, stacked above its form.
set -euo pipefail
gallery=${1:-build/zq-gallery}
shots=${2:-}
"$gallery" --show-pages --quit-after 8000 &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT

forms=0
for _ in $(seq 1 100); do
  forms=$( (xdotool search --onlyvisible --name '^ZQCtrls gallery' 2>/dev/null || true) | wc -l)
  [ "$forms" -ge 5 ] && break
  sleep 0.1
done
echo "visible form windows: $forms"
[ "$forms" -ge 2 ] || { echo "FAIL: expected the page forms as separate X windows"; exit 1; }

combo=$( (xdotool search --onlyvisible --name 'combo boxes' || true) | head -1)
[ -n "$combo" ] || { echo "FAIL: no combo page window"; exit 1; }
combohex=$(printf '0x%x' "$combo")

# The combo page opens its list once it is shown, which a slow build (the sanitizers) or a busy
# machine does a while after the forms appear, and other windows come and go meanwhile. So look
# for up to ten seconds for a visible window without a name stacked above the combo page.
popup=""
for _ in $(seq 1 100); do
  # The root's children, top of the stack first, down to the combo page's window.
  above=$(xwininfo -root -children | awk -v c="$combohex" '$1 == c {exit} /^ +0x[0-9a-f]+ \(has no name\)/ {print $1}')
  for id in $above; do
    if (xwininfo -id "$id" 2>/dev/null || true) | grep -q 'Map State: IsViewable'; then
      popup=$id
      break
    fi
  done
  [ -n "$popup" ] && break
  sleep 0.1
done
[ -n "$popup" ] || { echo "FAIL: the combo list is no visible window of its own above its form"; exit 1; }
echo "combo list window: $popup, above the combo page window $combohex"
if [ -n "$shots" ]; then
  mkdir -p "$shots"
  xwd -root -silent > "$shots/desktop.xwd"
fi
wait "$pid"
trap - EXIT
echo "desktop windows: ok"
