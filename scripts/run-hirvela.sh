#!/usr/bin/env bash
# Starts the timber program of the laid-out installation on its shipped example project.
#
#   scripts/run-hirvela.sh <installation folder>
#
# Without a desktop the screen is saved to build/screenshots/hirvela/run.png (scripts/run-program.sh).
set -euo pipefail
inst="${1:?usage: run-hirvela.sh <installation folder>}"
example="$inst/Hirvela/esimerkit/Valipohjan_palkki.puu"
args=()
[ -f "$example" ] && args=("$example")
exec "$(dirname "$0")/run-program.sh" "timber program" hirvela "$inst/Hirvela/Hirvela" "${args[@]}"
