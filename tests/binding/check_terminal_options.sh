#!/usr/bin/env bash
# --version and --help answer on the terminal and exit 0, with no display to open a window on.
#   check_terminal_options.sh <Exemplo> <version>
set -euo pipefail
program="$1"
run() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" "$@"; }

version=$(run --version)
[[ "$version" == "Exemplo $2" ]] || { echo "--version printed: $version"; exit 1; }

usage=$(run --help)
for word in "Uso: Exemplo" --help --version --check-layout ZAVRO_EMU_DIR LD_LIBRARY_PATH; do
  grep -qF -- "$word" <<<"$usage" || { echo "--help does not mention $word:"; echo "$usage"; exit 1; }
done
echo "terminal options ok"
