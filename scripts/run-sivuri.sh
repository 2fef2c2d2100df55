#!/usr/bin/env bash
# Runs the report program on its demonstration print job and shows where the PDF is.
#
#   scripts/run-sivuri.sh <installation folder> [work folder]
#
# The demonstration is what the energy program leaves in its "previewer" folder when it prints:
# the report script as printout.dat, the shared script yhteiset.dat, three rich texts and the chart
# picture pict1.bmp. They are put into a work folder (default: sivuri-demo beside the installation)
# with a copy of the program, which then runs there in its batch mode, as the energy program starts
# it. The chart is drawn from the values in demo/kuvaaja.txt by the build's demochart tool (our own
# chart and bitmap code), so no binary file is shipped.
# With SIVURI_OPEN=1 and a desktop, the PDF is opened in the desktop's viewer.
set -euo pipefail

inst="${1:?usage: run-sivuri.sh <installation folder> [work folder]}"
prev="$inst/Kalvoneri/previewer"
work="${2:-$(dirname "$inst")/sivuri-demo}"
chart_tool="$(dirname "$inst")/tools/demochart"

if [ ! -x "$prev/Previewer" ] || [ ! -f "$prev/demo/printout.dat" ] || [ ! -x "$chart_tool" ]; then
  echo "The report program, its demonstration or the chart tool is not built; build them first (make run P=sivuri)." >&2
  exit 2
fi

rm -rf "$work"
mkdir -p "$work"
work=$(cd "$work" && pwd)
cp "$prev/Previewer" "$prev/yhteiset.dat" "$work/"
cp "$prev/demo/printout.dat" "$prev/demo/file1.rtf" "$prev/demo/file2.rtf" "$prev/demo/file3.rtf" "$work/"
# Without a desktop the window is drawn off screen.
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then export QT_QPA_PLATFORM=offscreen; fi
# Qt wants a private runtime folder; without one it warns on every start.
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  XDG_RUNTIME_DIR=$(mktemp -d)
  export XDG_RUNTIME_DIR
  trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
fi
"$chart_tool" "$prev/demo/kuvaaja.txt" "$work/pict1.bmp"
status=0
(cd "$work" && ./Previewer) || status=$?

pdf="$work/energiaselvitys.pdf"
if [ $status -ne 0 ] || [ ! -f "$pdf" ]; then
  echo "The report program failed (status $status); see the lines above." >&2
  exit $((status == 0 ? 1 : status))
fi
echo "The report program wrote $pdf"
if command -v pdfinfo > /dev/null; then pdfinfo "$pdf" | grep -E '^(Pages|Page size):' || true; fi
if [ "${SIVURI_OPEN:-0}" = 1 ] && [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && command -v xdg-open > /dev/null; then
  xdg-open "$pdf" > /dev/null 2>&1 &
fi
