#!/usr/bin/env bash
# Waits until a program started with SUITE_WINDOW_MAP=<map> shows a window and has drawn it: its
# window map (written every 50 ms, platform/ui/WindowMap.h) names a window and has been written
# twice since. However long the start takes on a busy machine, the picture taken after this shows
# the window. Status 1 when the program ended first, 2 when it showed nothing for two minutes of
# waiting (a program that hangs).
#
#   scripts/wait-window.sh <map> <program's process id>
set -uo pipefail
map="$1"
pid="$2"

sequence() {
  local line
  IFS= read -r line < "$map" 2> /dev/null || return 1
  echo "${line#map$'\t'}"
}

first=""
for _ in $(seq 2400); do
  kill -0 "$pid" 2> /dev/null || exit 1
  if [ -z "$first" ]; then
    grep -q '^window' "$map" 2> /dev/null && first=$(sequence)
  elif now=$(sequence) && [ "$now" -ge $((first + 2)) ]; then
    exit 0
  fi
  sleep 0.05
done
exit 2
