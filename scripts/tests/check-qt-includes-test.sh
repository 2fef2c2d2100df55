#!/usr/bin/env bash
# The Qt include check on a small tree of its own: a header that holds a Qt class by value (a
# member, a base) behind a forward declaration fails, and passes once it includes the class.
set -euo pipefail
here=$(cd "$(dirname "$0")/../.." && pwd)
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
mkdir -p "$tree/platform/ui"
check() { python3 "$here/scripts/check-qt-includes.py" "$tree" 2>&1; }
fail() { echo "FAILED: $1"; echo "$2"; exit 1; }

held=(
  'struct Style { QFont font_; };'
  'struct Style { int size; QColor colour = Qt::black; };'
  'class Panel : public QWidget { };'
  'struct Style { std::optional<QFont> font; };'
)
for holds in "${held[@]}"; do
  class=$(grep -oE 'Q[A-Z][A-Za-z]+' <<< "$holds" | head -1)
  printf '#pragma once\nclass %s;\n%s\n' "$class" "$holds" > "$tree/platform/ui/Style.h"
  out=$(check) && fail "a header holding $class behind a forward declaration passed: $holds" "$out"
  grep -qF "platform/ui/Style.h: holds $class" <<< "$out" || fail "the header is not named: $holds" "$out"
  printf '#pragma once\n#include <%s>\n%s\n' "$class" "$holds" > "$tree/platform/ui/Style.h"
  out=$(check) || fail "a header that includes $class failed: $holds" "$out"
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
echo "ok"
