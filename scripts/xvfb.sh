# Sourced by the scripts and tests that need a real X display.
#
# start_xvfb <width>x<height>x<depth> <log file>
# Starts Xvfb on a display number it picks itself (-displayfd: no guessing
# which numbers are free, no race with another Xvfb starting at the same
# time), waits until it takes connections, exports DISPLAY and sets
# xvfb_pid for the caller to stop.
start_xvfb() {
  local screen=$1 log=$2 number_file number=""
  number_file=$(mktemp)
  Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp 3>"$number_file" >"$log" 2>&1 &
  xvfb_pid=$!
  # Xvfb writes the number once it is ready.
  for _ in $(seq 200); do
    [[ -s $number_file ]] && break
    kill -0 "$xvfb_pid" 2>/dev/null || break
    sleep 0.05
  done
  number=$(head -n 1 "$number_file")
  rm -f "$number_file"
  if [[ -z $number ]]; then
    echo "Xvfb did not start:" >&2
    cat "$log" >&2
    return 1
  fi
  export DISPLAY=":$number"
}
