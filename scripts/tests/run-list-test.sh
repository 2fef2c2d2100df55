#!/usr/bin/env bash
# `make run` without P lists the programs at once: it neither installs packages nor configures or
# builds anything first (README: "without P: the list of programs"), and the list names every
# program that can be started.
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
echo "passed"
