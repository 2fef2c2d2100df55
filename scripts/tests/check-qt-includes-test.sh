#!/usr/bin/env bash
# The include check on a small tree of its own: a header that g++ refuses alone (a Qt class held by
# value or used inline behind a forward declaration, a standard header missing) fails, and passes
# once it includes what it uses; a header that compiled before fails again once a header it reads
# changes under it.
set -euo pipefail
here=$(cd "$(dirname "$0")/../.." && pwd)
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
mkdir -p "$tree/platform/ui" "$tree/build"
qt=$(qtpaths6 --query QT_INSTALL_HEADERS 2>/dev/null || echo /usr/include/x86_64-linux-gnu/qt6)
# The build's compile command of the folder's target, as CMake writes it.
cat > "$tree/build/compile_commands.json" <<J
[{"directory": "$tree/build", "file": "$tree/build/platform/ui/CMakeFiles/platform_ui.dir/Unity/unity_0_cxx.cxx",
  "command": "/usr/bin/c++ -I$tree -isystem $qt -isystem $qt/QtCore -isystem $qt/QtGui -isystem $qt/QtWidgets -Wall -Wextra -Werror -fPIC -std=c++20 -o platform/ui/CMakeFiles/platform_ui.dir/Unity/unity_0_cxx.cxx.o -c $tree/build/platform/ui/CMakeFiles/platform_ui.dir/Unity/unity_0_cxx.cxx"}]
J
check() { python3 "$here/scripts/check-qt-includes.py" "$tree" "$tree/build" 2>&1; }
fail() { echo "FAILED: $1"; echo "$2"; exit 1; }

# Each case: what the header declares first, its body, and the includes that make it whole.
cases=(
  'class QFont;|struct Style { QFont font_; };|#include <QFont>'
  'class QColor;|struct Style { int size; QColor colour = Qt::black; };|#include <QColor>'
  'class QWidget;|class Panel : public QWidget { };|#include <QWidget>'
  'class QColor; class QString;|#include <map>\n#include <vector>\nstruct Style { std::vector<QColor> colours; std::map<int, QString> names; std::size_t Count() const { return colours.size() + names.size(); } };|#include <QColor>\n#include <QString>'
  'class QFont; class QFontMetrics;|inline int LineHeight(const QFont& f) { return QFontMetrics(f).height(); }|#include <QFont>\n#include <QFontMetrics>'
  '#include <cstddef>|inline void Copy(char* to, const char* from, std::size_t n) { std::memcpy(to, from, n); }|#include <cstring>'
)
for c in "${cases[@]}"; do
  IFS='|' read -r first body whole <<< "$c"
  printf "#pragma once\n$first\n$body\n" > "$tree/platform/ui/Style.h"
  out=$(check) && fail "a header that does not compile alone passed: $body" "$out"
  grep -qF "platform/ui/Style.h does not compile alone" <<< "$out" || fail "the header is not named: $body" "$out"
  printf "#pragma once\n$whole\n$body\n" > "$tree/platform/ui/Style.h"
  out=$(check) || fail "a header that includes what it uses failed: $body" "$out"
done

# Pointers, references and by-value parameters and results need no more than the declaration.
cat > "$tree/platform/ui/Style.h" <<'H'
#pragma once
class QFont;
class QWidget;
struct Style {
    QWidget* owner = nullptr;
    void SetFont(const QFont& font);
    QFont Bigger(QFont font, int points) const;
};
H
out=$(check) || fail "a header with only pointers, references and declarations failed" "$out"

# A header that passed is checked again when a header it includes changes.
printf '#pragma once\n#include <QFont>\n' > "$tree/platform/ui/Fonts.h"
printf '#pragma once\n#include "platform/ui/Fonts.h"\nstruct Style { QFont font_; };\n' > "$tree/platform/ui/Style.h"
out=$(check) || fail "a header whole through another failed" "$out"
sleep 0.01
printf '#pragma once\nclass QFont;\n' > "$tree/platform/ui/Fonts.h"
out=$(check) && fail "a header broken by a change of the header it includes passed" "$out"
grep -qF "platform/ui/Style.h does not compile alone" <<< "$out" || fail "the broken header is not named" "$out"
echo "ok"
