#!/usr/bin/env bash
# Builds the Debian package: a Release tree configured for /usr with the printer library kept
# private, packed by CPack's DEB generator. Leaves exactly one .deb in dist/.
# Usage: scripts/package.sh [BUILD_DIR]   (default: build-package)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build_dir="$(realpath -m "${1:-$root/build-package}")"
dist="$root/dist"
cd "$root"  # dpkg-buildflags maps this folder out of the debug paths

# dpkg-shlibdeps (dpkg-dev) computes the dependencies and reads the binaries with objdump
# (binutils) once file has told the ELF files apart; lintian checks the result, man pages with man-db.
"$root/scripts/setup.sh" dpkg-dev binutils file lintian man-db

# Debian's hardening flags; the Release type chooses the optimisation, and the package ships
# stripped binaries, so no debug information is built. DEB_*_APPEND add flags from outside.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
export DEB_CFLAGS_MAINT_STRIP="-g -O2" DEB_CXXFLAGS_MAINT_STRIP="-g -O2"
cppflags="$(dpkg-buildflags --get CPPFLAGS)"
cmake -S "$root" -B "$build_dir" -Wno-dev \
  -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_INSTALL_PREFIX=/usr \
  -DZAVRO_DEBIAN_LAYOUT=ON \
  -DBUILD_TESTING=OFF -DZAVRO_BENCH=OFF \
  -DCMAKE_C_FLAGS="$cppflags $(dpkg-buildflags --get CFLAGS)" \
  -DCMAKE_CXX_FLAGS="$cppflags $(dpkg-buildflags --get CXXFLAGS)" \
  -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" \
  -DCMAKE_SHARED_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)"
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
