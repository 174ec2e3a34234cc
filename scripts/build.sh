#!/usr/bin/env bash
# Configures and builds into the given folder (default: build) with any extra CMake options.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build_dir="${1:-$root/build}"
shift || true
cmake -S "$root" -B "$build_dir" -Wno-dev "$@"
cmake --build "$build_dir" -j"$(nproc)"
