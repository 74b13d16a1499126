#!/usr/bin/env bash
# Starts the viewer in a real X window (Xvfb, xcb platform), checks a
# screenshot for the yellow Sun at the drawing area's centre and an orbit
# colour, turns the wheel a notch in and out and drags the picture (checking
# where the Sun went each time), zooms and resets with the keys, then
# presses Esc and expects a clean exit.
# Usage: xvfb_smoke.sh <viewer executable>
set -euo pipefail
viewer=$1
work=$(mktemp -d)
# The viewer keeps its settings here, never in the user's own configuration.
export XDG_CONFIG_HOME="$work/config"
trap 'rm -rf "$work"; [[ -n "${xvfb_pid:-}" ]] && kill "$xvfb_pid" 2>/dev/null || true' EXIT

source "$(dirname "$0")/../../scripts/xvfb.sh"
start_xvfb 1280x1024x24 "$work/xvfb.log"

# Found below by its Russian title, whatever the machine's language.
LANGUAGE=ru QT_QPA_PLATFORM=xcb "$viewer" >"$work/viewer.log" 2>&1 &
viewer_pid=$!

window=$(timeout 20 xdotool search --sync --name "Солнечная система" | head -n 1)
sleep 1  # let the first picture reach the screen
import -window "$window" "$work/shot.png"

pixel() { convert "$work/shot.png" -format "%[fx:int(255*p{$1,$2}.r)],%[fx:int(255*p{$1,$2}.g)],%[fx:int(255*p{$1,$2}.b)]" info:; }
sun=$(pixel 436 389)
corner=$(pixel 3 3)
echo "sun pixel: $sun, corner pixel: $corner"
[[ $sun == "255,255,0" ]] || { echo "FAIL: no yellow Sun at the centre"; exit 1; }
[[ $corner == "0,0,0" ]] || { echo "FAIL: the field is not black"; exit 1; }
# Earth's orbit is drawn in pure blue.
if ! convert "$work/shot.png" -crop 872x778+0+0 -unique-colors txt:- | grep -qi '#0000FF'; then
  echo "FAIL: no orbit colour in the drawing area"; exit 1
fi

# Where the Sun is after each move of the mouse, to the pixel: yellow at its
# centre and its white rim 4 pixels out on each side.
expect_sun() {  # x y what
  sleep 0.5
  import -window "$window" "$work/shot.png"
  local x=$1 y=$2 at rim
  at=$(pixel "$x" "$y")
  rim="$(pixel $((x - 4)) "$y") $(pixel $((x + 4)) "$y") $(pixel "$x" $((y - 4))) $(pixel "$x" $((y + 4)))"
  echo "$3: centre $x,$y: $at; rim: $rim"
  [[ $at == "255,255,0" && $rim == "255,255,255 255,255,255 255,255,255 255,255,255" ]] ||
    { echo "FAIL: $3: the Sun is not centred on $x,$y"; exit 1; }
}
mouse() { xdotool mousemove --window "$window" "$1" "$2"; }

# A wheel notch in 200 pixels right of the Sun keeps that point under the
# cursor: the Sun moves to 636 - 200 * sqrt(2) = 353.2, then back.
mouse 636 389
xdotool click 4
expect_sun 353 389 "wheel notch in"
xdotool click 5
expect_sun 436 389 "wheel notch out"

# A drag by (-120, 80) moves the Sun by exactly as much.
mouse 500 600
xdotool mousedown 1
for i in $(seq 1 12); do mouse $((500 - 10 * i)) $((600 + 80 * i / 12)); sleep 0.02; done
xdotool mouseup 1
expect_sun 316 469 "drag"

# "+" zooms about the centre (the Sun's offset grows by sqrt(2)); "0" puts
# the Sun back in the centre.
xdotool windowfocus --sync "$window"
xdotool key plus
expect_sun 266 502 "key +"
xdotool key 0
expect_sun 436 389 "key 0"

xdotool windowfocus --sync "$window"
xdotool key Escape
status=0
timeout 10 tail --pid="$viewer_pid" -f /dev/null || { echo "FAIL: viewer still running"; kill "$viewer_pid"; exit 1; }
wait "$viewer_pid" || status=$?
echo "viewer exit status: $status"
[[ $status -eq 0 ]]
echo "1 passed, 0 failed"
