#!/usr/bin/env bash
# Installs what is missing, builds what the window needs (the program, the bundled printer library,
# its tool and its panel; no tests, benchmarks or fuzzers), and opens the window on the emulator.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/setup.sh"
ZAVRO_BUILD_TARGETS="Exemplo InterfaceZavro zavro-emu zavro-emu-panel" "$root/scripts/build.sh" "$root/build"
exec "$root/build/app/Exemplo"
