#!/usr/bin/env bash
# Where files are reached, and that every command of a program that reaches one is tried.
#
# 1. File access lives in one place. Only platform/core and the few platform sources named in
#    `file_places` below use the interfaces through which the system, the C++ library and Qt reach
#    files and start programs: std::filesystem (anything but its path type), the file streams, the
#    stdio and POSIX file and process calls, and Qt's file, folder, settings, picture, printer and
#    process classes and their load and save calls. They are found by their headers and by their
#    calls, whatever the spelling (a namespace alias, std:: or ::), and a source anywhere else that
#    uses one fails the check. The rest of the code reaches files only through platform functions.
# 2. The platform's file functions carry the tag "[file]" in the comment before their declaration
#    (or on its line); a class tagged so is a file handle, and every use of it counts. A function of
#    platform/ or common/ that uses a file interface, or calls a tagged function, must carry the tag
#    too (or be one of the few that only look at a file to word a message, listed below).
# 3. Every call, in a program's own sources, of a tagged platform function, of the shared library's
#    Load and Save members, or of a file function of the program's own (tagged "[file]" in the
#    program as in the platform: a project's save that a window calls) must be covered by a row of that
#    program's table of file commands (<program>/ui/tests/FileCommandsTest.cpp), which tries each
#    row against its faults: missing, empty, cut and binary files, folders, read-only places and a
#    full disk, a document that is not there, a program that does not start. A call site is named
#    "<source>:<function>" after the function that holds it; a row names it in a string of its own
#    (a name in a comment covers nothing). The script lists the sites no row names.
set -euo pipefail
cd "$(dirname "$0")/.."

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
  # Qt's translation of its own dialogs is part of the window system, not a file of the user's.
  LoadTranslation
  # The file dialogs list folders for a person to choose from; they open nothing.
  FileDialog FinnishFileList
  # The window map is written only for the real-window tests (SUITE_WINDOW_MAP), never for a user.
  MapWriter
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

# 1. The file interfaces are used only where file access lives.
allowed() {
  local file=$1 place
  [[ "$file" == platform/core/* ]] && return 0
  for place in "${file_places[@]}" "${not_moved[@]}"; do
    [[ "$file" == "$place" || "${file%.*}" == "$place" ]] && return 0
  done
  return 1
}
misplaced=0
while IFS= read -r use; do
  [ -n "$use" ] || continue
  allowed "${use%%:*}" && continue
  [ $misplaced -eq 0 ] && echo "file interfaces used outside platform/core and the sources named in scripts/check-file-commands.sh:"
  echo "  $use"
  misplaced=$((misplaced + 1))
done <<< "$(sources_of platform common vaskila kalvoneri hirvela sivuri | xargs awk "$file_use_awk"'
  FNR == 1 { in_comment = 0; delete fs_alias; fs_alias["fs"] = 1 }
  { line = clean($0); u = file_use(line); if (u != "") { split(u, k, "\t"); print FILENAME ":" FNR ": " k[2] } }')"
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
    FNR == 1 { pending = 0 }
    /\[file\]/ && /^[ \t]*\/\// { pending = 1; next }
    /\[file\]/ { n = name_of($0); if (n != "") print n; next }
    pending && /^[ \t]*\/\// { next }
    pending { n = name_of($0); if (n != "") print n; pending = 0 }
  ' | sort -u
}

tagged=$(sources_of platform common | tags_in)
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
  [[ " ${probes[*]} " == *" $name "* ]] && continue
  [ $untagged -eq 0 ] && echo "platform/common: functions that reach a file without the tag [file] on their declaration:"
  echo "  $site"
  untagged=$((untagged + 1))
done <<< "$(sources_of platform common | sites_of "$tagged_re" 1)"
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
    sites=$(sources_of "$program" | sites_of "$tagged_re${own:+|$own}")
    missing=0
    while IFS= read -r site; do
      [ -n "$site" ] || continue
      [[ " ${not_commands[*]} " == *" $site "* ]] && continue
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
