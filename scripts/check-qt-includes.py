#!/usr/bin/env python3
"""Every source reaches the Qt classes it uses through its own includes.

The test build compiles up to sixteen sources of a folder as one (a unity build), so a source that
uses a Qt class without including its header still compiles there when an earlier source of its
batch included it; the release build, which compiles each source alone, then fails. Compiling every
source alone in the test run would cost many minutes, so this check reads the includes instead
(the suite's headers and Qt's, followed without the preprocessor's conditions), in a few seconds:
- a source that names a Qt class must reach the header that defines it;
- a header of the suite that hands out a Qt object (a function returning a pointer or reference
  to it) must include its class, not only declare it, so that a caller that uses what it gets
  (sends it an event, converts it to its base) has the whole class without naming it;
- a header that holds a Qt object by value (a member or variable, a base class, an optional or
  array of it) must reach its class's header: behind a forward declaration it compiles only where
  an earlier include happened to bring the class in.
A run that finds no Qt headers fails: it would check nothing.

Usage: check-qt-includes.py [source root]   (status 1 when an include is missing)
"""

import os
import re
import subprocess
import sys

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


FORWARD = re.compile(r'^\s*class\s+(Q[A-Z][A-Za-z0-9]+)\s*;', re.M)


def handed_out(text, cls):
    """Whether a declaration of the header returns a pointer or reference to `cls`."""
    return re.search(r'(^|[\s(,])(const\s+)?' + cls + r'\s*[*&]\s*(const\s+)?[A-Za-z_][A-Za-z0-9_]*\s*\(',
                     text, re.M) is not None


# A Qt class held by value: a member or variable ("QFont font_;", "QColor c = ...", "QRect r{...}"),
# a base ("class X : public QObject"), or what an optional, array, pair or tuple holds.
HELD = [
    re.compile(r'(?<![\w:<,*&])(?:const\s+)?(Q[A-Z][A-Za-z0-9]+)\s+[A-Za-z_]\w*\s*(?:;|=|\{|\[)'),
    re.compile(r'(?:[:,]\s*(?:public|protected|private)?\s*)(Q[A-Z][A-Za-z0-9]+)\s*(?:\{|,)'),
    re.compile(r'std::(?:optional|array|pair|tuple)<\s*(?:const\s+)?(Q[A-Z][A-Za-z0-9]+)\s*[,>]'),
]


def held_by_value(text):
    body = STRING.sub('""', text)
    body = "\n".join(l for l in body.splitlines() if not l.lstrip().startswith("#"))
    return {m.group(1) for pattern in HELD for m in pattern.finditer(body) if m.group(1) in defining}


missing = []
for folder, dirs, files in os.walk(ROOT):
    dirs[:] = sorted(d for d in dirs if d not in SKIP_DIRS)
    for name in sorted(files):
        if not name.endswith(".h") or "/tests/" in os.path.join(folder, name) + "/":
            continue
        path = os.path.join(folder, name)
        with open(path, errors="replace") as f:
            text = COMMENT.sub(" ", f.read())
        have = None
        for cls in sorted(set(FORWARD.findall(text))):
            if cls in defining and handed_out(text, cls):
                have = reachable(path) if have is None else have
                if defining[cls] not in have:
                    missing.append(f"{os.path.relpath(path, ROOT)}: hands out {cls} (#include <{cls}>)")
        for cls in sorted(held_by_value(text)):
            have = reachable(path) if have is None else have
            if defining[cls] not in have:
                missing.append(f"{os.path.relpath(path, ROOT)}: holds {cls} (#include <{cls}>)")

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
    print("Qt classes used or handed out without their header (a unity build hides it):")
    for line in missing:
        print("  " + line)
    sys.exit(1)
