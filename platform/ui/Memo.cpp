#include "platform/ui/Memo.h"

#include <QPlainTextEdit>
#include <QTextDocument>

#include "platform/services/QtText.h"
#include "platform/ui/Events.h"
#include "platform/ui/TextLines.h"

namespace platform {

namespace {
QPlainTextEdit* Editor(const Control* c) { return static_cast<QPlainTextEdit*>(c->Widget()); }
}

Memo::Memo(Control* parent) : Control(parent, new QPlainTextEdit) {
    Widget()->resize(185, 89);
    lines_ = std::make_unique<TextLines>(Editor(this)->document(), Host());
    WatchEvents(Editor(this)->viewport());
    QObject::connect(Editor(this), &QPlainTextEdit::textChanged, Host(), [this] { Fire(OnChange); });
}

Memo::~Memo() = default;

std::string Memo::Text() const { return DocumentText(*Editor(this)->document()); }

void Memo::SetText(const std::string& text) {
    if (text == Text()) return;
    Editor(this)->setPlainText(ToQt(text));
}

bool Memo::ReadOnly() const { return Editor(this)->isReadOnly(); }
void Memo::SetReadOnly(bool readOnly) { Editor(this)->setReadOnly(readOnly); }

void Memo::SetWordWrap(bool wrap) {
    Editor(this)->setLineWrapMode(wrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
}

void Memo::SetScrollBars(bool vertical, bool horizontal) {
    Editor(this)->setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAsNeeded);
    Editor(this)->setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAsNeeded);
}

}  // namespace platform
