/*
 * Builds a one-page quick report whose named items are laid out in 96-dpi form pixels and placed
 * on an A4 band in millimetres. The constructor makes the page; the Add helpers place items, and
 * Item later finds them by name. TakeData caches the data root's parts, ApplySection sets captions
 * from the vocabulary, and FillShared writes the project texts, date, extra info, structure
 * figures and picture. Every item that FillShared names, from the project boxes to QRMlisatiedot,
 * QRMemo1, QRMemo2 and QRImage1, must have been added before it runs, or Item throws.
 */
#include "vaskila/ui/QuickReportBase.h"

#include "common/KieliSanasto.h"
#include "common/ZELalkio.h"
#include "platform/core/Numbers.h"
#include "platform/graphics/Bitmap.h"
#include "platform/report/ReportOutput.h"
#include "platform/report/ReportPreview.h"
#include "platform/services/Services.h"
#include "vaskila/model/KAIKKI_data.h"
#include "vaskila/model/QuantityText.h"
#include "vaskila/model/TKerrosVektori.h"
#include "vaskila/model/TLjaKvektori.h"
#include "vaskila/ui/ResultPicture.h"
#include "vaskila/ui/ResultTexts.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <memory>
#include <stdexcept>

namespace {

using platform::MmFromPixels;

// Where the band of the 96-dpi form sits on the paper: the page's items, 12 to 701 pixels wide
// and 8 to 995 high, centred across the A4 sheet with room for a printer's margins.
constexpr int kBandLeft = 40;
constexpr int kBandTop = 56;

// Shifts form pixels by the band offset before converting, so a form left of 24 becomes pixel 64
// on the page.
platform::MmRect BandBox(int left, int top, int width, int height) {
    return {MmFromPixels(kBandLeft + left), MmFromPixels(kBandTop + top), MmFromPixels(width), MmFromPixels(height)};
}

// A missing text table or index gives an empty string with present false, so callers keep the
// item's placeholder caption.
std::string ProjectText(const ZELalkio* texts, int index, bool* present) {
    const char* t = texts ? texts->Text(index) : nullptr;
    *present = t != nullptr;
    return t ? t : "";
}

}  // namespace

// Puts the exponent letter and any other letters of the platform's exponent text in lower case.
std::string FormatExpLower(double value, int decimals) {
    std::string s = platform::FormatExp(value, decimals);
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// A text that is too long keeps width-1 characters plus one ellipsis byte, so it fills the column
// exactly; width 0 leaves the text whole. For example, "Mineraalivilla" at width 6 gives "Miner"
// and the ellipsis.
std::string ReportColumnText(const std::string& text, std::size_t width) {
    if (text.size() <= width || width == 0) return text;
    return text.substr(0, width - 1) + "\x85";  // "…" in the code page
}

// Magnitudes from 1e6 up switch to lower-case exponent form with 3 decimals, so that large numbers
// stay narrow; 999999 still prints fixed.
std::string FormatForColumn(double value, int decimals) {
    return std::fabs(value) >= 1e6 ? FormatExpLower(value, 3) : platform::FormatFixed(value, decimals);
}

// Page 0 must exist before any Add helper or Item lookup.
QuickReportBase::QuickReportBase() { report.AddPage(); }

// Only page 0 is searched. An unknown name throws logic_error naming the item, so a misspelt item
// name fails at once instead of going unfilled.
platform::ReportItem& QuickReportBase::Item(std::string_view name) {
    platform::ReportItem* item = report.Page(0)->Find(name);
    if (item == nullptr) throw std::logic_error("no report item " + std::string(name));
    return *item;
}

const platform::ReportItem& QuickReportBase::Item(std::string_view name) const {
    return const_cast<QuickReportBase*>(this)->Item(name);
}

int QuickReportBase::Preview(platform::Form* owner) {
    platform::ReportPreview preview(owner, report);
    return preview.ShowModal();
}

bool QuickReportBase::Print() { return platform::ChooseAndPrintReport(report); }

platform::ReportItem& QuickReportBase::AddLabel(const char* name, int left, int top, int width, int height,
                                                const std::string& caption) {
    // The item is made with an empty box and then given the band box, with a name by which Item
    // finds it later.
    platform::ReportItem& item = Page().AddLabel(0, 0, 0, 0, caption);
    item.box = BandBox(left, top, width, height);
    item.name = name;
    item.font = {"Arial", 10};
    return item;
}

platform::ReportItem& QuickReportBase::AddMemo(const char* name, int left, int top, int width, int height) {
    platform::ReportItem& item = Page().AddMemo(0, 0, 0, 0, {});
    item.box = BandBox(left, top, width, height);
    item.name = name;
    item.font = {"Arial", 10};
    // Table columns: a row longer than its column is cut at the column's edge. A table with more
    // rows than its box holds (many layers, a bridge table under them) is printed smaller, whole.
    item.wordWrap = false;
    item.shrinkToFit = true;
    return item;
}

// Keeps the box's horizontal place and width and takes only its top and height from form rows on
// the band.
platform::MmRect QuickReportBase::AtBandRows(const platform::MmRect& box, int top, int height) {
    const platform::MmRect band = BandBox(0, top, 0, height);
    return {box.left, band.top, box.width, band.height};
}

void QuickReportBase::AddBox(int left, int top, int width, int height) {
    platform::ReportItem& item = Page().AddShape(0, 0, 0, 0, platform::ReportShape::Rectangle);
    item.box = BandBox(left, top, width, height);
}

platform::ReportItem& QuickReportBase::AddPicture(const char* name, int left, int top, int width, int height) {
    platform::ReportItem& item = Page().AddImage(0, 0, 0, 0, platform::Bitmap());
    item.box = BandBox(left, top, width, height);
    item.name = name;
    // Starts without a picture; FillShared supplies one.
    item.picture.reset();
    return item;
}

platform::ReportItem& QuickReportBase::AddChartBox(const char* name, int left, int top, int width, int height) {
    platform::ReportItem& item = Page().AddChart(0, 0, 0, 0, nullptr);
    item.box = BandBox(left, top, width, height);
    item.name = name;
    return item;
}

// Five header boxes, each 53 pixels high. The caption sits 4 pixels down and the value 24 pixels
// down, both inset 6 pixels on each side. Each value starts out showing its own item name (the
// code box a 14-digit sample) until FillShared replaces it.
void QuickReportBase::AddProjectItems() {
    struct ProjectBox {
        int left, top, width;
        const char* caption;
        const char* captionText;
        const char* value;
        const char* valueText;
    };
    const ProjectBox boxes[] = {
        {24, 8, 357, "QRLabel1", "Kohde", "QRLkohde", "QRLkohde"},
        {380, 8, 321, "QRLabel2", "Sis\xE4lt\xF6", "QRLrosannimi", "QRLrosannimi"},
        {24, 60, 357, "QRLabel3", "Suunnittelija", "QRLdesigner", "QRLdesigner"},
        {380, 60, 153, "QRLabel4", "P\xE4iv\xE4ys", "QRLdate", "QRLdate"},
        {532, 60, 169, "QRLabel5", "Tunnus", "QRLtunnus", "12345678901234"},
    };
    for (const ProjectBox& b : boxes) {
        AddBox(b.left, b.top, b.width, 53);
        AddLabel(b.caption, b.left + 6, b.top + 4, b.width - 12, 17, b.captionText);
        platform::ReportItem& value = AddLabel(b.value, b.left + 6, b.top + 24, b.width - 12, 26, b.valueText);
        if (std::string_view(b.value) == "QRLtunnus") value.font.size = 14;
        // A project text longer than its box (a file may hold one) is printed smaller on more lines.
        value.wordWrap = true;
        value.shrinkToFit = true;
    }
    // The structure's file name runs along the foot of the band in 8-point type.
    AddLabel("QRLtiedosto", 12, 978, 689, 14, "QRLtiedosto").font.size = 8;
}

// A null root clears every cached pointer and returns false. The cached pointers point into the
// root's own members, so the root must stay alive while the report is filled.
bool QuickReportBase::TakeData(KAIKKI_data* data) {
    data_ = data;
    cases_ = data ? data->cases.get() : nullptr;
    structure_ = data ? data->structure.get() : nullptr;
    projectTexts_ = data ? data->projectTexts.get() : nullptr;
    return data != nullptr;
}

std::string QuickReportBase::Text2(int section, int line) const {
    // Without data every text is the vocabulary's no-text value.
    return data_ ? vaskila_ui::PrintText(*data_, section, line) : KieliSanasto::kNoText;
}

void QuickReportBase::ApplySection(int section, int titleLine,
                                   std::initializer_list<std::pair<int, const char*>> targets) {
    // A vocabulary without the section leaves the title and all captions as they were made.
    if (!data_ || !data_->vocabulary || !data_->vocabulary->HasSection2(section)) return;
    report.title = Text2(section, titleLine);
    for (const auto& [line, name] : targets) Item(name).caption = Text2(section, line);
}

void QuickReportBase::FillShared(int correctionSection, int figureSection, int pictureContent) {
    if (structure_) Item("QRLtiedosto").caption = structure_->fileName;
    const platform::Date today = platform::Services().Clock().Today();
    Item("QRLdate").caption =
        std::to_string(today.day) + "." + std::to_string(today.month) + "." + std::to_string(today.year);

    // Project texts: 1 the building, 2 the designer, 3 the contents, 4 the code (12 characters).
    bool present = false;
    const char* targets[] = {"QRLkohde", "QRLdesigner", "QRLrosannimi"};
    for (int i = 0; i < 3; ++i) {
        const std::string text = ProjectText(projectTexts_, i, &present);
        if (present) Item(targets[i]).caption = text;
    }
    // Only the first 12 characters of the code fit its box.
    const std::string code = ProjectText(projectTexts_, 3, &present);
    if (present) Item("QRLtunnus").caption = code.substr(0, 12);

    std::vector<std::string>& info = Item("QRMlisatiedot").lines;
    info.clear();
    // A zero correction adds no line. An explanation shorter than 2 characters gives a single
    // line; a longer one goes on its own line, cut to 200 characters, before the value.
    if (structure_ && structure_->deltaU != 0.0) {
        const std::string du = FormatForColumn(structure_->deltaU, 3) + " W/m2K";
        if (structure_->deltaUExplanation.size() < 2) {
            info.push_back(Text2(correctionSection, 1) + " = " + du);
        } else {
            info.push_back(Text2(correctionSection, 1) + ":");
            info.push_back(structure_->deltaUExplanation.substr(0, 200) + " = " + du);
        }
    }
    const std::string fifth = ProjectText(projectTexts_, 4, &present);
    if (present) info.push_back(fifth);

    // Captions 1–5, a blank and captions 6–11 make 12 rows, matching the 12 values so that the two
    // memos line up row by row.
    std::vector<std::string>& captions = Item("QRMemo1").lines;
    std::vector<std::string>& values = Item("QRMemo2").lines;
    captions.clear();
    values.clear();
    if (structure_) {
        const TKerrosVektori& s = *structure_;
        for (int line = 1; line <= 5; ++line) captions.push_back(Text2(figureSection, line));
        captions.push_back(" ");
        for (int line = 6; line <= 11; ++line) captions.push_back(Text2(figureSection, line));
        const double z = s.TotalVapourResistance();
        const double rt = s.CorrectedThermalResistance();
        values = {
            // As the window shows it: a U value too small for three decimals is not printed as 0.
            FormatQuantity(s.UValue(), 3) + " W/m2K",
            FormatForColumn(s.TotalThickness(), 3) + " mm",
            FormatForColumn(s.area, 2) + " m2",
            FormatForColumn(s.TotalWeight(), 2) + " kg",
            FormatForColumn(s.TotalCost(), 2) + " euro",
            " ",
            FormatExpLower(z, 3) + " m2hPa/g",
            // Without vapour resistance (no included layer) the inverse has no meaning.
            z > 0.0 ? FormatExpLower(1.0 / z, 3) + " g/m2hPa" : std::string("---"),
            // A resistance of next to no conductivity reads in exponent form, as in the window.
            FormatForColumn(rt, 3) + " m2K/W",
            FormatForColumn(s.rse, 3) + " m2K/W",
            FormatForColumn(s.rsi, 3) + " m2K/W",
            platform::FormatFixed(s.angle, 3),
        };
    }

    // The picture one pixel inside its box on every side, drawn in colour.
    platform::ReportItem& image = Item("QRImage1");
    // The box is turned from millimetres into 96-dpi pixels less 2 for the inset; 50.8 mm gives
    // 192 and then 190. The max(1, …) that follows keeps a tiny box at a valid bitmap size.
    const int width = static_cast<int>(std::lround(image.box.width * 96.0 / 25.4)) - 2;
    const int height = static_cast<int>(std::lround(image.box.height * 96.0 / 25.4)) - 2;
    auto picture = std::make_shared<platform::Bitmap>(std::max(1, width), std::max(1, height), 24);
    // Only a structure with layers is drawn; otherwise the bitmap is left blank. The far corner
    // passed is inclusive, hence Width()-1 and Height()-1.
    if (data_ && structure_ && structure_->count > 0)
        DrawResultPicture(picture->GetCanvas(), *data_, pictureContent, 0, 0, picture->Width() - 1,
                          picture->Height() - 1, 1);
    image.picture = picture;
    // The picture is printed at its own size, centred, and not stretched to the box.
    image.stretch = false;
    image.center = true;
}
