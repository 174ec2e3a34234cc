#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test; then the same suite under the
# address and undefined-behaviour sanitizers, then each fuzz target for a short while, and last
# the Debian package's tests (label "package"), which build a Release tree of their own.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/setup.sh"
"$root/scripts/build.sh" "$root/build"
cd "$root/build"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)" -LE package

# The sanitizer suite: a second build folder; the committed fuzz corpora replay as tests there.
"$root/scripts/build.sh" "$root/build-asan" -DZAVRO_SANITIZE=ON -DZAVRO_BENCH=OFF
cd "$root/build-asan"
ASAN_OPTIONS="detect_leaks=1" \
  LSAN_OPTIONS="suppressions=$root/scripts/lsan-suppressions.txt:print_suppressions=0" \
  UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1" \
  QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)" -LE package

# Short fuzz runs; fuzz/run_fuzzers.sh with no time limit given runs them longer.
"$root/fuzz/run_fuzzers.sh" "${ZAVRO_FUZZ_SECONDS:-30}" "$root/build-fuzz"

# The Debian package: a Release tree for /usr (also the check that a Release build passes with
# warnings as errors), the .deb in dist/, and the package's tests against it.
cd "$root/build"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -L package
