#!/usr/bin/env bash
# The file-command check on a small tree of its own: file interfaces are used only in platform/core
# (whatever their spelling), a platform function that reaches a file needs the tag, and a program's
# call of a tagged file function, the platform's or its own, needs a row that names it in code.
set -euo pipefail
here=$(cd "$(dirname "$0")/../.." && pwd)
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
check() { bash "$tree/scripts/check-file-commands.sh" vaskila 2>&1; }
fail() { echo "FAILED: $1"; echo "$2"; exit 1; }

# A platform file function, and a window of the program that calls it with its row.
fresh() {
  rm -rf "${tree:?}"/*
  mkdir -p "$tree/scripts" "$tree/platform/core" "$tree/platform/ui" "$tree/common" "$tree/vaskila/ui/tests" \
    "$tree/vaskila/model"
  cp "$here/scripts/check-file-commands.sh" "$tree/scripts/"
  cat > "$tree/platform/core/Files.h" <<'H'
// Removes the file. [file]
bool RemoveFile(const char* path);
H
  cat > "$tree/platform/core/Files.cpp" <<'C'
#include <unistd.h>
bool RemoveFile(const char* path) { return ::unlink(path) == 0; }
C
  cat > "$tree/vaskila/ui/Form.cpp" <<'C'
void Form::DropOld() {
    platform::RemoveFile("vanha.pdf");
}
C
  echo '{"Poista", {"vaskila/ui/Form.cpp:Form::DropOld"}},' > "$tree/vaskila/ui/tests/FileCommandsTest.cpp"
}

fresh
out=$(check) || fail "a call with its row failed" "$out"

: > "$tree/vaskila/ui/tests/FileCommandsTest.cpp"
out=$(check) && fail "a call without a row passed" "$out"
grep -qF "vaskila/ui/Form.cpp:Form::DropOld" <<< "$out" || fail "the site is not named" "$out"

# A row named only in a comment covers nothing.
for row in '// {"Poista", {"vaskila/ui/Form.cpp:Form::DropOld"}},' \
           '/* {"Poista", {"vaskila/ui/Form.cpp:Form::DropOld"}}, */'; do
  echo "$row" > "$tree/vaskila/ui/tests/FileCommandsTest.cpp"
  out=$(check) && fail "a row in a comment passed: $row" "$out"
done

# A platform function that reaches a file through a tagged one, without the tag itself.
fresh
cat > "$tree/common/Library.cpp" <<'C'
int Library::Drop() {
    return RemoveFile("kirjasto.dat") ? 0 : -1;
}
C
out=$(check) && fail "an untagged file function passed" "$out"
grep -qF "common/Library.cpp:Library::Drop" <<< "$out" || fail "the untagged function is not named" "$out"

# Each way of reaching a file: an untagged function of platform/core that uses it fails, and the same
# use anywhere else fails wherever it is, tagged or not.
spellings=(
  'std::filesystem::copy_file(a, b);'
  'std::filesystem::create_directories(a);'
  'std::rename(a, b);'
  'std::remove(a);'
  'if (::remove(a) != 0) return;'
  'const int fd = ::open(a, O_RDONLY);'
  'std::freopen(a, "w", stderr);'
  'std::ofstream out(a);'
  'QDir(folder).remove(name);'
  'QFile::remove(name);'
  'picture.load(name);'
  'picture.save(name, "PNG");'
  'QTemporaryFile temporary;'
  'QSettings settings(name, QSettings::IniFormat);'
  'QImageReader reader(name);'
  'QPdfWriter writer(name);'
  'stdfs::remove_all(a);'
)
for use in "${spellings[@]}"; do
  fresh
  printf 'namespace stdfs = std::filesystem;\nvoid Copy(const char* a, const char* b) {\n    %s\n}\n' "$use" \
    > "$tree/platform/core/Copy.cpp"
  out=$(check) && fail "an untagged platform function passed: $use" "$out"
  grep -qF "platform/core/Copy.cpp:Copy" <<< "$out" || fail "the untagged function is not named: $use" "$out"
  # The same use, tagged, outside platform/core.
  for place in platform/ui common vaskila/model; do
    sed 's|^void Copy|// Copies. [file]\nvoid Copy|' "$tree/platform/core/Copy.cpp" > "$tree/$place/Copy.cpp"
  done
  rm "$tree/platform/core/Copy.cpp"
  out=$(check) && fail "a file interface outside platform/core passed: $use" "$out"
  for place in platform/ui common vaskila/model; do
    grep -qE "^  $place/Copy.cpp:[0-9]+: " <<< "$out" || fail "the use in $place is not named: $use" "$out"
  done
done

# A header of a file interface is a use of it, wherever it is included.
fresh
printf '#include <fstream>\n' > "$tree/common/Stream.h"
out=$(check) && fail "an include of <fstream> in common/ passed" "$out"
grep -qF "common/Stream.h:1: <fstream>" <<< "$out" || fail "the include is not named" "$out"

# What only looks like a file call is none: the remove algorithm, a painter's save, a path, and
# file calls named in comments and texts.
fresh
cat > "$tree/platform/ui/Shapes.cpp" <<'C'
void Shapes::Tidy(std::vector<int>& v, QPainter& painter, const std::filesystem::path& p) {
    v.erase(std::remove(v.begin(), v.end(), 0), v.end());
    painter.save();
    const std::filesystem::path folder = p.parent_path();  // std::filesystem::remove(p) not here
    Say("std::rename(a, b) and QFile are words here");
    /* fopen(name, "r"); */
}
C
out=$(check) || fail "something that is no file call failed" "$out"

# A program's own file function, tagged in its header: the window's call of it needs its row too.
fresh
cat > "$tree/vaskila/model/Project.h" <<'H'
// Saves the project. [file]
int SaveProject(const char* path);
H
cat > "$tree/vaskila/model/Project.cpp" <<'C'
int SaveProject(const char* path) {
    return platform::RemoveFile(path) ? 0 : -1;
}
C
cat > "$tree/vaskila/ui/Window.cpp" <<'C'
void Window::SaveClick() {
    if (SaveProject("talo.lam") != 0) Say("ei tallennettu");
}
C
echo '{"Tallenna", {"vaskila/model/Project.cpp:SaveProject"}},' >> "$tree/vaskila/ui/tests/FileCommandsTest.cpp"
out=$(check) && fail "a window's call of the program's own file function passed without a row" "$out"
grep -qF "vaskila/ui/Window.cpp:Window::SaveClick" <<< "$out" || fail "the window's call is not named" "$out"
echo '{"Tallenna ikkunasta", {"vaskila/ui/Window.cpp:Window::SaveClick"}},' >> "$tree/vaskila/ui/tests/FileCommandsTest.cpp"
out=$(check) || fail "the program's own file function with its rows failed" "$out"
echo "ok"
