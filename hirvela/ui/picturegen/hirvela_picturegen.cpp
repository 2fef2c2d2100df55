// Writes the structure and load dialogs' guide pictures and the structure tree's image strip as BMP files
// into the folder given on the command line (the program's installation folder).
#include "hirvela/ui/KuormaKuvat.h"
#include "hirvela/ui/RakenneKuvat.h"

#include <QGuiApplication>

#include <cstdio>
#include <filesystem>
#include <string>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: hirvela_picturegen <folder>\n");
        return 2;
    }
    // Texts need a Qt application; no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const std::filesystem::path folder = argv[1];
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    for (int i = 0; i < kGuidePictureCount; ++i) {
        const std::string path = (folder / GuidePictureFile(i)).string();
        if (GuidePicture(i).SaveToFile(path) != 0) {
            std::fprintf(stderr, "hirvela_picturegen: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    for (int n : LoadGuidePictureNumbers()) {
        const std::string path = (folder / LoadGuidePictureFile(n)).string();
        if (LoadGuidePicture(n).SaveToFile(path) != 0) {
            std::fprintf(stderr, "hirvela_picturegen: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    const std::string strip = (folder / kTreeImageFile).string();
    if (TreeImageStrip().SaveToFile(strip) != 0) {
        std::fprintf(stderr, "hirvela_picturegen: cannot write %s\n", strip.c_str());
        return 1;
    }
    return 0;
}
