#pragma once
// File helpers of the rich text, report and PDF writers: whole-file reads with a size limit and
// writes through a temporary file that is renamed into place only when complete.

#include <cstddef>
#include <filesystem>
#include <string>

namespace platform {

// The temporary name beside `path` that an atomic write uses ("name.tmp<pid>").
std::filesystem::path TemporaryPathFor(const std::filesystem::path& path);

// Writes `data` to a temporary file beside `path` and renames it into place. On failure the
// temporary file is removed and `path` is left as it was. Returns true when written.
bool WriteFileAtomically(const std::filesystem::path& path, const std::string& data);

// Renames a finished temporary file onto `path`; removes the temporary file when that fails.
bool CommitTemporaryFile(const std::filesystem::path& temporary, const std::filesystem::path& path);

// Reads a whole file of at most `maxBytes`. 0 read, -1 cannot be opened, -3 larger than the limit.
int ReadFileBounded(const std::filesystem::path& path, std::size_t maxBytes, std::string& data);

}  // namespace platform
