#!/usr/bin/env bash
# Shows the platform layer's demonstration window on a virtual X display and saves a picture of
# its three pages side by side, so that a person can look at the controls; then the programs' own
# steps write what a reviewer looks at into build/screenshots/<program>/.
#   scripts/screenshot-demo.sh [output.png]      (default build/screenshots/demo.png)
# SUITE_BUILD_DIR chooses the build folder (default build/test, the test preset); P=<program>
# (for example P=kalvoneri) runs that program's step alone.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
out="${1:-$root/build/screenshots/demo.png}"
case "$out" in /*) ;; *) out="$root/$out" ;; esac
build="${SUITE_BUILD_DIR:-$root/build/test}"

SUITE_WITH_XVFB=1 scripts/install-deps.sh
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake --preset test >/dev/null
fi
P="${P:-}"

# The energy program's step: the template results as text (its windows come later).
if [ -z "$P" ] || [ "$P" = kalvoneri ]; then
  cmake --build "$build" --target kalvoneri_model_tests suite_data -j "$(nproc)"
  shots="$root/build/screenshots/kalvoneri"
  mkdir -p "$shots"
  SUITE_SCREENSHOT_DIR="$shots" QT_QPA_PLATFORM=offscreen \
    "$build/kalvoneri/model/kalvoneri_model_tests" --gtest_filter='ExamplesScreenshot.*' --gtest_brief=1
  [ -s "$shots/esimerkit.txt" ] || { echo "no kalvoneri examples were written" >&2; exit 1; }
  echo "Kalvoneri: $shots/esimerkit.txt"
fi
# The timber program's step: structure pictures, the structure page and dialog, the loads and the
# guide pictures in real windows on a virtual display.
if [ -z "$P" ] || [ "$P" = hirvela ]; then
  cmake --build "$build" --target hirvela_ui_tests suite_data hirvela_generated_pictures -j "$(nproc)"
  shots="$root/build/screenshots/hirvela"
  mkdir -p "$shots"
  SUITE_SCREENSHOT_DIR="$shots" QT_QPA_PLATFORM=xcb ASAN_OPTIONS=detect_leaks=0 \
    xvfb-run -a -s "-screen 0 2400x1600x24" \
    "$build/hirvela/ui/hirvela_ui_tests" --gtest_filter='*Screenshot*' --gtest_brief=1
  [ -s "$shots/structure-page.png" ] || { echo "no hirvela screenshots were written" >&2; exit 1; }
  echo "Hirvela: $shots"
fi
[ -z "$P" ] || [ "$P" = platform ] || exit 0

cmake --build "$build" --target platform_ui_tests -j "$(nproc)"
mkdir -p "$(dirname "$out")"
rm -f "$out"

# A real window on a virtual display; the X libraries keep allocations that the leak checker of a
# sanitizer build would report, so it is off for this run.
SUITE_SCREENSHOT="$out" QT_QPA_PLATFORM=xcb ASAN_OPTIONS=detect_leaks=0 \
  xvfb-run -a -s "-screen 0 3400x800x24" \
  "$build/platform/ui/platform_ui_tests" --gtest_filter='DemoScreenshot.*' --gtest_brief=1

[ -s "$out" ] || { echo "no screenshot was written" >&2; exit 1; }
echo "Screenshot: $out"
