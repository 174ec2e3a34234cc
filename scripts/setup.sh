#!/usr/bin/env bash
# Installs the Debian 12 packages the build and the tests need, only those missing.
# Packages named as arguments are wanted too (scripts/package.sh names its own tools).
set -euo pipefail

packages=(
  build-essential cmake pkg-config
  qt6-base-dev libgl-dev qt6-translations-l10n
  libgtest-dev libgmock-dev libbenchmark-dev
  libsqlite3-dev libssl-dev tzdata
  clang libclang-rt-14-dev clang-format git ccache
  fonts-liberation2 fonts-dejavu-core
  xvfb xauth time openbox
  desktop-file-utils appstream
)
packages+=("$@")

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done

if ((${#missing[@]} == 0)); then
  exit 0
fi

run_as_root=()
if ((EUID != 0)); then
  run_as_root=(sudo)
fi
echo "Installing: ${missing[*]}"
"${run_as_root[@]}" apt-get update -q
DEBIAN_FRONTEND=noninteractive "${run_as_root[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
