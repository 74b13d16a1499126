#!/usr/bin/env bash
# Sets everything up, builds, and runs the whole test suite: the tests, the
# same tests under AddressSanitizer and UBSan, and a short run of each fuzzer.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh
ctest --test-dir build --output-on-failure -j"$(nproc)" | tee build/ctest-output.txt
bash scripts/sanitize.sh
bash scripts/fuzz.sh

# One closing line for whoever reads only the end of the log.
total=$(sed -nE 's/.* tests failed out of ([0-9]+).*/\1/p' build/ctest-output.txt | tail -n 1)
failed=$(sed -nE 's/.* ([0-9]+) tests failed out of .*/\1/p' build/ctest-output.txt | tail -n 1)
echo "tests, sanitizer run and fuzzers done"
echo "$((total - failed)) passed, ${failed} failed"
