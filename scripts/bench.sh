#!/usr/bin/env bash
# Runs every benchmark program of the release build.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
found=0
while IFS= read -r b; do
  found=1
  echo "== $(basename "$b")"
  "$b" --benchmark_min_time=0.2
done < <(find "$root/build/release" -name '*_bench' -type f -perm -u+x | sort)
[ $found -eq 1 ] || echo "No benchmark programs built."
