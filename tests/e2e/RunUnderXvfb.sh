#!/usr/bin/env bash
# Runs one command against a private Xvfb server on the xcb platform, then stops the server.
# Xvfb picks a free display number itself (-displayfd), so parallel runs never collide.
# Usage: RunUnderXvfb.sh [--screen WIDTHxHEIGHT] [--window-manager] COMMAND...
# --window-manager runs openbox on the server first, so windows get frames and title bars as on
# a desktop; the command starts once openbox manages the screen.
set -euo pipefail

screen=1280x1024
window_manager=false
while (($# > 0)); do
  case "$1" in
    --screen) screen="$2"; shift 2 ;;
    --window-manager) window_manager=true; shift ;;
    *) break ;;
  esac
done

if ! command -v Xvfb >/dev/null; then
  echo "Xvfb is not installed (Debian package xvfb)" >&2
  exit 1
fi

work="$(mktemp -d)"
xvfb_pid=""
wm_pid=""
cleanup() {
  if [[ -n "$wm_pid" ]]; then
    kill "$wm_pid" 2>/dev/null || true
    wait "$wm_pid" 2>/dev/null || true
  fi
  if [[ -n "$xvfb_pid" ]]; then
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 "${screen}x24" -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!

for _ in $(seq 100); do
  [[ -s "$work/display" ]] && break
  if ! kill -0 "$xvfb_pid" 2>/dev/null; then
    cat "$work/xvfb.log" >&2
    exit 1
  fi
  sleep 0.1
done
if [[ ! -s "$work/display" ]]; then
  echo "Xvfb did not report a display within 10 seconds" >&2
  exit 1
fi

export DISPLAY=":$(tr -d '[:space:]' <"$work/display")"
export QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY

if $window_manager; then
  command -v openbox >/dev/null || { echo "openbox is not installed (Debian package openbox)" >&2; exit 1; }
  # openbox runs its --startup command once it has taken the screen.
  HOME="$work" XDG_CONFIG_HOME="$work/config" XDG_CACHE_HOME="$work/cache" \
    openbox --sm-disable --startup "touch $work/wm-ready" >"$work/wm.log" 2>&1 &
  wm_pid=$!
  for _ in $(seq 100); do
    [[ -e "$work/wm-ready" ]] && break
    kill -0 "$wm_pid" 2>/dev/null || { cat "$work/wm.log" >&2; exit 1; }
    sleep 0.1
  done
  [[ -e "$work/wm-ready" ]] || { echo "openbox did not start within 10 seconds" >&2; exit 1; }
fi
"$@"
