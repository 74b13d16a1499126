#!/usr/bin/env bash
# Real-window frame rate: runs the viewer under Xvfb with all 36 objects
# ticked and the animation at step 1461 for 10 s, then prints the animation
# steps actually delivered per second (nominal 50) and the viewer's CPU use.
# Then it drags the picture with the mouse (xdotool, a motion every 5 ms
# for DRAG_SECONDS, 4 s by default) and prints the redraws per second that
# the drag got and how many of the mouse's motions they kept up with.
#
#   bash scripts/window-rate.sh            # builds build/ first if needed
#   ORRERY_BIN=path/to/orrery SECONDS_TO_RUN=10 bash scripts/window-rate.sh
#
# With POPULATION=N (e.g. 1400000) both runs also show a synthetic population
# of N made-up minor planets (written by orrery-make-population N 1, or read
# from POPULATION_FILE), loaded with --elements. The animation is then
# started with its button once the viewer has gone idle after loading, and the
# targets are >= 45 steps per second and a drag of >= 30 redraws per second.
#
#   POPULATION=1400000 bash scripts/window-rate.sh
#
# PRECISE=1 runs both in the true positions (--precise), and LOADED=N (at
# most 300, so that each body is listed, drawn and integrated one by one)
# loads a file of N made-up minor planets too. The animation then starts
# only once the viewer has integrated every path over its span and gone
# idle (IDLE_WAIT_SECONDS, 600 by default), and the target is >= 45 steps
# per second:
#
#   PRECISE=1 LOADED=300 bash scripts/window-rate.sh
set -euo pipefail
cd "$(dirname "$0")/.."

bin=${ORRERY_BIN:-build/src/app/orrery}
run_seconds=${SECONDS_TO_RUN:-10}
drag_seconds=${DRAG_SECONDS:-4}
population=${POPULATION:-}
population_file=${POPULATION_FILE:-}
precise=${PRECISE:-}
loaded=${LOADED:-}
if [[ ! -x $bin ]]; then
  bash scripts/setup.sh
  bash scripts/build.sh
fi

work=$(mktemp -d)
xvfb_pid=""
app_pid=""
cleanup() {
  [[ -n $app_pid ]] && kill "$app_pid" 2>/dev/null || true
  [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

elements=()
if [[ -n $population || -n $population_file ]]; then
  if [[ -z $population_file ]]; then
    maker=${ORRERY_MAKE_POPULATION:-$(dirname "$bin")/../tools/orrery-make-population}
    [[ -x $maker ]] || { echo "window-rate: $maker is not built" >&2; exit 1; }
    population_file="$work/population.dat"
    "$maker" "$population" 1 >"$population_file"
  fi
  elements=(--elements "$population_file")
fi
if [[ -n $loaded ]]; then
  ((loaded >= 1 && loaded <= 300)) || { echo "window-rate: LOADED must be 1 to 300" >&2; exit 1; }
  maker=${ORRERY_MAKE_POPULATION:-$(dirname "$bin")/../tools/orrery-make-population}
  [[ -x $maker ]] || { echo "window-rate: $maker is not built" >&2; exit 1; }
  "$maker" "$loaded" 2 >"$work/loaded.dat"
  elements+=(--elements "$work/loaded.dat")
fi
idle_seconds=${IDLE_WAIT_SECONDS:-60}
if [[ -n $precise ]]; then
  elements+=(--precise)
  idle_seconds=${IDLE_WAIT_SECONDS:-600}
fi

source scripts/xvfb.sh  # from the repository root, where this script works
start_xvfb 1920x1080x24 "$work/xvfb.log" || { echo "window-rate: Xvfb did not start" >&2; exit 1; }
export QT_QPA_PLATFORM=xcb
export LANGUAGE=ru  # the window found by its Russian title
if ((${#elements[@]})); then
  ORRERY_STEP_LOG="$work/steps.log" "$bin" --objects all --step 1461 "${elements[@]}" \
    >"$work/app.log" 2>&1 &
else
  ORRERY_STEP_LOG="$work/steps.log" "$bin" --objects all --animate --step 1461 \
    >"$work/app.log" 2>&1 &
fi
app_pid=$!

# CPU seconds (user + system) of a process so far, from /proc/<pid>/stat;
# fields 14 and 15 after the command name, which may hold blanks.
cpu_ticks() {
  local stat
  stat=$(<"/proc/$1/stat")
  stat=${stat##*) }
  read -r -a f <<<"$stat"
  echo $((f[11] + f[12]))
}
hz=$(getconf CLK_TCK)

# Waits (at most idle_seconds) until the viewer has used under a tenth of a
# core over half a second: the loading of the population (and, in the true
# positions, the integration of every path) is over.
wait_idle() {
  local before after
  for _ in $(seq $((idle_seconds * 2))); do
    before=$(cpu_ticks "$1")
    sleep 0.5
    after=$(cpu_ticks "$1")
    (((after - before) * 20 < hz)) && return 0
  done
  echo "window-rate: the viewer did not go idle after loading" >&2
  return 1
}

window=$(timeout 20 xdotool search --sync --name "Солнечная система" | head -n 1) || true
[[ -n $window ]] || { echo "window-rate: the viewer's window did not appear" >&2; cat "$work/app.log" >&2; exit 1; }
if ((${#elements[@]})); then
  wait_idle "$app_pid"
  # A click on the animation button (the panel's 209 pixels on the right,
  # the button at 108, 622, 88 x 25 in it) starts the animation and the log.
  eval "$(xdotool getwindowgeometry --shell "$window")"
  xdotool mousemove "$((X + WIDTH - 209 + 152))" "$((Y + 634))" click 1
fi

# Measure the steady animation: CPU time over the run, the viewer's and the
# X server's (which receives every presented frame).
app_start=$(cpu_ticks "$app_pid")
x_start=$(cpu_ticks "$xvfb_pid")
t_start=$(date +%s.%N)
sleep "$run_seconds"
app_end=$(cpu_ticks "$app_pid")
x_end=$(cpu_ticks "$xvfb_pid")
t_end=$(date +%s.%N)

# Close as the user does (Esc in the focused window); SIGTERM if that fails.
xdotool windowfocus --sync "$window" && xdotool key Escape || true
for _ in $(seq 50); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$app_pid" 2>/dev/null; then
  kill -TERM "$app_pid"
  closed_by="SIGTERM"
else
  closed_by="Esc"
fi
wait "$app_pid" || true
app_pid=""

[[ -s $work/steps.log ]] || { echo "window-rate: no step log written" >&2; cat "$work/app.log" >&2; exit 1; }
read -r _ steps _ seconds _ <"$work/steps.log"

awk -v steps="$steps" -v secs="$seconds" -v a0="$app_start" -v a1="$app_end" \
    -v x0="$x_start" -v x1="$x_end" -v t0="$t_start" -v t1="$t_end" -v hz="$hz" \
    -v closed="$closed_by" -v cores="$(nproc)" -v shown="${#elements[@]}" 'BEGIN {
  wall = t1 - t0
  rate = steps / secs
  app = 100 * (a1 - a0) / hz / wall
  x = 100 * (x1 - x0) / hz / wall
  printf "window-rate: %d steps in %.2f s of animation (closed by %s), %d cores\n", steps, secs, closed, cores
  if (shown > 0) {
    if (ENVIRON["POPULATION"] != "" || ENVIRON["POPULATION_FILE"] != "")
      printf "  with the population of %s shown\n", (ENVIRON["POPULATION"] != "" ? ENVIRON["POPULATION"] " bodies" : "the file")
    if (ENVIRON["LOADED"] != "") printf "  with %s loaded bodies listed one by one\n", ENVIRON["LOADED"]
    if (ENVIRON["PRECISE"] != "") printf "  in the true positions\n"
    printf "  steps delivered per second: %.1f of 50  (target >= 45: %s)\n", rate, (rate >= 45 ? "met" : "MISSED")
    printf "  viewer CPU: %.1f %% of one core\n", app
  } else {
    printf "  steps delivered per second: %.1f of 50  (target >= 49: %s)\n", rate, (rate >= 49 ? "met" : "MISSED")
    printf "  viewer CPU: %.1f %% of one core  (target <= 15: %s)\n", app, (app <= 15 ? "met" : "MISSED")
  }
  printf "  X server CPU (receives the frames): %.1f %% of one core\n", x
}'

# The drag: a fresh viewer with every object ticked, no animation. The mouse
# goes down in the drawing area and moves 4 pixels every 5 ms, left and back
# right across 200 pixels, then comes up.
ORRERY_STEP_LOG="$work/drag.log" "$bin" --objects all "${elements[@]}" >"$work/drag-app.log" 2>&1 &
app_pid=$!
window=$(timeout 20 xdotool search --sync --name "Солнечная система" | head -n 1) || true
[[ -n $window ]] || { echo "window-rate: the viewer's window did not appear for the drag" >&2; exit 1; }
sleep 1
((${#elements[@]})) && wait_idle "$app_pid"
eval "$(xdotool getwindowgeometry --shell "$window")"
x0=$((X + 500)) y0=$((Y + 400))
moves=$(awk -v s="$drag_seconds" 'BEGIN { printf "%d", s / 0.005 }')
chain=()
for ((i = 1; i <= moves; i++)); do
  phase=$(((i - 1) % 100))  # 50 moves left, 50 back
  if ((phase < 50)); then dx=$((-4 * (phase + 1))); else dx=$((-200 + 4 * (phase - 49))); fi
  chain+=(mousemove "$((x0 + dx))" "$((y0 + (i % 2)))" sleep 0.005)
done
xdotool mousemove "$x0" "$y0" sleep 0.2
app_start=$(cpu_ticks "$app_pid")
t_start=$(date +%s.%N)
xdotool mousedown 1 "${chain[@]}" mouseup 1
t_end=$(date +%s.%N)
app_end=$(cpu_ticks "$app_pid")
xdotool windowfocus --sync "$window" && xdotool key Escape || true
for _ in $(seq 50); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$app_pid" 2>/dev/null && kill -TERM "$app_pid"
wait "$app_pid" || true
app_pid=""

[[ -s $work/drag.log ]] || { echo "window-rate: no drag log written" >&2; cat "$work/drag-app.log" >&2; exit 1; }
read -r _ _ _ _ _ redraws <"$work/drag.log"
awk -v moves="$moves" -v redraws="$redraws" -v t0="$t_start" -v t1="$t_end" \
    -v a0="$app_start" -v a1="$app_end" -v hz="$hz" -v shown="${#elements[@]}" 'BEGIN {
  wall = t1 - t0
  printf "window-rate: drag of %d mouse motions in %.2f s (%.0f motions/s)\n", moves, wall, moves / wall
  if (shown > 0) {
    printf "  redraws per second during the drag: %.1f  (target >= 30: %s)\n", redraws / wall, (redraws / wall >= 30 ? "met" : "MISSED")
  } else {
    printf "  redraws per second during the drag: %.1f  (%.0f %% of the motions)\n", redraws / wall, 100 * redraws / moves
  }
  printf "  viewer CPU during the drag: %.1f %% of one core\n", 100 * (a1 - a0) / hz / wall
}'
