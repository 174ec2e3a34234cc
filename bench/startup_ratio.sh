#!/usr/bin/env bash
# Start-up to the first painted window, and peak memory, of the program against a bare Qt
# window with the same widgets and menu, side by side in one run under Xvfb.
#   bench/startup_ratio.sh [build folder, default build] [runs, default 15]
# Both programs get the same preloaded probe, which ends them once their first window is painted.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$root/build}" && pwd)"
runs="${2:-15}"

program="$build/app/Exemplo"
bare="$build/bench/bench_bare_window"
probe="$build/bench/libzavro_paint_probe.so"
for file in "$program" "$bare" "$probe"; do
  [[ -x "$file" || -f "$file" ]] || { echo "missing $file: build the project first" >&2; exit 1; }
done

if [[ -z "${ZAVRO_UNDER_XVFB:-}" ]]; then
  exec env ZAVRO_UNDER_XVFB=1 xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$build" "$runs"
fi

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
export QT_QPA_PLATFORM=xcb ZAVRO_EMU_DIR="$scratch/printer"

# One start: prints "<milliseconds to first paint> <peak resident KiB>".
measure() {
  local start end
  rm -f "$scratch/painted" "$scratch/rss"
  start=$(date +%s%N)
  ZAVRO_PAINT_PROBE_OUT="$scratch/painted" LD_PRELOAD="$probe" \
    /usr/bin/time -f %M -o "$scratch/rss" "$1" >/dev/null 2>&1
  end=$(<"$scratch/painted")
  echo "$(( (end - start) / 1000 )) $(<"$scratch/rss")"
}

median() { sort -n | awk '{v[NR]=$1} END{print (NR%2) ? v[(NR+1)/2] : (v[NR/2]+v[NR/2+1])/2}'; }

# One warm-up each so both start from a filled page cache, then alternate.
measure "$program" >/dev/null
measure "$bare" >/dev/null
: >"$scratch/program.txt"
: >"$scratch/bare.txt"
for ((i = 0; i < runs; i++)); do
  measure "$program" >>"$scratch/program.txt"
  measure "$bare" >>"$scratch/bare.txt"
done

program_us=$(cut -d' ' -f1 "$scratch/program.txt" | median)
bare_us=$(cut -d' ' -f1 "$scratch/bare.txt" | median)
program_kb=$(cut -d' ' -f2 "$scratch/program.txt" | median)
bare_kb=$(cut -d' ' -f2 "$scratch/bare.txt" | median)
awk -v pu="$program_us" -v bu="$bare_us" -v pk="$program_kb" -v bk="$bare_kb" -v n="$runs" 'BEGIN {
  printf "%-28s %12s %12s %8s %6s\n", "median of " n " starts", "program", "bare window", "ratio", "goal"
  printf "%-28s %12.1f %12.1f %8.3f %6s\n", "start-up to first paint, ms", pu / 1000, bu / 1000, pu / bu, "1.10"
  printf "%-28s %12d %12d %8.3f %6s\n", "peak memory, KiB", pk, bk, pk / bk, "1.10"
}'
