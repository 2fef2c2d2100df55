#!/usr/bin/env bash
# Every call that reads or writes a file, in a program's own sources, must be covered by a row of
# that program's table of file commands (<program>/ui/tests/FileCommandsTest.cpp), which tries each
# row against missing, empty, cut and binary files, folders, read-only places and a full disk.
# A call site is named "<source>:<function>" after the function that holds it; this script lists
# the sites no row names and fails when there is one.
set -euo pipefail
cd "$(dirname "$0")/.."

# The names through which program code touches a file: the platform's and the shared library's
# file routines and the standard and Qt ones that should not be used directly.
# Also any call of a Load or Save member (the shared library's CSV, vocabulary and list files), except
# the file dialogs' Save, which only asks for a name.
members='(\\.|->)(Load|Save)[ \t]*\\('
primitives='(^|[^A-Za-z0-9_])(WriteFileAtomically|AtomicFile|WriteTextFile|ReadTextFile|ReadFileBounded|OpenRegularFile|OpenRegularFileStream|LineReader|ChunkedLineReader|LoadFromFile|SaveToFile|SaveAsWmf|SaveRtf|LoadRtf|LoadRichEditFile|ReadPictureFile|SaveReportPdf|PdfFileSink|LoadMain|LoadSecond|ReadFile|WriteFile|fopen|ifstream|ofstream|fstream|QFile|QSaveFile|QImageWriter|QPdfWriter)([^A-Za-z0-9_]|$)'

# File calls that no command of the installed program reaches, each with the reason; every other
# site needs a row.
not_commands=(
  # The frame solver can read its input from a file, but the program always hands it the text in
  # memory; only the solver's own table tests use the file.
  "hirvela/analysis/ReadFemInput.cpp:ReadFemInput"
)

status=0
for program in "${@:-vaskila kalvoneri hirvela sivuri}"; do
  for program in $program; do
    table="$program/ui/tests/FileCommandsTest.cpp"
    sites=$(find "$program" \( -name '*.cpp' -o -name '*.h' \) \
              -not -path '*/tests/*' -not -path '*/journeys/*' -not -path '*/fuzz/*' \
              -not -path '*/bench/*' -not -path '*/datagen/*' -not -path '*/picturegen/*' | sort |
            xargs awk -v re="$primitives" -v members="$members" '
              FNR == 1 { fn = "" }
              # A definition starts in the first column: remember the name before its bracket.
              /^[A-Za-z_][^;]*\(/ && $0 !~ /^(namespace|using|class|struct|enum|static_assert|return|typedef|template *<[^(]*$)/ {
                s = $0; sub(/\(.*/, "", s); n = split(s, w, /[ *&]+/); name = w[n]
                if (name ~ /^[A-Za-z_~][A-Za-z_0-9:~<>]*$/) fn = name
              }
              /^[ \t]*(\/\/|#)/ { next }
              # Declarations (of headers mostly) name a routine without calling it.
              /^[ \t]*(class|struct) / || /= (default|delete);[ \t]*$/ { next }
              /^[ \t]*((virtual|static|inline|explicit|friend) )*[A-Za-z_][A-Za-z_0-9:<>]*[ *&]+[A-Za-z_~][A-Za-z_0-9]*\(.*\)[ a-z]*(= *[a-z0-9]+)?;[ \t]*$/ { next }
              /^[ \t]*~?[A-Za-z_][A-Za-z_0-9]*\(.*\)( = (default|delete))?;[ \t]*$/ { next }
              { line = $0; sub(/\/\/.*/, "", line); hit = line ~ re || (line ~ members && line !~ /FileDialogs\(\)/) }
              hit && fn != "" { print FILENAME ":" fn }
              hit && fn == "" { print FILENAME ":(file scope)" }
            ' | sort -u)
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
