#!/usr/bin/env bash
# The packaged programs on the fonts the package itself brings: extracted from the .deb into a
# temporary folder and run with --check-layout where fontconfig sees only the fonts of the font
# packages named in Depends (as on a minimal Debian 12 where apt installed the package and nothing
# else), with the system's own rules. Prints the families the window, its menu, a message box and
# the panel get; they are the proportional faces the layout is drawn for, none of fixed pitch.
# Usage: CheckFamilies.sh DIST_DIR WITH_PANEL(0|1)
source "$(dirname "$0")/PackageFile.sh"
with_panel="$2"

font_packages="$(dpkg-deb -f "$deb" Depends | sed 's/, /\n/g; s/ .*//' | grep '^fonts-' || true)"
[[ -n "$font_packages" ]] || { echo "FAIL: Depends names no font package" >&2; exit 1; }
extract_package

# The fonts.conf of that system: each font file of those packages, nothing else.
conf="$tree/fonts.conf"
{
  echo '<?xml version="1.0"?><!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd"><fontconfig>'
  echo "<cachedir>$tree/fontconfig</cachedir>"
  echo '<include ignore_missing="yes">/etc/fonts/conf.d</include><selectfont>'
  for package in $font_packages; do
    files="$(dpkg -L "$package" 2>/dev/null | grep -E '\.(ttf|otf)$' || true)"
    [[ -n "$files" ]] || fail "$package, named in Depends, is not installed here (scripts/setup.sh installs it)"
    for file in $files; do
      echo "<dir>$(dirname "$file")</dir><acceptfont><glob>$file</glob></acceptfont>"
    done
  done
  echo '<rejectfont><glob>*</glob></rejectfont></selectfont></fontconfig>'
} >"$conf"
echo "Fontes do pacote: $(tr '\n' ' ' <<<"$font_packages")"

# Runs one program's layout check there; sets report and status.
check_layout() {
  status=0
  report="$(run_packaged "$conf" "$1" --check-layout)" || status=$?
  echo "$1 --check-layout:"
  grep -v 'does not support propagateSizeHints' <<<"$report" | sed 's/^/  /'
  ((status == 0)) || fail "$1 --check-layout exits with $status"
}

# Expects a line "Fonte PART: FAMILY, N px" in the last report.
expect_family() {
  grep -q "^Fonte $1: $2, " <<<"$report" || fail "$1 is not drawn in $2"
}

check_layout Exemplo
expect_family "da janela" "Liberation Sans"
expect_family "do menu" "DejaVu Sans"
expect_family "das caixas de mensagem" "DejaVu Sans"
if ((with_panel)); then
  check_layout zavro-emu-panel
  expect_family "do painel" "DejaVu Sans"
  expect_family "das luzes" "DejaVu Sans"
fi

exit $((failures > 0))
