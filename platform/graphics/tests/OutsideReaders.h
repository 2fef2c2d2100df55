#pragma once
// Helpers of the tests that open our files in other programs (ImageMagick, LibreOffice) and
// compare what those show with our own picture. Header-only, so the chart tests use them too.

#include "platform/core/Patience.h"

#include <QImage>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <cstdlib>

namespace platform::testing {

// Runs a program to its end; false when it cannot start, fails, or has not ended after `idleMs`
// (milliseconds of an idle machine, longer on a busy one: platform::Patience).
inline bool RunTool(const QString& program, const QStringList& args, QString* output = nullptr,
                    int idleMs = 60000) {
    QProcess p;
    p.start(program, args);
    if (!p.waitForStarted(-1)) return false;  // started, or could not be: no wait without end
    platform::Patience patience(idleMs);
    while (!p.waitForFinished(100))
        if (p.state() == QProcess::NotRunning || patience.Over()) break;
    if (p.state() != QProcess::NotRunning) {
        p.kill();
        p.waitForFinished();
        return false;
    }
    if (output != nullptr) *output = QString::fromUtf8(p.readAllStandardOutput());
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

inline bool HaveImageMagick() {
    QString out;
    return RunTool("convert", {"-version"}, &out) && out.contains("ImageMagick");
}

inline bool HaveLibreOffice() {
    QString out;
    return RunTool("soffice", {"--version"}, &out) && out.contains("LibreOffice");
}

// Fraction of pixels of `ours` whose colour differs clearly in `theirs` at (dx, dy) further.
inline double PixelMismatch(const QImage& ours, const QImage& theirs, int dx = 0, int dy = 0) {
    int differ = 0;
    for (int y = 0; y < ours.height(); ++y)
        for (int x = 0; x < ours.width(); ++x) {
            const QRgb a = ours.pixel(x, y);
            const QRgb b = theirs.valid(x + dx, y + dy) ? theirs.pixel(x + dx, y + dy) : qRgb(255, 0, 255);
            if (std::abs(qRed(a) - qRed(b)) > 40 || std::abs(qGreen(a) - qGreen(b)) > 40 ||
                std::abs(qBlue(a) - qBlue(b)) > 40)
                ++differ;
        }
    return static_cast<double>(differ) / (ours.width() * ours.height());
}

// How a person sees it: the fraction of 8 x 8 blocks whose mean colour differs clearly. Readers
// that smooth their lines or place a hatch a few pixels further still agree on every block.
inline double BlockMismatch(const QImage& ours, const QImage& theirs, int dx = 0, int dy = 0) {
    constexpr int kBlock = 8;
    int blocks = 0;
    int differ = 0;
    for (int by = 0; by + kBlock <= ours.height(); by += kBlock)
        for (int bx = 0; bx + kBlock <= ours.width(); bx += kBlock) {
            double sum[2][3] = {};
            for (int y = by; y < by + kBlock; ++y)
                for (int x = bx; x < bx + kBlock; ++x) {
                    const QRgb a = ours.pixel(x, y);
                    const QRgb b =
                        theirs.valid(x + dx, y + dy) ? theirs.pixel(x + dx, y + dy) : qRgb(255, 0, 255);
                    sum[0][0] += qRed(a);
                    sum[0][1] += qGreen(a);
                    sum[0][2] += qBlue(a);
                    sum[1][0] += qRed(b);
                    sum[1][1] += qGreen(b);
                    sum[1][2] += qBlue(b);
                }
            ++blocks;
            for (int ch = 0; ch < 3; ++ch)
                if (std::abs(sum[0][ch] - sum[1][ch]) / (kBlock * kBlock) > 48) {
                    ++differ;
                    break;
                }
        }
    return blocks == 0 ? 0.0 : static_cast<double>(differ) / blocks;
}

// The bounding box of the dark pixels of a picture (grey level below 200).
inline QRect InkBox(const QImage& img) {
    QRect box;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qGray(img.pixel(x, y)) < 200) box |= QRect(x, y, 1, 1);
    return box;
}

}  // namespace platform::testing
