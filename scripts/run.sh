#!/usr/bin/env bash
# Starts one program of the laid-out installation on a shipped example.
#   scripts/run.sh [program]          start it (no program: list what can be started)
#   scripts/run.sh --check [program]  only say whether it can be started (before a build)
# A program can be started once scripts/run-<program>.sh exists.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
inst="$root/build/release/install"
check=0
if [ "${1:-}" = --check ]; then check=1; shift; fi
prog="${1:-}"

programs=(vaskila kalvoneri hirvela sivuri)
available=()
for p in "${programs[@]}"; do
  [ -x "$root/scripts/run-$p.sh" ] && available+=("$p")
done

if [ -n "$prog" ] && [ ! -x "$root/scripts/run-$prog.sh" ]; then
  if [[ " ${programs[*]} " == *" $prog "* ]]; then
    echo "The program '$prog' is part of the suite but cannot be started yet: its windows are not" \
      "built. Available now: ${available[*]:-none}." >&2
  else
    echo "No program is called '$prog'. P takes one of: ${programs[*]}." >&2
  fi
  exit 2
fi
[ $check = 1 ] && exit 0

if [ -z "$prog" ]; then
  if [ -d "$inst" ]; then
    echo "The installation is laid out in $inst."
  else
    echo "The installation is not laid out yet: make run P=<program> builds it into $inst first."
  fi
  if [ ${#available[@]} -eq 0 ]; then
    echo "No program can be started yet."
  else
    echo "Start one with: make run P=<program>, where <program> is one of: ${available[*]}"
  fi
  exit 0
fi
exec "$root/scripts/run-$prog.sh" "$inst"
