#!/usr/bin/env bash
# Starts one program of the laid-out installation on a shipped example.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
inst="$root/build/release/install"
prog="${1:-}"

available=()
for p in vaskila kalvoneri hirvela sivuri; do
  [ -x "$root/scripts/run-$p.sh" ] && available+=("$p")
done

if [ -z "$prog" ]; then
  echo "The installation is laid out in $inst."
  if [ ${#available[@]} -eq 0 ]; then
    echo "No program can be started yet."
  else
    echo "Start one with: make run P=<program>, where <program> is one of: ${available[*]}"
  fi
  exit 0
fi
if [ ! -x "$root/scripts/run-$prog.sh" ]; then
  echo "Unknown or not yet available program '$prog'. Available: ${available[*]:-none}" >&2
  exit 2
fi
exec "$root/scripts/run-$prog.sh" "$inst"
