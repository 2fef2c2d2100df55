#!/usr/bin/env bash
# The file-command check on a small tree of its own: a program's call through a tagged platform
# file function needs a row, and a platform function that reaches a file needs the tag.
set -euo pipefail
here=$(cd "$(dirname "$0")/../.." && pwd)
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
mkdir -p "$tree/scripts" "$tree/platform/core" "$tree/common" "$tree/vaskila/ui/tests"
cp "$here/scripts/check-file-commands.sh" "$tree/scripts/"
check() { bash "$tree/scripts/check-file-commands.sh" vaskila 2>&1; }
fail() { echo "FAILED: $1"; echo "$2"; exit 1; }

cat > "$tree/platform/core/Files.h" <<'H'
// Removes the file. [file]
bool RemoveFile(const char* path);
H
cat > "$tree/platform/core/Files.cpp" <<'C'
bool RemoveFile(const char* path) { return ::unlink(path) == 0; }
C
cat > "$tree/vaskila/ui/Form.cpp" <<'C'
void Form::DropOld() {
    platform::RemoveFile("vanha.pdf");
}
C
: > "$tree/vaskila/ui/tests/FileCommandsTest.cpp"
out=$(check) && fail "a call without a row passed" "$out"
grep -qF "vaskila/ui/Form.cpp:Form::DropOld" <<< "$out" || fail "the site is not named" "$out"

echo '{"Poista", {"vaskila/ui/Form.cpp:Form::DropOld"}},' > "$tree/vaskila/ui/tests/FileCommandsTest.cpp"
out=$(check) || fail "a call with its row failed" "$out"

# A platform function that reaches a file through a tagged one, without the tag itself.
cat > "$tree/common/Library.cpp" <<'C'
int Library::Drop() {
    return RemoveFile("kirjasto.dat") ? 0 : -1;
}
C
out=$(check) && fail "an untagged file function passed" "$out"
grep -qF "common/Library.cpp:Library::Drop" <<< "$out" || fail "the untagged function is not named" "$out"
echo "ok"
