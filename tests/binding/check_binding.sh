#!/usr/bin/env bash
# The program needs libInterfaceZavro.so by name and carries no DT_RPATH that would
# outrank LD_LIBRARY_PATH; every symbol is bound at start-up.
set -euo pipefail
dynamic=$(readelf -d "$1")
grep -q 'NEEDED.*\[libInterfaceZavro\.so\]' <<<"$dynamic" || { echo "libInterfaceZavro.so not needed"; exit 1; }
if grep -q '(RPATH)' <<<"$dynamic"; then echo "DT_RPATH present"; exit 1; fi
grep -qE 'FLAGS.*(BIND_NOW|NOW)' <<<"$dynamic" || { echo "symbols not bound at start-up"; exit 1; }
echo "binding ok"
