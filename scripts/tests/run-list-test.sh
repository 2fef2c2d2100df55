#!/usr/bin/env bash
# `make run` without P lists the programs at once: it neither installs packages nor configures or
# builds anything first (README: "without P: the list of programs"), and the list names every
# program that can be started. A P that names no one program stops before anything runs.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
fail() { echo "FAILED: $1"; echo "$2"; exit 1; }

planned=$(env -u P make -C "$root" --no-print-directory -n run)
if grep -Eq 'cmake|install-deps|make .*installation' <<< "$planned"; then
  fail "make run without P would install or build before it lists the programs" "$planned"
fi

listed=$(env -u P make -C "$root" --no-print-directory -s run)
for p in vaskila kalvoneri hirvela sivuri; do
  grep -q "make run P=<program>, where <program> is one of:.*\b$p\b" <<< "$listed" ||
    fail "the list does not name $p" "$listed"
done
# A P that is not exactly one program stops at once, before any package or build step.
for bad in "sivuri vaskila" "foo" "SIVURI"; do
  if planned=$(make -C "$root" --no-print-directory -n run P="$bad" 2>&1); then
    fail "make run P='$bad' would run" "$planned"
  fi
  grep -q "No program is called '$bad'" <<< "$planned" || fail "make run P='$bad' does not name it" "$planned"
done
echo "passed"
