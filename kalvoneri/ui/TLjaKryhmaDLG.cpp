#include "kalvoneri/ui/TLjaKryhmaDLG.h"

#include "kalvoneri/model/ModelEdits.h"
#include "kalvoneri/model/OutsideTyped.h"
#include "kalvoneri/model/TemperatureDatabase.h"
#include "kalvoneri/model/ValueRules.h"
#include "kalvoneri/ui/DialogFields.h"
#include "kalvoneri/ui/TKosteusjalampo.h"
#include "platform/core/Numbers.h"
#include "platform/core/SafeFile.h"
#include "platform/services/Services.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>
#include <vector>

namespace {

// A change of the outdoor temperature smaller than this is no change, K.
constexpr double kOutdoorStep = 0.0009;

bool AskYesNo(const KieliSanasto& v, const std::string& text) {
    return platform::Services().Messages().Show(text, v.Text(21, 1), platform::MessageButtons::YesNo,
                                                platform::MessageIcon::Question) == platform::AnswerYes;
}

}  // namespace

TLjaKryhmaDLG::TLjaKryhmaDLG(platform::Form* owner, KaikkiData* data) : Form(owner), data_(data) {
    SetCaption("Lämpötilatietojen määrittely");
    name_ = NameField(RyhmanNimiE, valuerule::kTemperatureGroupName, valuerule::kTypedTemperatureGroupName);
    SetPosition(platform::FormPosition::Centered);
    constexpr int kWidth = 560;
    SetClientSize(kWidth, 420);
    LayOutGroupDialog({NamePanel, Label1, RyhmanNimiE, ButtonPanel, OKnappi, LjaKtaulukko}, kWidth, 5);
    MuutaLjaK.SetBounds(12, 10, 120, 28);
    HaeFromDB.SetBounds(140, 10, 140, 28);
    SaveToDB.SetBounds(288, 10, 150, 28);
    LjaKtaulukko.SetColWidths(1, 150);
    for (int c = 2; c < 5; ++c) LjaKtaulukko.SetColWidths(c, 100);

    MuutaLjaK.OnClick = [this] { MuutaLjaKClick(); };
    LjaKtaulukko.OnDblClick = [this] { MuutaLjaKClick(); };
    LjaKtaulukko.OnRowMoved = [this](int from, int to) { LjaKtaulukkoRowMoved(from, to); };
    HaeFromDB.OnClick = [this] { HaeFromDBClick(); };
    SaveToDB.OnClick = [this] { SaveToDBClick(); };
    OKnappi.OnClick = [this] { OKnappiClick(); };
    OnShow = [this] { FormShow(); };
    OnClose = [this](platform::CloseAction& action) { FormClose(action); };
}

void TLjaKryhmaDLG::SetGroup(TarkHetVektori* periods, int group, SateilyVektori* radiation) {
    periods_ = periods;
    group_ = group;
    radiation_ = radiation;
}

void TLjaKryhmaDLG::FormShow() {
    const KieliSanasto& v = data_->vocabulary;
    SetCaption(v.Text(231, 16));
    Label1.SetCaption(v.Text(231, 17));
    OKnappi.SetCaption(v.Text(231, 3));
    MuutaLjaK.SetCaption(v.Text(231, 5));
    HaeFromDB.SetCaption(v.Text(231, 7));
    SaveToDB.SetCaption(v.Text(231, 18));
    LjaKtaulukko.SetHint(v.Text(231, 8));
    FillGrid();
    const int header = periods_->GroupHeaderIndex(group_);
    const char* name = header >= 0 ? periods_->GetText(header, 0) : nullptr;
    name_.Show(name != nullptr ? name : v.Text(232, 1));
}

void TLjaKryhmaDLG::FillGrid() {
    const KieliSanasto& v = data_->vocabulary;
    const int header = periods_->GroupHeaderIndex(group_);
    const int n = header >= 0 ? periods_->PeriodCount(group_) : 0;
    LjaKtaulukko.SetColCount(5);
    LjaKtaulukko.SetRowCount(n + 1);
    for (int c = 0; c < 5; ++c) LjaKtaulukko.SetCells(c, 0, v.Text(231, 9 + c));
    for (int p = 1; p <= n; ++p) {
        std::string name;
        double values[3] = {0.0, 0.0, 0.0};
        periods_->GetPeriod(header + p, &name, values);
        LjaKtaulukko.SetCells(0, p, platform::FormatInt(p));
        LjaKtaulukko.SetCells(1, p, name);
        for (int c = 0; c < 3; ++c) LjaKtaulukko.SetCells(2 + c, p, platform::FormatFixed(values[c], 2));
    }
}

void TLjaKryhmaDLG::MuutaLjaKClick() {
    const int y = LjaKtaulukko.Row();
    const int header = periods_->GroupHeaderIndex(group_);
    if (header < 0 || y <= 0 || y > periods_->PeriodCount(group_)) return;
    const int row = header + y;
    std::string name;
    double buffer[5] = {0.0, 0.0, 0.0, 0.0, 0.0};
    periods_->GetPeriod(row, &name, buffer);
    const double oldIndoor = buffer[tarkhet::kIndoor], oldOutdoor = buffer[tarkhet::kOutdoor];

    auto* dlg = platform::Form::New<TKosteusjalampo>(this, 0, buffer, &name, data_);
    dlg->ShowModal();
    if (name == CancelMarker(data_->vocabulary)) return;
    if (const EditOutcome set = SetPeriodRow(*data_, row, name, buffer); !set.applied) {
        TellEditOutcome(*data_, set);
        return;
    }
    OfferToOtherPeriods(row, oldIndoor, oldOutdoor);
    FillGrid();
}

void TLjaKryhmaDLG::OfferToOtherPeriods(int row, double oldIndoor, double oldOutdoor) {
    const KieliSanasto& v = data_->vocabulary;
    const int header = periods_->GroupHeaderIndex(group_);
    const int n = periods_->PeriodCount(group_);
    const double indoor = periods_->GetDouble(row, tarkhet::kIndoor);
    const double outdoor = periods_->GetDouble(row, tarkhet::kOutdoor);
    // The other periods of the group get a new value of one column, through the model. A value
    // the period dialog would not take (where the period's own value was one it takes) stops the
    // whole change, and the user is told which period and what the dialog takes; the period just
    // edited keeps what was typed.
    auto forOthers = [&](int column, auto valueOf) {
        const ValueRule& typed = column == tarkhet::kIndoor ? valuerule::kTypedIndoorTemperature
                                                            : valuerule::kTypedOutdoorTemperature;
        std::vector<int> rows;
        std::vector<double> values;
        for (int r = header + 1; r <= header + n; ++r) {
            if (r == row) continue;
            const double value = valueOf(r);
            if (!FieldTakes(typed, value) && FieldTakes(typed, periods_->GetDouble(r, column))) {
                platform::Services().Messages().Show(
                    "Ryhmän muiden jaksojen lämpötiloja ei muutettu: jakson " + std::to_string(r - header) + " \"" +
                        periods_->GetText(r, 0) + "\" " + typed.what + " olisi " + RuleNumber(value) + " " +
                        typed.unit + ", mutta sallittu on " + typed.Allowed() + ".",
                    v.Text(21, 1), platform::MessageButtons::Ok, platform::MessageIcon::Information);
                return;
            }
            rows.push_back(r);
            values.push_back(value);
        }
        TellEditOutcome(*data_, SetPeriodValues(*data_, rows, column, values));
    };

    if (indoor != oldIndoor) {
        if (AskYesNo(v, v.Text(31, 13)))
            forOthers(tarkhet::kIndoor, [&](int) { return indoor; });
        return;
    }
    const double d = outdoor - oldOutdoor;
    if (std::fabs(d) <= kOutdoorStep) return;
    if (AskYesNo(v, std::string(v.Text(31, 14)) + " (" + platform::FormatFixed(d, 2) + " " + v.Text(31, 16) + ")")) {
        forOthers(tarkhet::kOutdoor, [&](int r) {
            return StoredValue(valuerule::kOutdoorTemperature, periods_->GetDouble(r, tarkhet::kOutdoor) + d);
        });
        return;
    }
    // A warmer outdoor temperature still below the indoor one: offer to shrink every period's
    // indoor-outdoor difference by the same ratio.
    if (outdoor > oldOutdoor && outdoor < indoor) {
        const double ratio = (indoor - outdoor) / (indoor - oldOutdoor);
        if (AskYesNo(v, std::string(v.Text(31, 15)) + " (-" + platform::FormatFixed((1.0 - ratio) * 100.0, 2) + "%)"))
            forOthers(tarkhet::kOutdoor, [&](int r) {
                const double in = periods_->GetDouble(r, tarkhet::kIndoor);
                // Kept as the files keep it, so that the group saves and reads back as it is shown.
                return StoredValue(valuerule::kOutdoorTemperature, in - (in - periods_->GetDouble(r, tarkhet::kOutdoor)) * ratio);
            });
    }
}

void TLjaKryhmaDLG::HaeFromDBClick() {
    const KieliSanasto& v = data_->vocabulary;
    platform::FileDialogRequest request;
    request.title = v.Text(152, 6);
    request.initialDir = DatabaseFolder(*data_, 153, 2);
    request.defaultExt = "csv";
    request.filter = v.Text(232, 3);
    request.mustExist = true;
    if (!platform::Services().FileDialogs().Open(request)) return;

    const int header = periods_->GroupHeaderIndex(group_);
    if (header < 0) return;
    const int oldCount = periods_->PeriodCount(group_);
    std::string nameRead, refused, notice;
    std::vector<std::string> notRead;
    const int basePeriods = periods_->PeriodCount(0);
    int added = 0;
    bool unreadable = false;
    // The import replaces the group's periods through the model: a group the model would refuse
    // leaves the group as it was.
    const EditOutcome imported = CheckedEdit(*data_, [&] {
        periods_->insertGroup = group_;
        const int result = ReadTemperatureDatabase(*periods_, request.fileName.c_str(), "", periods_->GetInt(header, 0),
                                                   &nameRead, basePeriods, &refused, &notRead);
        periods_->insertGroup = -1;
        added = periods_->PeriodCount(group_) - oldCount;
        // Nothing usable in the file: the group stays as it was.
        if (result != 0 || added <= 0) {
            unreadable = true;
            return EditOutcome::Refused(refused);
        }
        for (int i = 0; i < oldCount; ++i) periods_->DeleteRow(header + 1);
        // Periods after the base group's and durations other than the base group's are told: the
        // group keeps the base periods.
        notice = ImportedPeriodsNotice(request.fileName, notRead, *periods_, group_, added, *periods_);
        periods_->AlignGroupToBase(group_);
        // Values the file brought that the period dialog would not take are kept and named.
        const OutsideTypedValues outside =
            GroupOutsideTyped(201, *periods_, periods_->GroupHeaderIndex(group_) + 1, std::min(added, periods_->PeriodCount(group_)));
        if (!outside.Empty()) notice += (notice.empty() ? "" : "\n\n") + outside.Notice(request.fileName);
        return EditOutcome::Applied();
    });
    if (unreadable) {
        ReportUnreadableDatabase(v, request.fileName, refused);
        return;
    }
    if (!imported.applied) {
        TellEditOutcome(*data_, imported);
        return;
    }
    // A name the file gave is kept whole, as the group's own name is.
    if (nameRead.size() > 1) name_.Show(nameRead);
    FillGrid();
    // A short file: the missing periods take the base group's, and the user is told how many.
    if (added < basePeriods)
        ReportShortDatabase(v, request.fileName, added, basePeriods, "lämpötilatiedot", "perusryhmän lämpötila");
    if (!notice.empty())
        platform::Services().Messages().Show(notice, v.Text(21, 1), platform::MessageButtons::Ok, platform::MessageIcon::Information);
}

void TLjaKryhmaDLG::SaveToDBClick() {
    const KieliSanasto& v = data_->vocabulary;
    const std::string name = GroupName();
    // The name goes into the file's first line, which has to read back as one.
    if (!CheckName(v, RyhmanNimiE, name_.Rule(), name, v.Text(232, 5), v.Text(21, 1))) return;
    platform::FileDialogRequest request;
    request.title = v.Text(152, 11);
    request.initialDir = DatabaseFolder(*data_, 153, 2);
    request.defaultExt = "csv";
    request.filter = v.Text(232, 3);
    // An existing file, such as the program's own start-up month list, is replaced only when the
    // user says so.
    request.overwritePrompt = true;
    if (!platform::Services().FileDialogs().Save(request)) return;
    int osError = 0;
    std::string refused;
    const int result = WriteTemperatureDatabase(*periods_, group_, request.fileName.c_str(), name.c_str(), &osError, &refused);
    if (result == 0) return;
    // A field the file cannot keep is named; nothing was written.
    if (!refused.empty()) refused[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(refused[0])));
    const std::string text = result == kDatabaseFieldRefused
                                 ? "Tiedostoa ei kirjoitettu:\n" + request.fileName + "\n\n" + refused + "."
                                 : platform::WriteFailureMessage(request.fileName, osError);
    platform::Services().Messages().Show(text, v.Text(21, 1), platform::MessageButtons::Ok, platform::MessageIcon::Error);
}

std::string TLjaKryhmaDLG::GroupName() const { return name_.Name(); }

void TLjaKryhmaDLG::OKnappiClick() {
    const KieliSanasto& v = data_->vocabulary;
    const std::string name = GroupName();
    if (!CheckName(v, RyhmanNimiE, name_.Rule(), name, v.Text(232, 5), v.Text(21, 1))) return;
    const int header = periods_->GroupHeaderIndex(group_);
    if (header >= 0) {
        // The header keeps the numbers it has (its negative length and what the file gave the
        // others), so that OK without a change leaves the project as it was.
        double headerValues[tarkhet::kDoubles];
        for (int i = 0; i < tarkhet::kDoubles; ++i) headerValues[i] = periods_->GetDouble(header, i);
        if (const EditOutcome set = SetPeriodRow(*data_, header, name, headerValues); !set.applied) {
            TellEditOutcome(*data_, set);
            return;
        }
    }
    SetModalResult(platform::mrOk);
}

void TLjaKryhmaDLG::FormClose(platform::CloseAction& action) { action = platform::CloseAction::Free; }

void TLjaKryhmaDLG::LjaKtaulukkoRowMoved(int, int) {}
