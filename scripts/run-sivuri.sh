#!/usr/bin/env bash
# Runs the report program on its demonstration print job and shows where the PDF is.
#
#   scripts/run-sivuri.sh <installation folder> [work folder]
#
# The demonstration is what the energy program leaves in its "previewer" folder when it prints:
# the report script as printout.dat, the shared script yhteiset.dat, three rich texts and the chart
# picture pict1.bmp. They are put into a work folder (default: sivuri-demo beside the installation)
# with a copy of the program, which then runs there in its batch mode, as the energy program starts
# it. The chart is drawn here from the values in demo/kuvaaja.txt, so no binary file is shipped.
# With SIVURI_OPEN=1 and a desktop, the PDF is opened in the desktop's viewer.
set -euo pipefail

inst="${1:?usage: run-sivuri.sh <installation folder> [work folder]}"
prev="$inst/Kalvoneri/previewer"
work="${2:-$(dirname "$inst")/sivuri-demo}"

if [ ! -x "$prev/Previewer" ] || [ ! -f "$prev/demo/printout.dat" ]; then
  echo "The report program or its demonstration is not in $prev; build it first (make build-release)." >&2
  exit 2
fi

# le16/le32 <value>: the value as little-endian bytes.
le16() { printf "$(printf '\\x%02x\\x%02x' $(($1 & 255)) $((($1 >> 8) & 255)))"; }
le32() {
  printf "$(printf '\\x%02x\\x%02x\\x%02x\\x%02x' $(($1 & 255)) $((($1 >> 8) & 255)) \
    $((($1 >> 16) & 255)) $((($1 >> 24) & 255)))"
}
# run <colour> <pixels>: a run of one colour in the BMP's blue-green-red byte order.
run() {
  local n=$2
  [ "$n" -gt 0 ] || return 0
  case $1 in
    white) head -c $((n * 3)) /dev/zero | tr '\0' '\377' ;;
    black) head -c $((n * 3)) /dev/zero ;;
    grey) head -c $((n * 3)) /dev/zero | tr '\0' '\320' ;;
    blue) printf '\xb4\x77\x1f%.0s' $(seq 1 "$n") ;;
  esac
}

# write_chart <values file> <bmp>: a 600 x 400 pixel, 24-bit bar chart of twelve monthly values
# (axes, grid lines every 50 units, bars scaled so that 200 units fill the plot).
write_chart() {
  local values=() v heights=() tmp y i key row bg
  while IFS= read -r v; do
    v=${v%$'\r'}
    [[ $v =~ ^[0-9]+(\.[0-9]+)?$ ]] && values+=("$v")
  done < "$1"
  [ ${#values[@]} -eq 12 ] || { echo "demo/kuvaaja.txt needs twelve values" >&2; return 1; }
  for v in "${values[@]}"; do heights+=("$(awk -v v="$v" 'BEGIN { printf "%d", v * 1.6 + 0.5 }')"); done
  tmp=$(mktemp -d)
  {
    printf 'BM'; le32 $((54 + 1800 * 400)); le16 0; le16 0; le32 54
    le32 40; le32 600; le32 400; le16 1; le16 24; le32 0; le32 $((1800 * 400))
    le32 3780; le32 3780; le32 0; le32 0
    for ((y = 0; y < 400; y++)); do           # rows from the bottom up
      if ((y == 39 || y == 40)); then key=axis
      elif ((y < 41 || y > 360)); then key=empty
      else
        key=plot$(( (y - 41) % 80 == 0 && y > 41 ? 1 : 0 ))
        for ((i = 0; i < 12; i++)); do key+=$(( y - 41 < heights[i] ? 1 : 0 )); done
      fi
      row="$tmp/$key"
      if [ ! -f "$row" ]; then
        case $key in
          axis) { run white 38; run black 542; run white 20; } > "$row" ;;
          empty) run white 600 > "$row" ;;
          *)
            bg=white; [ "${key:4:1}" = 1 ] && bg=grey
            {
              run white 38; run black 2
              for ((i = 0; i < 12; i++)); do
                run $bg 9
                if [ "${key:$((5 + i)):1}" = 1 ]; then run blue 27; else run $bg 27; fi
                run $bg 9
              done
              run white 20
            } > "$row" ;;
        esac
      fi
      cat "$row"
    done
  } > "$2"
  rm -rf "$tmp"
}

rm -rf "$work"
mkdir -p "$work"
work=$(cd "$work" && pwd)
cp "$prev/Previewer" "$prev/yhteiset.dat" "$work/"
cp "$prev/demo/printout.dat" "$prev/demo/file1.rtf" "$prev/demo/file2.rtf" "$prev/demo/file3.rtf" "$work/"
write_chart "$prev/demo/kuvaaja.txt" "$work/pict1.bmp"

# Without a desktop the window is drawn off screen.
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then export QT_QPA_PLATFORM=offscreen; fi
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
