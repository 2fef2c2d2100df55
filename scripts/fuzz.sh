#!/usr/bin/env bash
# Fuzzes every reader of outside files with libFuzzer: builds the fuzz preset (clang, sanitizers;
# each <folder>/fuzz/<name>.cpp is a fuzzer), then runs each fuzzer from its seeds for a while and
# prints what it did. Not part of `make test`.
#
#   scripts/fuzz.sh [fuzzer name pattern]     (default: every fuzzer)
#   FUZZ_SECONDS   time per fuzzer (default 60)
#   FUZZ_PARALLEL  fuzzers run at once (default: half the cores, at least 1)
#   FUZZ_NO_BUILD=1  run the fuzzers already built
#
# Seeds: <folder>/fuzz/corpus/<name>/ in the repository, plus the shipped files that
# scripts/fuzz-seeds.txt names. What a run adds goes to build/fuzz/corpus/<fuzzer>/ and is kept for
# the next run; a finding is written to build/fuzz/findings/<fuzzer>/ and fails the run, and belongs
# in the fuzzer's corpus folder once its fault is mended. The tests run each fuzzer once over its
# corpus and seeds (cmake/corpusmain.cpp).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
pattern="${1:-}"
seconds="${FUZZ_SECONDS:-60}"
parallel="${FUZZ_PARALLEL:-$(( $(nproc) / 2 ))}"
[ "$parallel" -ge 1 ] || parallel=1
jobs="${JOBS:-$(nproc)}"

if [ "${FUZZ_NO_BUILD:-0}" != 1 ]; then
  SUITE_WITH_CLANG=1 scripts/install-deps.sh
  cmake --preset fuzz >/dev/null
  cmake --build --preset fuzz -j "$jobs"
  # The installation data that seeds some fuzzers (the heat and moisture program's generated files).
  cmake --build build/fuzz -j "$jobs" --target suite_data $(
    grep -q '^vaskila_generated_data:' <(ninja -C build/fuzz -t targets all 2>/dev/null) && echo vaskila_generated_data)
fi

out="$root/build/fuzz"
mkdir -p "$out/logs" "$out/tmp"
# The fuzzers write each input to a file for the readers; keep those files in the build folder.
export TMPDIR="$out/tmp"

# seeds <fuzzer>: the seed files and folders of a fuzzer, one a line.
seeds() {
  local name=$1 line word
  [ -f "$out/fuzzers/$name.corpus" ] && head -n1 "$out/fuzzers/$name.corpus"
  while read -r line; do
    line=${line%%#*}
    read -r -a words <<< "$line"
    [ ${#words[@]} -gt 1 ] && [ "${words[0]}" = "$name" ] || continue
    for word in "${words[@]:1}"; do
      word=${word/#@install\//build\/fuzz\/install\/}
      compgen -G "$word" || true
    done
  done < scripts/fuzz-seeds.txt
}

# run_one <fuzzer>: one fuzzer for the set time; its summary line goes to logs/<fuzzer>.summary.
run_one() {
  local name=$1 exe="$out/fuzzers/$1" corpus="$out/corpus/$1" findings="$out/findings/$1"
  local seeddir="$out/seeds/$1" log="$out/logs/$1.log" status=0 s
  rm -rf "$seeddir" "$findings"
  mkdir -p "$corpus" "$seeddir" "$findings"
  # Seeds are copied, so that libFuzzer never writes into the repository.
  while IFS= read -r s; do
    [ -n "$s" ] || continue
    if [ -d "$s" ]; then cp -r "$s"/. "$seeddir"/; elif [ -f "$s" ]; then cp "$s" "$seeddir"/; fi
  done < <(seeds "$name")
  "$exe" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -malloc_limit_mb=512 \
    -max_len="${FUZZ_MAX_LEN:-65536}" -artifact_prefix="$findings/" -print_final_stats=1 \
    "$corpus" "$seeddir" > "$log" 2>&1 || status=$?
  local execs units seeds_n
  execs=$(grep -o 'stat::number_of_executed_units: [0-9]*' "$log" | tail -n1 | grep -o '[0-9]*$' || true)
  units=$(find "$corpus" -type f | wc -l)
  seeds_n=$(find "$seeddir" -type f | wc -l)
  local result="no finding"
  if [ $status -ne 0 ] || [ -n "$(ls -A "$findings")" ]; then
    result="FINDING (exit $status): $(grep -m1 -E 'ERROR: |==ERROR|runtime error' "$log" || echo 'see log'); $(ls "$findings" | head -n3 | tr '\n' ' ')"
  fi
  printf '%-36s %10s %7s %7s  %s\n' "$name" "${execs:-?}" "$seeds_n" "$units" "$result" > "$out/logs/$name.summary"
}

fuzzers=()
for exe in "$out"/fuzzers/*; do
  [ -x "$exe" ] && [ -f "$exe" ] || continue
  name=$(basename "$exe")
  [ -z "$pattern" ] || [[ $name == *$pattern* ]] || continue
  fuzzers+=("$name")
done
[ ${#fuzzers[@]} -gt 0 ] || { echo "No fuzzer matches '$pattern'." >&2; exit 2; }

echo "Fuzzing ${#fuzzers[@]} reader(s) for $seconds s each, $parallel at a time; logs in build/fuzz/logs."
running=0
for name in "${fuzzers[@]}"; do
  rm -f "$out/logs/$name.summary"
  run_one "$name" &
  running=$((running + 1))
  if [ $running -ge "$parallel" ]; then wait -n || true; running=$((running - 1)); fi
done
wait

printf '\n%-36s %10s %7s %7s  %s\n' fuzzer executions seeds corpus result
failed=0
found=()
for name in "${fuzzers[@]}"; do
  if [ -f "$out/logs/$name.summary" ]; then
    cat "$out/logs/$name.summary"
    grep -q 'FINDING' "$out/logs/$name.summary" && failed=1 && found+=("$name")
  else
    echo "$name: no summary (see build/fuzz/logs/$name.log)"; failed=1
  fi
done
# A finding is an input that the tests do not yet try: once the fault is mended, it belongs in the
# fuzzer's corpus folder, which `make test` runs through the same property.
for name in ${found[@]+"${found[@]}"}; do
  corpus=$(head -n1 "$out/fuzzers/$name.corpus" 2>/dev/null || echo "<folder>/fuzz/corpus/<name>")
  echo "$name: the finding is in build/fuzz/findings/$name/; mend the fault, then add the finding to" \
    "the corpus folder ${corpus#"$root"/}/ (make test runs every file there)."
done
exit $failed
