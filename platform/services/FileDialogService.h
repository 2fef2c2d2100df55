#pragma once
// Open and save dialogs. The request carries what the programs set on their dialog components;
// the answer comes back in `fileName` (and `filterIndex`).

#include <string>

namespace platform {

struct FileDialogRequest {
    std::string title;
    // "Name|*.ext|Other|*.a;*.b": pairs of a display name and patterns, as the programs write them.
    std::string filter;
    int filterIndex = 1;          // 1-based; set to the chosen filter on return
    std::string defaultExt;       // without the dot; added when the chosen name has no extension
    std::string initialDir;
    std::string fileName;         // proposed name in, chosen full path out
    bool mustExist = false;       // open: the file must exist
    // Save: ask before replacing an existing file, "Ei" the answer of Enter. Every save dialog asks;
    // only a caller that writes the open project's own file back turns it off.
    bool overwritePrompt = true;
};

class FileDialogService {
public:
    virtual ~FileDialogService() = default;
    // True when the user chose a file; the request then holds the chosen path and filter.
    virtual bool Open(FileDialogRequest& request) = 0;
    virtual bool Save(FileDialogRequest& request) = 0;
};

}  // namespace platform
