#!/bin/sh
# Fuzzes the energy program's project reader for a while (default 60 s) with libFuzzer.
#   kalvoneri/model/fuzz/run.sh [seconds] [seed files...]
# Needs clang with libFuzzer (Debian: clang). Seeds default to the shipped template projects.
set -eu
root=$(cd "$(dirname "$0")/../../.." && pwd)
seconds=${1:-60}
[ $# -gt 0 ] && shift
work=${TMPDIR:-/tmp}/kalvoneri-fuzz
mkdir -p "$work/corpus" "$work/artifacts"
for seed in "$@" "$root"/data/kalvoneri/mallit/*.ene; do
  [ -f "$seed" ] && cp "$seed" "$work/corpus/" || true
done
# The model's Finnish literals stay UTF-8 under clang; the reader does not depend on them.
clang++ -std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined -I"$root" \
  "$root"/platform/core/*.cpp "$root"/common/*.cpp "$root"/kalvoneri/model/*.cpp \
  "$root"/kalvoneri/model/fuzz/ProjectFuzz.cpp -o "$work/project_fuzz"
"$work/project_fuzz" -max_total_time="$seconds" -max_len=65536 -timeout=10 -rss_limit_mb=2048 \
  -artifact_prefix="$work/artifacts/" -print_final_stats=1 "$work/corpus"
