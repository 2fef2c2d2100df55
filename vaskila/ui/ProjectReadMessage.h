#pragma once
// The message a user sees when a project file cannot be read: the file, what is wrong with it in
// words, and the reader's error code (kept for support questions).

#include <string>

// `code` is the negative result of KAIKKI_data::LoadProject or of the older-format reader.
// With `startsNew` the message also says that the program goes on with a new project (a file named
// on the command line).
std::string ProjectReadMessage(const std::string& path, int code, bool startsNew = false);
