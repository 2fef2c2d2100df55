#!/usr/bin/env bash
# Lists every test that skipped in the last CTest run and fails when one skipped for a reason other
# than a tool that scripts/install-deps.sh does not install. CTest runs one entry per test program
# and counts a program whose tests skipped as passed, so the skips are read from the GoogleTest XML
# reports that each program writes into the build folder (see suite_add_gtest in cmake/Suite.cmake).
#
#   scripts/check-skips.sh [report folder]     (default build/test/test-reports)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
reports="${1:-$root/build/test/test-reports}"

# Reasons a test may skip in `make test`: tools that install-deps.sh installs only on request
# (SUITE_WITH_CLANG=1). Extended regular expressions, matched against the reason. The virtual
# screen of the real-window tests is always installed: they never skip.
allowed=(
  'clang(\+\+)? is not installed'
)

if ! compgen -G "$reports/*.xml" > /dev/null; then
  echo "check-skips: no test reports in $reports; run the tests first." >&2
  exit 1
fi

# One line per skipped test: "<suite>.<test><TAB><reason>".
skips=$(awk '
  function attr(line, key,   s) {
    if (match(line, " " key "=\"[^\"]*\"") == 0) return ""
    s = substr(line, RSTART + length(key) + 3, RLENGTH - length(key) - 4)
    return s
  }
  function unescape(s) {
    gsub(/&#x0A;/, "\n", s); gsub(/&#x0D;/, "", s); gsub(/&#x09;/, " ", s)
    gsub(/&quot;/, "\"", s); gsub(/&apos;/, "'\''", s)
    gsub(/&lt;/, "<", s); gsub(/&gt;/, ">", s); gsub(/&amp;/, "\\&", s)
    return s
  }
  /<testcase / { test = attr($0, "classname") "." attr($0, "name") }
  /<skipped message="/ {
    msg = unescape(attr($0, "message"))
    # The message is "<file>:<line>" and the reason on the next line.
    nl = index(msg, "\n"); reason = nl ? substr(msg, nl + 1) : msg
    sub(/^Skipped\n?/, "", reason); gsub(/\n/, " ", reason)
    if (reason == "") reason = "(no reason given)"
    print test "\t" reason
  }
' "$reports"/*.xml | sort)

if [ -z "$skips" ]; then
  echo "Skipped tests: none."
  exit 0
fi

echo "Skipped tests:"
unexplained=0
while IFS=$'\t' read -r test reason; do
  ok=0
  for pattern in "${allowed[@]}"; do
    if [[ $reason =~ $pattern ]]; then ok=1; break; fi
  done
  if [ $ok = 1 ]; then
    echo "  $test: $reason (a tool that install-deps.sh installs only on request)"
  else
    echo "  $test: $reason  <-- UNEXPLAINED"
    unexplained=$((unexplained + 1))
  fi
done <<< "$skips"

if [ $unexplained -gt 0 ]; then
  echo "check-skips: $unexplained test(s) skipped although everything they need is installed by" \
    "scripts/install-deps.sh; a skip there hides a fault." >&2
  exit 1
fi
