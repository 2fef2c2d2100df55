#!/usr/bin/env bash
# Fuzzes the shared library's readers of outside files (sectioned file, vocabulary, row files)
# with libFuzzer for a while (default 60 s; FUZZ_SECONDS overrides). Not part of `make test`.
# Needs clang and its runtime, which install-deps.sh adds with SUITE_WITH_CLANG=1.
set -euo pipefail
cd "$(dirname "$0")/.."

SUITE_WITH_CLANG=1 scripts/install-deps.sh

out=build-common/fuzz
mkdir -p "$out/corpus" "$out/artifacts" "$out/tmp"
# The target writes each input to a file for the readers; keep those files in the build folder.
export TMPDIR="$PWD/$out/tmp"
# The library code holds only ASCII literals, so clang's UTF-8 execution charset is fine here.
clang++ -std=c++20 -O1 -g -fno-omit-frame-pointer -fsanitize=fuzzer,address,undefined \
  -fno-sanitize-recover=undefined -I. \
  common/fuzz/readers_fuzz.cpp common/*.cpp platform/core/*.cpp \
  -o "$out/common_readers_fuzz"

"$out/common_readers_fuzz" -max_total_time="${FUZZ_SECONDS:-60}" -max_len=4096 -timeout=10 \
  -rss_limit_mb=2048 -artifact_prefix="$out/artifacts/" -print_final_stats=1 \
  "$out/corpus" common/fuzz/corpus
