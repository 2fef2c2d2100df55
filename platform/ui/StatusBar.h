#pragma once
// The status line at the bottom of a window: one simple text, or panels of given widths.

#include <string>
#include <vector>

#include "platform/ui/Control.h"

class QLabel;

namespace platform {

class StatusBar : public Control {
public:
    explicit StatusBar(Control* parent);
    bool SimplePanel() const { return simple_; }
    void SetSimplePanel(bool simple);
    std::string SimpleText() const { return simpleText_; }
    void SetSimpleText(const std::string& text);

    // Adds a panel `width` pixels wide (the last one takes what is left); its index.
    int AddPanel(int width);
    int PanelCount() const { return static_cast<int>(panels_.size()); }
    std::string PanelText(int index) const;
    void SetPanelText(int index, const std::string& text);  // an index out of range is ignored
    int PanelWidth(int index) const;

protected:
    void SizeChanged() override;

private:
    struct PanelData {
        QLabel* label;
        int width;
        std::string text;
    };
    void Layout();
    bool simple_ = false;
    std::string simpleText_;
    QLabel* simpleLabel_;
    std::vector<PanelData> panels_;
};

}  // namespace platform
