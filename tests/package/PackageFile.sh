# Sourced by the package checks: sets deb to the one package in DIST_DIR (the first argument of
# each check), and extract_package puts its files in a fresh temporary folder, tree.
set -euo pipefail
dist_dir="$1"

shopt -s nullglob
debs=("$dist_dir"/*.deb)
shopt -u nullglob
if ((${#debs[@]} != 1)); then
  echo "FAIL: expected exactly one .deb in $dist_dir, found ${#debs[@]}" >&2
  exit 1
fi
deb="${debs[0]}"

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

tree=""
extract_package() {
  tree="$(mktemp -d)"
  trap 'rm -rf "$tree"' EXIT
  dpkg-deb -x "$deb" "$tree"
}

# Runs PROGRAM from the extracted tree with ARGUMENTS, offscreen and with no display, in a home of
# its own inside the tree, on the fonts FONTS_CONF (a fontconfig file) admits; its RUNPATH binds
# the library extracted beside it. Prints what it prints; returns its exit code.
# Usage: run_packaged FONTS_CONF PROGRAM ARGUMENTS...
run_packaged() {
  local fonts_conf="$1" program="$2"
  shift 2
  local home="$tree/home"
  mkdir -p "$home/runtime"
  chmod 700 "$home/runtime"
  env -u DISPLAY -u WAYLAND_DISPLAY -u LD_LIBRARY_PATH QT_QPA_PLATFORM=offscreen \
    FONTCONFIG_FILE="$fonts_conf" HOME="$home" XDG_STATE_HOME="$home/state" XDG_CACHE_HOME="$home/cache" \
    XDG_RUNTIME_DIR="$home/runtime" ZAVRO_EMU_DIR="$home/printer" \
    timeout 30 "$tree/usr/bin/$program" "$@" 2>&1 </dev/null
}
