#include "vaskila/ui/DialogChecks.h"

#include "common/NameRules.h"
#include "common/TextRoutines.h"

#include "platform/services/MessageService.h"
#include "platform/services/Services.h"

#include <cstdio>

std::string FormatValue(const char* format, double value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, format, value);
    return buffer;
}

bool IsStorableFieldName(std::string_view name) {
    return IsStorableName(name) && name.find('\t') == std::string_view::npos;
}

void RefuseField(const platform::Label& label, platform::Edit& edit, const std::string& caption) {
    platform::Services().Messages().Show(label.Caption(), caption, platform::MessageButtons::Ok,
                                         platform::MessageIcon::Question);
    edit.SetFocus();
}

std::string RefusedNumberText(const std::string& label, const std::string& typed, double minimum, double maximum) {
    std::string name = label;
    while (!name.empty() && (name.back() == ':' || name.back() == ' ')) name.pop_back();
    std::string copy = typed;
    const bool number = ParseBoundedNumber(copy, nullptr, -1e300, 1e300) == 0;
    std::string text = name + ": ";
    if (typed.empty()) text += "arvo puuttuu.";
    else text += "\"" + typed + (number ? "\" ei ole sallittu arvo." : "\" ei ole luku.");
    return text + "\nSallitut arvot: " + FormatValue("%g", minimum) + " ... " + FormatValue("%g", maximum) + ".";
}

void RefuseNumberField(const platform::Label& label, platform::Edit& edit, const std::string& caption,
                       double minimum, double maximum) {
    platform::Services().Messages().Show(RefusedNumberText(label.Caption(), edit.Text(), minimum, maximum), caption,
                                         platform::MessageButtons::Ok, platform::MessageIcon::Question);
    edit.SetFocus();
}

bool LimitTypedCell(platform::StringGrid& grid, int col, int row, std::size_t limit) {
    const std::string text = grid.Cells(col, row);
    if (text.size() <= limit) return false;
    grid.SetCells(col, row, text.substr(0, limit));
    std::string label = grid.Cells(0, row);
    while (!label.empty() && (label.back() == ':' || label.back() == ' ')) label.pop_back();
    const std::string n = std::to_string(limit);
    platform::Services().Messages().Show(
        label + ": enintään " + n + " merkkiä.\nTeksti on lyhennetty " + n + " merkkiin.",
        "Liian pitkä teksti", platform::MessageButtons::Ok, platform::MessageIcon::Information);
    return true;
}
