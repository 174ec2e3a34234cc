#!/usr/bin/env bash
# Installs what is missing, builds, and opens the window on the bundled printer emulator.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/setup.sh"
"$root/scripts/build.sh" "$root/build"
exec "$root/build/app/Exemplo"
