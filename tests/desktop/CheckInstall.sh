#!/usr/bin/env bash
# Installs the build into a fresh prefix and checks what a desktop and the loader will look for:
# the menu entry's Exec and Icon resolve to installed files, the entry and metainfo stay valid,
# and the program reaches the installed library through DT_RUNPATH, never DT_RPATH.
# Usage: CheckInstall.sh BUILD_DIR APP_ID
set -euo pipefail
build_dir="$1"
app_id="$2"

prefix="$(mktemp -d)"
trap 'rm -rf "$prefix"' EXIT
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

cmake --install "$build_dir" --prefix "$prefix" >"$prefix/install.log"

entry="$prefix/share/applications/$app_id.desktop"
[[ -f "$entry" ]] || { echo "FAIL: no menu entry at $entry" >&2; exit 1; }
desktop-file-validate "$entry" || fail "installed entry does not validate"
appstreamcli validate --no-net "$prefix/share/metainfo/$app_id.metainfo.xml" >/dev/null ||
  fail "installed metainfo does not validate"

exec_line="$(sed -n 's/^Exec=//p' "$entry")"
exec_program="${exec_line%% *}"
[[ "$exec_program" == "$prefix/bin/Exemplo" ]] || fail "Exec is '$exec_program', not the installed program"
[[ -x "$exec_program" ]] || fail "Exec '$exec_program' is not an executable"
try_exec="$(sed -n 's/^TryExec=//p' "$entry")"
[[ "$try_exec" == "$exec_program" ]] || fail "TryExec '$try_exec' differs from Exec"

icon="$(sed -n 's/^Icon=//p' "$entry")"
# Menus and software centres pick the size they draw; a PNG's IHDR holds its width and height as
# two big-endian words from byte 16.
for size in 32 48 64 128 256; do
  icon_file="$prefix/share/icons/hicolor/${size}x${size}/apps/$icon.png"
  if [[ ! -f "$icon_file" ]]; then
    fail "Icon '$icon' has no hicolor file ($icon_file)"
    continue
  fi
  printf -v words '%08x%08x' "$size" "$size"
  [[ "$(od -An -tx1 -j16 -N8 "$icon_file" | tr -d ' \n')" == "$words" ]] || fail "icon is not $size x $size pixels"
done

[[ -x "$prefix/bin/zavro-emu" ]] || fail "zavro-emu is not installed"
library="$(find "$prefix" -name libInterfaceZavro.so -print -quit)"
[[ -n "$library" ]] || fail "libInterfaceZavro.so is not installed"

# The manual page names the library this prefix holds, not the one of the configured prefix.
page="$prefix/share/man/man1/Exemplo.1.gz"
if [[ -f "$page" ]]; then
  gzip -dc "$page" | grep -qxF ".I $library" || fail "man Exemplo does not name $library"
else
  fail "man Exemplo is not installed"
fi

# The panel, when built: its program, its page and its icon in every size its entry asks for.
if [[ -x "$build_dir/emulator/panel/zavro-emu-panel" ]]; then
  [[ -x "$prefix/bin/zavro-emu-panel" ]] || fail "zavro-emu-panel is not installed"
  [[ -f "$prefix/share/man/man1/zavro-emu-panel.1.gz" ]] || fail "man zavro-emu-panel is not installed"
  panel_entry="$(grep -l '/bin/zavro-emu-panel' "$prefix"/share/applications/*.desktop | head -n 1)"
  panel_icon="$(sed -n 's/^Icon=//p' "$panel_entry")"
  for size in 32 48 64 128 256; do
    [[ -f "$prefix/share/icons/hicolor/${size}x${size}/apps/$panel_icon.png" ]] ||
      fail "the panel's icon has no ${size}x${size} file"
  done
fi

dynamic="$(readelf -d "$prefix/bin/Exemplo")"
grep -q '(RUNPATH).*\$ORIGIN/\.\./lib' <<<"$dynamic" || fail "no DT_RUNPATH relative to the program"
if grep -q '(RPATH)' <<<"$dynamic"; then fail "DT_RPATH present"; fi
if grep -q "$build_dir" <<<"$dynamic"; then fail "the build folder leaked into the installed program"; fi

# The loader, with nothing in the environment to help it, must pick the installed library.
resolved="$(env -u LD_LIBRARY_PATH ldd "$prefix/bin/Exemplo" | awk '/libInterfaceZavro/ {print $3}')"
[[ -n "$resolved" && "$(readlink -f "$resolved")" == "$(readlink -f "$library")" ]] || fail "library resolves to '$resolved'"

exit $((failures > 0))
