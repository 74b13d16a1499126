#!/usr/bin/env bash
# The real window (Xvfb, xcb platform) takes its language from the system's
# UI languages: English for English, Russian for Russian and for a language
# without a translation. Each start is recognised by its window title.
# Usage: xvfb_languages.sh <viewer executable>
set -euo pipefail
viewer=$1
work=$(mktemp -d)
# The viewer keeps its settings here, never in the user's own configuration.
export XDG_CONFIG_HOME="$work/config"
trap 'rm -rf "$work"; [[ -n "${viewer_pid:-}" ]] && kill "$viewer_pid" 2>/dev/null; [[ -n "${xvfb_pid:-}" ]] && kill "$xvfb_pid" 2>/dev/null || true' EXIT

source "$(dirname "$0")/../../scripts/xvfb.sh"
start_xvfb 1280x1024x24 "$work/xvfb.log"

failed=0
# <environment> <expected window title>
check() {
  local environment=$1 title=$2 window
  # A UTF-8 locale underneath, as desktops have: X11 titles need it.
  env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=C.UTF-8 $environment QT_QPA_PLATFORM=xcb \
    "$viewer" >"$work/viewer.log" 2>&1 &
  viewer_pid=$!
  if window=$(timeout 20 xdotool search --sync --name "^$title\$" | head -n 1) && [[ -n $window ]]; then
    echo "ok: $environment -> '$title'"
  else
    echo "FAIL: $environment did not open a window titled '$title'"
    failed=$((failed + 1))
  fi
  kill "$viewer_pid" 2>/dev/null || true
  wait "$viewer_pid" 2>/dev/null || true
  viewer_pid=
}

check "LANGUAGE=en" "Solar System"
check "LANG=en_GB.UTF-8" "Solar System"
check "LANGUAGE=ru" "Солнечная система"
check "LANGUAGE=ru:en" "Солнечная система"
check "LANGUAGE=de" "Солнечная система"
check "LANG=C.UTF-8" "Солнечная система"
check "LANGUAGE=de:en" "Solar System"

echo "$((7 - failed)) passed, $failed failed"
[[ $failed -eq 0 ]]
