// A print to a file (the print dialog's PDF printer) is written through the safe writer: on a
// failed write the user is told the file and why, and an earlier file of that name stays whole.
#include <gtest/gtest.h>

#include <QPainter>
#include <QPrinter>

#include <filesystem>
#include <string>

#include "platform/core/tests/FileFaults.h"
#include "platform/services/PaintSurface.h"
#include "platform/services/QtServices.h"
#include "platform/services/TestServices.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using namespace suite_test;

// Two pages with a line of text each.
bool PrintTwoPages(QtPrinter& printer) {
    return printer.Print("Tuloste", 2, [](PrintPage& page) {
        page.surface->painter->drawText(100, 100, QStringLiteral("Sivu %1").arg(page.number));
    });
}

TEST(PrintToFile, AFailedWriteIsToldAndKeepsTheEarlierFile) {
    const fs::path folder = fs::temp_directory_path() / "print_to_file";
    fs::remove_all(folder);
    fs::create_directories(folder);
    TestServices services;
    QtPrinter printer;
    printer.Device().setOutputFormat(QPrinter::PdfFormat);

    const std::string earlier = "%PDF-1.4 aiempi tuloste\n%%EOF\n";
    for (const WriteFault fault : kWriteFaults) {
        SCOPED_TRACE(Name(fault));
        services.messages.shown.clear();
        bool printed = true;
        std::string path;
        {
            WriteFaultScope scope(fault, folder, "tuloste.pdf", earlier);
            path = scope.Path();
            printer.Device().setOutputFileName(QString::fromStdString(path));
            printed = PrintTwoPages(printer);
            EXPECT_TRUE(scope.EarlierFileUnchanged());
        }
        EXPECT_FALSE(printed);
        ASSERT_EQ(services.messages.shown.size(), 1u);
        const std::string& text = services.messages.shown[0].text;
        EXPECT_NE(text.find(path), std::string::npos) << text;
        EXPECT_NE(text.find(ExpectedWriteReason(fault)), std::string::npos) << text;
        EXPECT_EQ(text.find("ennallaan") != std::string::npos, fault != WriteFault::FolderIsFile) << text;
        EXPECT_EQ(TemporaryFilesIn(folder), std::vector<std::string>{});
    }

    // Without a fault the whole PDF replaces the earlier file, and nothing is said.
    services.messages.shown.clear();
    printer.Device().setOutputFileName(QString::fromStdString((folder / "tuloste.pdf").string()));
    ASSERT_TRUE(PrintTwoPages(printer));
    const std::string written = ReadBytes(folder / "tuloste.pdf");
    EXPECT_EQ(written.rfind("%PDF-", 0), 0u);
    EXPECT_NE(written.find("%%EOF", written.size() - 8), std::string::npos);
    EXPECT_TRUE(services.messages.shown.empty());
    fs::remove_all(folder);
}

}  // namespace
}  // namespace platform
