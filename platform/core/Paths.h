#pragma once
// Paths as the programs hold them: Windows-1252 texts whose parts are separated by '\' (as stored
// in files and as the programs join names) or '/' (as Linux writes them). These helpers turn such
// a text into a file-system path, join and split names, and know the program folder.
//
// Usage:
//   std::string lang = platform::JoinPath(platform::ProgramFolderText(), "lang001.dat");
//   std::string tul  = platform::JoinPath(folder, "energiatodistus\\tulokset.dat"); // '\' -> native
//   if (platform::FileExists(lang)) ...
//   std::filesystem::path p = platform::NativePath(lang);  // for std::filesystem / fopen
//   platform::SetProgramFolder(fixtureDir);                // tests: point the program at fixtures
//   auto [folder, name] = platform::SplitPath("C:\\data\\house.lam");  // "C:\\data", "house.lam"

#include <cstdint>
#include <ctime>
#include <map>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace platform {

// The separator the programs write when they join names.
constexpr char kNativeSeparator = static_cast<char>(std::filesystem::path::preferred_separator);

// True for '\' and '/': both separate parts of a stored path.
constexpr bool IsSeparator(char c) { return c == '\\' || c == '/'; }

// The folder of the running executable, unless a test has set another one.
std::filesystem::path ProgramFolder();
std::string ProgramFolderText();  // the same as Windows-1252 text, without a final separator
// Points ProgramFolder at the given folder (tests); an empty path returns to the executable's.
void SetProgramFolder(const std::filesystem::path& folder);

// A Windows-1252 path text as a file-system path: separators become native, the text UTF-8.
std::filesystem::path NativePath(std::string_view path);
// A file-system path as Windows-1252 text (characters the code page lacks become '?').
std::string PathText(const std::filesystem::path& path);

// Joins folder and name with the native separator (none is doubled); every '\' or '/' inside the
// name becomes native too. An empty folder gives the name alone.
std::string JoinPath(std::string_view folder, std::string_view name);
// Replaces every '\' and '/' by the native separator.
std::string ToNativeSeparators(std::string_view path);

// Splits at the last '\' or '/': (folder without the final separator, name). No separator: ("", path).
std::pair<std::string, std::string> SplitPath(std::string_view path);
std::string FileNameOf(std::string_view path);
std::string FolderOf(std::string_view path);
// The extension of the file name with its dot (".lam"), or "" when the name has none.
std::string ExtensionOf(std::string_view path);
// The same in ASCII lower case (".lam" for "HOUSE.LAM"), to compare extensions without regard to case.
std::string LowerExtensionOf(std::string_view path);
// The path with the extension of its file name replaced (extension given with its dot).
std::string ChangeExtension(std::string_view path, std::string_view extension);

bool FileExists(std::string_view path);  // an existing regular file
bool PathExists(std::string_view path);  // anything under the name: a file, a folder, a device
bool FolderExists(std::string_view path);  // an existing folder
// Whether the file that the path reaches (through links) lies directly in the folder, however
// each is spelt (relative, through links, "." and ".."); false when either is not there.
bool FileInFolder(std::string_view path, std::string_view folder);
// When the file was last changed (seconds since 1970), or nothing when it cannot be had.
std::optional<std::time_t> FileModifiedTime(std::string_view path);
// Whether the file is there and the user may start it as a program.
bool Executable(std::string_view path);
// The regular files of a folder whose extension is `extension` (any case, with its dot: ".pdf"),
// by name, each with its size in bytes and the time it was last written in nanoseconds; empty when
// the folder cannot be read. Tells whether a program wrote or rewrote such a file. [file]
std::map<std::string, std::pair<std::uintmax_t, std::int64_t>> FileStampsIn(std::string_view folder,
                                                                            std::string_view extension);

}  // namespace platform
