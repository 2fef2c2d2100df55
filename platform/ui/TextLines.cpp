#include "platform/ui/TextLines.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include "platform/services/QtText.h"

namespace platform {

std::string DocumentText(const QTextDocument& document) {
    QString text = document.toRawText();
    for (QChar& c : text) {
        const char16_t u = c.unicode();
        // Paragraph and line ends, and the marks of a frame's start and end (none in a memo).
        if (u == QChar::ParagraphSeparator || u == QChar::LineSeparator || u == 0xFDD0 || u == 0xFDD1) c = u'\n';
    }
    return FromQt(text);
}

TextLines::TextLines(QTextDocument* document, QObject* context) : document_(document) {
    QObject::connect(document_, &QTextDocument::contentsChanged, context, [this] { dirty_ = true; });
}

const std::vector<std::string>& TextLines::Lines() const {
    if (dirty_) {
        cache_ = SplitLines(DocumentText(*document_));
        dirty_ = false;
    }
    return cache_;
}

int TextLines::Count() const { return static_cast<int>(Lines().size()); }

std::string TextLines::Get(int index) const {
    const auto& lines = Lines();
    return index >= 0 && index < static_cast<int>(lines.size()) ? lines[static_cast<size_t>(index)]
                                                                 : std::string();
}

void TextLines::Set(int index, const std::string& text) {
    if (index < 0 || index >= Count()) return;
    QTextCursor c(document_->findBlockByNumber(index));
    c.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    c.insertText(ToQt(text));
}

void TextLines::Insert(int index, const std::string& text) {
    const int n = Count();
    if (index < 0 || index > n) return;
    QTextCursor c(document_);
    if (index == n) {
        c.movePosition(QTextCursor::End);
        // Text typed without a final break ends in a line of its own: close it first.
        const bool open = !document_->isEmpty() && !document_->lastBlock().text().isEmpty();
        c.insertText((open ? QStringLiteral("\n") : QString()) + ToQt(text) + QStringLiteral("\n"));
    } else {
        c.setPosition(document_->findBlockByNumber(index).position());
        c.insertText(ToQt(text) + QStringLiteral("\n"));
    }
}

void TextLines::Delete(int index) {
    const int n = Count();
    if (index < 0 || index >= n) return;
    QTextBlock block = document_->findBlockByNumber(index);
    QTextCursor c(block);
    if (block.next().isValid()) {
        c.setPosition(block.next().position(), QTextCursor::KeepAnchor);
    } else {
        // The last line without a break: take the break before it.
        c.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        if (index > 0) {
            c.setPosition(block.previous().position() + block.previous().length() - 1);
            c.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
            c.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
        }
    }
    c.removeSelectedText();
}

void TextLines::Clear() { document_->clear(); }

void TextLines::Assign(const std::vector<std::string>& texts) {
    std::string all;
    for (const std::string& t : texts) all += t + "\n";
    document_->setPlainText(ToQt(all));
}

}  // namespace platform
