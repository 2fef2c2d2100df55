#pragma once
// Which names can be stored in the program's row lines and project files. Those formats do not
// escape anything: a row line is split at ';', an empty field fails the row reader, a line break
// starts a new line and a line beginning with the section-header prefix starts a new section.
// Such a name would make the file unreadable, so it is refused where it is entered.

#include <string_view>

// True for a name that a row line or a one-line project field carries and reads back unchanged.
bool IsStorableName(std::string_view name);
// True for a free text of the project file: no header line inside; line breaks only when
// multiLine (they are stored as further lines).
bool IsStorableText(std::string_view text, bool multiLine);
