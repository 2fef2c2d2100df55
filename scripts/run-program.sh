#!/usr/bin/env bash
# Starts one program of the laid-out installation; the run-<program>.sh scripts call it.
#
#   scripts/run-program.sh <description> <program name> <program file> [arguments...]
#
# With a desktop the window opens and stays until it is closed. Without one the program runs under
# Xvfb for a few seconds; the screen is saved to build/screenshots/<program>/run.png, that path is
# printed and the program is ended by its process id.
set -euo pipefail

what="$1"
name="$2"
prog="$3"
shift 3
root=$(cd "$(dirname "$0")/.." && pwd)

if [ ! -x "$prog" ]; then
  echo "The $what is not built; build it first (make run P=$name)." >&2
  exit 2
fi

if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec "$prog" "$@"
fi

SUITE_WITH_XVFB=1 "$root/scripts/install-deps.sh"
for tool in xvfb-run import; do
  if ! command -v "$tool" > /dev/null; then
    echo "Without a desktop the program needs $tool (scripts/install-deps.sh installs it)." >&2
    exit 2
  fi
done
shot="$root/build/screenshots/$name/run.png"
mkdir -p "$(dirname "$shot")"
rm -f "$shot"
# A folder of this run for the program's window map (and Qt's runtime folder when there is none).
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  XDG_RUNTIME_DIR="$work/runtime"
  mkdir -m 700 "$XDG_RUNTIME_DIR"
  export XDG_RUNTIME_DIR
fi
# Inside the virtual screen: start the program, wait until its window map shows that it has drawn
# its window (scripts/wait-window.sh), save the screen, end the program. The virtual screen has no
# window manager: a white desktop (-wr) shows where a window does not reach, rather than a black
# band.
xvfb-run -a -s "-screen 0 1280x800x24 -wr" bash -c '
  SUITE_WINDOW_MAP="$3" "$1" "${@:5}" &
  pid=$!
  "$4" "$3" "$pid" && import -window root "$2" || true
  kill "$pid" 2> /dev/null || true
  wait "$pid" 2> /dev/null || true
' "run-$name" "$prog" "$shot" "$work/map.txt" "$root/scripts/wait-window.sh" "$@"
if [ ! -f "$shot" ]; then
  echo "The $what did not show its window; see the lines above." >&2
  exit 1
fi
echo "The $what's window: $shot"
