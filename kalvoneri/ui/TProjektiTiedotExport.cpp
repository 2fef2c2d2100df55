// The certificate export of the certificate dialog: the dialog's input is stored, the figures of
// the chosen space (or the whole building) are written into the exchange file that the
// certificate program reads, the PDF of its previous run is deleted and the program is started.

#include "kalvoneri/ui/EnergyClass.h"
#include "kalvoneri/ui/TProjektiTiedotFRM.h"

#include "common/DataFile.h"

#include "platform/core/Numbers.h"
#include "platform/core/Paths.h"
#include "platform/core/SafeFile.h"
#include "platform/services/Services.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr const char* kFolder = "energiatodistus";
constexpr const char* kExchangeFile = "tulokset.dat";
constexpr const char* kPdf = "energiatodistus.pdf";
constexpr const char* kProgram = "Energiatodistus";

std::string CutTo(const std::string& text, std::size_t length) { return text.substr(0, length); }

// Writes items into the sections the exchange file already has.
class ExchangeItems {
public:
    explicit ExchangeItems(CSVTiedosto& file) : file_(file) {}

    // The item replaces line `item` of its section; a section shorter than that gets " " lines
    // up to it first, so that nothing lands in the next section. A missing section is left out,
    // and its items are listed in LeftOut.
    void Put(int section, int item, const std::string& text) {
        if (!file_.HasSection(section)) {
            leftOut_[section].insert(item);
            return;
        }
        const int missing = item - file_.LineCount(section);
        if (missing > 0) Insert(section, std::vector<std::string>(static_cast<std::size_t>(missing), " "));
        file_.ReplaceLine(section, item, text);
    }
    // "x" and " ", or " " and "x": the two boxes of a yes/no question.
    void Cross(int section, int item, bool yes) {
        Put(section, item, yes ? "x" : " ");
        Put(section, item + 1, yes ? " " : "x");
    }
    // Empties the section (making it when missing) and fills it with the lines.
    void Refill(int section, const std::vector<std::string>& lines) {
        if (!file_.HasSection(section)) file_.AddSection(section);
        file_.DeleteSection(section, 0);
        Insert(section, lines);
    }

    // The items left out for want of their sections, one line a section: "osa 401, kohdat 1-12".
    std::string LeftOut() const {
        std::string text;
        for (const auto& [section, items] : leftOut_) {
            text += "\nosa " + std::to_string(section) + (items.size() == 1 ? ", kohta " : ", kohdat ");
            // Runs of items as "first-last".
            for (auto it = items.begin(); it != items.end();) {
                const int first = *it;
                int last = first;
                while (++it != items.end() && *it == last + 1) ++last;
                text += std::to_string(first) + (last > first ? "-" + std::to_string(last) : "") + (it != items.end() ? ", " : "");
            }
        }
        return text;
    }

private:
    // Appends the lines at the end of the section and indexes the file once.
    void Insert(int section, const std::vector<std::string>& lines) {
        const int end = file_.SectionEnd(section);
        auto& all = file_.lines.Lines();
        const auto at = end < 0 || end >= static_cast<int>(all.size()) ? all.end() : all.begin() + end;
        all.insert(at, lines.begin(), lines.end());
        file_.IndexSections();
    }
    CSVTiedosto& file_;
    std::map<int, std::set<int>> leftOut_;
};

// Figures of the chosen space k (row k - 1) or of every heated space (k = 0).
struct ExportFigures {
    double area = 0.0, volume = 0.0, airVolume = 0.0, heatCapacity = 0.0, n50 = 0.0;
    double airFlow = 0.0, recovery = 0.0, recoveryLow = 0.0, recoveryHigh = 0.0, hotWater = 0.0;
};

ExportFigures FiguresOf(const KaikkiData& data, int chosen) {
    ExportFigures f;
    if (chosen == 0) {
        f.area = data.spaces.SumOfKind(tila::kHeated, tila::kGrossArea);
        f.volume = data.spaces.SumOfKind(tila::kHeated, tila::kBuildingVolume);
        f.airVolume = data.spaces.SumOfKind(tila::kHeated, tila::kVolume);
        f.heatCapacity = data.spaces.MeanHeatCapacity(tila::kHeated);
        f.n50 = data.spaces.MeanLeakage(tila::kHeated);
    } else if (chosen <= data.spaces.RowCount()) {
        const int row = chosen - 1;
        f.area = data.spaces.GetDouble(row, tila::kGrossArea);
        f.volume = data.spaces.GetDouble(row, tila::kBuildingVolume);
        f.airVolume = data.spaces.GetDouble(row, tila::kVolume);
        f.heatCapacity = data.spaces.GetDouble(row, tila::kHeatCapacity);
        f.n50 = data.spaces.GetDouble(row, tila::kLeakageN50);
    }
    const int space = chosen - 1;  // -1: every space
    f.airFlow = data.ventilation.MechanicalAirFlow(space);
    f.recovery = data.ventilation.HeatRecoveryRange(space, &f.recoveryLow, &f.recoveryHigh);
    f.hotWater = data.ventilation.AnnualHotWaterVolume(space);
    return f;
}

}  // namespace

void TProjektiTiedotFRM::BitBtn1Click() {
    const KieliSanasto& v = data_->vocabulary;
    auto say = [&v](const std::string& text, platform::MessageIcon icon) {
        platform::Services().Messages().Show(text, v.Text(21, 1), platform::MessageButtons::Ok, icon);
    };
    if (StoreInput() != 0) return;
    // A certificate of no floor area would carry the figures of an earlier space or none at all.
    if (!(GrossArea() > 0.0)) {
        say(v.Text(32, 2), platform::MessageIcon::Information);
        return;
    }

    std::string folder = kFolder;
    const bool hasFolder = data_->ProgramFilePath(folder, 0, 0) >= 0;
    const std::string exchange = platform::JoinPath(folder, kExchangeFile);
    const std::string notSent = "\n\nEnergiatodistuksen tietoja ei siirretty.";
    bool written = false;
    // A file in place of the certificate program's folder: the figures cannot be written there.
    if (hasFolder && platform::PathExists(folder) &&
        !platform::FolderExists(folder)) {
        say(platform::WriteFailureMessage(exchange, ENOTDIR) + notSent, platform::MessageIcon::Error);
        return;
    }
    // The certificate program's exchange file, when its folder has one, gets the figures in the
    // sections it has; every exchange file has its main section, so a file without it is not one.
    if (hasFolder && platform::PathExists(exchange)) {
        CSVTiedosto file;
        file.stripComments = 1;
        std::string text;
        std::string reason = ReadWholeDataText(exchange, text);
        if (reason.empty()) file.LoadText(text, exchange);
        if (reason.empty() && !file.HasSection(201))
            reason = "Tiedosto ei ole energiatodistuksen siirtotiedosto: siitä puuttuu osa 201.";
        if (!reason.empty()) {
            say(platform::ReadFailureMessage(exchange, reason) + notSent, platform::MessageIcon::Error);
            return;
        }
        const std::string leftOut = WriteExchangeFile(file);
        if (file.Save(nullptr) != 0) {
            say(platform::WriteFailureMessage(exchange) + notSent, platform::MessageIcon::Error);
            return;
        }
        written = true;
        // The certificate program then shows those items as the file had them.
        if (!leftOut.empty())
            say("Energiatodistuksen siirtotiedostosta " + exchange + " puuttuu osia, joten näitä tietoja ei siirretty:" + leftOut +
                    "\n\nMuut tiedot siirrettiin.",
                platform::MessageIcon::Information);
    }

    const std::string pdf = platform::JoinPath(folder, kPdf);
    // The certificate of earlier figures goes, so that no certificate shows figures the exchange
    // file no longer holds; one that stays is named, and so is the exchange file already rewritten.
    int removeError = 0;
    if (hasFolder && !platform::RemoveFile(pdf, &removeError)) {
        std::string text = std::string(v.Text(32, 1)) + "\n\n" + platform::RemoveFailureMessage(pdf, removeError);
        if (written) text += "\n\n" + FillIn(v.Text(32, 3), exchange);
        say(text, platform::MessageIcon::Error);
        return;
    }

    const std::string program = platform::JoinPath(folder, kProgram);
    if (hasFolder && platform::FileExists(program)) {
        if (!platform::Services().Shell().StartProgram(program, {}, folder))
            say(FillIn(v.Text(32, 7), program), platform::MessageIcon::Error);
        return;
    }
    // The certificate program is a separate installation; tell what was done without it.
    std::string text = FillIn(v.Text(32, 4), program);
    if (written) text = FillIn(v.Text(32, 3), exchange) + "\n" + text;
    else if (hasFolder) text = "Energiatodistuksen siirtotiedostoa " + exchange + " ei ole, joten lukuja ei kirjoitettu.\n" + text;
    say(text, platform::MessageIcon::Information);
}

std::string TProjektiTiedotFRM::WriteExchangeFile(CSVTiedosto& file) {
    const CSVTiedosto& t = data_->projectTexts;
    const ZELlukuparivektori& p = data_->parameters;
    // A line the project's texts lack goes out as the file's empty text, not as the store's
    // "NO TEXT": a project may hold a text section of any number of lines.
    auto text = [&t](int section, int line) { return line <= t.LineCount(section) ? std::string(t.Line(section, line)) : " "; };
    const ExportFigures f = FiguresOf(*data_, chosenSpace_);
    ExchangeItems out(file);

    // How the certificate is issued.
    if (group_ <= 1) {
        out.Put(151, 1, "1");
        out.Put(151, 2, p.GetRounded(203) == 0 ? "0" : "1");
    } else {
        const int issued = p.GetRounded(206);
        out.Put(151, 1, issued == 3 ? "3" : "2");
        out.Put(151, 2, issued == 2 ? "1" : "0");
        out.Put(151, 3, std::to_string(issued + 1));
    }

    // The scale of the building type.
    out.Put(152, 1, "  - " + platform::FormatFixed(limits_[0], 0));
    for (int k = 1; k <= 5; ++k)
        out.Put(
            152, k + 1,
            platform::FormatFixed(limits_[2 * k - 1], 0) + " - " + platform::FormatFixed(limits_[2 * k], 0));
    out.Put(152, 7, "  " + platform::FormatFixed(limits_[11], 0) + " -");

    // Building, issuer, orderer, ET number and class.
    out.Cross(201, 1, p.GetRounded(203) == 0);
    out.Put(201, 3, CutTo(ComboBox1.Text(), 30));
    for (int i = 1; i <= 5; ++i) out.Put(201, 3 + i, text(101, i));
    out.Put(201, 9, std::to_string(p.GetRounded(202)));
    for (int i = 6; i <= 8; ++i) out.Put(201, 4 + i, text(101, i));
    out.Put(201, 13, text(101, 12));
    for (int i = 9; i <= 11; ++i) out.Put(201, 5 + i, text(101, i));
    out.Put(201, 17, text(101, 13));
    out.Put(201, 18, platform::FormatFixed(et_, 0));
    out.Put(201, 19, std::to_string(energyClass_));
    out.Put(201, 20, groupText_);

    // Starting data.
    out.Put(301, 1, platform::FormatFixed(f.area, 0));
    out.Put(301, 2, platform::FormatFixed(f.volume, 0));
    out.Put(301, 3, platform::FormatFixed(p.GetDouble(204), 0));
    out.Put(301, 4, platform::FormatFixed(f.airVolume, 0));
    out.Put(301, 5, std::to_string(p.GetRounded(205)));
    out.Put(301, 6, platform::FormatFixed(f.heatCapacity, 0));
    out.Put(301, 7, platform::FormatFixed(f.n50, 1));
    out.Put(301, 8, platform::FormatFixed(f.airFlow, 3));
    out.Put(301, 9,
            f.recoveryLow < f.recoveryHigh
                ? platform::FormatFixed(f.recoveryLow, 0) + "-" + platform::FormatFixed(f.recoveryHigh, 0)
                : platform::FormatFixed(f.recovery, 0));
    out.Put(301, 10, platform::FormatFixed(f.hotWater, 2));
    out.Cross(301, 11, p.GetRounded(211) == 1);
    out.Put(301, 13, text(101, 14));
    out.Cross(301, 14, p.GetRounded(212) == 1);
    out.Put(301, 16, text(101, 15));
    out.Cross(301, 17, p.GetRounded(213) == 1);
    out.Cross(301, 19, p.GetRounded(214) == 1);
    for (int i = 0; i < 4; ++i)
        out.Put(301, 21 + i, platform::FormatFixed(yearValues_[static_cast<std::size_t>(i)], 0));
    out.Put(301, 25, platform::FormatFixed(et_, 0));

    std::vector<std::string> storages;
    for (int i = 16; i <= 18; ++i)
        if (const std::string s = text(101, i); s.size() > 1) storages.push_back(s);
    out.Refill(316, storages);

    // Building components by class: 1 walls, 2 roofs, 3 base floors, 4 doors (no g value),
    // 5 windows; names, areas and U values, and for windows g and the frame factor.
    std::vector<std::string> names[6], areas[6], uValues[6], gValues, frames;
    const RakOsaVektori& c = data_->components;
    for (int r = 0; r < c.RowCount(); ++r) {
        if (chosenSpace_ != 0 && c.GetInt(r, rakosa::kSpace) != chosenSpace_ - 1) continue;
        const double pieces = c.GetDouble(r, rakosa::kPieces);
        if (!(pieces > 0.0)) continue;
        const double g = c.GetDouble(r, rakosa::kG) / 0.9;
        int kind = 0;
        switch (c.GetInt(r, rakosa::kGroup)) {
            case 2: kind = 1; break;
            case 1: kind = 2; break;
            case 3: kind = 3; break;
            case 4: kind = g > 0.0 ? 5 : 4; break;
            default: continue;  // other components are not part of the certificate
        }
        names[kind].push_back(CutTo(c.GetText(r, rakosa::kName), 40));
        areas[kind].push_back(platform::FormatFixed(c.GetDouble(r, rakosa::kArea) * pieces, 2));
        uValues[kind].push_back(platform::FormatFixed(c.GetDouble(r, rakosa::kU), 2));
        if (kind == 5) {
            gValues.push_back(platform::FormatFixed(g, 2));
            frames.push_back(platform::FormatFixed(c.GetDouble(r, rakosa::kFrameFactor), 2));
        }
    }
    for (int kind = 1; kind <= 5; ++kind) {
        out.Refill(310 + kind, names[kind]);
        out.Refill(320 + kind, areas[kind]);
        out.Refill(330 + kind, uValues[kind]);
    }
    out.Refill(345, gValues);
    out.Refill(355, frames);

    // Ventilation, inspection years, heat distribution.
    const int flags[] = {221, 222, 223, 231, 232, 233, 234};
    for (int i = 0; i < 7; ++i) out.Put(401, i + 1, p.GetRounded(flags[i]) == 1 ? "x" : " ");
    for (int i = 1; i <= 4; ++i) out.Put(401, 7 + i, text(306, i));
    out.Put(401, 12, CutTo(text(101, 15), 40));

    // Remarks, measures and their savings, when the certificate has them.
    if (p.GetRounded(203) != 0) {
        for (int s = 1; s <= 6; ++s) {
            std::vector<std::string> lines;
            for (int i = 1; i <= t.LineCount(200 + s); ++i) lines.push_back(t.Line(200 + s, i));
            out.Refill(500 + s, lines);
        }
        for (int pg = 1; pg <= 5; ++pg) {
            const int n = std::min(t.LineCount(300 + pg), 3);
            for (int i = 1; i <= n; ++i) out.Put(510 + pg, i, text(300 + pg, i));
            for (int j = 1; j <= 9; ++j) {
                const double saving = p.GetDouble(300 + 10 * (pg - 1) + j);
                out.Put(520 + pg, j, saving > 0.0 ? platform::FormatFixed(saving, 0) : " ");
            }
        }
        double sums[3] = {};
        for (int pg = 1; pg <= 5; ++pg)
            for (int m = 1; m <= 3; ++m)
                for (int k = 0; k < 3; ++k) sums[k] += p.GetDouble(300 + 10 * (pg - 1) + 3 * (m - 1) + 1 + k);
        for (int k = 0; k < 3; ++k)
            out.Put(531, k + 1, sums[k] > 0.0 ? platform::FormatFixed(sums[k], 0) : " ");
        // The ET number after the measures: heating, appliance electricity and cooling less
        // their savings, none below zero.
        double rest = 0.0;
        for (int k = 0; k < 3; ++k) rest += std::max(yearValues_[static_cast<std::size_t>(k)] - sums[k], 0.0);
        const double et2 = f.area > 0.0 ? std::ceil(rest / f.area) : 0.0;
        out.Put(531, 4, f.area > 0.0 ? platform::FormatFixed(et2, 0) : " ");
        out.Put(531, 5, et2 > 0.0 ? ClassLetter(ClassOfEt(et2, limits_)) : " ");
    }

    // Consumption data, while its page is part of the certificate.
    if (TabSheet11.TabVisible()) {
        out.Put(601, 1, platform::FormatFixed(p.GetDouble(261), 0));
        out.Put(601, 2, text(307, 2));
        out.Put(601, 3, text(307, 3));
        out.Put(601, 4, platform::FormatFixed(p.GetDouble(271), 0));
        out.Put(601, 5, platform::FormatFixed(p.GetDouble(272), 0));
        for (int i = 0; i < 3; ++i) out.Put(601, 8 + i, platform::FormatFixed(p.GetDouble(273 + i), 0));
        const bool measured = p.GetRounded(276) != 0;
        out.Put(601, 11, measured ? " " : platform::FormatFixed(p.GetDouble(277), 2));
        out.Put(601, 12, measured ? platform::FormatFixed(p.GetDouble(277), 2) : " ");
        for (int i = 13; i <= 19; ++i) out.Put(601, i, platform::FormatFixed(p.GetDouble(261), 0));
    }
    return out.LeftOut();
}
