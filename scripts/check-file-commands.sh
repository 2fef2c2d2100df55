#!/usr/bin/env bash
# Every call that reads, writes, removes, opens or starts a file or a program, in a program's own
# sources, must be covered by a row of that program's table of file commands
# (<program>/ui/tests/FileCommandsTest.cpp), which tries each row against its faults: missing, empty,
# cut and binary files, folders, read-only places and a full disk, a document that is not there, a
# program that does not start. A call site is named "<source>:<function>" after the function that
# holds it; this script lists the sites no row names and fails when there is one.
#
# The file functions of the platform layer and of the shared library (platform/, common/) carry the
# tag "[file]" in the comment before their declaration (or on its line); a class tagged so is a file
# handle, and every use of it counts. The script collects the tags, so a program's call through any
# of them needs a row. It also checks the tags themselves: a function of platform/ or common/ that
# reaches a file, through the system or through a tagged function, must carry the tag too (or be one
# of the few that only look at a file to word a message, listed below), so that a new platform file
# function cannot be left out.
set -euo pipefail
cd "$(dirname "$0")/.."

# How the system and Qt touch files and programs: no program code should use them directly, and a
# platform function that does is a file function. With them the programs' own file routines that
# other program code calls.
system='fopen|ifstream|ofstream|fstream|QFile|QSaveFile|QImageWriter|QImageReader|QPdfWriter|QProcess|QDesktopServices|unlink|remove_all|filesystem::remove|fs::remove|filesystem::rename|fs::rename|setOutputFileName|startDetached|popen|execv|execvp|posix_spawn|::open|::creat|::rename|opendir'
own='SaveAsWmf|ReadPictureFile|LoadMain|LoadSecond|ReadFile|WriteFile|ChunkedLineReader'

# Functions of platform/ and common/ that open a file only to say what is wrong with it, answer
# whether it is there, or wait for a program already started; they read, write or start nothing
# the user asked for.
probes=(
  ReadFailureReason ReadFailureMessage WriteFailureReason WriteFailureMessage RemoveFailureMessage
  StartFailureMessage FileExists FileInPlaceOfFolder RunningOpeners WaitForDocumentOpeners
  # The window map is written only for the real-window tests (SUITE_WINDOW_MAP), never for a user.
  MapWriter
)

# Where platform/ and common/ keep their sources (tests, fuzzers, benchmarks, the real-window driver
# and the build's tools are no part of a program).
library_sources() {
  find platform common \( -name '*.cpp' -o -name '*.h' \) \
    -not -path '*/tests/*' -not -path '*/fuzz/*' -not -path '*/bench/*' -not -path 'platform/realwindow/*' | sort
}

# The names tagged "[file]": the declaration after a tagged comment, or the one the tag ends.
tagged=$(library_sources | xargs awk '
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
' | sort -u)
# The shared library's Load and Save members are matched as members (below), where the file
# dialogs' Save can be told apart.
tagged_re=$(grep -vxE 'Load|Save' <<< "$tagged" | paste -sd'|')
[ -n "$tagged_re" ] || { echo "no declaration of platform/ or common/ carries the tag [file]"; exit 1; }

primitives="(^|[^A-Za-z0-9_])(${system}|${own}|${tagged_re})([^A-Za-z0-9_]|$)"
# Also any call of a Load or Save member (the shared library's CSV, vocabulary and list files), except
# the file dialogs' Save, which only asks for a name.
members='(\\.|->)(Load|Save)[ \t]*\\('

# The call sites "<source>:<function>" of the files named on standard input that match the regular
# expression given.
sites_of() {
  xargs awk -v re="$1" -v members="$members" -v classes="${2:-0}" '
    FNR == 1 { fn = "" }
    # In platform/ and common/, what a class defined in a source does belongs to that class.
    classes && /^(class|struct) [A-Za-z_][A-Za-z_0-9]*[^;]*$/ { s = $0; sub(/^(class|struct) /, "", s); sub(/[^A-Za-z_0-9].*/, "", s); fn = s }
    # A definition starts in the first column: remember the name before its bracket.
    /^[A-Za-z_][^;]*\(/ && $0 !~ /^(namespace|using|class|struct|enum|static_assert|return|typedef|template *<[^(]*$)/ {
      s = $0; sub(/\(.*/, "", s); n = split(s, w, /[ *&]+/); name = w[n]
      if (name ~ /^[A-Za-z_~][A-Za-z_0-9:~<>]*$/) fn = name
    }
    /^[ \t]*(\/\/|#)/ { next }
    # Declarations (of headers mostly) name a routine without calling it. Inside a function of a
    # source, a line of that shape makes an object ("platform::ReportPreview preview(owner, r);").
    /^[ \t]*(class|struct) / || /= (default|delete);[ \t]*$/ { next }
    (FILENAME ~ /\.h$/ || $0 ~ /^[A-Za-z_]/) && /^[ \t]*((virtual|static|inline|explicit|friend) )*[A-Za-z_][A-Za-z_0-9:<>]*[ *&]+[A-Za-z_~][A-Za-z_0-9]*\(.*\)[ a-z]*(= *[a-z0-9]+)?;[ \t]*$/ { next }
    (FILENAME ~ /\.h$/ || $0 ~ /^[A-Za-z_~]/) && /^[ \t]*~?[A-Za-z_][A-Za-z_0-9]*\(.*\)( = (default|delete))?;[ \t]*$/ { next }
    # What a line calls, without its comment and the texts it quotes.
    { line = $0; sub(/\/\/.*/, "", line); gsub(/"([^"\\]|\\.)*"/, "\"\"", line)
      hit = line ~ re || (line ~ members && line !~ /FileDialogs\(\)/) }
    hit && fn != "" { print FILENAME ":" fn }
    hit && fn == "" { print FILENAME ":(file scope)" }
  ' | sort -u
}

status=0

# The tags hold: every function of platform/ and common/ that reaches a file is tagged, by its own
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
done <<< "$(library_sources | sites_of "(^|[^A-Za-z0-9_])(${system}|${tagged_re})([^A-Za-z0-9_]|\$)" 1)"
[ $untagged -eq 0 ] || status=1

# File calls that no command of the installed program reaches, each with the reason; every other
# site needs a row.
not_commands=(
  # The frame solver can read its input from a file, but the program always hands it the text in
  # memory; only the solver's own table tests use the file.
  "hirvela/analysis/ReadFemInput.cpp:ReadFemInput"
)

for program in "${@:-vaskila kalvoneri hirvela sivuri}"; do
  for program in $program; do
    table="$program/ui/tests/FileCommandsTest.cpp"
    sites=$(find "$program" \( -name '*.cpp' -o -name '*.h' \) \
              -not -path '*/tests/*' -not -path '*/journeys/*' -not -path '*/fuzz/*' \
              -not -path '*/bench/*' -not -path '*/datagen/*' -not -path '*/picturegen/*' | sort |
            sites_of "$primitives")
    missing=0
    while IFS= read -r site; do
      [ -n "$site" ] || continue
      [[ " ${not_commands[*]} " == *" $site "* ]] && continue
      if [ ! -f "$table" ] || ! grep -qF "\"$site\"" "$table"; then
        [ $missing -eq 0 ] && echo "$program: file calls that no row of $table covers:"
        echo "  $site"
        missing=$((missing + 1))
      fi
    done <<< "$sites"
    [ $missing -eq 0 ] || status=1
  done
done
exit $status
