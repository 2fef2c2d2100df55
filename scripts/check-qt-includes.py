#!/usr/bin/env python3
"""Every header compiles alone, and every source reaches the Qt classes it uses through its own includes.

The test build compiles up to sixteen sources of a folder as one (a unity build) behind precompiled
headers, so a file that uses a class without including its header still compiles there when an
earlier source of its batch, or the precompiled header, brought it in; the release build, which
compiles each source alone, then fails, and so does any source that includes the header first.
- Every header of the suite is compiled alone (a syntax-only compile of a source that includes
  only that header), with the flags and include paths of its folder's target as the test build's
  compile_commands.json has them, without the precompiled header; in parallel, a few seconds to a
  minute, and on a rerun only those whose files changed. What g++ refuses there (a class held by value or used inline behind a forward
  declaration, a missing standard header) is printed as g++ words it.
- A source that names a Qt class must reach the header that defines it (its includes are read,
  the suite's and Qt's, without the preprocessor's conditions): compiling every source alone would
  cost minutes; the release build, which CI builds, compiles them alone.
A run that finds no Qt headers, or no compile commands, fails: it would check nothing.

Usage: check-qt-includes.py [source root] [build folder]   (status 1 when a check fails; the build
folder defaults to <source root>/build/test)
"""

import concurrent.futures
import hashlib
import json
import os
import re
import shlex
import subprocess
import sys
import tempfile

ROOT = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), ".."))
SKIP_DIRS = {"build", ".git", "fuzz"}

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]', re.M)
COMMENT = re.compile(r'//[^\n]*|/\*.*?\*/', re.S)
STRING = re.compile(r'"(?:[^"\\\n]|\\.)*"')
QT_CLASS = re.compile(r'\bQ[A-Z][A-Za-z0-9]+\b')
# A use that needs the class whole: an object, a member, a base, a call through it, a conversion.
# A name that only appears as a pointer or a reference type needs no more than a declaration.
FORWARD_ONLY = re.compile(r'^\s*[*&]')


def qt_include_dirs():
    try:
        out = subprocess.run(["qtpaths6", "--query", "QT_INSTALL_HEADERS"], capture_output=True, text=True)
        base = out.stdout.strip()
    except OSError:
        base = ""
    for candidate in (base, "/usr/include/x86_64-linux-gnu/qt6", "/usr/include/qt6"):
        if candidate and os.path.isdir(candidate):
            return [candidate] + sorted(
                os.path.join(candidate, d) for d in os.listdir(candidate) if d.startswith("Qt"))
    return []


QT_DIRS = qt_include_dirs()
if not QT_DIRS:
    print("check-qt-includes: no Qt headers found (is Qt 6 installed? scripts/install-deps.sh); nothing could be checked")
    sys.exit(1)

# The header that defines each class: Qt's class header (QtWidgets/QWidget) includes it.
defining = {}
for d in QT_DIRS[1:]:
    for name in os.listdir(d):
        path = os.path.join(d, name)
        if QT_CLASS.fullmatch(name) and os.path.isfile(path):
            with open(path, errors="replace") as f:
                m = INCLUDE.search(f.read())
            if m:
                defining[name] = os.path.normpath(os.path.join(d, m.group(2)))


def resolve(kind, name, here):
    """The file an include names, or None (system headers are not followed)."""
    candidates = []
    if kind == '"':
        candidates.append(os.path.join(os.path.dirname(here), name))
    candidates.append(os.path.join(ROOT, name))
    candidates += [os.path.join(d, name) for d in QT_DIRS]
    for c in candidates:
        if os.path.isfile(c):
            return os.path.normpath(c)
    return None


includes_of = {}


def direct_includes(path):
    if path not in includes_of:
        try:
            with open(path, errors="replace") as f:
                text = f.read()
        except OSError:
            text = ""
        found = []
        for kind, name in INCLUDE.findall(text):
            target = resolve(kind, name, path)
            if target:
                found.append(target)
        includes_of[path] = found
    return includes_of[path]


def reachable(path):
    seen = set()
    stack = [path]
    while stack:
        p = stack.pop()
        for q in direct_includes(p):
            if q not in seen:
                seen.add(q)
                stack.append(q)
    return seen


def classes_needed(text):
    body = STRING.sub('""', COMMENT.sub(" ", text))
    body = "\n".join(l for l in body.splitlines() if not l.lstrip().startswith("#"))
    needed = set()
    for m in QT_CLASS.finditer(body):
        name = m.group(0)
        if name not in defining:
            continue
        rest = body[m.end():m.end() + 3]
        before = body[max(0, m.start() - 6):m.start()]
        if FORWARD_ONLY.match(rest) or before.rstrip().endswith(("class", "struct")):
            continue
        needed.add(name)
    return needed


missing = []

BUILD = os.path.abspath(sys.argv[2] if len(sys.argv) > 2 else os.path.join(ROOT, "build", "test"))


def header_flags():
    """The compile flags of each folder's targets, from the build's compile commands: {folder: [(target, flags)]}."""
    try:
        with open(os.path.join(BUILD, "compile_commands.json")) as f:
            commands = json.load(f)
    except (OSError, ValueError):
        return {}
    folders = {}
    for entry in commands:
        args = shlex.split(entry["command"]) if "command" in entry else list(entry["arguments"])
        flags, out, skip = [], "", False
        for i, arg in enumerate(args[1:], 1):
            if skip:
                skip = False
                continue
            if arg in ("-o", "-c", "-include", "-x"):
                skip = True
                if arg == "-o":
                    out = args[i + 1]
                continue
            if arg == "-Winvalid-pch" or arg.startswith(("-fsanitize", "-fno-sanitize", "-g", "-O")):
                continue
            flags.append(arg)
        # <folder>/CMakeFiles/<target>.dir/...: the folder of the sources and the target.
        parts = out.split("/CMakeFiles/", 1)
        if len(parts) != 2 or "suite_pch" in parts[1]:
            continue
        target = parts[1].split(".dir/", 1)[0]
        folders.setdefault(parts[0] if parts[0] != "CMakeFiles" else "", []).append((target, [args[0]] + flags))
    return folders


def flags_for(header, folders):
    """The flags of the target that compiles the header's folder: its tests' target for a header of
    tests, journeys or fuzzers, and otherwise the folder's own; the nearest folder above when the
    header's has no target."""
    rel = os.path.relpath(header, ROOT)
    folder = os.path.dirname(rel)
    kind = next((k for k in ("tests", "journeys", "fuzz") if f"/{k}" in "/" + folder), "")
    while folder and os.path.basename(folder) in ("tests", "journeys", "fuzz", "bench"):
        folder = os.path.dirname(folder)
    while True:
        targets = folders.get(folder, [])
        if targets:
            wanted = [t for t in targets if kind and t[0].endswith(("_tests", "_journeys"))]
            plain = [t for t in targets if not t[0].endswith(("_tests", "_journeys"))]
            return (wanted or plain or targets)[0][1]
        if not folder:
            return None
        folder = os.path.dirname(folder)


# What compiled alone before, with the flags and the suite's files it read (their times and sizes):
# a header none of whose files changed is not compiled again.
CACHE = os.path.join(BUILD, "header-check", "passed.json")


def stamp(files):
    try:
        return {f: [os.stat(f).st_mtime_ns, os.stat(f).st_size] for f in files}
    except OSError:
        return None


def compile_alone(header, flags, passed):
    key = hashlib.sha256("\0".join(flags).encode()).hexdigest()
    before = passed.get(header)
    if before and before["flags"] == key and stamp(before["files"]) == before["files"]:
        return header, None, before
    source = f'#include "{header}"\n'
    with tempfile.NamedTemporaryFile(suffix=".d") as deps:
        run = subprocess.run(flags + ["-fsyntax-only", "-MMD", "-MF", deps.name, "-MT", "x", "-x", "c++", "-"],
                             input=source, capture_output=True, text=True, cwd=BUILD)
        if run.returncode == 0:
            with open(deps.name) as f:
                files = [os.path.normpath(os.path.join(BUILD, w)) for w in f.read().replace("\\\n", " ").split()[1:]]
            return header, None, {"flags": key, "files": stamp(files) or {}}
    lines = [l for l in (run.stderr or run.stdout).splitlines() if "error" in l][:6]
    return header, f"{os.path.relpath(header, ROOT)} does not compile alone:\n" + "\n".join("      " + l for l in lines), None


folders = header_flags()
if not folders:
    print(f"check-qt-includes: no compile commands in {BUILD} (configure the test preset first); nothing could be checked")
    sys.exit(1)
headers = []
for folder, dirs, files in os.walk(ROOT):
    dirs[:] = sorted(d for d in dirs if d not in SKIP_DIRS)
    headers += [os.path.join(folder, name) for name in sorted(files) if name.endswith(".h")]
try:
    with open(CACHE) as f:
        passed = json.load(f)
except (OSError, ValueError):
    passed = {}
now = {}
with concurrent.futures.ThreadPoolExecutor(max_workers=os.cpu_count() or 2) as pool:
    jobs = []
    for header in headers:
        flags = flags_for(header, folders)
        if flags is None:
            missing.append(f"{os.path.relpath(header, ROOT)}: no target of the build compiles its folder")
            continue
        jobs.append(pool.submit(compile_alone, header, flags, passed))
    for job in jobs:
        header, failure, entry = job.result()
        if failure:
            missing.append(failure)
        else:
            now[header] = entry
os.makedirs(os.path.dirname(CACHE), exist_ok=True)
with open(CACHE + ".new", "w") as f:
    json.dump(now, f)
os.replace(CACHE + ".new", CACHE)

for folder, dirs, files in os.walk(ROOT):
    dirs[:] = sorted(d for d in dirs if d not in SKIP_DIRS)
    for name in sorted(files):
        if not name.endswith(".cpp"):
            continue
        path = os.path.join(folder, name)
        with open(path, errors="replace") as f:
            text = f.read()
        needed = classes_needed(text)
        if not needed:
            continue
        have = reachable(path)
        for cls in sorted(needed):
            if defining[cls] not in have:
                missing.append(f"{os.path.relpath(path, ROOT)}: {cls} (#include <{cls}>)")

if missing:
    print("Headers that do not compile alone, and Qt classes used without their header (a unity build hides them):")
    for line in missing:
        print("  " + line)
    sys.exit(1)
