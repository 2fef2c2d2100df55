#!/usr/bin/env bash
# Starts the heat and moisture program on the shipped example project.
#
#   scripts/run-vaskila.sh <installation folder>
#
# On a desktop the window opens and the script waits for it. Without a display the program runs
# on a virtual X display: once its window has drawn, a screenshot of the screen is saved to
# build/screenshots/vaskila/run.png (its path is printed) and the program is ended by its id.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
inst="${1:?usage: run-vaskila.sh <installation folder>}"
prog="$inst/Vaskila/Vaskila"
example="$inst/Vaskila/esimerkit/puurunkoseina.lam"

if [ ! -x "$prog" ] || [ ! -f "$example" ]; then
  echo "The heat and moisture program or its example project is not built; build them first (make run P=vaskila)." >&2
  exit 2
fi
runtime_tmp=""
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  runtime_tmp=$(mktemp -d)
  export XDG_RUNTIME_DIR="$runtime_tmp"
  trap 'rm -rf "$runtime_tmp"' EXIT
fi

if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec "$prog" "$example"
fi

SUITE_WITH_XVFB=1 "$root/scripts/install-deps.sh"
shots="$root/build/screenshots/vaskila"
mkdir -p "$shots"
png="$shots/run.png"
rm -f "$png"
# A free display number for the virtual screen.
n=90
while [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ]; do n=$((n + 1)); done
Xvfb ":$n" -screen 0 1280x800x24 -nolisten tcp > /dev/null 2>&1 &
xvfb_pid=$!
cleanup() {
  [ -n "${app_pid:-}" ] && kill "$app_pid" 2> /dev/null || true
  [ -n "${map:-}" ] && rm -f "$map" "$map.part"
  kill "$xvfb_pid" 2> /dev/null || true
  [ -n "${runtime_tmp:-}" ] && rm -rf "$runtime_tmp"
}
trap cleanup EXIT
export DISPLAY=":$n" QT_QPA_PLATFORM=xcb
for _ in $(seq 600); do [ -e "/tmp/.X11-unix/X$n" ] && break; sleep 0.1; done
map=$(mktemp)
SUITE_WINDOW_MAP="$map" "$prog" "$example" &
app_pid=$!
# Until the window has mapped, maximised and painted: its window map shows it drawn.
"$root/scripts/wait-window.sh" "$map" "$app_pid" || true
if ! kill -0 "$app_pid" 2> /dev/null; then
  wait "$app_pid" || true
  echo "The heat and moisture program ended before its window could be shown." >&2
  exit 1
fi
import -display ":$n" -window root "$png"
kill "$app_pid"
wait "$app_pid" 2> /dev/null || true
app_pid=""
echo "The heat and moisture program showed its main window on the example project: $png"
