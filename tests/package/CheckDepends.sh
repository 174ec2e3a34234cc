#!/usr/bin/env bash
# dpkg-deb --info shows dependencies computed from the binaries: every library an ELF file in the
# package needs, other than the package's own, comes from a package named in Depends with a
# minimum version, as dpkg-shlibdeps writes them; the fonts the windows are laid out for are named too.
# Usage: CheckDepends.sh DIST_DIR
source "$(dirname "$0")/PackageFile.sh"

info="$(dpkg-deb --info "$deb")"
echo "$info"
depends="$(sed -n 's/^ Depends: //p' <<<"$info")"
[[ -n "$depends" ]] || { echo "FAIL: no Depends field" >&2; exit 1; }
# One "package (>=" per line for each dependency that carries a minimum version.
versioned="$(sed 's/, /\n/g' <<<"$depends" | sed -n 's/^\([^ ]*\) (>= [^)]*)$/\1 (>=/p')"

extract_package
elf_files="$(find "$tree" -type f -exec sh -c 'file -b "$1" | grep -q "^ELF"' sh {} \; -print)"
[[ -n "$elf_files" ]] || fail "the package holds no ELF file"

checked=" "
while read -r elf; do
  # The libraries this file names itself, resolved by the loader as ldd shows them.
  resolved="$(env -u LD_LIBRARY_PATH ldd "$elf")"
  for library in $(readelf -d "$elf" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p'); do
    path="$(awk -v lib="$library" '$1 == lib && $2 == "=>" {print $3}' <<<"$resolved")"
    [[ -n "$path" && "$path" != "not" ]] || { fail "$library, needed by $elf, is not found"; continue; }
    [[ "$path" == "$tree"/* ]] && continue  # the package's own library
    [[ "$checked" == *" $library "* ]] && continue
    checked+="$library "
    owner="$(dpkg -S "$path" 2>/dev/null || dpkg -S "$(readlink -f "$path")" 2>/dev/null || true)"
    owner="$(head -1 <<<"$owner" | cut -d: -f1)"
    [[ -n "$owner" ]] || { fail "no package owns $path ($library)"; continue; }
    echo "$library: $owner"
    grep -Fxq "$owner (>=" <<<"$versioned" || fail "$library ($owner) is not in Depends with a version"
  done
done <<<"$elf_files"
if grep -qi 'InterfaceZavro' <<<"$depends"; then fail "Depends names the package's own library"; fi
# The fonts the window and the panel are laid out for, which no binary links.
for font in fonts-liberation2 fonts-dejavu-core; do
  sed 's/, /\n/g' <<<"$depends" | grep -q "^$font\b" || fail "Depends does not name $font"
done

exit $((failures > 0))
