#pragma once
// A multi-line plain text field. Changing its lines or text, in code or by typing, runs OnChange.

#include <functional>
#include <memory>
#include <string>

#include "platform/ui/Control.h"
#include "platform/ui/Strings.h"

namespace platform {

class Memo : public Control {
public:
    explicit Memo(Control* parent);
    ~Memo() override;
    Strings& Lines() { return *lines_; }
    const Strings& Lines() const { return *lines_; }
    std::string Text() const;
    void SetText(const std::string& text);
    bool ReadOnly() const;
    void SetReadOnly(bool readOnly);
    void SetWordWrap(bool wrap);
    void SetScrollBars(bool vertical, bool horizontal);

    std::function<void()> OnChange;

private:
    std::unique_ptr<Strings> lines_;
};

}  // namespace platform
