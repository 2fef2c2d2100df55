#!/usr/bin/env python3
"""What the built code links of the file system, and which of the suite's functions call which.

Reads the object files of a build (from its compile_commands.json; a unity batch stands for the
sources it includes) with objdump: their code with relocations, and the line table with its inline
chains (the test build's -g1 keeps them), so that every reference is placed at the line of the
suite's source where it is written, whatever inlined it and whichever batch compiled it. Prints,
tab-separated:

  use   <file>:<line>  <function>  <symbol>   a reference to a file interface of the system, the C++
                                              library or Qt (a call, or its address taken)
  data  <object>  <sources>  <symbol>         such a reference from data (a table of pointers),
                                              which no line places: one of those sources holds it
  call  <function>  <function>                a call between two functions of the suite (inlined or not);
                                              "?" for the file of one whose code names no source
  ref   <function>  <name>                    code of the suite's function takes the address of a function
                                              (a handler or script handed on, a function pointer); the
                                              name is the target's full name

A function is "<file>:<Class>::<Name>" (the source that defines it, its name without namespaces,
parameters or templates; a lambda is named after the function that holds it) followed by a tab
and the function's full name, which tells overloads and lambdas apart.

Usage: linked-file-use.py <source root> <build folder> <source>...  (the sources to read; only
objects built from them are read). Status 2 when an object is not built.
"""

import concurrent.futures
import functools
import hashlib
import json
import os
import pickle
import re
import shlex
import subprocess
import sys

ROOT = os.path.realpath(sys.argv[1])
BUILD = os.path.realpath(sys.argv[2])
WANTED = {os.path.normpath(os.path.join(ROOT, s)) for s in sys.argv[3:]}

# The C library's and the system's calls that take a path or start a program.
C_CALLS = set("""
fopen fopen64 freopen freopen64 fdopen tmpfile tmpfile64 tmpnam tmpnam_r tempnam popen mkstemp mkstemp64
mkostemp mkostemp64 mkstemps mkdtemp rename renameat renameat2 open open64 openat openat64 creat creat64
__open_2 __open64_2 __openat_2 __openat64_2 unlink unlinkat rmdir mkdir mkdirat truncate truncate64 link linkat
symlink symlinkat chmod fchmodat lchmod chown lchown fchownat opendir fdopendir scandir scandir64 nftw nftw64
ftw ftw64 glob glob64 execl execlp execle execv execvp execvpe execve fexecve posix_spawn posix_spawnp fork vfork
system mkfifo mkfifoat mknod mknodat remove access faccessat euidaccess eaccess chdir fchdir chroot dlopen dlmopen
stat stat64 lstat lstat64 fstatat fstatat64 __xstat __xstat64 __lxstat __lxstat64 __fxstatat statx realpath
__realpath_chk readlink readlinkat __readlink_chk utime utimes utimensat lutimes statvfs statvfs64 statfs
statfs64 getcwd __getcwd_chk get_current_dir_name
""".split())

# Qt: classes whose every member reaches a file or starts a program, and members that take a file.
QT_CLASSES = ("QFile QDir QSaveFile QTemporaryFile QTemporaryDir QFileInfo QSettings QImageReader QImageWriter "
              "QPdfWriter QProcess QDesktopServices QLockFile QDirIterator QFileSystemWatcher QFileSystemModel "
              "QTextDocumentWriter QStandardPaths QLibrary QPluginLoader QFileDevice QResource QFileSelector "
              "QStorageInfo QMovie QPicture").split()
QT_MEMBERS = re.compile(
    r"^(QImage::QImage\((QString const&|char const\*, char const\*)|QPixmap::QPixmap\(QString const&"
    r"|QIcon::QIcon\(QString const&|QBitmap::QBitmap\(QString const&|QSvgRenderer::QSvgRenderer\(QString const&"
    r"|(QImage|QPixmap|QBitmap|QIcon|QSvgRenderer|QTranslator|QTextDocument)::(load|save|addFile|setFileName)\("
    r"|QMimeDatabase::mimeTypeForFile|QFontDatabase::(addApplicationFont|removeApplicationFont)"
    r"|QPrinter::setOutputFileName|QPagedPaintDevice::setOutputFileName|QCoreApplication::(addLibraryPath|setLibraryPaths)"
    r"|QIcon::fromTheme)")
LIBRARY = re.compile(r"(std|__gnu_cxx|QtPrivate|Q[A-Z][A-Za-z0-9]*)::")
# A handler's invoker: the frame of a lambda's body inlined into it carries the invoker's name.
INVOKER = re.compile(r"std::_Function_handler<.*>::_M_invoke\(")
SPECIAL = re.compile(r"^(vtable for |typeinfo for |typeinfo name for |VTT for |construction vtable for |guard variable for "
                     r"|non-virtual thunk to |virtual thunk to )+")


@functools.cache
def is_file_interface(name):
    """Whether the (demangled) symbol reaches the file system or starts a program."""
    base = name.split("@")[0]
    if base in C_CALLS:
        return True
    name = SPECIAL.sub("", name)
    if name.startswith("std::filesystem::"):
        rest = name[len("std::filesystem::"):]
        rest = rest[len("__cxx11::"):] if rest.startswith("__cxx11::") else rest
        # The path type, its errors and its hash are names, not the file system.
        return not re.match(r"(path\b|filesystem_error\b|hash_value\(|operator[/<>=!]+\(|u8path)", rest)
    if re.match(r"std::(__cxx11::)?(basic_ofstream|basic_ifstream|basic_fstream|basic_filebuf)<|std::__basic_file<", name):
        return True
    cls = re.match(r"(Q[A-Za-z0-9]+)::", name)
    if cls and cls.group(1) in QT_CLASSES:
        return True
    return QT_MEMBERS.match(name) is not None


def objects():
    """(object, [sources]) of every object built from a wanted source."""
    with open(os.path.join(BUILD, "compile_commands.json")) as f:
        commands = json.load(f)
    found = []
    for entry in commands:
        args = shlex.split(entry["command"]) if "command" in entry else entry["arguments"]
        out = args[args.index("-o") + 1] if "-o" in args else None
        if not out:
            continue
        src = os.path.realpath(os.path.join(entry["directory"], entry["file"]))
        sources = [src]
        if "/Unity/" in src:
            with open(src) as u:
                sources = [os.path.realpath(m) for m in re.findall(r'#include "([^"]+)"', u.read())]
        sources = [s for s in sources if s in WANTED]
        if sources:
            found.append((os.path.join(entry["directory"], out), sources))
    return found


BLOCK = re.compile(r"^[0-9a-f]+ <(.+)>:$")
FUNC = re.compile(r"^(\S+)\(\):$")
LINE = re.compile(r"^(/[^:]+):(\d+)")
INLINED = re.compile(r"^inlined by (/[^:]+):(\d+)[^(]*\((\S+)\)")
INSN = re.compile(r"^\s+([0-9a-f]+):\s+(\S+)\s*(.*)$")
RELOC = re.compile(r"^\s+[0-9a-f]+: (R_X86_64_\S+)\s+(\S+?)(?:[-+]0x[0-9a-f]+)?$")
LOCAL_TARGET = re.compile(r"<([^>+]+)>$")


# The version of read_code: results kept by an earlier one are read again.
READER = 4


def read_object(obj):
    """What one object references, as read_code tells, kept beside the build until the object changes."""
    try:
        st = os.stat(obj)
    except OSError:
        return obj, None, [], []
    cache = os.path.join(BUILD, "linked-file-use", hashlib.sha256(obj.encode()).hexdigest()[:32] + ".pickle")
    key = (st.st_size, st.st_mtime_ns, READER)
    try:
        with open(cache, "rb") as f:
            kept = pickle.load(f)
        if kept[0] == key:
            return kept[1]
    except (OSError, pickle.PickleError, EOFError, IndexError, TypeError):
        pass
    result = read_code(obj)
    os.makedirs(os.path.dirname(cache), exist_ok=True)
    with open(cache + ".new", "wb") as f:
        pickle.dump((key, result), f)
    os.replace(cache + ".new", cache)
    return result


def read_code(obj):
    """The references and calls of one object: [(chain, mnemonic, target)], where chain is the
    inline chain of the instruction, innermost first, as (function, file, line); and the symbols
    that its data refers to."""
    text = subprocess.run(["objdump", "-d", "-r", "-l", "--inlines", "--no-show-raw-insn", obj],
                          capture_output=True, text=True, errors="replace").stdout
    refs = []
    homes = {}  # each function of the object: (its symbol, the file and line it starts at)
    func, first, inlined, after_insn, block = "", None, [], True, ""
    last = ""  # the last instruction: what a relocation line after it belongs to
    local = None  # the index in refs of the call that the last instruction made without relocation

    def chain():
        if not first:
            return list(inlined)
        # Code inlined from nowhere is the block's own function's: its name is the symbol's (the
        # name objdump shows may be left from the code before). A lambda's body that DWARF names
        # only "operator()" belongs to the block that runs it.
        f = block if not inlined or first[0] == "operator()" else first[0]
        return [(f, first[1], first[2])] + [(block, i[1], i[2]) if i[0] == "operator()" else i for i in inlined]

    for line in text.splitlines():
        if not line:
            continue
        if line[0] in " \t":
            if "R_X86_64_" in line:
                r = RELOC.match(line)
                if r:
                    m = INSN.match(last)
                    if local is not None:
                        refs.pop(local)
                    refs.append((chain(), m.group(2) if m else "", r.group(2)))
                local = None
                continue
            last, local, after_insn = line, None, True
            # A call of a function of the same object, or its address taken, needs no relocation:
            # its name is in the line (unless a relocation follows, and the address shown is
            # merely the next one's).
            if "<" in line and "+0x" not in line:
                m = INSN.match(line)
                t = LOCAL_TARGET.search(line)
                if m and t:
                    local = len(refs)
                    refs.append((chain(), m.group(2), t.group(1)))
            continue
        m = BLOCK.match(line)
        if m:
            func, first, inlined, last, block = m.group(1), None, [], "", m.group(1)
            continue
        m = FUNC.match(line)
        if m:
            func = m.group(1)
            continue
        m = INLINED.match(line)
        if m:
            if after_insn:
                inlined, after_insn = [], False
            inlined.append((m.group(3), m.group(1), int(m.group(2))))
            continue
        m = LINE.match(line)
        if m:
            first, inlined, after_insn = (func, m.group(1), int(m.group(2))), [], False
            # A function's first line is its own: where it is defined.
            if block and block not in homes:
                homes[block] = (block, m.group(1), int(m.group(2)))
    # References from data: tables of pointers, virtual tables.
    data = []
    section = ""
    for line in subprocess.run(["objdump", "-r", "-w", obj], capture_output=True, text=True,
                               errors="replace").stdout.splitlines():
        if line.startswith("RELOCATION RECORDS FOR ["):
            section = line[len("RELOCATION RECORDS FOR ["):-2]
            continue
        if section.startswith((".text", ".debug", ".eh_frame", ".gcc_except_table")) or not section:
            continue
        parts = line.split()
        if len(parts) >= 3 and parts[1].startswith("R_X86_64"):
            data.append(re.sub(r"[-+]0x[0-9a-f]+$", "", parts[2]))
    return obj, refs, data, list(homes.values())


def demangle(names):
    names = sorted(names)
    if not names:
        return {}
    out = subprocess.run(["c++filt"], input="\n".join(names), capture_output=True, text=True).stdout.splitlines()
    return dict(zip(names, out))


def short_name(full):
    """'vaskila::Form::Save(int)::{lambda()#1}::operator()() const' -> 'Form::Save'."""
    name = full.replace("(anonymous namespace)", "anonymous")
    cut = name.find("::{")
    if cut >= 0:
        # A lambda, or what runs one (Qt's slot object, std::function): the function that holds it.
        name = name[:cut]
        depth = 0
        for i in range(len(name) - 1, -1, -1):
            if name[i] == ")":
                depth += 1
            elif name[i] == "(":
                depth -= 1
            elif name[i] in "<," and depth == 0 and not name[:i].endswith("operator"):
                name = name[i + 1:].strip()
                break
    # Up to the parameters: the first bracket outside template arguments.
    depth, end = 0, len(name)
    for i, c in enumerate(name):
        if c == "<" and not name[:i].endswith("operator"):
            depth += 1
        elif c == ">" and depth:
            depth -= 1
        elif c == "(" and depth == 0 and not name[:i].endswith("operator"):
            end = i
            break
    name = re.sub(r"<[^<>]*>", "", re.sub(r"<[^<>]*>", "", name[:end]))
    parts = name.split("::")
    # Namespaces are lower case (the suite's, the anonymous one); classes and functions keep their names.
    while len(parts) > 1 and parts[0][:1].islower():
        parts.pop(0)
    return "::".join(parts)


def main():
    objs = objects()
    with concurrent.futures.ProcessPoolExecutor(max_workers=os.cpu_count() or 2) as pool:
        results = list(pool.map(read_object, [o for o, _ in objs]))
    missing = [obj for obj, refs, _, _ in results if refs is None]
    if missing:
        for obj in missing:
            print(f"missing\t{os.path.relpath(obj, BUILD)}")
        return 2
    mangled = set()
    for _, refs, data, homes in results:
        for chain, _, target in refs:
            mangled.add(target)
            mangled.update(f for f, _, _ in chain)
        mangled.update(data)
        mangled.update(h[0] for h in homes)
    names = demangle(mangled)
    root = ROOT + "/"

    @functools.cache
    def relative(path):
        """The path within the source tree, or None for a file outside it (or in the build)."""
        path = os.path.realpath(path)
        if not path.startswith(root) or path.startswith(BUILD + "/"):
            return None
        return os.path.relpath(path, ROOT)

    def ours(path):
        return relative(path) is not None

    @functools.cache
    def node_of(f, path):
        full = names.get(f, f)
        return f"{relative(path)}:{short_name(full)}\t{full}"

    def node(frame):
        return node_of(frame[0], frame[1])

    # Where each of the suite's functions is defined: the file its code starts in.
    defined = {}
    for _, _, _, homes in results:
        for home in homes:
            if ours(home[1]):
                defined.setdefault(home[0], node(home))
    lines = set()
    for (obj, sources), (_, refs, data, _) in zip(objs, results):
        for chain, mnemonic, target in refs:
            # A frame of a suite's file under a library's name is objdump's name of the code before
            # (DWARF named nothing there): the code is the next suite function's out. A handler's
            # invoker is the body of the lambda inlined into it.
            inside = [fr for fr in chain if ours(fr[1]) and (not LIBRARY.match(names.get(fr[0], fr[0]))
                                                             or INVOKER.match(names.get(fr[0], fr[0])))]
            tname = names.get(target, target)
            if is_file_interface(tname):
                if inside:
                    fr = inside[0]
                    lines.add(f"use\t{relative(fr[1])}:{fr[2]}\t{node(fr)}\t{tname}")
                else:
                    # Code of a header outside the suite, inlined where no line of ours is: the batch.
                    data.append(target)
                continue
            # The calls between the suite's functions: the call itself, and each inlined one.
            for outer, inner in zip(inside[1:], inside):
                if outer[0] != inner[0]:
                    lines.add(f"call\t{node(outer)}\t{node(inner)}")
            if not inside:
                # A handler's invoker whose lambda's body was not inlined into it is all library
                # code: its call of the body is the handler's only step into the suite.
                outer = chain[-1] if chain else None
                if (outer and mnemonic.startswith(("call", "jmp")) and target in defined
                        and INVOKER.match(names.get(outer[0], outer[0]))):
                    full = names.get(outer[0], outer[0])
                    home = defined[target].split(":", 1)[0]
                    lines.add(f"call\t{home}:{short_name(full)}\t{full}\t{defined[target]}")
                continue
            if mnemonic.startswith(("call", "jmp")):
                if target in defined and target != inside[0][0]:
                    lines.add(f"call\t{node(inside[0])}\t{defined[target]}")
                elif (target not in defined and "(" in tname and not LIBRARY.match(tname) and not SPECIAL.match(tname)
                      and not tname.startswith("__")):
                    # A function whose code no line of the suite's sources places (a unity batch
                    # names itself for a function of one line): where it is defined is not known.
                    lines.add(f"call\t{node(inside[0])}\t?:{short_name(tname)}\t{tname}")
            elif "(" in tname and not SPECIAL.match(tname) and not tname.startswith("__"):
                lines.add(f"ref\t{node(inside[0])}\t{tname}")
        for target in set(data):
            tname = names.get(target, target)
            if is_file_interface(tname):
                rels = ",".join(os.path.relpath(s, ROOT) for s in sources)
                lines.add(f"data\t{os.path.relpath(obj, BUILD)}\t{rels}\t{tname}")
    for line in sorted(lines):
        print(line)
    return 0


sys.exit(main())
