#!/usr/bin/env bash
# Regenerates the energy program's weather files in data/kalvoneri/ (Saatiedot_13.dat,
# Saatiedot_21.dat to Saatiedot_24.dat, default.kau) from the decree's zone I table and the hourly
# test reference years 2020 (data/reference/try2020 unless TRY2020_DIR says otherwise), and
# prints the Vantaa check against the decree's zone I. Builds the tool in build-weather/.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
try_dir=${TRY2020_DIR:-$root/data/reference/try2020}
build=$root/build-weather/release

cmake -S "$root/tools/weather" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j4 --target weatherderive >/dev/null
"$build/weatherderive" write "$try_dir" "$root/data/kalvoneri"
"$build/weatherderive" compare "$try_dir"
