#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test; then the same suite under the
# address and undefined-behaviour sanitizers, then each fuzz target for a short while, and last
# the Debian package's tests (label "package").
# The main tree is the packager's build (scripts/release-options.sh: Release for /usr, Debian's
# hardening flags), so the package is packed from it and not built a second time. Every tree here
# treats warnings as errors (ZAVRO_WERROR), which a packager's own build leaves off. Each tree
# builds only what this script runs in it; with ccache installed, a second run reuses the objects.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
source "$root/scripts/release-options.sh"
"$root/scripts/setup.sh" "${packager_tools[@]}"
cd "$root"  # dpkg-buildflags maps this folder out of the debug paths
set_release_options
# Each tree is built whole, in unity batches (fewer, larger translation units; the test suites always
# are). The benchmarks are not run here, so not built either.
"$root/scripts/build.sh" "$root/build" "${release_options[@]}" -DZAVRO_WERROR=ON -DZAVRO_BENCH=OFF \
  -DCMAKE_UNITY_BUILD=ON
cd "$root/build"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)" -LE package

# The sanitizer suite: a second build folder; the committed fuzz corpora replay as tests there. It
# compiles at -O1, as AddressSanitizer advises, with line tables only: its reports still name each
# frame's file and line, for much less to compile and link than full debug information.
sanitizer_flags="-O1 -g1 -DNDEBUG"
"$root/scripts/build.sh" "$root/build-asan" -DZAVRO_SANITIZE=ON -DZAVRO_BENCH=OFF -DZAVRO_WERROR=ON \
  -DCMAKE_UNITY_BUILD=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_FLAGS_RELWITHDEBINFO="$sanitizer_flags" \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="$sanitizer_flags"
cd "$root/build-asan"
ASAN_OPTIONS="detect_leaks=1" \
  LSAN_OPTIONS="suppressions=$root/scripts/lsan-suppressions.txt:print_suppressions=0" \
  UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1" \
  QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)" -LE package

# Short fuzz runs; fuzz/run_fuzzers.sh with no time limit given runs them longer.
"$root/fuzz/run_fuzzers.sh" "${ZAVRO_FUZZ_SECONDS:-30}" "$root/build-fuzz"

# The Debian package, packed from the main tree into dist/, and the package's tests against it.
cd "$root/build"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -L package
