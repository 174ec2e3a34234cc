#!/usr/bin/env bash
# The packaged program on a machine without the font it depends on: extracted from the .deb into
# a temporary folder and run there with --check-layout, on DejaVu fonts alone (a minimal Debian 12
# without fonts-liberation2, as FONTCONFIG_FILE describes it). No label's caption may show cut.
# Usage: CheckLabels.sh DIST_DIR FONTS_CONF
source "$(dirname "$0")/PackageFile.sh"
fonts_conf="$(realpath "$2")"  # fontconfig reads a relative name from its own folder

[[ -f /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf ]] ||
  { echo "FAIL: DejaVu Sans is not installed (fonts-dejavu-core, from scripts/setup.sh)" >&2; exit 1; }
extract_package
status=0
report="$(run_packaged "$fonts_conf" Exemplo --check-layout)" || status=$?
echo "$report"
grep -q '^Fonte da janela: DejaVu Sans, ' <<<"$report" || fail "the window was not drawn in DejaVu Sans alone"
((status == 0)) || fail "Exemplo --check-layout exits with $status"
if grep -q '^Rótulo cortado:' <<<"$report"; then fail "labels show cut"; fi

exit $((failures > 0))
