// Build tool: copies a UTF-8 installation data file into the installation as Windows-1252,
// failing the build when a character has no place in the code page.
#include "platform/core/cp1252.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: textconv <utf-8 source> <windows-1252 target>\n");
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "textconv: cannot read %s\n", argv[1]);
        return 1;
    }
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    bool lossy = false;
    const std::string out = platform::Utf8ToCp1252(text, '?', &lossy);
    if (lossy) {
        std::fprintf(stderr, "textconv: %s holds characters outside Windows-1252\n", argv[1]);
        return 1;
    }
    std::ofstream o(argv[2], std::ios::binary | std::ios::trunc);
    o << out;
    if (!o) {
        std::fprintf(stderr, "textconv: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
