#include "hirvela/ui/TextFormat.h"

#include "common/NameRules.h"
#include "common/TextRoutines.h"
#include "common/ZELsarakevektori.h"

#include "platform/core/Paths.h"
#include "platform/core/SafeFile.h"
#include "platform/services/Services.h"
#include "platform/ui/Control.h"
#include "platform/ui/Image.h"

#include <cstdarg>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <cstdio>

std::string FormatText(const char* format, ...) {
    char buf[512];
    va_list args;
    va_start(args, format);
    std::vsnprintf(buf, sizeof buf, format, args);
    va_end(args);
    return buf;
}

std::string RowText(const ZELsarakevektori& table, int row) {
    const char* text = table.GetText(row, 0);
    return text ? text : "";
}

std::string FieldText(const std::string& stored) {
    std::string shown;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = stored.find_first_of("\r\n", start);
        const std::string line =
            stored.substr(start, end == std::string::npos ? std::string::npos : end - start);
        shown += ShownText(line);
        if (end == std::string::npos) return shown;
        // The line break is kept as it stands ("\r\n" or a lone '\r' or '\n').
        std::size_t next = end + 1;
        if (stored[end] == '\r' && next < stored.size() && stored[next] == '\n') ++next;
        shown += stored.substr(end, next - end);
        start = next;
    }
}

namespace {

// A bitmap file states its own size in its header: one shorter than that was cut, and the picture
// reader would show the part that is there without a word.
bool CutBitmap(const std::string& path) {
    std::ifstream in(platform::NativePath(path), std::ios::binary);
    unsigned char head[6] = {};
    if (!in.read(reinterpret_cast<char*>(head), sizeof head) || head[0] != 'B' || head[1] != 'M') return false;
    const std::uintmax_t stated = head[2] | (head[3] << 8) | (head[4] << 16) | (std::uintmax_t{head[5]} << 24);
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(platform::NativePath(path), ec);
    return !ec && size < stated;
}

}  // namespace

void ShowInstalledPicture(platform::Image& image, const std::string& path, std::set<std::string>& told) {
    const bool cut = !path.empty() && CutBitmap(path);
    if (!path.empty() && !cut && image.LoadFromFile(path)) {
        image.Repaint();
        return;
    }
    image.Clear();
    image.Repaint();
    std::error_code ec;
    if (path.empty() || !std::filesystem::is_directory(platform::NativePath(platform::FolderOf(path)), ec) ||
        !told.insert(path).second)
        return;
    platform::Services().Messages().Show(
        platform::ReadFailureMessage(path, cut ? "Kuvatiedosto on katkennut." : "Tiedosto ei ole luettava kuva.") +
            "\nOhjekuva jää näyttämättä.",
        kError,
        platform::MessageButtons::Ok, platform::MessageIcon::Error);
}

std::string NameRefusal(const std::string& label, const std::string& name, std::size_t maxLength) {
    const std::string why = NameProblem(name, maxLength);
    if (why.empty()) return "";
    std::string head = label;
    while (!head.empty() && (head.back() == ':' || head.back() == ' ')) head.pop_back();
    return head.empty() ? why : head + ": " + why;
}

bool ShowEditOutcome(const EditOutcome& outcome, platform::MessageIcon refusedIcon, const char* refusedCaption,
                     platform::Control* focus) {
    auto& messages = platform::Services().Messages();
    if (!outcome.applied) {
        messages.Show(outcome.message, refusedCaption, platform::MessageButtons::Ok, refusedIcon);
        if (focus) focus->SetFocus();
        return false;
    }
    if (!outcome.message.empty())
        messages.Show(outcome.message, kNotice, platform::MessageButtons::Ok, platform::MessageIcon::Information);
    return true;
}
