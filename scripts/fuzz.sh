#!/usr/bin/env bash
# Builds the libFuzzer targets with clang into build-fuzz/ and runs each for
# FUZZ_SECONDS seconds (30 by default) on a copy of its seed corpus in
# fuzz/corpus/<target>/, so the inputs it discovers stay out of the
# repository. A crash, a sanitizer report, a leak or a timeout fails the run;
# the input that caused it is left in build-fuzz/fuzz-run/<target>/.
#
#   bash scripts/fuzz.sh                          # all targets, 30 s each
#   FUZZ_SECONDS=600 bash scripts/fuzz.sh fuzz_catalogue
set -euo pipefail
cd "$(dirname "$0")/.."
# A compiler cache, where one is installed, makes rebuilds of unchanged files free.
command -v ccache >/dev/null && export CMAKE_CXX_COMPILER_LAUNCHER=${CMAKE_CXX_COMPILER_LAUNCHER:-ccache}

seconds=${FUZZ_SECONDS:-30}
targets=("$@")
((${#targets[@]})) || targets=(fuzz_build_time fuzz_date_fields fuzz_catalogue fuzz_mpcorb fuzz_comet_els
  fuzz_sbdb_json fuzz_xephem_edb)

# Longest input per target, bytes: a PE header with some section headers, four
# date fields and a few step fields, a catalogue of 216 lines with room to grow,
# orbit files of a dozen rows (longer lines than the line limit are tested apart).
declare -A max_len=([fuzz_build_time]=4096 [fuzz_date_fields]=256 [fuzz_catalogue]=8192
  [fuzz_mpcorb]=8192 [fuzz_comet_els]=4096 [fuzz_sbdb_json]=4096 [fuzz_xephem_edb]=4096)

CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DORRERY_FUZZ=ON -DORRERY_BENCH=OFF -DBUILD_TESTING=OFF >/dev/null
cmake --build build-fuzz --target "${targets[@]}" -j"$(nproc)"

for t in "${targets[@]}"; do
  work=build-fuzz/fuzz-run/$t
  rm -rf "$work"
  mkdir -p "$work/corpus"
  cp fuzz/corpus/"$t"/* "$work/corpus/"
  echo "== $t: ${seconds} s"
  "build-fuzz/fuzz/$t" -max_total_time="$seconds" -max_len="${max_len[$t]}" -timeout=10 \
    -print_final_stats=1 -artifact_prefix="$work/" "$work/corpus" >"$work/log.txt" 2>&1 || {
      tail -n 60 "$work/log.txt"
      echo "fuzz.sh: $t failed; see $work/log.txt and the crash input in $work/" >&2
      exit 1
    }
  grep -E '^#[0-9]+[[:space:]]+DONE|^stat::(number_of_executed_units|average_exec_per_sec|peak_rss_mb)' \
    "$work/log.txt" || true
done
