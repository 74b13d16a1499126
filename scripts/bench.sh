#!/usr/bin/env bash
# Sets everything up, builds, and runs the benchmarks: the animation frame,
# the full redraw and the astronomy, then the ratios of the frame figures to
# one copy of the orbit layer measured in the same run.
#
# Each benchmark runs 5 times in random order and the median is reported, so
# a busy machine shifts a figure and its baseline alike. Extra arguments go
# to the benchmark program (e.g. --benchmark_filter=AnimationStep).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh
QT_QPA_PLATFORM=offscreen ./build/bench/orrery_bench \
  --benchmark_min_time=0.2 \
  --benchmark_repetitions=5 \
  --benchmark_enable_random_interleaving=true \
  --benchmark_report_aggregates_only=true \
  "$@"
