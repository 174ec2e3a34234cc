#!/usr/bin/env bash
# Instructions per sale (the library's two calls), per bare durable commit, per sale-shaped
# commit and per reference sale in plain C (ReferenceSale.h), counted by callgrind: each is run for N and for 2N operations in a fresh folder, and the
# difference is divided by N, so opening the store and the process's start drop out.
#   bench/sale_instructions.sh [build folder, default build] [N, default 4000]
# N is large enough that both runs reach the store's log at its working size (2000 pages, three a
# sale): over fewer, the first log still grows and a sale counts more than it costs later.
# Needs valgrind. Only the operations are counted (see counted below). The count is user-space instructions only: the system calls' own cost is not in it.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$root/build}" && pwd)"
count="${2:-4000}"
loop="$build/bench/bench_sale_loop"
[[ -x "$loop" ]] || { echo "missing $loop: build the project first" >&2; exit 1; }
command -v valgrind >/dev/null || { echo "valgrind is needed: apt-get install valgrind" >&2; exit 1; }

scratch="$(mktemp -d "${ZAVRO_BENCH_DIR:-${TMPDIR:-/tmp}}/instructions.XXXXXX")"
trap 'rm -rf "$scratch"' EXIT

# The functions each kind's operations run in: only they are counted, so what a run does once
# (making the printer's keys at its first start, whose cost varies from key to key) stays out.
counted() {
  case "$1" in
    sale) echo "--toggle-collect=bench::sellSampleItem* --toggle-collect=bench::openReceipt*" ;;
    bare) echo "--toggle-collect=bench::BareCommit::commit*" ;;
    sale-shaped) echo "--toggle-collect=bench::SaleShapedCommit::commit*" ;;
    reference) echo "--toggle-collect=reference_sale_sell" ;;
  esac
}

# Prints the instructions callgrind counted for one run in a folder of its own.
instructions() {
  local folder
  folder="$(mktemp -d "$scratch/run.XXXXXX")"
  # shellcheck disable=SC2046 # each option is one word
  ZAVRO_BENCH_DIR="$folder" valgrind --tool=callgrind --callgrind-out-file=/dev/null --collect-atstart=no \
    $(counted "$1") "$loop" "$1" "$2" 2>&1 | sed -n 's/.*Collected : *\([0-9]*\).*/\1/p'
}

printf '%-12s %16s %8s\n' kind instr_per_op x_bare
bare=0
reference=0
for kind in bare sale-shaped reference sale; do
  once=$(instructions "$kind" "$count")
  twice=$(instructions "$kind" $((2 * count)))
  per=$(((twice - once) / count))
  [[ $kind == bare ]] && bare=$per
  [[ $kind == reference ]] && reference=$per
  printf '%-12s %16d %8s\n' "$kind" "$per" "$(awk -v a="$per" -v b="$bare" 'BEGIN { printf "%.2f", a / b }')"
done
printf 'sale / reference: %s\n' "$(awk -v a="$per" -v b="$reference" 'BEGIN { printf "%.2f", a / b }')"
