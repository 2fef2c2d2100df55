/*
 * Converts between RichDocument and QTextDocument in both directions. ToQTextDocument writes each
 * paragraph as a block and each run as text, with formats built by CharFormat and BlockFormat.
 * FromQTextDocument walks the blocks and their fragments back into paragraphs and runs. Tab stops
 * cross between twips and document units through kTwipsPerDocumentUnit, and colours between a
 * packed red-green-blue value and QColor.
 */
#include "platform/richtext/RichTextQt.h"

#include "platform/services/QtText.h"

#include <QColor>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <cmath>

namespace platform {
namespace {

// There are 1440 twips per inch and 96 units per inch, so a tab stop at 720 twips becomes 48
// units, and 48 units become 720 twips again.
constexpr double kTwipsPerDocumentUnit = 15.0;  // document units are 1/96 inch

QTextCharFormat CharFormat(const RichDocument& rich, const RichFormat& f) {
    QTextCharFormat cf;
    // A negative font index reads as 0. An index past the font table sets no family, so Qt's
    // default font is used.
    const std::size_t font = f.font >= 0 ? static_cast<std::size_t>(f.font) : 0;
    if (font < rich.fonts.size()) cf.setFontFamilies({ToQt(rich.fonts[font])});
    cf.setFontPointSize(f.PointSize());
    cf.setFontWeight(f.bold ? QFont::Bold : QFont::Normal);
    cf.setFontItalic(f.italic);
    cf.setFontUnderline(f.underline);
    cf.setFontStrikeOut(f.strikeOut);
    // The colour is packed with red in the low byte, green in the next byte and blue above it, so
    // 0x0000FF is pure red.
    cf.setForeground(QColor(static_cast<int>(f.color & 0xFF), static_cast<int>((f.color >> 8) & 0xFF),
                            static_cast<int>((f.color >> 16) & 0xFF)));
    return cf;
}

QTextBlockFormat BlockFormat(const RichParagraph& p) {
    QTextBlockFormat bf;
    QList<QTextOption::Tab> tabs;
    // Every stop becomes a left tab, whatever kind it was written as.
    for (int t : p.tabStops) tabs.append(QTextOption::Tab(t / kTwipsPerDocumentUnit, QTextOption::LeftTab));
    bf.setTabPositions(tabs);
    switch (p.alignment) {
        case RichAlignment::Left: bf.setAlignment(Qt::AlignLeft); break;
        case RichAlignment::Center: bf.setAlignment(Qt::AlignHCenter); break;
        case RichAlignment::Right: bf.setAlignment(Qt::AlignRight); break;
        case RichAlignment::Justify: bf.setAlignment(Qt::AlignJustify); break;
    }
    return bf;
}

}  // namespace

void ToQTextDocument(const RichDocument& rich, QTextDocument& document) {
    document.clear();
    QTextCursor cursor(&document);
    bool first = true;
    for (const RichParagraph& p : rich.paragraphs) {
        // A cleared document already holds one empty block, so the first paragraph formats that
        // block instead of inserting a new one. Inserting would leave an empty paragraph in front
        // of the text.
        if (first) {
            cursor.setBlockFormat(BlockFormat(p));
            first = false;
        } else {
            cursor.insertBlock(BlockFormat(p));
        }
        for (const RichRun& r : p.runs) cursor.insertText(ToQt(r.text), CharFormat(rich, r.format));
    }
}

RichDocument FromQTextDocument(const QTextDocument& document) {
    RichDocument rich;
    rich.fonts.clear();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        RichParagraph p;
        const QTextBlockFormat bf = block.blockFormat();
        for (const QTextOption::Tab& t : bf.tabPositions())
            p.tabStops.push_back(static_cast<int>(std::lround(t.position * kTwipsPerDocumentUnit)));
        // Only the horizontal bits are compared. Any other value, such as AlignLeading, reads as
        // Left.
        const Qt::Alignment a = bf.alignment() & Qt::AlignHorizontal_Mask;
        p.alignment = a == Qt::AlignHCenter ? RichAlignment::Center
                      : a == Qt::AlignRight  ? RichAlignment::Right
                      : a == Qt::AlignJustify ? RichAlignment::Justify
                                              : RichAlignment::Left;
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid()) continue;
            const QTextCharFormat cf = fragment.charFormat();
            RichFormat f;
            const QStringList families = cf.fontFamilies().toStringList();
            // A fragment with no family is looked up under Arial.
            f.font = rich.FontIndex(families.isEmpty() ? std::string("Arial") : FromQt(families.first()));
            // A size of 0 or less leaves halfPoints at RichFormat's default. A size of 10.5 points
            // becomes 21 half-points.
            if (cf.fontPointSize() > 0) f.halfPoints = static_cast<int>(std::lround(cf.fontPointSize() * 2));
            // Any weight from Bold upwards, Black included, counts as bold.
            f.bold = cf.fontWeight() >= QFont::Bold;
            f.italic = cf.fontItalic();
            f.underline = cf.fontUnderline();
            f.strikeOut = cf.fontStrikeOut();
            const QColor c = cf.foreground().color();
            f.color = RichRgb(c.red(), c.green(), c.blue());
            p.runs.push_back({FromQt(fragment.text()), f});
        }
        rich.paragraphs.push_back(std::move(p));
    }
    // A document without text fragments adds no font, so Arial is added to keep the font table
    // from being empty.
    if (rich.fonts.empty()) rich.fonts.push_back("Arial");
    rich.Normalize();
    // An empty document is one empty block; so is a document whose last paragraph is empty.
    if (rich.paragraphs.size() == 1 && rich.paragraphs[0].runs.empty() && document.isEmpty()) rich.paragraphs.clear();
    return rich;
}

}  // namespace platform
