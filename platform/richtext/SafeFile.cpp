#include "platform/richtext/SafeFile.h"

#include <fstream>
#include <system_error>

#include <unistd.h>

namespace platform {

std::filesystem::path TemporaryPathFor(const std::filesystem::path& path) {
    std::filesystem::path tmp = path;
    tmp += ".tmp" + std::to_string(static_cast<long>(::getpid()));
    return tmp;
}

bool CommitTemporaryFile(const std::filesystem::path& temporary, const std::filesystem::path& path) {
    std::error_code ec;
    std::filesystem::rename(temporary, path, ec);
    if (ec) {
        std::filesystem::remove(temporary, ec);
        return false;
    }
    return true;
}

bool WriteFileAtomically(const std::filesystem::path& path, const std::string& data) {
    const std::filesystem::path tmp = TemporaryPathFor(path);
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out.write(data.data(), static_cast<std::streamsize>(data.size()));
        out.flush();
        if (!out) {
            out.close();
            std::error_code ec;
            std::filesystem::remove(tmp, ec);
            return false;
        }
    }
    return CommitTemporaryFile(tmp, path);
}

int ReadFileBounded(const std::filesystem::path& path, std::size_t maxBytes, std::string& data) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return -1;
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    if (size < 0) return -1;
    if (static_cast<unsigned long long>(size) > maxBytes) return -3;
    in.seekg(0, std::ios::beg);
    data.assign(static_cast<std::size_t>(size), '\0');
    in.read(data.data(), size);
    if (in.gcount() != size) return -1;
    return 0;
}

}  // namespace platform
