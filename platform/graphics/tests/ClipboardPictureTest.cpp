// Clipboard forms of a picture: image, SVG and WMF made from one drawing.

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include "SamplePictures.h"
#include "platform/graphics/ClipboardPicture.h"

namespace platform {
namespace {

TEST(ClipboardPicture, ImageSvgAndWmfAgreeWithTheDrawing) {
    const ClipboardPicture pic =
        MakeClipboardPicture(320, 240, [](Canvas& c) { testing::DrawWallSection(c, 320, 240); });
    ASSERT_EQ(pic.image.size(), QSize(320, 240));
    EXPECT_EQ(pic.image.pixelColor(0, 0), QColor(Qt::white));
    // The brick layer's hatch is somewhere in the middle right.
    bool brick = false;
    for (int x = 120; x < 170 && !brick; ++x) brick = pic.image.pixelColor(x, 120) == QColor(200, 80, 60);
    EXPECT_TRUE(brick);
    EXPECT_TRUE(pic.svg.contains("<svg"));
    EXPECT_TRUE(pic.svg.contains("viewBox=\"0 0 320 240\""));
    EXPECT_TRUE(pic.svg.contains("Ulkona"));
    ASSERT_GE(pic.wmf.size(), 4);
    EXPECT_EQ(static_cast<unsigned char>(pic.wmf[0]), 0xD7);  // placeable key, little-endian
    EXPECT_EQ(static_cast<unsigned char>(pic.wmf[3]), 0x9A);

    const std::unique_ptr<QMimeData> mime = ToMimeData(pic);
    EXPECT_TRUE(mime->hasImage());
    EXPECT_EQ(mime->data("image/svg+xml"), pic.svg);
    EXPECT_EQ(mime->data("image/x-wmf"), pic.wmf);
}

TEST(ClipboardPicture, SizesAreKeptWithinLimits) {
    const ClipboardPicture tiny = MakeClipboardPicture(0, -5, nullptr);
    EXPECT_EQ(tiny.image.size(), QSize(1, 1));
}

TEST(ClipboardPicture, GoesToTheSystemClipboard) {
    const ClipboardPicture pic = MakeClipboardPicture(40, 30, [](Canvas& c) {
        c.SetBrush({colors::kRed, BrushStyle::Solid});
        c.Rectangle(0, 0, 40, 30);
    });
    ASSERT_TRUE(CopyToSystemClipboard(pic));
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    EXPECT_TRUE(data->hasFormat("image/svg+xml"));
}

}  // namespace
}  // namespace platform
