#!/bin/sh
# Fuzzes the heat and moisture program's file readers for a while (default 60 s) with libFuzzer.
#   vaskila/model/fuzz/run.sh [seconds] [seed files...]
# Needs clang with libFuzzer (Debian: clang). Seeds default to the generated installation files.
set -eu
root=$(cd "$(dirname "$0")/../../.." && pwd)
seconds=${1:-60}
[ $# -gt 0 ] && shift
work=${TMPDIR:-/tmp}/vaskila-fuzz
mkdir -p "$work/corpus"
for seed in "$@" "$root"/build*/install/Vaskila/esimerkit/*.lam "$root"/build*/install/Vaskila/lamda_n/*.mab; do
  [ -f "$seed" ] && cp "$seed" "$work/corpus/" || true
done
clang++ -std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -I"$root" \
  "$root"/platform/core/*.cpp "$root"/common/*.cpp "$root"/vaskila/model/*.cpp \
  "$root"/vaskila/model/fuzz/ReaderFuzz.cpp -o "$work/reader_fuzz"
"$work/reader_fuzz" -max_total_time="$seconds" -max_len=65536 "$work/corpus"
