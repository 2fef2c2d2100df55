#include "vaskila/ui/Lisatsivu.h"

#include "common/TextRoutines.h"
#include "platform/ui/Strings.h"
#include "vaskila/model/Edits.h"
#include "vaskila/model/KAIKKI_data.h"
#include "vaskila/model/ValueRules.h"
#include "vaskila/ui/DialogChecks.h"

#include <algorithm>
#include <array>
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

constexpr int kFreeText = 4;

std::string StoredText(const KAIKKI_data& data, int i) {
    const char* t = data.projectTexts ? data.projectTexts->Text(i) : nullptr;
    return t ? t : "";
}

// The characters a text takes as typed: its typed rule, or the length of the text the project
// holds when a file gave a longer one, which is shown whole and may be edited within its length.
std::size_t TypedLimit(const KAIKKI_data& data, int i) {
    const std::size_t typed = static_cast<std::size_t>(vaskila::kProjectTextTypedRules[i].maxLength);
    const std::string stored = StoredText(data, i);
    return std::max(typed, i == kFreeText ? vaskila::FreeTextLength(stored) : stored.size());
}

// The memo's lines as far as `limit` takes them, a line end counting one character as the free
// text's rule counts it; true when some were cut.
bool KeepFreeTextLines(std::vector<std::string>& lines, std::size_t limit) {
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

std::size_t ProjectTextLength(const KAIKKI_data& data, int row) {
    return row >= 0 && row < kFreeText ? TypedLimit(data, row) : 0;
}

bool HoldTypedProjectText(const KAIKKI_data& data, platform::StringGrid& grid, int row) {
    if (row < 0 || row >= kFreeText) return false;
    std::string text = grid.Cells(1, row);
    if (text.find_first_of("\r\n") == std::string::npos) return LimitTypedCell(grid, 1, row, TypedLimit(data, row));
    // A paste may bring line breaks that typing cannot: the one-line text takes none, and each
    // (CR LF as one) becomes a blank, as the project file would hold it, with a word to the user.
    std::string oneLine;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
        oneLine.push_back(text[i] == '\r' || text[i] == '\n' ? ' ' : text[i]);
    }
    const std::size_t limit = TypedLimit(data, row);
    TextRule rule = vaskila::kProjectTextTypedRules[row];
    rule.maxLength = static_cast<int>(limit);
    std::string said = "teksti sisältää rivinvaihdon; sallittu on " + rule.Allowed() + ".\nRivinvaihdot muutettiin välilyönneiksi.";
    if (oneLine.size() > limit) {
        oneLine.resize(limit);
        said += "\nTeksti on lyhennetty " + std::to_string(limit) + " merkkiin.";
    }
    grid.SetCells(1, row, oneLine);
    ShowCellChange(grid.Cells(0, row), said);
    return true;
}

bool LimitFreeText(const KAIKKI_data& data, platform::Memo& memo, const std::string& label) {
    std::vector<std::string> lines = platform::SplitLines(memo.Text());
    const std::size_t limit = TypedLimit(data, kFreeText);
    if (!KeepFreeTextLines(lines, limit)) return false;
    memo.SetText(Joined(lines, "\n"));
    ShowTextCut(label, limit);
    return true;
}

EditOutcome StoreProjectTexts(KAIKKI_data& data, platform::StringGrid& grid, platform::Memo& memo) {
    if (!data.projectTexts) return EditOutcome::Applied();
    std::array<std::string, 5> texts;
    for (int r = 0; r < 4; ++r) {
        std::string& text = texts[static_cast<std::size_t>(r)];
        text = grid.Cells(1, r);
        // A text shown as the project holds it stays as it is, whatever it holds.
        if (text == ShownText(StoredText(data, r))) {
            text = StoredText(data, r);
            continue;
        }
        // The project file keeps each short text on one line; a tab it keeps as it is.
        for (char& c : text) {
            if (c == '\r' || c == '\n') c = ' ';
        }
        if (text.empty()) text = " ";
    }
    // Lines separated by CR LF, as project files hold the free text; a text whose lines are those
    // the project holds keeps its own line ends.
    const std::vector<std::string> lines = platform::SplitLines(memo.Text());
    texts[kFreeText] = lines == platform::SplitLines(StoredText(data, kFreeText)) ? StoredText(data, kFreeText)
                                                                                  : Joined(lines, "\r\n");
    return vaskila::StoreProjectTexts(*data.projectTexts, texts);
}
