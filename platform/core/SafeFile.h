#pragma once
// Writes that never leave a half-written file under the real name: the bytes go to a temporary
// file beside the target, which is renamed into place only when complete.
//
// Usage:
//   if (!platform::WriteFileAtomically(platform::NativePath(path), bytes)) ...  // old file kept
//   const auto tmp = platform::TemporaryPathFor(target);   // a writer that streams its file ...
//   platform::CommitTemporaryFile(tmp, target);            // ... renames it when it is finished

#include <filesystem>
#include <string_view>

namespace platform {

// The temporary name beside `path` that an atomic write uses ("name.tmp<pid>"), so that two
// processes saving the same file do not write into one temporary file.
std::filesystem::path TemporaryPathFor(const std::filesystem::path& path);

// Writes `data` to a temporary file beside `path` and renames it into place. On failure the
// temporary file is removed and `path` is left as it was. Returns true when written.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view data);

// Renames a finished temporary file onto `path`; removes the temporary file when that fails.
bool CommitTemporaryFile(const std::filesystem::path& temporary, const std::filesystem::path& path);

}  // namespace platform
