#include "platform/ui/RichEdit.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextOption>

#include <algorithm>

#include "platform/core/Paths.h"
#include "platform/core/SafeFile.h"
#include "platform/core/TextFile.h"
#include "platform/richtext/RichTextQt.h"
#include "platform/richtext/RtfReader.h"
#include "platform/richtext/RtfWriter.h"
#include "platform/services/QtText.h"
#include "platform/services/Services.h"
#include "platform/ui/Events.h"
#include "platform/ui/TextLines.h"

namespace platform {

namespace {
QTextEdit* RichEditor(const Control* c) { return static_cast<QTextEdit*>(c->Widget()); }
constexpr double kPixelsPerPoint = 96.0 / 72.0;  // the fixed 96 dpi of pictures and text
}  // namespace

RichEdit::RichEdit(Control* parent) : Control(parent, new QTextEdit) {
    Widget()->resize(185, 89);
    RichEditor(this)->setAcceptRichText(false);  // pasted text comes in plain, as typed text does
    RichEditor(this)->setTabChangesFocus(false);
    lines_ = std::make_unique<TextLines>(RichEditor(this)->document(), Host());
    WatchEvents(RichEditor(this)->viewport());
    QObject::connect(RichEditor(this), &QTextEdit::textChanged, Host(), [this] { Fire(OnChange); });
    QObject::connect(Document(), &QTextDocument::contentsChange, Host(), [this](int at, int, int added) {
        if (!tabStops_.empty()) ApplyTabs(at, at + added);
    });
}

RichEdit::~RichEdit() = default;

QTextDocument* RichEdit::Document() const { return RichEditor(this)->document(); }

std::string RichEdit::Text() const { return DocumentText(*Document()); }

void RichEdit::SetText(const std::string& text) {
    if (text == Text()) return;
    RichEditor(this)->setPlainText(ToQt(text));
}

void RichEdit::Clear() { RichEditor(this)->clear(); }

bool RichEdit::ReadOnly() const { return RichEditor(this)->isReadOnly(); }
void RichEdit::SetReadOnly(bool readOnly) { RichEditor(this)->setReadOnly(readOnly); }

void RichEdit::SetWordWrap(bool wrap) {
    RichEditor(this)->setLineWrapMode(wrap ? QTextEdit::WidgetWidth : QTextEdit::NoWrap);
}

void RichEdit::SetTabStops(const std::vector<double>& points) {
    tabStops_ = points;
    ApplyTabs(0, Document()->characterCount());
}

void RichEdit::ApplyTabs(int from, int to) {
    // A paragraph's own tab positions rule its layout, so every paragraph carries the stops; new
    // paragraphs get them as they are made.
    if (applyingTabs_) return;
    applyingTabs_ = true;
    QList<QTextOption::Tab> tabs;
    for (double pt : tabStops_) tabs.append(QTextOption::Tab(pt * kPixelsPerPoint, QTextOption::LeftTab));
    for (QTextBlock b = Document()->findBlock(from); b.isValid() && b.position() <= to; b = b.next()) {
        if (b.blockFormat().tabPositions() == tabs) continue;
        QTextBlockFormat f = b.blockFormat();
        f.setTabPositions(tabs);
        QTextCursor(b).setBlockFormat(f);
    }
    applyingTabs_ = false;
}

int RichEdit::SelStart() const { return RichEditor(this)->textCursor().selectionStart(); }

int RichEdit::SelLength() const {
    const QTextCursor c = RichEditor(this)->textCursor();
    return c.selectionEnd() - c.selectionStart();
}

void RichEdit::SetSelStart(int position) {
    QTextCursor c = RichEditor(this)->textCursor();
    const int end = std::max(0, Document()->characterCount() - 1);
    c.setPosition(std::clamp(position, 0, end));
    RichEditor(this)->setTextCursor(c);
}

void RichEdit::SetSelLength(int length) {
    QTextCursor c = RichEditor(this)->textCursor();
    const int start = c.selectionStart();
    const int end = std::max(0, Document()->characterCount() - 1);
    c.setPosition(start);
    c.setPosition(std::clamp(start + std::max(0, length), 0, end), QTextCursor::KeepAnchor);
    RichEditor(this)->setTextCursor(c);
}

std::string RichEdit::SelText() const {
    QString text = RichEditor(this)->textCursor().selectedText();
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    return FromQt(text);
}

void RichEdit::SelectAll() { RichEditor(this)->selectAll(); }

void RichEdit::SetSelBold(bool bold) {
    QTextCharFormat f;
    f.setFontWeight(bold ? QFont::Bold : QFont::Normal);
    RichEditor(this)->textCursor().mergeCharFormat(f);
    RichEditor(this)->mergeCurrentCharFormat(f);
}

void RichEdit::SetSelColor(Rgb color) {
    QTextCharFormat f;
    f.setForeground(QColor(QRgb(color)));
    RichEditor(this)->textCursor().mergeCharFormat(f);
    RichEditor(this)->mergeCurrentCharFormat(f);
}

int RichEdit::FindText(const std::string& text, int start, int length) const {
    const std::string all = Text();
    if (text.empty() || start < 0 || length <= 0 || static_cast<size_t>(start) >= all.size()) return -1;
    const size_t end = std::min(all.size(), static_cast<size_t>(start) + static_cast<size_t>(length));
    const size_t at = all.find(text, static_cast<size_t>(start));
    if (at == std::string::npos || at + text.size() > end) return -1;
    return static_cast<int>(at);
}

void RichEdit::CopyToClipboard() {
    const std::string text = SelText();
    if (!text.empty()) Services().Clipboard().SetText(text);
}

bool RichEdit::LoadFromFile(const std::string& path) {
    if (path.empty()) return false;
    if (plainText_) {
        std::string text;
        if (ReadFileBounded(NativePath(path), kMaxRtfBytes, text) != 0) return false;
        lines_->SetText(text);
        return true;
    }
    RichDocument doc;
    if (LoadRichEditFile(NativePath(path), doc) != kRtfOk) return false;
    ToQTextDocument(doc, *Document());
    return true;
}

bool RichEdit::SaveToFile(const std::string& path) const {
    if (path.empty()) return false;
    if (plainText_) return WriteFileAtomically(NativePath(path), lines_->Text());
    return SaveRtf(NativePath(path), FromQTextDocument(*Document())) == 0;
}

}  // namespace platform
