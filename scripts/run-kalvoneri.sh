#!/usr/bin/env bash
# Starts the energy program of the laid-out installation on its shipped detached-house template,
# which it opens as a template: a new project that the first save names.
#
#   scripts/run-kalvoneri.sh <installation folder>
#
# Without a desktop the screen is saved to build/screenshots/kalvoneri/run.png (scripts/run-program.sh).
set -euo pipefail
inst="${1:?usage: run-kalvoneri.sh <installation folder>}"
example="$inst/Kalvoneri/mallit/omakotitalo.ene"
args=()
[ -f "$example" ] && args=("$example")
exec "$(dirname "$0")/run-program.sh" "energy program" kalvoneri "$inst/Kalvoneri/Kalvoneri" "${args[@]}"
