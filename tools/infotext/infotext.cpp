// Build tool: turns a UTF-8 information text into the RTF file that a dialog shows in its rich
// edit. One line is one paragraph; a line beginning with "# " is a bold heading; an empty line
// stays an empty paragraph. Fails the build on a character outside Windows-1252.
#include "platform/core/cp1252.h"
#include "platform/richtext/RtfWriter.h"

#include <cstdio>
#include <fstream>
#include <string>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: infotext <utf-8 text> <rtf target>\n");
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "infotext: cannot read %s\n", argv[1]);
        return 1;
    }
    platform::RichDocument doc;
    platform::RichFormat body;
    body.halfPoints = 18;
    platform::RichFormat heading = body;
    heading.bold = true;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        bool lossy = false;
        const bool isHeading = line.rfind("# ", 0) == 0;
        const std::string text = platform::Utf8ToCp1252(isHeading ? line.substr(2) : line, '?', &lossy);
        if (lossy) {
            std::fprintf(stderr, "infotext: %s holds characters outside Windows-1252\n", argv[1]);
            return 1;
        }
        doc.AddLine(text, isHeading ? heading : body);
    }
    if (platform::SaveRtf(argv[2], doc) != 0) {
        std::fprintf(stderr, "infotext: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
