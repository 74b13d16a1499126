#!/usr/bin/env bash
# Builds the whole test suite with AddressSanitizer and UndefinedBehavior-
# Sanitizer into build-asan/ and runs it. Every report fails the run: the
# sanitizers stop the test at the first one (-fno-sanitize-recover=all),
# LeakSanitizer fails a test that leaves memory unreachable at exit, and the
# test log is searched for any report that slipped past an exit code.
set -euo pipefail
cd "$(dirname "$0")/.."
# A compiler cache, where one is installed, makes rebuilds of unchanged files free.
command -v ccache >/dev/null && export CMAKE_CXX_COMPILER_LAUNCHER=${CMAKE_CXX_COMPILER_LAUNCHER:-ccache}

cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORRERY_SANITIZE=ON -DORRERY_BENCH=OFF >/dev/null
cmake --build build-asan -j"$(nproc)"

# Leaks inside Qt's and the font libraries' own caches are theirs to fix;
# the suppressions name only those libraries, never this program's code.
export ASAN_OPTIONS=detect_leaks=1:check_initialization_order=1:strict_init_order=1:detect_stack_use_after_return=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$PWD/tests/reliability/lsan.supp:print_suppressions=0
# The soak runs 100 000 steps in the normal build; a fifth of it here keeps
# the sanitizer run short while LeakSanitizer still sees every code path.
export ORRERY_SOAK_STEPS=${ORRERY_SOAK_STEPS:-20000}

ctest --test-dir build-asan --output-on-failure -j"$(nproc)"

log=build-asan/Testing/Temporary/LastTest.log
if grep -nE 'runtime error:|ERROR: (AddressSanitizer|LeakSanitizer)|SUMMARY: (Address|UndefinedBehavior|Leak)Sanitizer' "$log"; then
  echo "sanitize.sh: sanitizer report in $log" >&2
  exit 1
fi
