#!/usr/bin/env bash
# Configures and builds into the given folder (default: build) with any extra CMake options.
# ZAVRO_BUILD_TARGETS, when set, names the only targets to build (blank-separated).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build_dir="${1:-$root/build}"
shift || true
cmake -S "$root" -B "$build_dir" -Wno-dev "$@"
targets=()
for target in ${ZAVRO_BUILD_TARGETS:-}; do
  targets+=(--target "$target")
done
cmake --build "$build_dir" -j"$(nproc)" "${targets[@]}"
