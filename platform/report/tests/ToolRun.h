#pragma once
// Runs an outside reader (qpdf, pdftotext, pdftoppm) for the checks that real readers accept our
// files; a test skips when the tool is not installed.
// Shared by the tests of platform/report and platform/pdf (included from the repository root).
#include <cstdio>
#include <string>

namespace testtools {

inline bool HasTool(const std::string& name) {
    return std::system(("command -v " + name + " > /dev/null 2>&1").c_str()) == 0;
}

// Runs a shell command; returns its exit status and puts its standard output in `out`.
inline int Run(const std::string& command, std::string* out = nullptr) {
    FILE* p = popen((command + " 2>/dev/null").c_str(), "r");
    if (p == nullptr) return -1;
    std::string text;
    char buf[4096];
    std::size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) text.append(buf, n);
    const int status = pclose(p);
    if (out != nullptr) *out = text;
    return status;
}

}  // namespace testtools
