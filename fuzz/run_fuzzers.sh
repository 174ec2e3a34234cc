#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a while.
#   fuzz/run_fuzzers.sh [seconds per target, default 600] [build folder, default build-fuzz]
# New inputs collect in <build>/corpus/<target>, crashes in <build>/artifacts/<target>; the
# committed seeds in fuzz/corpus are only read. Copy a crash into fuzz/corpus once fixed.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-600}"
build="${2:-$root/build-fuzz}"

# Line tables are all a crash report needs to name each frame's file and line; the tree is built
# whole, in unity batches.
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DZAVRO_FUZZ=ON -DZAVRO_WERROR=ON -DBUILD_TESTING=OFF -DZAVRO_BENCH=OFF -DCMAKE_UNITY_BUILD=ON >/dev/null
cmake --build "$build" --target fuzz_refresh fuzz_emulator -j"${ZAVRO_JOBS:-2}"

run() {
  local target="$1" seeds="$2"
  shift 2
  mkdir -p "$build/corpus/$target" "$build/artifacts/$target"
  echo "== $target: ${seconds}s"
  # The first folder receives new inputs; the seed folder is read only.
  ASAN_OPTIONS="detect_leaks=1:${ASAN_OPTIONS:-}" \
    "$build/fuzz/$target" "$build/corpus/$target" "$root/fuzz/corpus/$seeds" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$build/artifacts/$target/" "$@"
}

run fuzz_refresh refresh -max_len=28
run fuzz_emulator emulator -max_len=4096 -dict="$build/printerlib/generated/emulator.dict"
