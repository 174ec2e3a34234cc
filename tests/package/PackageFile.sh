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
