#!/usr/bin/env bash
# The library exports exactly the functions declared in the header, nothing more or less.
set -euo pipefail
library="$1"
header="$2"
expected=$(grep -oE '^int32_t ZAVRO_[A-Za-z0-9_]+' "$header" | sed 's/^int32_t //' | sort)
actual=$(nm -D --defined-only "$library" | awk '{print $3}' | sort)
if [[ "$expected" != "$actual" ]]; then
  diff <(echo "$expected") <(echo "$actual") || true
  exit 1
fi
echo "$(echo "$actual" | wc -l) functions exported"
