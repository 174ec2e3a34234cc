#!/usr/bin/env bash
# The package holds the programs, the private library, the desktop files in every icon size, the
# manual pages and Debian's documents, all under /usr; its menu entries and metainfo validate.
# Usage: CheckContents.sh DIST_DIR PACKAGE APP_ID WITH_PANEL(0|1)
source "$(dirname "$0")/PackageFile.sh"
package="$2"
app_id="$3"
with_panel="$4"

expected=(
  usr/bin/Exemplo
  usr/bin/zavro-emu
  "usr/lib/$package/libInterfaceZavro.so"
  "usr/share/applications/$app_id.desktop"
  "usr/share/metainfo/$app_id.metainfo.xml"
  usr/share/man/man1/Exemplo.1.gz
  usr/share/man/man1/zavro-emu.1.gz
  "usr/share/doc/$package/copyright"
  "usr/share/doc/$package/changelog.Debian.gz"
)
for size in 32 48 64 128 256; do
  expected+=("usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png")
done
if ((with_panel)); then
  expected+=(usr/bin/zavro-emu-panel usr/share/man/man1/zavro-emu-panel.1.gz
    usr/share/applications/br.com.zavro.emupanel.desktop)
  for size in 32 48 64 128 256; do
    expected+=("usr/share/icons/hicolor/${size}x${size}/apps/br.com.zavro.emupanel.png")
  done
fi

listing="$(dpkg-deb --fsys-tarfile "$deb" | tar -t)"
for path in "${expected[@]}"; do
  grep -qx "\./$path" <<<"$listing" || fail "$path is not in the package"
done
outside="$(grep -v -e '^\./$' -e '^\./usr/' <<<"$listing" || true)"
[[ -z "$outside" ]] || fail "files outside /usr: $outside"

extract_package
# A PNG's IHDR holds its width and height as two big-endian words from byte 16.
for size in 32 48 64 128 256; do
  icon="$tree/usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png"
  [[ -f "$icon" ]] || continue
  printf -v words '%08x%08x' "$size" "$size"
  [[ "$(od -An -tx1 -j16 -N8 "$icon" | tr -d ' \n')" == "$words" ]] || fail "$icon is not $size x $size pixels"
done

shopt -s nullglob
entries=("$tree"/usr/share/applications/*.desktop)
for entry in "${entries[@]}"; do
  desktop-file-validate "$entry" || fail "$(basename "$entry") does not validate"
  program="$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$entry")"
  [[ -x "$tree$program" ]] || fail "$(basename "$entry") starts '$program', which the package does not hold"
  icon="$(sed -n 's/^Icon=//p' "$entry")"
  icons=("$tree"/usr/share/icons/hicolor/*/apps/"$icon".{png,svg})
  ((${#icons[@]} > 0)) || fail "$(basename "$entry") names icon '$icon', which the package does not hold"
done
for metainfo in "$tree"/usr/share/metainfo/*.xml; do
  appstreamcli validate --no-net "$metainfo" >/dev/null || fail "$(basename "$metainfo") does not validate"
done
if ((with_panel)); then
  grep -lq '^Exec=/usr/bin/zavro-emu-panel\b' "${entries[@]}" /dev/null || fail "no menu entry starts the panel"
fi

exit $((failures > 0))
