#include "vaskila/ui/DialogChecks.h"

#include "common/NameRules.h"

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
