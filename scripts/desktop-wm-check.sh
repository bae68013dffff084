#!/usr/bin/env bash
# Checks under an X server with a window manager (openbox; CI runs it with xvfb-run) that a form's
# caption and frame work through the window manager: a held drag on the caption moves the form, a
# quick tap on the caption leaves it where it is while the pointer moves on, and a drag on the
# bottom-right corner sizes it.
set -euo pipefail
gallery=${1:-build/zq-gallery}
openbox >/dev/null 2>&1 &
wm=$!
sleep 1
# A file named on the command line opens the binary editor page at start, above the main window.
"$gallery" --quit-after 15000 "$0" &
pid=$!
trap 'kill "$pid" "$wm" 2>/dev/null || true' EXIT

form=""
for _ in $(seq 1 100); do
  form=$( (xdotool search --onlyvisible --name 'binary editor' 2>/dev/null || true) | head -1)
  [ -n "$form" ] && break
  sleep 0.1
done
[ -n "$form" ] || { echo "FAIL: the gallery's form did not show"; exit 1; }
# A form may make its window again while it starts (a new desktop window too): ask once more.
sleep 1.5
form=$( (xdotool search --onlyvisible --name 'binary editor' 2>/dev/null || true) | head -1)
geometry() { xdotool getwindowgeometry --shell "$form" | grep -E '^(X|Y|WIDTH|HEIGHT)=' | tr '\n' ' '; }
drag() { # from x y, by dx dy in five steps, the button held
  xdotool mousemove "$1" "$2"; sleep 0.2; xdotool mousedown 1; sleep 0.2
  for _ in 1 2 3 4 5; do xdotool mousemove_relative -- $(($3 / 5)) $(($4 / 5)); sleep 0.1; done
  xdotool mouseup 1; sleep 0.6
}
eval "$(geometry)"
x0=$X y0=$Y w0=$WIDTH h0=$HEIGHT
drag $((X + 200)) $((Y + 10)) 200 100
eval "$(geometry)"
echo "after the caption drag: $(geometry)"
if [ "$X" -ne $((x0 + 200)) ] || [ "$Y" -ne $((y0 + 100)) ]; then echo "FAIL: the caption drag did not move the form"; exit 1; fi

# A tap as a hand makes it, the button held a tenth of a second.
xdotool mousemove $((X + 300)) $((Y + 10)); sleep 0.2
xdotool mousedown 1; sleep 0.1; xdotool mouseup 1; sleep 0.3
xdotool mousemove $((X + 500)) $((Y + 200)); sleep 0.6
echo "after a tap on the caption and a move: $(geometry)"
eval "$(geometry)"
if [ "$X" -ne $((x0 + 200)) ] || [ "$Y" -ne $((y0 + 100)) ]; then echo "FAIL: the form follows the pointer after a tap"; exit 1; fi

drag $((X + WIDTH - 2)) $((Y + HEIGHT - 2)) 100 50
eval "$(geometry)"
echo "after the corner drag: $(geometry)"
if [ "$WIDTH" -ne $((w0 + 100)) ] || [ "$HEIGHT" -ne $((h0 + 50)) ]; then echo "FAIL: the corner drag did not size the form"; exit 1; fi
echo "window manager moves and sizes: ok"
