#!/usr/bin/env bash
# Each program in the package answers --version with its name and the project's version, on the
# terminal and without opening a window. A program the package does not hold is skipped.
# Usage: CheckVersions.sh DIST_DIR VERSION PROGRAM...
source "$(dirname "$0")/PackageFile.sh"
version="$2"
shift 2

extract_package
home="$tree/home"
mkdir -p "$home"
for program in "$@"; do
  binary="$tree/usr/bin/$program"
  if [[ ! -e "$binary" ]]; then
    echo "SKIP: $program is not in the package"
    continue
  fi
  # No display: a GUI program that opened its window would wait there until the timeout.
  status=0
  answer="$(env -u DISPLAY -u WAYLAND_DISPLAY -u LD_LIBRARY_PATH QT_QPA_PLATFORM=offscreen \
    HOME="$home" XDG_STATE_HOME="$home/state" ZAVRO_EMU_DIR="$home/printer" \
    timeout 20 "$binary" --version </dev/null)" || status=$?
  echo "$program --version: '$answer' (exit $status)"
  ((status == 0)) || fail "$program --version exits with $status"
  [[ "$(head -1 <<<"$answer")" == "$program $version" ]] || fail "$program --version prints '$answer'"
  [[ ! -e "$home/printer" ]] || fail "$program --version touched the printer's folder"
done

exit $((failures > 0))
