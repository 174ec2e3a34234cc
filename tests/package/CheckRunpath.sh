#!/usr/bin/env bash
# The packaged program binds the packaged library through its DT_RUNPATH (never DT_RPATH), and a
# library put first on LD_LIBRARY_PATH wins over it. The package is extracted into a temporary
# folder: the RUNPATH is relative to the program ($ORIGIN), so the loader resolves it inside that
# folder exactly as it will under / once installed.
# Usage: CheckRunpath.sh DIST_DIR PACKAGE
source "$(dirname "$0")/PackageFile.sh"
package="$2"

extract_package
program="$tree/usr/bin/Exemplo"
library="$tree/usr/lib/$package/libInterfaceZavro.so"
[[ -f "$library" ]] || { echo "FAIL: no $library" >&2; exit 1; }

dynamic="$(readelf -d "$program")"
runpath="$(sed -n 's/.*(RUNPATH).*\[\(.*\)\]/\1/p' <<<"$dynamic")"
[[ "$runpath" == "\$ORIGIN/../lib/$package" ]] || fail "DT_RUNPATH is '$runpath', not \$ORIGIN/../lib/$package"
if grep -q '(RPATH)' <<<"$dynamic"; then fail "the program carries a DT_RPATH"; fi
# Debian's hardening flags bind everything at load; the program must stay lazy, or a library that
# lacks a function stops it in the loader instead of in its own error box.
if grep -qE 'FLAGS.*(BIND_NOW|[[:space:]]NOW)' <<<"$dynamic"; then fail "the program binds the library at load (BIND_NOW)"; fi

# Which file the loader binds for the library, and why, without running the program.
resolve() {
  env "$@" LD_DEBUG=libs ldd "$program" 2>&1
}
where() {
  awk '$1 == "libInterfaceZavro.so" && $2 == "=>" {print $3}' | xargs -r readlink -f
}

trace="$(resolve -u LD_LIBRARY_PATH)"
[[ "$(where <<<"$trace")" == "$(readlink -f "$library")" ]] || fail "bound $(where <<<"$trace"), not $library"
grep -q "search path=$tree/usr/bin/../lib/$package.*(RUNPATH from file $program)" <<<"$trace" ||
  fail "the library was not looked for through the program's RUNPATH"

# A stand-in library in a folder of its own, named on LD_LIBRARY_PATH, takes the library's place.
stand_in="$tree/stand-in"
mkdir "$stand_in"
cp "$library" "$stand_in/"
trace="$(resolve LD_LIBRARY_PATH="$stand_in")"
[[ "$(where <<<"$trace")" == "$(readlink -f "$stand_in/libInterfaceZavro.so")" ]] ||
  fail "with LD_LIBRARY_PATH, bound $(where <<<"$trace"), not the stand-in"

exit $((failures > 0))
