#!/usr/bin/env bash
# Builds the Debian package: a Release tree configured for /usr with the printer library kept
# private, packed by CPack's DEB generator. Leaves exactly one .deb in dist/.
# Usage: scripts/package.sh [BUILD_DIR]      configures and builds a tree of its own (default:
#                                            build-package), without tests or benchmarks
#        scripts/package.sh --pack BUILD_DIR  packs a tree already configured with the packager's
#                                            options (scripts/test.sh's build), rebuilding only
#                                            what changed
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
pack_only=0
if [[ "${1:-}" == "--pack" ]]; then
  pack_only=1
  shift
  [[ -n "${1:-}" ]] || { echo "package.sh: --pack needs the build folder" >&2; exit 2; }
fi
build_dir="$(realpath -m "${1:-$root/build-package}")"
dist="$root/dist"
cd "$root"  # dpkg-buildflags maps this folder out of the debug paths
source "$root/scripts/release-options.sh"

"$root/scripts/setup.sh" "${packager_tools[@]}"

if ((pack_only)); then
  if ! grep -qx 'ZAVRO_PACKAGER_BUILD:BOOL=ON' "$build_dir/CMakeCache.txt" 2>/dev/null; then
    echo "package.sh: $build_dir was not configured with the packager's options (scripts/release-options.sh)" >&2
    exit 1
  fi
else
  set_release_options
  cmake -S "$root" -B "$build_dir" -Wno-dev "${release_options[@]}" -DBUILD_TESTING=OFF -DZAVRO_BENCH=OFF
fi
cmake --build "$build_dir" -j"$(nproc)"

packages="$build_dir/packages"
rm -rf "$packages"
cpack --config "$build_dir/CPackConfig.cmake" -B "$packages"

mkdir -p "$dist"
rm -f "$dist"/*.deb
shopt -s nullglob
built=("$packages"/*.deb)
if ((${#built[@]} != 1)); then
  echo "package.sh: expected one .deb in $packages, found ${#built[@]}" >&2
  exit 1
fi
cp "${built[0]}" "$dist/"
echo "Built: $dist/$(basename "${built[0]}")"
