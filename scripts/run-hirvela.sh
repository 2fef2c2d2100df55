#!/usr/bin/env bash
# Starts the timber program of the laid-out installation on its shipped example project.
#
#   scripts/run-hirvela.sh <installation folder>
#
# The program starts in its own folder, as its desktop shortcut does, so that the example finds the
# shipped section library there. Without a desktop the screen is saved to
# build/screenshots/hirvela/run.png (scripts/run-program.sh).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
inst=$(cd "${1:?usage: run-hirvela.sh <installation folder>}" && pwd)
example="$inst/Hirvela/esimerkit/Valipohjan_palkki.puu"
args=()
[ -f "$example" ] && args=("$example")
cd "$inst/Hirvela"
exec "$here/run-program.sh" "timber program" hirvela "$inst/Hirvela/Hirvela" "${args[@]}"
