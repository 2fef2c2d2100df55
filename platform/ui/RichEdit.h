#pragma once
// A rich text field: lines, a font, paragraph tab stops in points, and a selection that can be
// made bold or coloured. Files are saved as RTF (or as plain Windows-1252 text in plain-text mode)
// through a temporary file, so a failed save keeps the old file; loading takes RTF as rich text
// and any other file as plain lines, within the RTF reader's size limit.

#include <functional>
#include <memory>
#include <string>
#include <vector>
#include <QTextDocument>

#include "platform/ui/Control.h"
#include "platform/ui/Strings.h"


namespace platform {

class RichEdit : public Control {
public:
    explicit RichEdit(Control* parent);
    ~RichEdit() override;
    Strings& Lines() { return *lines_; }
    const Strings& Lines() const { return *lines_; }
    std::string Text() const;
    void SetText(const std::string& text);
    void Clear();
    bool ReadOnly() const;
    void SetReadOnly(bool readOnly);
    void SetWordWrap(bool wrap);

    // Tab stops of every paragraph, in points from the left edge.
    std::vector<double> TabStops() const { return tabStops_; }
    void SetTabStops(const std::vector<double>& points);

    // The selection, in characters from the start (a line break counts one).
    int SelStart() const;
    void SetSelStart(int position);  // also empties the selection
    int SelLength() const;
    void SetSelLength(int length);
    std::string SelText() const;
    void SelectAll();
    void SetSelBold(bool bold);
    void SetSelColor(Rgb color);
    // Position of `text` within [start, start + length) of the text, exact case; -1 when absent.
    int FindText(const std::string& text, int start, int length) const;

    // Copies the selection to the clipboard (as plain text until RTF is available).
    void CopyToClipboard();
    // False, and the text unchanged, when the file is missing, not a regular file, too large or
    // damaged RTF. `path` is a Windows-1252 text.
    bool LoadFromFile(const std::string& path);
    // False when the file cannot be written; the old file is then kept whole.
    bool SaveToFile(const std::string& path) const;
    // Plain-text mode: files are read and written as plain lines, without formatting.
    bool PlainText() const { return plainText_; }
    void SetPlainText(bool plain) { plainText_ = plain; }

    std::function<void()> OnChange;

    // For the platform layer (the rich text reader and writer).
    QTextDocument* Document() const;

private:
    void ApplyTabs(int from, int to);
    std::unique_ptr<Strings> lines_;
    std::vector<double> tabStops_;
    bool applyingTabs_ = false;
    bool plainText_ = false;
};

}  // namespace platform
