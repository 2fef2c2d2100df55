#pragma once
// The temperature group dialog: the name and the periods of one temperature group (1 and up).
// A period is changed through the period dialog, and a changed temperature can be carried over to
// the group's other periods; the group's periods are loaded from a temperature database file and
// the group written as one. Period changes and loaded files act on the model at once; the name
// is stored by OK only.
//
// Usage:
//   auto* dlg = platform::Form::New<TLjaKryhmaDLG>(owner, data);
//   dlg->SetGroup(&data->periods, 2, &data->radiation);
//   dlg->ShowModal();                                      // frees itself when it closes

#include "kalvoneri/model/KaikkiData.h"
#include "kalvoneri/ui/DialogFields.h"
#include "platform/ui/Button.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Form.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/StringGrid.h"

class TLjaKryhmaDLG : public platform::Form {
public:
    TLjaKryhmaDLG(platform::Form* owner, KaikkiData* data);

    void SetGroup(TarkHetVektori* periods, int group, SateilyVektori* radiation);

    void FormShow();
    void MuutaLjaKClick();
    void HaeFromDBClick();
    void SaveToDBClick();
    void OKnappiClick();
    void FormClose(platform::CloseAction& action);
    void LjaKtaulukkoRowMoved(int from, int to);
    void FillGrid();

    platform::Panel NamePanel{this};
    platform::Label Label1{&NamePanel};
    platform::Edit RyhmanNimiE{&NamePanel};
    platform::Panel ButtonPanel{this};
    platform::Button MuutaLjaK{&ButtonPanel};
    platform::Button HaeFromDB{&ButtonPanel};
    platform::Button SaveToDB{&ButtonPanel};
    platform::Button OKnappi{&ButtonPanel};
    platform::StringGrid LjaKtaulukko{this};

private:
    // Carries a changed indoor or outdoor temperature of the period in `row` over to the group's
    // other periods when the user agrees.
    void OfferToOtherPeriods(int row, double oldIndoor, double oldOutdoor);
    // The name as OK stores it: the group's own or the file's name as it was shown, or as typed.
    std::string GroupName() const;

    KaikkiData* data_;
    TarkHetVektori* periods_ = nullptr;
    SateilyVektori* radiation_ = nullptr;
    int group_ = 1;
    KeptNameField name_;
};
