#include "vaskila/ui/Lisatsivu.h"

#include "common/TextRoutines.h"
#include "platform/ui/Strings.h"
#include "vaskila/model/KAIKKI_data.h"
#include "vaskila/ui/DialogChecks.h"

#include <string>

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

std::string FreeTextOf(const platform::Memo& memo) {
    const std::vector<std::string> lines = platform::SplitLines(memo.Text());
    std::string whole;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) whole += "\r\n";
        whole += lines[i];
    }
    return whole;
}

bool LimitFreeText(platform::Memo& memo, const std::string& label) {
    const std::size_t limit = kProjectTextLimits[kFreeText];
    const std::vector<std::string> lines = platform::SplitLines(memo.Text());
    std::string kept;       // the memo's text up to the limit, lines separated by '\n'
    std::size_t stored = 0;  // what the project keeps of it, CR LF counting two
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::size_t separator = i > 0 ? 2 : 0;
        if (stored + separator + lines[i].size() <= limit) {
            if (i > 0) kept += '\n';
            kept += lines[i];
            stored += separator + lines[i].size();
            continue;
        }
        if (stored + separator <= limit) {
            if (i > 0) kept += '\n';
            kept += lines[i].substr(0, limit - stored - separator);
        }
        memo.SetText(kept);
        ShowTextCut(label, limit);
        return true;
    }
    return false;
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
    std::string whole = FreeTextOf(memo);
    if (whole.size() > kProjectTextLimits[kFreeText]) whole.resize(kProjectTextLimits[kFreeText]);
    texts->SetField(kFreeText, whole.c_str(), nullptr, nullptr);
    return 0;
}
