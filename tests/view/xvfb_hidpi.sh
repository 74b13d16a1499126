#!/usr/bin/env bash
# The real window on a HiDPI screen (Xvfb, xcb platform, QT_SCALE_FACTOR=2):
# its drawing area must be exactly what `render --pixel-ratio 2` writes for
# the same view, and not the 1x picture blown up to twice its size.
# Usage: xvfb_hidpi.sh <viewer executable>
set -euo pipefail
viewer=$1
work=$(mktemp -d)
# The viewer keeps its settings here, never in the user's own configuration.
export XDG_CONFIG_HOME="$work/config"
trap 'rm -rf "$work"; [[ -n "${viewer_pid:-}" ]] && kill "$viewer_pid" 2>/dev/null; [[ -n "${xvfb_pid:-}" ]] && kill "$xvfb_pid" 2>/dev/null || true' EXIT

source "$(dirname "$0")/../../scripts/xvfb.sh"
start_xvfb 2400x1800x24 "$work/xvfb.log"

view=(--date 2017-02-09 --objects all --scale 84.8528137423857)
# The window speaks Russian here, whatever the machine's language.
LANGUAGE=ru QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=2 "$viewer" "${view[@]}" >"$work/viewer.log" 2>&1 &
viewer_pid=$!
"$viewer" render "${view[@]}" --pixel-ratio 2 -o "$work/twice.png"
"$viewer" render "${view[@]}" -o "$work/once.png"

window=$(timeout 20 xdotool search --sync --name "Солнечная система" | head -n 1)
sleep 1  # let the picture reach the screen
import -window "$window" "$work/shot.png"
echo "window: $(identify -format '%wx%h' "$work/shot.png") device pixels"
# The drawing area: the window's left 872 x 778 logical pixels.
convert "$work/shot.png" -crop 1744x1556+0+0 +repage "$work/area.png"
convert "$work/once.png" -filter point -resize 200% "$work/blown-up.png"

differing() { compare -metric AE "$1" "$2" null: 2>&1 || true; }
to_render=$(differing "$work/area.png" "$work/twice.png")
to_blow_up=$(differing "$work/area.png" "$work/blown-up.png")
echo "pixels differing from render --pixel-ratio 2: $to_render; from the 1x picture blown up: $to_blow_up"
[[ $to_render == 0 ]] || { echo "FAIL: the window's drawing is not the ratio-2 render"; exit 1; }
[[ $to_blow_up =~ ^[0-9]+$ && $to_blow_up -gt 1000 ]] ||
  { echo "FAIL: the window's drawing is the 1x picture scaled up"; exit 1; }

xdotool windowfocus --sync "$window"
xdotool key Escape
status=0
timeout 10 tail --pid="$viewer_pid" -f /dev/null || { echo "FAIL: viewer still running"; exit 1; }
wait "$viewer_pid" || status=$?
viewer_pid=
echo "viewer exit status: $status"
[[ $status -eq 0 ]]
echo "1 passed, 0 failed"
