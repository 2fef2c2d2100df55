#pragma once
// The lines of a text document (memo, rich edit) as a string list. A document whose text ends in
// a line break has no extra empty last line, so a memo filled by Add holds exactly what was
// added. Platform-internal.

#include <string>
#include <vector>

#include "platform/ui/Strings.h"

class QObject;
class QTextDocument;

namespace platform {

// The document's text as the programs' text: every character kept as it is (Qt's plain text of a
// document turns a no-break space into a blank), paragraphs ended by '\n'.
std::string DocumentText(const QTextDocument& document);

class TextLines : public Strings {
public:
    // `context` ends the connection to the document when it goes.
    TextLines(QTextDocument* document, QObject* context);
    int Count() const override;
    std::string Get(int index) const override;
    void Set(int index, const std::string& text) override;
    void Insert(int index, const std::string& text) override;
    void Delete(int index) override;
    void Clear() override;
    void Assign(const std::vector<std::string>& texts) override;

private:
    const std::vector<std::string>& Lines() const;
    QTextDocument* document_;
    mutable std::vector<std::string> cache_;
    mutable bool dirty_ = true;
};

}  // namespace platform
