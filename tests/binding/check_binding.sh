#!/usr/bin/env bash
# The program needs libInterfaceZavro.so by name and carries no DT_RPATH that would outrank
# LD_LIBRARY_PATH. Its functions are bound lazily, so a library that lacks some still loads and
# the start-up can name every missing one.
set -euo pipefail
dynamic=$(readelf -d "$1")
grep -q 'NEEDED.*\[libInterfaceZavro\.so\]' <<<"$dynamic" || { echo "libInterfaceZavro.so not needed"; exit 1; }
if grep -q '(RPATH)' <<<"$dynamic"; then echo "DT_RPATH present"; exit 1; fi
if grep -qE '\(BIND_NOW\)|FLAGS.*\bNOW\b' <<<"$dynamic"; then echo "bound at start-up: a missing function would stop the loader"; exit 1; fi
# A function whose address the program takes is bound at load time too: every library reference
# must be a lazily bound call.
eager=$(readelf -rW "$1" | grep 'ZAVRO_' | grep -v 'JUMP_SLOT' || true)
[[ -z "$eager" ]] || { echo "library functions bound at load time:"; echo "$eager"; exit 1; }
echo "binding ok"
