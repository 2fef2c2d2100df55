#include "platform/core/Paths.h"

#include <cctype>
#include <chrono>

#include "platform/core/cp1252.h"

#include <sys/stat.h>
#include <unistd.h>

#include <mutex>
#include <system_error>

namespace platform {
namespace {

std::mutex g_folderMutex;
std::filesystem::path g_folderOverride;

std::filesystem::path ExecutableFolder() {
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return std::filesystem::current_path(ec);
    return exe.parent_path();
}

std::size_t LastSeparator(std::string_view path) {
    for (std::size_t i = path.size(); i > 0; --i)
        if (IsSeparator(path[i - 1])) return i - 1;
    return std::string_view::npos;
}

}  // namespace

std::filesystem::path ProgramFolder() {
    {
        std::lock_guard<std::mutex> lock(g_folderMutex);
        if (!g_folderOverride.empty()) return g_folderOverride;
    }
    static const std::filesystem::path folder = ExecutableFolder();
    return folder;
}

std::string ProgramFolderText() {
    std::string text = PathText(ProgramFolder());
    while (text.size() > 1 && IsSeparator(text.back())) text.pop_back();
    return text;
}

void SetProgramFolder(const std::filesystem::path& folder) {
    std::lock_guard<std::mutex> lock(g_folderMutex);
    g_folderOverride = folder;
}

std::filesystem::path NativePath(std::string_view path) {
    return std::filesystem::path(Cp1252ToUtf8(ToNativeSeparators(path)));
}

std::string PathText(const std::filesystem::path& path) { return Utf8ToCp1252(path.string()); }

std::string ToNativeSeparators(std::string_view path) {
    std::string out(path);
    for (char& c : out)
        if (IsSeparator(c)) c = kNativeSeparator;
    return out;
}

std::string JoinPath(std::string_view folder, std::string_view name) {
    std::string out = ToNativeSeparators(folder);
    const std::string tail = ToNativeSeparators(name);
    if (out.empty()) return tail;
    std::size_t skip = 0;
    while (skip < tail.size() && tail[skip] == kNativeSeparator) ++skip;
    if (out.back() != kNativeSeparator) out.push_back(kNativeSeparator);
    out.append(tail, skip, std::string::npos);
    return out;
}

std::pair<std::string, std::string> SplitPath(std::string_view path) {
    const std::size_t at = LastSeparator(path);
    if (at == std::string_view::npos) return {std::string(), std::string(path)};
    return {std::string(path.substr(0, at)), std::string(path.substr(at + 1))};
}

std::string FileNameOf(std::string_view path) { return SplitPath(path).second; }

std::string FolderOf(std::string_view path) { return SplitPath(path).first; }

std::string ExtensionOf(std::string_view path) {
    const std::string name = FileNameOf(path);
    const std::size_t dot = name.rfind('.');
    if (dot == std::string::npos || dot == 0) return std::string();
    return name.substr(dot);
}

std::string LowerExtensionOf(std::string_view path) {
    std::string ext = ExtensionOf(path);
    for (char& c : ext)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return ext;
}

std::string ChangeExtension(std::string_view path, std::string_view extension) {
    const std::string ext = ExtensionOf(path);
    std::string out(path.substr(0, path.size() - ext.size()));
    out.append(extension);
    return out;
}

bool FileExists(std::string_view path) {
    if (path.empty()) return false;
    std::error_code ec;
    return std::filesystem::is_regular_file(NativePath(path), ec);
}

bool PathExists(std::string_view path) {
    if (path.empty()) return false;
    std::error_code ec;
    return std::filesystem::exists(NativePath(path), ec);
}

bool FolderExists(std::string_view path) {
    if (path.empty()) return false;
    std::error_code ec;
    return std::filesystem::is_directory(NativePath(path), ec);
}

bool FileInFolder(std::string_view path, std::string_view folder) {
    if (path.empty() || folder.empty()) return false;
    std::error_code ec;
    const std::filesystem::path file = std::filesystem::canonical(NativePath(path), ec);
    if (ec) return false;
    return std::filesystem::equivalent(file.parent_path(), NativePath(folder), ec) && !ec;
}

std::optional<std::time_t> FileModifiedTime(std::string_view path) {
    struct stat st {};
    if (path.empty() || ::stat(NativePath(path).c_str(), &st) != 0) return std::nullopt;
    return st.st_mtime;
}

bool Executable(std::string_view path) { return !path.empty() && ::access(NativePath(path).c_str(), X_OK) == 0; }

std::map<std::string, std::pair<std::uintmax_t, std::int64_t>> FileStampsIn(std::string_view folder,
                                                                            std::string_view extension) {
    std::map<std::string, std::pair<std::uintmax_t, std::int64_t>> files;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(NativePath(folder), ec)) {
        std::string ext = entry.path().extension().string();
        for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        std::string wanted(extension);
        for (char& c : wanted) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (ext != wanted || !entry.is_regular_file(ec)) continue;
        const auto written = entry.last_write_time(ec).time_since_epoch();
        files[entry.path().filename().string()] = {
            entry.file_size(ec), std::chrono::duration_cast<std::chrono::nanoseconds>(written).count()};
    }
    return files;
}

}  // namespace platform
