// Lays out a plain text document of the installation (UTF-8 source) as a PDF manual of A4 pages
// with the suite's own report writer: the programs' user guides, which their Help commands open,
// and the heat and moisture program's source list, which its materials name as their information
// file (the library dialog opens PDF documents only). GuideSource.h tells how the text is read.
//
// Usage: docpdf <text.txt> <out.pdf> <title> [<picture folder>]
//
// The pictures that the text names are <picture folder>/<name>.png. A picture that is not there, a
// text that names pictures without a folder, or a character that Windows-1252 cannot hold (it
// would print as "?") stops the build instead of reaching the reader as a guide with a hole in it.

#include "platform/core/cp1252.h"
#include "platform/graphics/Bitmap.h"
#include "tools/docpdf/GuideLayout.h"
#include "tools/docpdf/GuideSource.h"

#include <QGuiApplication>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    if (argc != 4 && argc != 5) {
        std::fprintf(stderr, "usage: docpdf <text.txt> <out.pdf> <title> [<picture folder>]\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "docpdf: cannot read %s\n", argv[1]);
        return 1;
    }
    std::vector<std::string> lines;
    bool sound = true;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        bool lossy = false;
        lines.push_back(platform::Utf8ToCp1252(line, '?', &lossy));
        if (lossy) {
            std::fprintf(stderr, "%s:%zu: a character that Windows-1252 cannot hold\n", argv[1],
                         lines.size());
            sound = false;
        }
    }
    std::vector<std::string> errors;
    const std::vector<docpdf::Block> blocks = docpdf::ParseGuide(lines, errors);
    for (const std::string& e : errors) std::fprintf(stderr, "%s: %s\n", argv[1], e.c_str());
    if (!errors.empty()) sound = false;

    std::map<std::string, platform::Bitmap> pictures;
    for (const docpdf::Block& b : blocks) {
        if (b.kind != docpdf::BlockKind::Picture || pictures.count(b.picture)) continue;
        if (argc < 5) {
            std::fprintf(stderr, "%s:%zu: the picture %s is named, but no picture folder is given\n", argv[1],
                         b.line, b.picture.c_str());
            sound = false;
            continue;
        }
        const std::filesystem::path png = std::filesystem::path(argv[4]) / (b.picture + ".png");
        platform::Bitmap picture;
        if (picture.LoadFromFile(png.string()) != platform::Bitmap::kOk || picture.Width() == 0) {
            std::fprintf(stderr, "%s:%zu: the picture %s cannot be read\n", argv[1], b.line, png.c_str());
            sound = false;
            continue;
        }
        pictures.emplace(b.picture, picture);
    }
    if (!sound) return 1;

    const docpdf::Guide guide = docpdf::LayOutGuide(blocks, platform::Utf8ToCp1252(argv[3]), pictures);
    if (!docpdf::SaveGuidePdf(guide, argv[2])) {
        std::fprintf(stderr, "docpdf: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
