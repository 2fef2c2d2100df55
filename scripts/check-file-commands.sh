#!/usr/bin/env bash
# Where files are reached, and that every command of a program that reaches one is tried.
#
# What the code links is read from the objects of a build (scripts/linked-file-use.py: every
# reference to a file interface and every call between the suite's functions, placed at the line of
# the source where it is written, whatever inlined it), so that no spelling hides a use: an alias, a
# call found by argument-dependent lookup, a function's address, a picture loaded by its constructor.
#
# 1. File access lives in one place. Only platform/core and the few platform sources named in
#    `file_places` below link the interfaces through which the system, the C++ library and Qt reach
#    files and start programs: std::filesystem (anything but its path type), the file streams, the
#    C library's and POSIX file and process calls, and Qt's file, folder, settings, picture, printer,
#    resource and process classes and their file-taking constructors, load and save calls. Code of
#    any other source that links one fails the check; so does data (a table of pointers) that
#    refers to one in an object built from no such place. The rest of the code reaches files only
#    through platform functions.
# 2. The platform's file functions carry the tag "[file]" in the comment before their declaration
#    (or on its line); a class tagged so is a file handle, and every use of it counts. A function of
#    platform/ or common/ that uses a file interface, or calls a tagged function, must carry the tag
#    too (or be one of the few that only look at a file to word a message, listed below).
# 3. A function of a program that reaches a file is a file function of its own: one that calls a
#    tagged platform function, the shared library's Load and Save members, a file function of the
#    program tagged "[file]" (a project's save that a window calls), or any other file function of
#    the program, however many calls down (what the build links; a call through a virtual function
#    is seen by its name in the source). Each must be run by a row of that program's table of file
#    commands (<program>/ui/tests/FileCommandsTest.cpp), which tries each row against its faults:
#    missing, empty, cut and binary files, folders, read-only places and a full disk, a document
#    that is not there, a program that does not start. A row holds its command as a
#    suite_test::FileCommand (platform/ui/tests/FileCommand.h); what the command runs is read from
#    the test objects: what its code calls, directly or through the test's own functions and the
#    scripts and functions it hands on, then whatever the program's functions it reaches call; and
#    the event handlers the commands fired while the table's tests ran, which the test program
#    writes into <build>/file-commands/<program>.fired (CTest runs the program's tests first). A
#    name in a comment, a text or a table of names that no command runs covers nothing. A
#    function is named "<source>:<function>" (its class and name, without namespaces); the script
#    lists the functions no row runs.
#
# Usage: check-file-commands.sh [--build <folder>] [program...]   (the build defaults to build/test)
set -euo pipefail
cd "$(dirname "$0")/.."
build=build/test
if [ "${1:-}" = "--build" ]; then build=$2; shift 2; fi

# Besides platform/core, the sources that may use the file interfaces, each for its reason (a name
# without an extension stands for the header and the source).
file_places=(
  platform/graphics/Bitmap.cpp            # the one reader of BMP and PNG pictures
  platform/report/PageSink                # the pages of a PDF file (Qt's PDF writer)
  platform/services/QtServices            # file dialogs, the printer, programs and documents started
  platform/services/AtomicFileDevice.cpp  # the safe writer as a Qt device
  platform/ui/Application.cpp             # Qt's Finnish translation, read at start
  platform/ui/WindowMap.cpp               # the window map, written only for the real-window tests
)

# Program sources that still look at files themselves (whether a file is there, what it is, its
# size) or read one through a stream, from before this rule: each is to move onto a platform
# function. What they do beyond looking is a file call like any other and needs its row.
not_moved=(
  hirvela/analysis/ProfiiliVektori.cpp hirvela/ui/TextFormat.cpp
  sivuri/main.cpp sivuri/script/ZELtulkki.cpp sivuri/ui/PdfCommandPlayer.cpp
)

# Functions of platform/ and common/ that open a file only to say what is wrong with it, answer
# whether it is there, or wait for a program already started; they read, write or start nothing
# the user asked for.
probes=(
  ReadFailureReason ReadFailureMessage WriteFailureReason WriteFailureMessage RemoveFailureMessage
  StartFailureMessage FileExists PathExists FolderExists FileInFolder FileModifiedTime FileInPlaceOfFolder RunningOpeners WaitForDocumentOpeners
  # How long a name its folder takes, and whether a file is more than its reader takes, for the
  # words of a refused name or file.
  NameTooLong LongestNameFor TooLongNameReason BeyondLimits
  Executable
  # Which files of a kind a folder holds and when each was written, to tell whether a program wrote one.
  FileStampsIn
  # How long a wait lasts on a busy machine: the system's load, read at start.
  Slowness
  # Qt's translation of its own dialogs is part of the window system, not a file of the user's.
  LoadTranslation
  # The file dialogs list folders for a person to choose from; they open nothing.
  FileDialog FinnishFileList
  # What type a listed file is, told by its name, or for a file with content by its start.
  FileListTypeMatch TypesOfFilesWithContent ListedFileType
  # The window map is written only for the real-window tests (SUITE_WINDOW_MAP), never for a user.
  MapWriter
  # Helpers of tagged functions in their own sources: where the program lies, where a link points,
  # whether a picture file holds what its header says.
  ExecutableFolder ResolvedTarget BmpHoldsItsPixels
)

# The programs' own file functions whose declarations do not carry the tag yet: a call of one
# anywhere in its program is a file call.
own_untagged=(SaveAsWmf LoadMain LoadSecond ReadFile WriteFile ChunkedLineReader)

# File calls that no command of the installed program reaches, each with the reason; every other
# site needs a row.
not_commands=(
  # A program's main makes its window or its data on its arguments; the tables make them as main
  # does (their start rows) but cannot run main itself.
  "vaskila/main.cpp:main" "sivuri/main.cpp:main"
  # Readers of a whole file that only the fuzzers use: the program reads the saturation table's
  # text at start (KAIKKI_data::LoadStartFiles) and a climate-case file by TLjaKvektori::ReadFileText.
  "vaskila/model/TKerrosVektoriMoisture.cpp:TKerrosVektori::ReadSaturationTable"
  "vaskila/model/TLjaKvektori.cpp:TLjaKvektori::ReadTextFile"
  # The frame solver can read its input from a file, but the program always hands it the text in
  # memory; only the solver's own table tests use the file.
  "hirvela/analysis/ReadFemInput.cpp:ReadFemInput"
  # A new energy model takes its default parameters before it knows where the program lies: its
  # weather file is read only once the program path is set (KaikkiData::NewModel, at start).
  "kalvoneri/model/KaikkiData.cpp:KaikkiData::KaikkiData"
  # The timber program solves its model from the text in memory (no file name), so these reach the
  # frame solver's file reading by a path the program never takes.
  "hirvela/analysis/FEM_kaikki.cpp:FEM_kaikki::ReadInput"
  "hirvela/analysis/Laskentamallisivu.cpp:SolveCalculationModel"
  "hirvela/ui/Paaikkuna.cpp:TpaaikkunaFRM::SolveModel" "hirvela/ui/Paaikkuna.cpp:TpaaikkunaFRM::PageControl1Change"
  # Copying a picture to the clipboard: the timber window's picture export writes a file only when
  # its "Kuva tiedostoon" command asks for one.
  "hirvela/ui/Paaikkuna.cpp:TpaaikkunaFRM::Kuvaleikepydlle1Click"
  "hirvela/ui/Paaikkuna.cpp:TpaaikkunaFRM::Kuvaleikepydlle2Click"
  "hirvela/ui/Paaikkuna.cpp:TpaaikkunaFRM::Kuvaleikepydlle3Click"
  # The timber program's guide pictures are drawn by the build's picture generator into the files
  # the installed program shows; they draw a model made without a program path, which reads no file.
  "hirvela/ui/KuormaKuvat.cpp:DrawGuide" "hirvela/ui/KuormaKuvat.cpp:LoadGuidePicture"
  "hirvela/ui/RakenneKuvat.cpp:GuidePicture" "hirvela/ui/RakenneKuvat.cpp:HingePicture"
  "hirvela/ui/RakenneKuvat.cpp:MemberPicture" "hirvela/ui/RakenneKuvat.cpp:Sketch"
  "hirvela/ui/RakenneKuvat.cpp:SupportPicture"
)

# Sources of a part of the tree that are part of a program (tests, fuzzers, benchmarks, the
# real-window driver and the build's own generators are not).
sources_of() {
  local part parts=()
  for part in "$@"; do [ -d "$part" ] && parts+=("$part"); done
  [ ${#parts[@]} -gt 0 ] || return 0
  find "${parts[@]}" \( -name '*.cpp' -o -name '*.h' \) -not -path '*/tests/*' -not -path '*/journeys/*' \
    -not -path '*/fuzz/*' -not -path '*/bench/*' -not -path 'platform/realwindow/*' -not -path '*/datagen/*' \
    -not -path '*/picturegen/*' | sort
}

# The awk routines that tell a line's file use. clean() drops comments (also across lines) and the
# texts a line quotes; file_use() gives "include", "probe" or "call" and what was found, or "".
read -r -d '' file_use_awk <<'AWK' || true
function clean(raw,   line, rest) {
  line = raw
  if (in_comment) {
    if (!index(line, "*/")) return ""
    sub(/^.*\*\//, "", line); in_comment = 0
  }
  gsub(/"([^"\\]|\\.)*"/, "\"\"", line)
  gsub(/'([^'\\]|\\.)*'/, "''", line)
  while (match(line, /\/\*/)) {
    rest = substr(line, RSTART + 2)
    if (index(rest, "*/")) sub(/\/\*([^*]|\*+[^*\/])*\*+\//, " ", line)
    else { line = substr(line, 1, RSTART - 1); in_comment = 1 }
  }
  sub(/\/\/.*/, "", line)
  return line
}
function file_use(line,   s, q, n, part, name, a, pre) {
  if (line ~ /^[ \t]*#[ \t]*include/) {
    if (match(line, /<(fstream|fcntl\.h|dirent\.h|sys\/stat\.h|spawn\.h|stdio\.h|Q(File|Dir|SaveFile|TemporaryFile|TemporaryDir|FileInfo|Settings|ImageReader|ImageWriter|PdfWriter|Process|DesktopServices|LockFile|DirIterator|FileSystemWatcher|FileSystemModel|TextDocumentWriter|StandardPaths|Library|PluginLoader|FileDevice))>/))
      return "include\t" substr(line, RSTART, RLENGTH)
    return ""
  }
  if (match(line, /namespace[ \t]+[A-Za-z_][A-Za-z0-9_]*[ \t]*=[ \t]*(::)?std::filesystem/)) {
    a = substr(line, RSTART, RLENGTH); sub(/^namespace[ \t]+/, "", a); sub(/[ \t]*=.*/, "", a); fs_alias[a] = 1
    return ""
  }
  if (line ~ /using[ \t]+namespace[ \t]+(::)?std::filesystem/) return "call\tusing namespace std::filesystem"
  # std::filesystem and its aliases: everything but the path type reaches the file system.
  s = line
  while (match(s, /[A-Za-z_][A-Za-z0-9_:]*::[A-Za-z_][A-Za-z0-9_]*/)) {
    q = substr(s, RSTART, RLENGTH); s = substr(s, RSTART + RLENGTH)
    n = split(q, part, "::"); name = part[n]
    if ((part[n - 1] == "filesystem" || (n == 2 && (part[1] in fs_alias))) && name != "path" && name != "u8path") {
      if (name ~ /^(exists|is_[a-z_]+|status|symlink_status|file_size|hard_link_count|absolute|canonical|weakly_canonical|read_symlink|equivalent|space|temp_directory_path|current_path|status_known)$/)
        return "probe\t" q
      return "call\t" q
    }
  }
  # A C or POSIX call: plain, std:: or ::, but no member and no function of a class of ours.
  pre = "(^|[^A-Za-z0-9_.>:]|[^A-Za-z0-9_]::|std::)"
  if (match(line, pre "(fopen|fopen64|freopen|fdopen|tmpfile|tmpnam|popen|mkstemp|mkdtemp|rename|renameat|open|openat|creat|unlink|unlinkat|rmdir|mkdir|mkdirat|truncate|link|symlink|chmod|chown|opendir|fdopendir|execl|execlp|execle|execv|execvp|execvpe|execve|posix_spawnp?|fork|vfork|system|mkfifo)[ \t]*\\("))
    return "call\t" substr(line, RSTART, RLENGTH)
  if (match(line, /(^|[^A-Za-z0-9_])(basic_)?[io]?(fstream|filebuf)([^A-Za-z0-9_]|$)/))
    return "call\t" substr(line, RSTART, RLENGTH)
  # remove(path) removes a file; std::remove(first, last, value) is the algorithm.
  if (match(line, pre "remove[ \t]*\\([^,()]*(\\([^,()]*\\))?[^,()]*\\)"))
    return "call\t" substr(line, RSTART, RLENGTH)
  if (match(line, /(^|[^A-Za-z0-9_])Q(File|Dir|SaveFile|TemporaryFile|TemporaryDir|FileInfo|Settings|ImageReader|ImageWriter|PdfWriter|Process|DesktopServices|LockFile|DirIterator|FileSystemWatcher|FileSystemModel|TextDocumentWriter|StandardPaths|Library|PluginLoader|FileDevice)([^A-Za-z0-9_]|$)/))
    return "call\t" substr(line, RSTART, RLENGTH)
  if (match(line, /(setOutputFileName|setFileName|addApplicationFont|fromLocalFile)[ \t]*\(/))
    return "call\t" substr(line, RSTART, RLENGTH)
  # A picture, translation or document loaded or saved by name (a member call with arguments;
  # QPainter's save() has none).
  if (match(line, /(\.|->)(load|save)[ \t]*\([ \t]*[^) \t]/) && line !~ /memory_order/)
    return "call\t" substr(line, RSTART, RLENGTH)
  if (match(line, /(^|[^A-Za-z0-9_])(QImage|QPixmap|QIcon|QMovie)([ \t]+[A-Za-z_][A-Za-z0-9_]*)?[ \t]*[({][ \t]*(QString|[A-Za-z_]*([Pp]ath|[Ff]ile|[Nn]ame))/))
    return "call\t" substr(line, RSTART, RLENGTH)
  return ""
}
AWK

status=0

# 1. The file interfaces are linked only where file access lives.
allowed() {
  local file=$1 place
  [[ "$file" == platform/core/* ]] && return 0
  for place in "${file_places[@]}" "${not_moved[@]}"; do
    [[ "$file" == "$place" || "${file%.*}" == "$place" ]] && return 0
  done
  return 1
}
linked=$(mktemp)
trap 'rm -f "$linked"' EXIT
# The programs' sources and their tables of file commands, whose objects show what each row runs.
tables=$(ls vaskila/ui/tests/FileCommandsTest.cpp kalvoneri/ui/tests/FileCommandsTest.cpp \
  hirvela/ui/tests/FileCommandsTest.cpp sivuri/ui/tests/FileCommandsTest.cpp 2>/dev/null || true)
if ! { sources_of platform common vaskila kalvoneri hirvela sivuri; echo "$tables"; } | grep -v '^$' |
  xargs python3 scripts/linked-file-use.py . "$build" > "$linked"; then
  echo "the objects of the build in $build are not all there (build it first):"
  grep '^missing' "$linked" | cut -f2 | sed 's/^/  /' | head -20
  exit 1
fi
[ -s "$linked" ] || { echo "nothing was read from the objects in $build: the check would check nothing"; exit 1; }
misplaced=0
while IFS=$'\t' read -r kind where site full symbol; do
  case $kind in
    use)
      # The tests make and damage files themselves.
      [[ "$where" == */tests/* ]] && continue
      allowed "${where%%:*}" && continue; use="$where: $symbol (in ${site#*:})" ;;
    data)
      # Data refers to it from an object of several sources: one of them holds it.
      held=0
      for source in ${site//,/ }; do { allowed "$source" || [[ "$source" == */tests/* ]]; } && held=1; done
      [ $held -eq 1 ] && continue
      use="$where (from $site): $symbol" ;;
    *) continue ;;
  esac
  [ $misplaced -eq 0 ] && echo "file interfaces linked outside platform/core and the sources named in scripts/check-file-commands.sh:"
  echo "  $use"
  misplaced=$((misplaced + 1))
done < <(awk -F'\t' '$1 == "use" { print; next } $1 == "data" { print $1 "\t" $2 "\t" $3 "\t-\t" $4 }' "$linked")
[ $misplaced -eq 0 ] || status=1

# The names tagged "[file]" in the given sources: the declaration after a tagged comment, or the
# one the tag ends.
tags_in() {
  xargs -r awk '
    function name_of(line,   s, n, w) {
      if (match(line, /^[ \t]*(class|struct)[ \t]+[A-Za-z_][A-Za-z_0-9]*/)) {
        s = substr(line, RSTART, RLENGTH); sub(/^[ \t]*(class|struct)[ \t]+/, "", s); return s
      }
      if (line !~ /\(/) return ""
      s = line; sub(/\(.*/, "", s); n = split(s, w, /[ \t*&:~]+/); return w[n]
    }
    function out(n) { if (n != "") print (where ? FILENAME "\t" : "") n }
    FNR == 1 { pending = 0 }
    /\[file\]/ && /^[ \t]*\/\// { pending = 1; next }
    /\[file\]/ { out(name_of($0)); next }
    pending && /^[ \t]*\/\// { next }
    pending { out(name_of($0)); pending = 0 }
  ' where="${1:-0}" | sort -u
}

# The functions that the objects show reaching a file (scripts/linked-file-use.py's lines in
# $linked), as "<source>:<function>". `platform`: the functions of platform/ and common/ that link
# a file interface or call a tagged function of theirs. `<program>`: the program's file functions,
# however many of its own calls away from a tagged platform function, a tagged function of its own
# (or one of the names given) or a file interface.
linked_sites() {
  python3 - "$linked" "$1" "$tag_pairs" "${2:-}" <<'PY'
import os, sys
linked, part, tag_pairs, own = sys.argv[1], sys.argv[2], sys.argv[3], set(sys.argv[4].split("|")) - {""}
tags = [line.split("\t") for line in tag_pairs.splitlines() if "\t" in line]
uses, calls = set(), []
# The tests' own code reaches files as it likes: only the program's and the platform's count here.
for line in open(linked):
    f = line.rstrip("\n").split("\t")
    if f[0] == "use" and "/tests/" not in f[2]:
        uses.add((f[2], f[3]))
    elif f[0] == "call" and "/tests/" not in f[1] + f[3]:
        calls.append(((f[1], f[2]), (f[3], f[4])))

def stem(path):
    return os.path.splitext(path)[0]

def shared(node):
    return node[0].startswith(("platform/", "common/"))

def tagged(node):
    """A tagged function of platform/ or common/: its name or class tagged in the header of its source
    (the shared library's Load and Save only there), or any other tagged name."""
    if not shared(node):
        return False
    source, name = node[0].split(":", 1)
    parts = name.split("::")
    for header, tag in tags:
        if tag in parts[:-1] or (parts[-1] == tag and (stem(header) == stem(source) or tag not in ("Load", "Save"))):
            return True
    return False

if part == "platform":
    reach = {a for a, b in calls if shared(a) and a != b and tagged(b)} | {u for u in uses if shared(u)}
    print("\n".join(sorted({a[0] for a in reach})))
    sys.exit()

def mine(node):
    return node[0].startswith(part + "/")

files = {u for u in uses if mine(u)}
files |= {n for c in calls for n in c if mine(n) and n[0].split(":", 1)[1].split("::")[-1] in own}
files |= {b for a, b in calls if tagged(b)}
sites = {u for u in uses if mine(u)}
grown = True
while grown:
    grown = False
    for a, b in calls:
        if mine(a) and b in files and a != b and a not in sites:
            sites.add(a)
            files.add(a)
            grown = True
print("\n".join(sorted({a[0] for a in sites})))
PY
}

tagged=$(sources_of platform common | tags_in)
tag_pairs=$(sources_of platform common | tags_in 1)
# The shared library's Load and Save members are matched as members (below), where the file
# dialogs' Save can be told apart.
tagged_re=$(grep -vxE 'Load|Save' <<< "$tagged" | paste -sd'|')
[ -n "$tagged_re" ] || { echo "no declaration of platform/ or common/ carries the tag [file]"; exit 1; }

# The call sites "<source>:<function>" of the files named on standard input that use a file
# interface by a call, or name a function of the regular expression given (a tagged one), or call a
# Load or Save member (the shared library's CSV, vocabulary and list files; not the file dialogs'
# Save, which only asks for a name). With `classes`, what a class defined in a source does belongs
# to that class (platform/ and common/).
sites_of() {
  xargs -r awk -v re="(^|[^A-Za-z0-9_])($1)([^A-Za-z0-9_]|\$)" -v classes="${2:-0}" "$file_use_awk"'
    FNR == 1 { fn = ""; in_comment = 0; delete fs_alias; fs_alias["fs"] = 1 }
    { line = clean($0) }
    classes && line ~ /^(class|struct) [A-Za-z_][A-Za-z_0-9]*[^;]*$/ { s = line; sub(/^(class|struct) /, "", s); sub(/[^A-Za-z_0-9].*/, "", s); fn = s }
    # A definition starts in the first column: remember the name before its bracket.
    line ~ /^[A-Za-z_][^;]*\(/ && line !~ /^(namespace|using|class|struct|enum|static_assert|return|typedef|template *<[^(]*$)/ {
      s = line; sub(/\(.*/, "", s); n = split(s, w, /[ *&]+/); name = w[n]
      if (name ~ /^[A-Za-z_~][A-Za-z_0-9:~<>]*$/) fn = name
    }
    line ~ /^[ \t]*#/ { next }
    # Declarations (of headers mostly) name a routine without calling it. Inside a function of a
    # source, a line of that shape makes an object ("platform::ReportPreview preview(owner, r);").
    line ~ /^[ \t]*(class|struct) / || line ~ /= (default|delete);[ \t]*$/ { next }
    (FILENAME ~ /\.h$/ || line ~ /^[A-Za-z_]/) && line ~ /^[ \t]*((virtual|static|inline|explicit|friend) )*[A-Za-z_][A-Za-z_0-9:<>]*[ *&]+[A-Za-z_~][A-Za-z_0-9]*\(.*\)[ a-z]*(= *[a-z0-9]+)?;[ \t]*$/ { next }
    (FILENAME ~ /\.h$/ || line ~ /^[A-Za-z_~]/) && line ~ /^[ \t]*~?[A-Za-z_][A-Za-z_0-9]*\(.*\)( = (default|delete))?;[ \t]*$/ { next }
    {
      u = file_use(line)
      hit = u ~ /^call/ || line ~ re || (line ~ /(\.|->)(Load|Save)[ \t]*\(/ && line !~ /FileDialogs\(\)/)
    }
    hit && fn != "" { print FILENAME ":" fn }
    hit && fn == "" { print FILENAME ":(file scope)" }
  ' | sort -u
}

# 2. The tags hold: every function of platform/ and common/ that reaches a file is tagged, by its own
# name or as a member of a tagged class.
untagged=0
while IFS= read -r site; do
  [ -n "$site" ] || continue
  # What a header names outside a function body declares it; its definition is checked.
  [[ "$site" == *.h:* ]] && continue
  fn=${site#*:}
  name=${fn##*::}
  name=${name%%\[abi:*}
  class=""
  [[ "$fn" == *::* ]] && class=${fn%::*} && class=${class##*::}
  # A file's own definitions: the function of a source named after its class.
  if grep -qxF -- "$name" <<< "$tagged" || { [ -n "$class" ] && grep -qxF -- "$class" <<< "$tagged"; }; then
    continue
  fi
  [[ " ${probes[*]} " == *" $name "* || ( -n "$class" && " ${probes[*]} " == *" $class "* ) ]] && continue
  [ $untagged -eq 0 ] && echo "platform/common: functions that reach a file without the tag [file] on their declaration:"
  echo "  $site"
  untagged=$((untagged + 1))
done <<< "$( { sources_of platform common | sites_of "$tagged_re" 1; linked_sites platform; } | sort -u)"
[ $untagged -eq 0 ] || status=1

# The sites given (one a line in the second argument) that no row of the program's table runs, as the objects
# ($linked) and the handlers the table's commands fired (the file given) show it. A function is
# one node however the objects name it (its full name; a function inlined where DWARF gives only
# its own name, by its file and that name).
unrun_sites() {
  python3 - "$linked" "$1" "$2" <<'PY'
import collections, os, sys
linked, fired_file, sites = sys.argv[1], sys.argv[2], sys.argv[3].splitlines()

def key(node, full):
    return full if "(" in full else node.split(":", 1)[0] + ":" + full

calls, refs = collections.defaultdict(set), collections.defaultdict(set)
names = collections.defaultdict(set)  # key -> the "<source>:<function>" names of its nodes
for line in open(linked):
    f = line.rstrip("\n").split("\t")
    if f[0] == "call":
        a, b = key(f[1], f[2]), key(f[3], f[4])
        calls[a].add(b)
        names[a].add(f[1])
        names[b].add(f[3])
    elif f[0] == "ref":
        a = key(f[1], f[2])
        refs[a].add(f[3])
        names[a].add(f[1])

def tests(k):
    return any("/tests/" in n.split(":", 1)[0] for n in names[k])

def handed_on(k, r):
    """A lambda that the function itself makes and hands on (to a writer, a loop over files) runs
    when the function does; the handlers that a constructor wires run only when fired."""
    if "::{lambda" not in r or k + "::{lambda" not in r:
        return False
    name = k.split("(", 1)[0].split("::")
    return len(name) < 2 or name[-1] != name[-2]

# The rows' commands that ran, and the handlers they fired (a lambda's type names its invoker and
# its body).
# The test program's demangler and binutils' print a type alike but for blanks and, at times, a
# reference mark: they are compared without either.
def bare_type(text):
    return text.replace(" ", "").replace("&", "")

keys = {k: bare_type(k) for k in names}
roots = set()
for line in open(fired_file) if os.path.exists(fired_file) else []:
    what, _, name = line.rstrip("\n").partition(" ")
    name = bare_type(name)
    if what == "command":
        roots |= {k for k, b in keys.items() if b.startswith("suite_test::FileCommandRun<" + name + ",")}
    elif what == "handler":
        roots |= {k for k, b in keys.items() if name + ">" in b or b.startswith(name + "::")}
# From the commands: every call, and in the tests' own code every function whose address it hands
# on (a script, a function a table of clicks runs).
reached, todo = set(roots), list(roots)
while todo:
    k = todo.pop()
    nxt = calls[k] | (refs[k] if tests(k) else {r for r in refs[k] if handed_on(k, r)})
    for n in nxt - reached:
        reached.add(n)
        todo.append(n)
run = {n for k in reached for n in names[k]}
# Code of a header, as the sources name it, is run when any of that header's code is: the objects
# do not show a header's inline function everywhere (inlined without its name, or called through
# its virtual slot). A function a header declares is run when the one its source defines is.
files = {n.split(":", 1)[0] for n in run}
stems = {(os.path.splitext(n.split(":", 1)[0])[0], n.split(":", 1)[1]) for n in run}
# A function inlined with only its own name given is matched by its file and that name.
bare = {tuple(n.split(":", 1)) for n in run if "::" not in n.split(":", 1)[1]}
for site in filter(None, sites):
    source, function = site.split(":", 1)
    header = source.endswith(".h")
    if (site in run or "?:" + function in run or (source, function.split("::")[-1]) in bare or (header and source in files)
            or (header and (os.path.splitext(source)[0], function) in stems)):
        continue
    print(site)
PY
}

# 3. Every file call of a program is run by a row of its table.
for program in "${@:-vaskila kalvoneri hirvela sivuri}"; do
  for program in $program; do
    table="$program/ui/tests/FileCommandsTest.cpp"
    fired="$build/file-commands/$program.fired"
    # The handlers that the table's commands fired: written by the program's tests when they ran,
    # after they were last built.
    tests_program=$(find "$build/$program" -name "${program}_ui_tests" -type f 2>/dev/null | head -1)
    if [ -f "$table" ] && { [ ! -f "$fired" ] || { [ -n "$tests_program" ] && [ "$tests_program" -nt "$fired" ]; }; }; then
      echo "$program: $fired is missing or older than the tests: run the tests ${program}_ui first (CTest does)"
      status=1
      continue
    fi
    # The program's own file functions: those it tags, and those named above until they are.
    own=$( { sources_of "$program" | tags_in; tr ' ' '\n' <<< "${own_untagged[*]}"; } | grep -v '^$' | paste -sd'|')
    sites=$( { sources_of "$program" | sites_of "$tagged_re${own:+|$own}"; linked_sites "$program" "$own"; } | sort -u)
    missing=0
    while IFS= read -r site; do
      [ -n "$site" ] || continue
      [[ " ${not_commands[*]} " == *" $site "* ]] && continue
      [ $missing -eq 0 ] && echo "$program: file calls that no row of $table runs:"
      echo "  $site"
      missing=$((missing + 1))
    done <<< "$(unrun_sites "$fired" "$sites")"
    [ $missing -eq 0 ] || status=1
  done
done
exit $status
