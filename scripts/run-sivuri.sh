#!/usr/bin/env bash
# Runs the report program on a real print job of the energy program and shows where the PDFs are.
#
#   scripts/run-sivuri.sh <installation folder> [work folder]
#
# The shipped detached-house template is calculated and printed by the energy program's own print
# job (the build's printdemo tool): view 734 (total energy consumption, with its month chart) and
# view 1051 (the input data). Each job leaves its print files and printout.dat in a copy of the
# installation's "previewer" folder inside the work folder (default: sivuri-demo beside the
# installation); the report program is then run there in its batch mode, as the energy program
# starts it. The shipped report scripts ask the program to open each PDF in the desktop's viewer
# ("int avaa = 1"). With SIVURI_OPEN=1 and a desktop they run as shipped; otherwise the work copies
# ask for nothing to be opened ("avaa = 0"), and the program draws off screen.
set -euo pipefail

inst="${1:?usage: run-sivuri.sh <installation folder> [work folder]}"
kal="$inst/Kalvoneri"
prev="$kal/previewer"
work="${2:-$(dirname "$inst")/sivuri-demo}"
print_tool="$(dirname "$inst")/tools/printdemo"

if [ ! -x "$prev/Previewer" ] || [ ! -f "$kal/mallit/omakotitalo.ene" ] || [ ! -x "$print_tool" ]; then
  echo "The report program, the energy program's data or the print tool is not built; build them first (make run P=sivuri)." >&2
  exit 2
fi

rm -rf "$work"
mkdir -p "$work"
work=$(cd "$work" && pwd)
cp -r "$prev" "$work/previewer"
rm -rf "$work/previewer/demo"

if [ "${SIVURI_OPEN:-0}" != 1 ] || [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  export QT_QPA_PLATFORM=offscreen
  unset DISPLAY WAYLAND_DISPLAY
  # The energy program's print job copies one of these into printout.dat.
  for script in "$work"/previewer/printout[12].dat; do
    sed -i 's/^int avaa = 1\(\r\?\)$/int avaa = 0\1/' "$script"
    grep -q '^int avaa = 0' "$script" || { echo "No open switch found in $script." >&2; exit 1; }
  done
fi
# Qt wants a private runtime folder; without one it warns on every start.
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  XDG_RUNTIME_DIR=$(mktemp -d)
  export XDG_RUNTIME_DIR
  trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
fi

# view code, then the PDF its report script writes
for job in "734 tulokset.pdf" "1051 energiaselvitys.pdf"; do
  set -- $job
  "$print_tool" "$kal" "$work" mallit/omakotitalo.ene "$1"
  status=0
  (cd "$work/previewer" && ./Previewer) || status=$?
  pdf="$work/previewer/$2"
  if [ $status -ne 0 ] || [ ! -f "$pdf" ]; then
    echo "The report program failed on view $1 (status $status); see the lines above." >&2
    exit $((status == 0 ? 1 : status))
  fi
  echo "The report program wrote $pdf"
  if command -v pdfinfo > /dev/null; then pdfinfo "$pdf" | grep -E '^(Pages|Page size):' || true; fi
done
