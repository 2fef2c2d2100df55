#!/usr/bin/env bash
# Runs the screenshot tests (GoogleTest suites whose names end in "Screenshot") of the window
# modules in real windows on a virtual X display, so that a person can look at the pictures.
#   scripts/screenshot.sh [platform|vaskila|kalvoneri|hirvela]   (none: every one that exists)
# Each module's pictures go to build/screenshots/<program>/ (the platform layer's demonstration
# form: build/screenshots/platform/demo.png). SUITE_BUILD_DIR chooses the build folder (default
# build/test, the test preset).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
build="${SUITE_BUILD_DIR:-$root/build/test}"
programs=(platform vaskila kalvoneri hirvela)

if [ $# -gt 0 ] && [ -n "$1" ]; then
  if [[ " ${programs[*]} " != *" $1 "* ]]; then
    echo "No window module is called '$1'. P takes one of: ${programs[*]}." >&2
    exit 2
  fi
  programs=("$1")
fi

SUITE_WITH_XVFB=1 scripts/install-deps.sh
# Qt wants a private runtime folder; a fresh one keeps its warning out of the output.
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  XDG_RUNTIME_DIR=$(mktemp -d)
  export XDG_RUNTIME_DIR
  trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
fi
[ -f "$build/CMakeCache.txt" ] || cmake --preset test >/dev/null

# The test programs that hold each program's screenshot tests: its window module, and for the
# energy program also its model, whose template results are written as text.
modules_of() {
  case "$1" in
    kalvoneri) echo "kalvoneri/model kalvoneri/ui" ;;
    *) echo "$1/ui" ;;
  esac
}

ran=0
for p in "${programs[@]}"; do
  out="$root/build/screenshots/$p"
  rm -rf "$out"
  mkdir -p "$out"
  ran_here=0
  for m in $(modules_of "$p"); do
    target="${m//\//_}_tests"
    if [ ! -f "$root/$m/CMakeLists.txt" ]; then
      echo "$p: no module $m yet."
      continue
    fi
    cmake --build "$build" --target "$target" suite_data -j "${JOBS:-$(nproc)}"
    if ! QT_QPA_PLATFORM=offscreen "$build/$m/$target" --gtest_list_tests --gtest_filter='*Screenshot.*' |
      grep -q '^  '; then
      echo "$m: no screenshot tests yet."
      continue
    fi
    # Real windows on a virtual display; the X libraries keep allocations that the leak checker of
    # a sanitizer build would report, so it is off for these runs.
    SUITE_SCREENSHOT_DIR="$out" QT_QPA_PLATFORM=xcb ASAN_OPTIONS=detect_leaks=0 \
      xvfb-run -a -s "-screen 0 3400x1200x24" \
      "$build/$m/$target" --gtest_filter='*Screenshot.*' --gtest_brief=1
    ran=$((ran + 1))
    ran_here=$((ran_here + 1))
  done
  shots=$(find "$out" -type f | sort)
  if [ -z "$shots" ]; then
    [ $ran_here -eq 0 ] && continue
    echo "$p: the screenshot tests wrote nothing into $out" >&2
    exit 1
  fi
  echo "$p screenshots:"
  echo "$shots" | sed "s|^$root/|  |"
done
[ $ran -gt 0 ] || { echo "No window module has screenshot tests yet." >&2; exit 1; }
