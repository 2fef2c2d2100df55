#!/usr/bin/env bash
# Waits until a program started with SUITE_WINDOW_MAP=<map> has drawn what it shows at its start:
# its window map (written every 50 ms, platform/ui/WindowMap.h) names a window and has stayed the
# same over 30 writes, so that a window the program opens a moment after its main window (the
# energy program's template chooser) is there too. However long the start takes on a busy machine,
# a picture taken after this shows the windows. Status 1 when the program ended first, 2 when it
# did not come to rest within two minutes of waiting (a program that hangs).
#
#   scripts/wait-window.sh <map> <program's process id>
set -uo pipefail
map="$1"
pid="$2"

last=""
since=-1
for _ in $(seq 2400); do
  kill -0 "$pid" 2> /dev/null || exit 1
  # One read of the map: its first line is "map<TAB><how many times it has been written>".
  if text=$(cat "$map" 2> /dev/null) && [[ "$text" == map$'\t'* ]]; then
    head=${text%%$'\n'*}
    written=${head#map$'\t'}
    shown=${text#"$head"}
    if [[ "$shown" != *$'\n'window$'\t'* ]]; then
      since=-1
    elif [ "$shown" != "$last" ] || [ "$since" -lt 0 ]; then
      last=$shown
      since=$written
    elif [ $((written - since)) -ge 30 ]; then
      exit 0
    fi
  fi
  sleep 0.05
done
exit 2
