#!/usr/bin/env bash
# Checks the text sources of the heat and moisture program's installation data (data/vaskila):
#  - both language files: readable as Windows-1252, sectioned as the vocabulary indexes them, and
#    holding every (section, line) that the program's pages, dialogs and reports read;
#  - the default climate cases, the material text files and the recent-files list against the
#    rules of their readers (field types, ranges the layer dialog accepts, line lengths);
#  - then, unless --no-build is given, the program's own readers: the build-time generator reads
#    each material text file completely into a ".mab" library and reads the default climate
#    cases into the example project.
# Usage: scripts/check-vaskila-data.sh [--no-build]     (exit status 0 when everything holds)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
data="${VASKILA_DATA:-$root/data/vaskila}"

python3 - "$data" <<'EOF'
import re, sys
data = sys.argv[1]
errors = []
def fail(msg): errors.append(msg)

def read_cp1252(path):
    text = open(path, encoding="utf-8").read()
    try:
        text.encode("cp1252")
    except UnicodeEncodeError as e:
        fail(f"{path}: character outside Windows-1252: {e}")
    return text.split("\n")[:-1] if text.endswith("\n") else text.split("\n")

HEADER = "[ ==== "
def vocabulary(path):
    """Sections as the vocabulary indexes them: every line after a header counts for it."""
    lines = read_cp1252(path)
    if lines and lines[0].startswith("KORVANT-KRYPTIN"):
        fail(f"{path}: first line looks like a scrambled header")
    sections, current = {}, None
    for line in lines:
        if line.startswith(HEADER):
            m = re.match(r"\s*([+-]?\d+)", line[7:])
            current = int(m.group(1)) if m else 0
            if current in sections:
                fail(f"{path}: section {current} given twice")
            sections[current] = []
        elif current is not None:
            sections[current].append(line)
    return sections

# (section, lines read) of the main file and of the printout file.
MAIN = {101: 28, 102: 3, 103: 10, 104: 8, 200: 3, 201: 8, 211: 10, 212: 6, 221: 4, 231: 14,
        301: 7, 311: 8, 312: 6, 401: 10, 411: 12, 501: 6, 1001: 11, 1002: 3, 1003: 6,
        1101: 19, 1102: 18, 1103: 12, 1104: 8, 1105: 12, 1201: 6, 1301: 15, 1401: 6,
        1501: 12, 2001: 21, 2002: 1, 2003: 2, 2004: 8, 2101: 2, 3001: 6, 3002: 3, 3003: 5,
        3101: 2, 3102: 2, 3200: 1, 3201: 3, 3202: 3}
SECOND = {101: 13, 111: 11, 112: 2, 113: 6, 114: 8, 115: 7, 116: 6, 121: 1, 201: 9, 211: 11,
          212: 2, 213: 2, 214: 1, 221: 1, 1001: 2, 2001: 2, 2101: 5, 2201: 16, 2202: 16,
          2203: 10, 2301: 13, 2401: 16, 2501: 3, 3001: 7, 3002: 3, 3003: 3, 3004: 1}
for name, need in (("lang001.dat", MAIN), ("lang101.dat", SECOND)):
    sec = vocabulary(f"{data}/{name}")
    for s, n in need.items():
        got = len(sec.get(s, []))
        if got < n:
            fail(f"{name}: section {s} has {got} lines, {n} are read")
    for s, lines in sec.items():
        for i, line in enumerate(lines, 1):
            if len(line.encode("cp1252", "replace")) > 255:
                fail(f"{name}: ({s}, {i}) longer than 255 characters")
main = vocabulary(f"{data}/lang001.dat")
def number(text):
    try:
        return float(text.replace(",", "."))
    except ValueError:
        return None
for s, n in ((3003, 5), (3201, 3), (3202, 3)):
    for i in range(2 if s != 3003 else 1, n + 1):
        if number(main[s][i - 1]) is None:
            fail(f"lang001.dat: ({s}, {i}) is not a number")
if main[3200][0].strip() not in ("0", "1"):
    fail("lang001.dat: (3200, 1) is not a calculation mode")
climate_name = main[2001][1].replace("\\", "/")
library_name = main[3002][1].replace("\\", "/")

# Default climate cases: one '[' line skipped, then name;Tout;Tin;RHout;RHin;hours.
lines = read_cp1252(f"{data}/{climate_name}")
if lines and lines[0].startswith("["):
    lines = lines[1:]
cases, hours = 0, 0.0
for i, line in enumerate(lines, 1):
    if len(line.encode("cp1252", "replace")) > 254:
        fail(f"{climate_name}: line {i} longer than one read piece")
    f = line.split(";")
    vals = [number(x) for x in f[1:]]
    if len(f) != 6 or None in vals:
        fail(f"{climate_name}: line {i} does not split into a name and five numbers"); continue
    tout, tin, rhout, rhin, h = vals
    if h < 0:
        continue
    if not (-50 <= tout <= 100 and -50 <= tin <= 100 and 0 < rhout <= 100 and 0 < rhin <= 100):
        fail(f"{climate_name}: line {i} out of the ranges the program keeps")
    cases += 1; hours += h
if cases != 12 or hours != 8760:
    fail(f"{climate_name}: {cases} cases of {hours} h, expected 12 months of 8760 h")

# Material text files: name;info file;help;thickness;lambda;delta;price;density;style.
import glob
files = sorted(glob.glob(f"{data}/materials-src/*/materials.txt"))
if len(files) != 2:
    fail("materials-src: expected lamda_n and lamda_declared")
for path in files:
    rel = path[len(data) + 1:]
    names = set()
    for i, line in enumerate(read_cp1252(path), 1):
        if len(line.encode("cp1252", "replace")) > 254:
            fail(f"{rel}:{i}: longer than 254 characters")
        f = line.split(";")
        if len(f) != 9:
            fail(f"{rel}:{i}: {len(f)} fields"); continue
        name, info, help_ = f[:3]
        v = [number(x) for x in f[3:8]]
        if None in v or not re.fullmatch(r"\d+", f[8]):
            fail(f"{rel}:{i}: a number does not parse"); continue
        d, lam, delta, price, rho = v
        style = int(f[8])
        if not (0 < len(name) <= 59): fail(f"{rel}:{i}: name length")
        if name in names: fail(f"{rel}:{i}: name given twice")
        names.add(name)
        if len(info) < 5 or len(help_) < 2: fail(f"{rel}:{i}: source text would be dropped")
        if "lähde" not in help_.lower() and ":" not in help_: fail(f"{rel}:{i}: no source named")
        if not 0.001 <= d <= 10000: fail(f"{rel}:{i}: thickness out of range")
        if not 1e-20 <= lam <= 10000: fail(f"{rel}:{i}: conductivity out of range")
        if not 1e-20 <= delta <= 1e20: fail(f"{rel}:{i}: permeability out of range")
        if not 0 <= price / 5.94573 <= 1e6: fail(f"{rel}:{i}: price out of range")
        if not 0 <= rho <= 30000: fail(f"{rel}:{i}: density out of range")
        if not 1 <= style <= 17: fail(f"{rel}:{i}: drawing style out of range")
    if len(names) < 35:
        fail(f"{rel}: only {len(names)} materials")

# Recent-files list: section 11, then an empty section 999 that ends the file.
if read_cp1252(f"{data}/lastfiles.dat") != ["[ ==== 11 ==== ]", "[ ==== 999 ==== ]"]:
    fail("lastfiles.dat: not the empty list (section 11, then an empty section 999)")

for e in errors:
    print("FAIL", e)
if errors:
    sys.exit(1)
print(f"text sources OK (library at start: {library_name}, climate cases: {climate_name})")
EOF

[ "${1:-}" = "--no-build" ] && exit 0

# The program's own readers, through the build-time generator.
build="$root/build-vaskila-data"
if [ ! -f "$build/build.ninja" ]; then
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DSUITE_SANITIZE=OFF \
        -DSUITE_BENCH=OFF -DSUITE_PARTS="platform/core;common;vaskila/model;tools" >/dev/null
fi
cmake --build "$build" -j4 --target vaskila_datagen >/dev/null
gen="$(find "$build" -name vaskila_datagen -type f -perm -u+x | head -1)"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
for lib in lamda_n lamda_declared; do
    "$gen" mab "$data/materials-src/$lib/materials.txt" "$out/$lib.mab"
done
if [ -f "$data/esimerkit/puurunkoseina.txt" ]; then
    "$gen" lam "$data/esimerkit/puurunkoseina.txt" "$data" "$out/example.lam"
fi
echo "program readers OK: both material libraries and the default climate cases read completely"
