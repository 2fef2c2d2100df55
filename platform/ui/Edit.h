#pragma once
// A one-line text field. Setting its text in code runs OnChange, as typing does.

#include <functional>
#include <string>

#include "platform/ui/Control.h"

namespace platform {

class Edit : public Control {
public:
    explicit Edit(Control* parent);
    std::string Text() const;
    void SetText(const std::string& text);
    // At most this many characters; 0 means no limit.
    int MaxLength() const { return maxLength_; }
    void SetMaxLength(int length);
    bool ReadOnly() const;
    void SetReadOnly(bool readOnly);
    void SelectAll();
    // Puts the cursor before the first character, so that a text longer than the field shows its
    // start rather than its end (where setting a text leaves the cursor).
    void ShowFromStart();

    std::function<void()> OnChange;

private:
    int maxLength_ = 0;
};

}  // namespace platform
