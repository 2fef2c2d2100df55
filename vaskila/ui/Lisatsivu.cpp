#include "vaskila/ui/Lisatsivu.h"

#include "common/TextRoutines.h"
#include "platform/ui/Strings.h"
#include "vaskila/model/KAIKKI_data.h"
#include "vaskila/ui/DialogChecks.h"

#include <string>
#include <vector>

int InitProjectTextsPage(KAIKKI_data& data, platform::StringGrid& grid, platform::Memo& memo) {
    const KieliSanasto& v = *data.vocabulary;
    if (v.HasSection(501)) {
        for (int r = 0; r < 4; ++r) grid.SetCells(0, r, v.Text(501, r + 3));
    }
    return ShowProjectTexts(data, grid, memo);
}

int ShowProjectTexts(KAIKKI_data& data, platform::StringGrid& grid, platform::Memo& memo) {
    const ZELalkio* texts = data.projectTexts.get();
    if (!texts) return 0;
    for (int r = 0; r < 4; ++r) {
        if (const char* t = texts->Text(r)) grid.SetCells(1, r, ShownText(t));
    }
    if (const char* t = texts->Text(4)) memo.SetText(t);
    return 0;
}

namespace {
constexpr auto& kProjectTextLimits = KAIKKI_data::kProjectTextLimits;
constexpr int kFreeText = 4;
}  // namespace

std::size_t ProjectTextLength(int row) { return row >= 0 && row < 4 ? kProjectTextLimits[row] : 0; }


namespace {

// The memo's lines as far as the project keeps them, a line end counting one character as the
// free text's rule counts it; true when some were cut.
bool KeepFreeTextLines(std::vector<std::string>& lines) {
    const std::size_t limit = kProjectTextLimits[kFreeText];
    std::size_t kept = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::size_t separator = i > 0 ? 1 : 0;
        if (kept + separator + lines[i].size() <= limit) {
            kept += separator + lines[i].size();
            continue;
        }
        if (kept + separator < limit) {
            lines[i].resize(limit - kept - separator);
            lines.resize(i + 1);
        } else {
            lines.resize(i);
        }
        return true;
    }
    return false;
}

std::string Joined(const std::vector<std::string>& lines, const char* separator) {
    std::string whole;
    for (std::size_t i = 0; i < lines.size(); ++i) whole += (i > 0 ? separator : "") + lines[i];
    return whole;
}

}  // namespace

bool LimitFreeText(platform::Memo& memo, const std::string& label) {
    std::vector<std::string> lines = platform::SplitLines(memo.Text());
    if (!KeepFreeTextLines(lines)) return false;
    memo.SetText(Joined(lines, "\n"));
    ShowTextCut(label, kProjectTextLimits[kFreeText]);
    return true;
}

int StoreProjectTexts(KAIKKI_data& data, platform::StringGrid& grid, platform::Memo& memo) {
    ZELalkio* texts = data.projectTexts.get();
    if (!texts) return 0;
    for (int r = 0; r < 4; ++r) {
        std::string text = grid.Cells(1, r);
        // The project file keeps each short text on one line; a tab it keeps as it is.
        for (char& c : text) {
            if (c == '\r' || c == '\n') c = ' ';
        }
        if (text.size() > kProjectTextLimits[r]) text.resize(kProjectTextLimits[r]);
        if (text.empty()) text = " ";
        texts->SetField(r, text.c_str(), nullptr, nullptr);
    }
    // Lines separated by CR LF, as project files hold the free text.
    std::vector<std::string> lines = platform::SplitLines(memo.Text());
    KeepFreeTextLines(lines);
    texts->SetField(kFreeText, Joined(lines, "\r\n").c_str(), nullptr, nullptr);
    return 0;
}
