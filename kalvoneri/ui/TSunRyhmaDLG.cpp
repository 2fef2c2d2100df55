/*
 * Edits one radiation group: its name and a grid of its period rows in the project's radiation
 * unit. SetData must supply the radiation table, the period table and the group before the form is
 * shown, since FormShow and the handlers use them. Muuta or a double-click opens TSateily1DLG on
 * one row with its name and duration fixed. HaeFromDBClick replaces the group's rows from a
 * database file, and OKnappiClick stores the name in the header row. Each change goes through the
 * model, and the grid is refilled from the table afterwards.
 */
#include "kalvoneri/ui/TSunRyhmaDLG.h"

#include "kalvoneri/model/ModelEdits.h"
#include "kalvoneri/model/OutsideTyped.h"
#include "kalvoneri/model/RadiationDatabase.h"
#include "kalvoneri/ui/DialogFields.h"
#include "kalvoneri/ui/TSateily1DLG.h"
#include "platform/core/Numbers.h"
#include "platform/core/Paths.h"
#include "platform/services/Services.h"

#include <string>
#include <vector>

namespace {
// Row number, name and duration, then the nine orientation columns.
constexpr int kColumns = 12;
}  // namespace

TSunRyhmaDLG::TSunRyhmaDLG(platform::Form* owner, KaikkiData* data) : Form(owner), data_(data) {
    SetCaption("Säteilytietojen määrittely");
    name_ = NameField(RyhmanNimiE, valuerule::kRadiationGroupName, valuerule::kTypedRadiationGroupName);
    SetPosition(platform::FormPosition::Centered);
    constexpr int kWidth = 860;
    SetClientSize(kWidth, 420);
    LayOutGroupDialog({NamePanel, Label1, RyhmanNimiE, ButtonPanel, OKnappi, SUNtaulukko}, kWidth, kColumns);
    UnitLabel.SetBounds(760, 14, 90, 20);
    Muuta.SetBounds(12, 10, 130, 28);
    HaeFromDB.SetBounds(150, 10, 150, 28);
    SUNtaulukko.SetColWidths(1, 130);
    SUNtaulukko.SetColWidths(2, 70);
    for (int c = 3; c < kColumns; ++c) SUNtaulukko.SetColWidths(c, 66);

    Muuta.OnClick = [this] { MuutaClick(); };
    SUNtaulukko.OnDblClick = [this] { MuutaClick(); };
    HaeFromDB.OnClick = [this] { HaeFromDBClick(); };
    OKnappi.OnClick = [this] { OKnappiClick(); };
    OnShow = [this] { FormShow(); };
    OnClose = [this](platform::CloseAction& action) { FormClose(action); };
}

void TSunRyhmaDLG::SetData(SateilyVektori* radiation, TarkHetVektori* periods, int group) {
    radiation_ = radiation;
    periods_ = periods;
    group_ = group;
}

void TSunRyhmaDLG::FormShow() {
    const KieliSanasto& v = data_->vocabulary;
    SetCaption(v.Text(311, 1));
    Label1.SetCaption(v.Text(311, 2));
    OKnappi.SetCaption(v.Text(311, 3));
    SUNtaulukko.SetHint(v.Text(311, 4));
    Muuta.SetCaption(v.Text(311, 5));
    HaeFromDB.SetCaption(v.Text(311, 6));
    UnitLabel.SetCaption("[" + RadiationUnit(*data_) + "]");
    FillGrid();
    const int header = radiation_->GroupHeaderRow(group_);
    // A group without a header row, or a header without text, shows the vocabulary's default name.
    const char* name = header >= 0 ? radiation_->GetText(header, 0) : nullptr;
    name_.Show(name != nullptr ? name : v.Text(312, 1));
}

void TSunRyhmaDLG::FillGrid() {
    const KieliSanasto& v = data_->vocabulary;
    const int header = radiation_->GroupHeaderRow(group_);
    const int n = header >= 0 ? radiation_->GroupRowCount(group_) : 0;
    const double factor = RadiationFactor(*data_);
    SUNtaulukko.SetColCount(kColumns);
    // Grid row 0 holds the headings and grid row y shows table row header + y, so n rows fill grid
    // rows 1 to n.
    SUNtaulukko.SetRowCount(n + 1);
    for (int c = 0; c < 3; ++c) SUNtaulukko.SetCells(c, 0, v.Text(311, 7 + c));
    for (int c = 3; c < kColumns; ++c) SUNtaulukko.SetCells(c, 0, v.Text(313, c - 2));
    for (int y = 1; y <= n; ++y) {
        std::string name;
        double values[sateily::kDoubles] = {};
        radiation_->GetRow(header + y, &name, values);
        SUNtaulukko.SetCells(0, y, platform::FormatInt(y));
        SUNtaulukko.SetCells(1, y, name);
        SUNtaulukko.SetCells(2, y, platform::FormatFixed(values[0], 2));
        for (int i = 0; i < 9; ++i)
            SUNtaulukko.SetCells(3 + i, y, platform::FormatFixed(values[kOrientationOrder[i]] / factor, 2));
    }
}

void TSunRyhmaDLG::MuutaClick() {
    const int y = SUNtaulukko.Row();
    const int header = radiation_->GroupHeaderRow(group_);
    // Row 0 is the heading row; a row past the group's count, or a group without a header, opens
    // nothing.
    if (header < 0 || y < 1 || y > radiation_->GroupRowCount(group_)) return;
    std::string name;
    double buffer[sateily::kDoubles] = {};
    radiation_->GetRow(header + y, &name, buffer);
    // Editable 0 keeps the row's name and duration fixed. The dialog frees itself on close, so
    // only name and buffer are read afterwards.
    auto* dlg = platform::Form::New<TSateily1DLG>(this, radiation_, 0, buffer, &name, data_);
    dlg->ShowModal();
    // The cancel marker in the name means the dialog closed without OK, and the buffer is not
    // stored.
    if (name == CancelMarker(data_->vocabulary)) return;
    if (const EditOutcome set = SetRadiationRow(*data_, header + y, buffer); !set.applied) {
        TellEditOutcome(*data_, set);
        return;
    }
    FillGrid();
}

void TSunRyhmaDLG::HaeFromDBClick() {
    const KieliSanasto& v = data_->vocabulary;
    platform::FileDialogRequest request;
    // With a radiation file name shorter than four characters the dialog starts in the database
    // folder, otherwise in that file's folder.
    request.initialDir = radiation_->fileName.size() < 4 ? DatabaseFolder(*data_, 153, 4)
                                                          : platform::FolderOf(radiation_->fileName);
    request.title = v.Text(152, 9);
    request.filter = v.Text(152, 10);
    request.defaultExt = "sun";
    request.mustExist = true;
    if (!platform::Services().FileDialogs().Open(request)) return;

    const int header = radiation_->GroupHeaderRow(group_);
    if (header < 0) return;
    const int oldCount = radiation_->GroupRowCount(group_);
    // basePeriods, the period count of period group 0, is the least number of rows the group is
    // filled to.
    const int basePeriods = periods_->PeriodCount(0);
    const int rowValue = radiation_->GetInt(header, 0);
    std::string nameRead, refused, notice;
    std::vector<std::string> notRead;
    int lacking = 0;
    bool unreadable = false;
    // The import replaces the group's rows through the model: a group the model would refuse leaves
    // the group as it was.
    const EditOutcome imported = CheckedEdit(*data_, [&] {
        // insertGroup sends the rows the reader adds into this group. Both paths out clear it, so
        // later additions are not sent here.
        radiation_->insertGroup = group_;
        const int result = ReadRadiationDatabase(*radiation_, request.fileName.c_str(), "", rowValue, &nameRead, basePeriods,
                                                 &refused, &notRead);
        const int added = radiation_->GroupRowCount(group_) - oldCount;
        if (result != 0 || added <= 0) {
            // Nothing usable in the file: the group stays as it was.
            radiation_->insertGroup = -1;
            unreadable = true;
            return EditOutcome::Refused(refused);
        }
        // Each delete at header + 1 moves the next row up, so oldCount deletes remove the group's
        // first oldCount rows.
        for (int i = 0; i < oldCount; ++i) radiation_->DeleteRow(header + 1);
        // Periods after the base group's and durations other than the base group's are told: the
        // group keeps the base periods.
        notice = ImportedPeriodsNotice(request.fileName, notRead, *radiation_, group_, added, *periods_);
        // A short file: the missing periods get rows without radiation, and the user is told how many.
        lacking = basePeriods - radiation_->GroupRowCount(group_);
        // Values the file brought that the radiation dialog would not take are kept and named.
        const OutsideTypedValues outside = GroupOutsideTyped(302, *radiation_, header + 1, radiation_->GroupRowCount(group_));
        if (!outside.Empty()) notice += (notice.empty() ? "" : "\n\n") + outside.Notice(request.fileName);
        const double zeros[sateily::kDoubles] = {};
        const char* empty[] = {""};
        while (radiation_->GroupRowCount(group_) < basePeriods) radiation_->AddRow(empty, zeros, &rowValue);
        radiation_->insertGroup = -1;
        // The rows take the names and hours of the base periods.
        const int base = periods_->GroupHeaderIndex(0);
        // Only rows 1 to basePeriods take the base names and hours; any row past them keeps what
        // the file gave.
        for (int i = 1; i <= basePeriods; ++i) {
            const char* periodName = periods_->GetText(base + i, 0);
            const double hours = periods_->GetDouble(base + i, tarkhet::kDuration);
            radiation_->SetRowField(header + i, 0, periodName != nullptr ? periodName : "", nullptr, nullptr);
            radiation_->SetRowField(header + i, sateily::kDuration, nullptr, &hours, nullptr);
        }
        return EditOutcome::Applied();
    });
    // An unreadable file is reported on its own, not as a refused edit.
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
    // basePeriods - lacking is the number of rows the file gave.
    if (lacking > 0) ReportShortDatabase(v, request.fileName, basePeriods - lacking, basePeriods, "säteilytiedot", "säteilyksi 0");
    if (!notice.empty())
        platform::Services().Messages().Show(notice, v.Text(21, 1), platform::MessageButtons::Ok, platform::MessageIcon::Information);
}

void TSunRyhmaDLG::OKnappiClick() {
    const KieliSanasto& v = data_->vocabulary;
    const std::string name = name_.Name();
    if (!CheckName(v, RyhmanNimiE, name_.Rule(), name, v.Text(312, 2), v.Text(21, 1))) return;
    // A name found on another group is refused; finding this same group is accepted, so OK with
    // the name unchanged passes.
    const int other = radiation_->FindGroup(name.c_str());
    if (other >= 0 && other != group_) {
        platform::Services().Messages().Show(v.Text(312, 3), v.Text(21, 1), platform::MessageButtons::Ok,
                                             platform::MessageIcon::Information);
        RyhmanNimiE.SetFocus();
        return;
    }
    const int header = radiation_->GroupHeaderRow(group_);
    // A group without a header row has nowhere to keep the name, and OK simply closes.
    if (header >= 0) {
        // The header keeps the numbers it has, so that OK without a change leaves the project as it was.
        double values[sateily::kDoubles];
        for (int i = 0; i < sateily::kDoubles; ++i) values[i] = radiation_->GetDouble(header, i);
        if (const EditOutcome set = SetRadiationRow(*data_, header, values, &name); !set.applied) {
            TellEditOutcome(*data_, set);
            return;
        }
    }
    SetModalResult(platform::mrOk);
}

// Every close frees the form, whatever the modal result.
void TSunRyhmaDLG::FormClose(platform::CloseAction& action) { action = platform::CloseAction::Free; }
