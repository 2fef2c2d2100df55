#!/usr/bin/env bash
# The file-command check on a small tree of its own, built as the suite is: what the objects link of
# the file system is found outside platform/core whatever its spelling, a platform function that
# reaches a file needs the tag, and a program's function that reaches a file, however many of its
# own calls away, needs a row of its table whose command ran and reaches it: by its code's calls,
# the test's functions it hands on, or a handler it fired.
set -euo pipefail
here=$(cd "$(dirname "$0")/../.." && pwd)
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
qt=$(qtpaths6 --query QT_INSTALL_HEADERS 2>/dev/null || echo /usr/include/x86_64-linux-gnu/qt6)
flags="-std=c++20 -g1 -O1 -fPIC -I$tree -isystem $qt -isystem $qt/QtCore -isystem $qt/QtGui"
fail() { echo "FAILED: $1"; echo "$2"; exit 1; }

# Compiles every source of the tree into build/ with its compile commands, as CMake lays them out.
build() {
  local src entries=() n=0
  mkdir -p "$tree/build"
  find "$tree/build" -name '*.o' -delete
  while IFS= read -r src; do
    local obj="$tree/build/${src%.cpp}.o"
    mkdir -p "$(dirname "$obj")"
    g++ $flags -c "$tree/$src" -o "$obj" &
    entries+=("{\"directory\": \"$tree/build\", \"file\": \"$tree/$src\", \"command\": \"g++ $flags -o $obj -c $tree/$src\"}")
    n=$((n + 1))
  done < <(cd "$tree" && find platform common vaskila -name '*.cpp' \( -not -path '*/tests/*' -o -name FileCommandsTest.cpp \) | sort)
  wait
  (IFS=,; echo "[${entries[*]}]") > "$tree/build/compile_commands.json"
}
check() { build; bash "$tree/scripts/check-file-commands.sh" --build "$tree/build" vaskila 2>&1; }

# The table of file commands: the declarations it needs, then one row a line, "<command>|<code>";
# each command is a function object rows::CommandN, as a row's lambda is one of its own type.
table() {
  local declarations=$1 i=0 row rows=""
  shift
  {
    echo '#include "platform/ui/tests/FileCommand.h"'
    echo '#include <vector>'
    echo "$declarations"
    echo 'namespace rows {'
    echo 'struct Row { const char* command; suite_test::FileCommand<void()> run; };'
    for row in "$@"; do
      echo "struct Command$i { void operator()() const { ${row#*|} } };"
      rows+="{\"${row%%|*}\", Command$i{}},"
      i=$((i + 1))
    done
    echo "const std::vector<Row> kRows = {$rows};"
    echo '}'
    echo 'void RunRows() { for (const rows::Row& r : rows::kRows) r.run(); }'
  } > "$tree/vaskila/ui/tests/FileCommandsTest.cpp"
}
# What the tests ran, as the test program writes it: "command <type>" and "handler <type>" lines.
ran() {
  mkdir -p "$tree/build/file-commands"
  printf '%s\n' "$@" > "$tree/build/file-commands/vaskila.fired"
}

# A platform file function, and a window of the program that calls it with its row.
fresh() {
  rm -rf "${tree:?}"/*
  mkdir -p "$tree/scripts" "$tree/platform/core" "$tree/platform/ui" "$tree/common" "$tree/vaskila/ui/tests" \
    "$tree/vaskila/model"
  cp "$here/scripts/check-file-commands.sh" "$here/scripts/linked-file-use.py" "$tree/scripts/"
  mkdir -p "$tree/platform/ui/tests"
  cp "$here/platform/ui/Events.h" "$tree/platform/ui/"
  cp "$here/platform/ui/tests/FileCommand.h" "$tree/platform/ui/tests/"
  cat > "$tree/platform/core/Files.h" <<'H'
namespace platform {
// Removes the file. [file]
bool RemoveFile(const char* path);
}
H
  cat > "$tree/platform/core/Files.cpp" <<'C'
#include "platform/core/Files.h"
#include <unistd.h>
bool platform::RemoveFile(const char* path) { return ::unlink(path) == 0; }
C
  cat > "$tree/vaskila/ui/Form.cpp" <<'C'
#include "platform/core/Files.h"
struct Form { void DropOld(); };
void Form::DropOld() {
    platform::RemoveFile("vanha.pdf");
}
C
  table 'struct Form { void DropOld(); };' 'Poista|Form().DropOld();'
  ran "command rows::Command0"
}

fresh
out=$(check) || fail "a call with its row failed" "$out"

table ''
out=$(check) && fail "a call without a row passed" "$out"
grep -qF "vaskila/ui/Form.cpp:Form::DropOld" <<< "$out" || fail "the site is not named" "$out"

# Its name in a comment, in a text, or in a table of names that no row runs covers nothing.
table '// {"Poista", {"vaskila/ui/Form.cpp:Form::DropOld"}},
/* {"Poista", {"vaskila/ui/Form.cpp:Form::DropOld"}}, */
const char* const kUnused[] = {"vaskila/ui/Form.cpp:Form::DropOld", "vaskila/ui/Form.cpp:DropOld"};
const char* Said() { return "vaskila/ui/Form.cpp:Form::DropOld"; }' 'Kysy|(void)Said();'
out=$(check) && fail "names in a comment, a text and an unused table passed" "$out"
grep -qF "vaskila/ui/Form.cpp:Form::DropOld" <<< "$out" || fail "the site is not named" "$out"

# A row whose command the tests did not run covers nothing; nor do tests that ran nothing.
table 'struct Form { void DropOld(); };' 'Poista|Form().DropOld();'
ran "command rows::Command7"
out=$(check) && fail "a row that did not run passed" "$out"
grep -qF "vaskila/ui/Form.cpp:Form::DropOld" <<< "$out" || fail "the site is not named" "$out"
rm "$tree/build/file-commands/vaskila.fired"
out=$(check) && fail "a table whose tests did not run passed" "$out"
grep -qF "run the tests vaskila_ui first" <<< "$out" || fail "the missing record is not named" "$out"

# A command that hands a script of the test on (a dialog's script) runs what the script calls.
fresh
table 'struct Form { void DropOld(); };
void RunScript(void (*script)(Form&));
void Script(Form& f) { f.DropOld(); }' 'Poista|RunScript(&Script);'
out=$(check) || fail "a script handed on was not seen" "$out"

# A handler that the window wires and the command fires by a click: run when the tests noted it.
fresh
mkdir -p "$tree/vaskila/ui"
cat > "$tree/platform/ui/Button.h" <<'H'
#include <functional>
struct Button { std::function<void()> OnClick; void Click(); };
H
cat > "$tree/vaskila/ui/Form.cpp" <<'C'
#include "platform/core/Files.h"
#include "platform/ui/Button.h"
struct Form { Form(); Button poista; void DropOld(); };
Form::Form() { poista.OnClick = [this] { DropOld(); }; }
void Form::DropOld() {
    platform::RemoveFile("vanha.pdf");
}
C
table '#include "platform/ui/Button.h"
struct Form { Form(); Button poista; void DropOld(); };' 'Poista|Form().poista.Click();'
out=$(check) && fail "a click whose handler was not noted passed" "$out"
grep -qF "vaskila/ui/Form.cpp:Form::DropOld" <<< "$out" || fail "the site is not named" "$out"
ran "command rows::Command0" "handler Form::Form()::{lambda()#1}"
out=$(check) || fail "the handler the click fired was not seen" "$out"

# A platform function that reaches a file through a tagged one, without the tag itself.
fresh
cat > "$tree/common/Library.cpp" <<'C'
#include "platform/core/Files.h"
struct Library { int Drop(); };
int Library::Drop() {
    return platform::RemoveFile("kirjasto.dat") ? 0 : -1;
}
C
out=$(check) && fail "an untagged file function passed" "$out"
grep -qF "common/Library.cpp:Library::Drop" <<< "$out" || fail "the untagged function is not named" "$out"

# Each way of reaching a file, one function a line: outside platform/core every one is named by its
# line, and in platform/core every function that is not tagged is named. What only looks like a
# file call is none: the remove algorithm, a painter's save, a path, names in comments and texts.
ways=(
  'if (exists(p)) return 1;'
  'copy_file(p, p);'
  'remove_all(p);'
  'resize_file(p, 0);'
  'create_directories(p);'
  'f::rename(p, p);'
  'stdfs::remove(p);'
  'auto* o = &std::fopen; return reinterpret_cast<long>(o);'
  'return ::access(a, F_OK);'
  'return ::chdir(a);'
  'return ::dlopen(a, RTLD_NOW) != nullptr;'
  'QImage picture(name); return picture.width();'
  'QPixmap pix(name); return pix.width();'
  'return QMimeDatabase().mimeTypeForFile(name).name().size();'
  'return QResource::registerResource(name);'
  'return std::rename(a, a);'
  'return std::remove(a);'
  'return ::remove(a);'
  'return ::open(a, O_RDONLY);'
  'return std::freopen(a, "w", stderr) != nullptr;'
  'std::ofstream out(a);'
  'QDir(name).remove(name);'
  'return QFile::remove(name);'
  'QImage picture; return picture.load(name);'
  'QImage picture; return picture.save(name, "PNG");'
  'QTemporaryFile temporary; return temporary.open();'
  'QSettings settings(name, QSettings::IniFormat); return settings.allKeys().size();'
  'QImageReader reader(name); return reader.canRead();'
  'QPdfWriter writer(name); return writer.resolution();'
)
fresh
{
  printf '#include <%s>\n' cstdio filesystem fstream fcntl.h dlfcn.h unistd.h QDir QFile QImage QImageReader \
    QMimeDatabase QPdfWriter QPixmap QResource QSettings QTemporaryFile
  echo 'namespace s = std; namespace f = s::filesystem; namespace stdfs = std::filesystem;'
  for i in "${!ways[@]}"; do
    echo "long Way$i(const std::filesystem::path& p, const QString& name, const char* a) { ${ways[$i]} return 0; }"
  done
  echo 'FILE* (*gOpen)(const char*, const char*) = &std::fopen;'
} > "$tree/vaskila/model/Reach.cpp"
cp "$tree/vaskila/model/Reach.cpp" "$tree/platform/core/Reach.cpp"
cat > "$tree/platform/ui/Shapes.cpp" <<'C'
#include <QPainter>
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>
void Say(const std::string& text);
int Tidy(std::vector<int>& v, QPainter& painter, const std::filesystem::path& p) {
    v.erase(std::remove(v.begin(), v.end(), 0), v.end());
    painter.save();
    const std::filesystem::path folder = p.parent_path() / "kuvat";  // std::filesystem::remove(p) not here
    Say("std::rename(a, b) and QFile are words here");
    /* fopen(name, "r"); */
    return static_cast<int>(folder.string().size());
}
C
out=$(check) && fail "file interfaces outside platform/core passed" "$out"
for i in "${!ways[@]}"; do
  line=$(grep -n "^long Way$i(" "$tree/vaskila/model/Reach.cpp" | cut -d: -f1)
  grep -qE "^  vaskila/model/Reach.cpp:$line: " <<< "$out" || fail "the use outside platform/core is not named: ${ways[$i]}" "$out"
  grep -qxF "  platform/core/Reach.cpp:Way$i" <<< "$out" || fail "the untagged platform function is not named: ${ways[$i]}" "$out"
done
grep -qF "vaskila/model/Reach.o (from vaskila/model/Reach.cpp): fopen" <<< "$out" ||
  fail "a pointer to a file function in data is not named" "$out"
if grep -F "Shapes.cpp" <<< "$out"; then fail "something that is no file call was named" "$out"; fi

# A program's own file function, tagged in its header: the window's call of it needs its row too.
fresh
cat > "$tree/vaskila/model/Project.h" <<'H'
// Saves the project. [file]
int SaveProject(const char* path);
H
cat > "$tree/vaskila/model/Project.cpp" <<'C'
#include "vaskila/model/Project.h"
#include "platform/core/Files.h"
int SaveProject(const char* path) {
    return platform::RemoveFile(path) ? 0 : -1;
}
C
cat > "$tree/vaskila/ui/Window.cpp" <<'C'
#include "vaskila/model/Project.h"
void Say(const char* text);
struct Window { void SaveClick(); };
void Window::SaveClick() {
    if (SaveProject("talo.lam") != 0) Say("ei tallennettu");
}
C
declarations='#include "vaskila/model/Project.h"
struct Form { void DropOld(); };
struct Window { void SaveClick(); };'
table "$declarations" 'Poista|Form().DropOld();' 'Tallenna|SaveProject("talo.lam");'
ran "command rows::Command0" "command rows::Command1"
out=$(check) && fail "a window's call of the program's own file function passed without a row" "$out"
grep -qF "vaskila/ui/Window.cpp:Window::SaveClick" <<< "$out" || fail "the window's call is not named" "$out"
table "$declarations" 'Poista|Form().DropOld();' 'Tallenna|SaveProject("talo.lam");' 'Tallenna ikkunasta|Window().SaveClick();'
ran "command rows::Command0" "command rows::Command1" "command rows::Command2"
out=$(check) || fail "the program's own file function with its rows failed" "$out"

# A program function that writes a file without the tag is a file function all the same, and so is
# every function of the program that calls it, however many calls away (a helper of the window's
# own source among them): each needs its row.
fresh
cat > "$tree/vaskila/model/Library.cpp" <<'C'
#include "platform/core/Files.h"
namespace vaskila {
struct Library { int ExportLibraryText(const char* path); };
int Library::ExportLibraryText(const char* path) { return platform::RemoveFile(path) ? 0 : -1; }
}
C
cat > "$tree/vaskila/ui/Dialog.cpp" <<'C'
namespace vaskila { struct Library { int ExportLibraryText(const char* path); }; }
void Say(const char* text);
namespace {
[[gnu::noinline]] int Export(vaskila::Library& library) { return library.ExportLibraryText("kirjasto.txt"); }
}
struct Dialog { vaskila::Library library; void ExportClick(); };
void Dialog::ExportClick() {
    if (Export(library) != 0) Say("ei viety");
}
C
declarations='namespace vaskila { struct Library { int ExportLibraryText(const char* path); }; }
struct Dialog { vaskila::Library library; void ExportClick(); };
struct Form { void DropOld(); };'
table "$declarations" 'Poista|Form().DropOld();' 'Vie|vaskila::Library().ExportLibraryText("kirjasto.txt");'
ran "command rows::Command0" "command rows::Command1"
out=$(check) && fail "a window calling an untagged program function that writes a file passed" "$out"
for site in vaskila/ui/Dialog.cpp:Export vaskila/ui/Dialog.cpp:Dialog::ExportClick; do
  grep -qxF "  $site" <<< "$out" || fail "$site is not named" "$out"
done
table "$declarations" 'Poista|Form().DropOld();' 'Vie|vaskila::Library().ExportLibraryText("kirjasto.txt");' \
  'Vie ikkunasta|Dialog().ExportClick();'
ran "command rows::Command0" "command rows::Command1" "command rows::Command2"
out=$(check) || fail "the window's export with its rows failed" "$out"
echo "ok"
