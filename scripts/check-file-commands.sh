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
#    is seen by its name in the source). Each must be covered by a row of that program's table of
#    file commands (<program>/ui/tests/FileCommandsTest.cpp), which tries each row against its
#    faults: missing, empty, cut and binary files, folders, read-only places and a full disk, a
#    document that is not there, a program that does not start. A function is named
#    "<source>:<function>" (its class and name, without namespaces); a row names it in a string of
#    its own (a name in a comment covers nothing). The script lists the functions no row names.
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
  StartFailureMessage FileExists PathExists FolderExists FileModifiedTime FileInPlaceOfFolder RunningOpeners WaitForDocumentOpeners
  WritableOrAbsent Executable
  # How long a wait lasts on a busy machine: the system's load, read at start.
  Slowness
  # Qt's translation of its own dialogs is part of the window system, not a file of the user's.
  LoadTranslation
  # The file dialogs list folders for a person to choose from; they open nothing.
  FileDialog FinnishFileList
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
  # The frame solver can read its input from a file, but the program always hands it the text in
  # memory; only the solver's own table tests use the file.
  "hirvela/analysis/ReadFemInput.cpp:ReadFemInput"
  # A new energy model takes its default parameters before it knows where the program lies: its
  # weather file is read only once the program path is set (KaikkiData::NewModel, at start).
  "kalvoneri/model/KaikkiData.cpp:KaikkiData::KaikkiData"
)

# Functions of the programs that reach a file through calls of their own (what the build links
# shows them), that no row names yet: each is to be named by the row of the command that runs it,
# or to get a row of its own. Any other such function needs its row at once.
no_row_yet=(
  "hirvela/analysis/FEM_kaikki.cpp:FEM_kaikki::ReadInput"
  "hirvela/analysis/HIRVELA_data.cpp:HIRVELA_data::HIRVELA_data"
  "hirvela/analysis/HIRVELA_data.cpp:HIRVELA_data::NewModel" "hirvela/analysis/HirvelaProjectFile.cpp:Read"
  "hirvela/analysis/HirvelaProjectFile.cpp:ReadLibrary"
  "hirvela/analysis/HirvelaProjectFile.cpp:ReadStructure"
  "hirvela/analysis/Laskentamallisivu.cpp:SolveCalculationModel"
  "hirvela/analysis/ProfiiliVektori.cpp:ProfiiliVektori::ReadLibraryFile"
  "hirvela/ui/Ktjakywnd.cpp:TKTjaKYFRM::HELPbuttonClick" "hirvela/ui/KuormaKuvat.cpp:DrawGuide"
  "hirvela/ui/KuormaKuvat.cpp:LoadGuidePicture" "hirvela/ui/Kuormatwnd.cpp:TKuormatFRM::ComboBox12Change"
  "hirvela/ui/Kuormatwnd.cpp:TKuormatFRM::ComboBox13Change"
  "hirvela/ui/Kuormatwnd.cpp:TKuormatFRM::ComboBox14Change"
  "hirvela/ui/Kuormatwnd.cpp:TKuormatFRM::ComboBox22Change"
  "hirvela/ui/Kuormatwnd.cpp:TKuormatFRM::ComboBox23Change"
  "hirvela/ui/Kuormatwnd.cpp:TKuormatFRM::ComboBox24Change"
  "hirvela/ui/Kuormatwnd.cpp:TKuormatFRM::ComboBox2Change"
  "hirvela/ui/Kuormatwnd.cpp:TKuormatFRM::ComboBox3Change" "hirvela/ui/Kuormatwnd.cpp:TKuormatFRM::FormShow"
  "hirvela/ui/Kuormatwnd.cpp:TKuormatFRM::HELPbuttonClick"
  "hirvela/ui/Kuormatwnd.cpp:TKuormatFRM::ShowLoadPicture"
  "hirvela/ui/Kuormatwnd.cpp:TKuormatFRM::UpdateValueLabels"
  "hirvela/ui/Mitasewnd.cpp:TMitAseFRM::HELPbuttonClick"
  "hirvela/ui/Paaikkuna.cpp:TpaaikkunaFRM::TpaaikkunaFRM"
  "hirvela/ui/Paaikkuna.cpp:TpaaikkunaFRM::Kuvaleikepydlle1Click"
  "hirvela/ui/Paaikkuna.cpp:TpaaikkunaFRM::Kuvaleikepydlle2Click"
  "hirvela/ui/Paaikkuna.cpp:TpaaikkunaFRM::Kuvaleikepydlle3Click"
  "hirvela/ui/Paaikkuna.cpp:TpaaikkunaFRM::Kuvatiedostoon1Click"
  "hirvela/ui/Paaikkuna.cpp:TpaaikkunaFRM::Kuvatiedostoon2Click"
  "hirvela/ui/Paaikkuna.cpp:TpaaikkunaFRM::Kuvatiedostoon3Click"
  "hirvela/ui/Paaikkuna.cpp:TpaaikkunaFRM::LaskentaNormiCBChange"
  "hirvela/ui/Paaikkuna.cpp:TpaaikkunaFRM::Ohje1Click"
  "hirvela/ui/Paaikkuna.cpp:TpaaikkunaFRM::PLkirjastoBTN_mitoitusClick"
  "hirvela/ui/Paaikkuna.cpp:TpaaikkunaFRM::PageControl1Change"
  "hirvela/ui/Paaikkuna.cpp:TpaaikkunaFRM::Poikkileikkaukset1Click"
  "hirvela/ui/Paaikkuna.cpp:TpaaikkunaFRM::SolveModel"
  "hirvela/ui/Paaikkuna.cpp:TpaaikkunaFRM::Uusimalli1Click"
  "hirvela/ui/Profiilitwnd.cpp:TProfiilitFRM::HELPbuttonClick"
  "hirvela/ui/Profiilitwnd.cpp:TProfiilitFRM::OpenLibrary"
  "hirvela/ui/Profiilitwnd.cpp:TProfiilitFRM::TProfiilitFRM"
  "hirvela/ui/Projektitiedotwnd.cpp:TProjektiTiedotFRM::HELPbuttonClick"
  "hirvela/ui/RakenneKuvat.cpp:GuidePicture" "hirvela/ui/RakenneKuvat.cpp:HingePicture"
  "hirvela/ui/RakenneKuvat.cpp:MemberPicture" "hirvela/ui/RakenneKuvat.cpp:Sketch"
  "hirvela/ui/RakenneKuvat.cpp:SupportPicture" "hirvela/ui/Rakennewnd.cpp:TRakenneFRM::ComboBox12Change"
  "hirvela/ui/Rakennewnd.cpp:TRakenneFRM::FormShow" "hirvela/ui/Rakennewnd.cpp:TRakenneFRM::HELPbuttonClick"
  "hirvela/ui/Rakennewnd.cpp:TRakenneFRM::ShowGuidePicture"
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
if ! sources_of platform common vaskila kalvoneri hirvela sivuri | xargs python3 scripts/linked-file-use.py . "$build" > "$linked"; then
  echo "the objects of the build in $build are not all there (build it first):"
  grep '^missing' "$linked" | cut -f2 | sed 's/^/  /' | head -20
  exit 1
fi
[ -s "$linked" ] || { echo "nothing was read from the objects in $build: the check would check nothing"; exit 1; }
misplaced=0
while IFS=$'\t' read -r kind where site full symbol; do
  case $kind in
    use) allowed "${where%%:*}" && continue; use="$where: $symbol (in ${site#*:})" ;;
    data)
      # Data refers to it from an object of several sources: one of them holds it.
      held=0
      for source in ${site//,/ }; do allowed "$source" && held=1; done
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
for line in open(linked):
    f = line.rstrip("\n").split("\t")
    if f[0] == "use":
        uses.add((f[2], f[3]))
    elif f[0] == "call":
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

# 3. Every file call of a program has its row.
for program in "${@:-vaskila kalvoneri hirvela sivuri}"; do
  for program in $program; do
    table="$program/ui/tests/FileCommandsTest.cpp"
    # The strings of the table's code (comments left out): the sites its rows name.
    named=""
    if [ -f "$table" ]; then
      named=$(awk 'FNR == 1 { in_comment = 0 }
        {
          line = $0
          if (in_comment) { if (!index(line, "*/")) next; sub(/^.*\*\//, "", line); in_comment = 0 }
          # From left to right: a text is printed, a comment ends what the line holds.
          while (match(line, /"([^"\\]|\\.)*"|\/\/|\/\*/)) {
            what = substr(line, RSTART, RLENGTH); line = substr(line, RSTART + RLENGTH)
            if (what == "//") break
            if (what == "/*") {
              if (!index(line, "*/")) { in_comment = 1; break }
              sub(/^([^*]|\*+[^*\/])*\*+\//, "", line); continue
            }
            print what
          }
        }' "$table" | grep -F ':' || true)
    fi
    # The program's own file functions: those it tags, and those named above until they are.
    own=$( { sources_of "$program" | tags_in; tr ' ' '\n' <<< "${own_untagged[*]}"; } | grep -v '^$' | paste -sd'|')
    sites=$( { sources_of "$program" | sites_of "$tagged_re${own:+|$own}"; linked_sites "$program" "$own"; } | sort -u)
    missing=0
    while IFS= read -r site; do
      [ -n "$site" ] || continue
      [[ " ${not_commands[*]} " == *" $site "* ]] && continue
      [[ " ${no_row_yet[*]} " == *" $site "* ]] && continue
      if ! grep -qxF "\"$site\"" <<< "$named"; then
        [ $missing -eq 0 ] && echo "$program: file calls that no row of $table covers:"
        echo "  $site"
        missing=$((missing + 1))
      fi
    done <<< "$sites"
    [ $missing -eq 0 ] || status=1
  done
done
exit $status
