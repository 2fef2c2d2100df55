#pragma once
// The radiation group dialog: the name and the rows of one radiation group (0-based), each row a
// period of the base temperature group with its radiation on nine orientations, shown in the
// project's radiation unit. A row is changed through TSateily1DLG; the group is loaded from a
// radiation database ("*.sun"). Row changes and loaded files act on the model at once; the name is
// stored by OK only, and must differ from the other groups' names.
//
// Usage:
//   auto* dlg = platform::Form::New<TSunRyhmaDLG>(owner, data);
//   dlg->SetData(&data->radiation, &data->periods, 0);
//   dlg->ShowModal();                                      // frees itself when it closes

#include "kalvoneri/model/KaikkiData.h"
#include "kalvoneri/ui/DialogFields.h"
#include "platform/ui/Button.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Form.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/StringGrid.h"

class TSunRyhmaDLG : public platform::Form {
public:
    TSunRyhmaDLG(platform::Form* owner, KaikkiData* data);

    void SetData(SateilyVektori* radiation, TarkHetVektori* periods, int group);

    void FormShow();
    void MuutaClick();
    void HaeFromDBClick();
    void OKnappiClick();
    void FormClose(platform::CloseAction& action);
    void FillGrid();

    platform::Panel NamePanel{this};
    platform::Label Label1{&NamePanel};
    platform::Edit RyhmanNimiE{&NamePanel};
    platform::Label UnitLabel{&NamePanel};  // the unit of the radiation columns
    platform::Panel ButtonPanel{this};
    platform::Button Muuta{&ButtonPanel};
    platform::Button HaeFromDB{&ButtonPanel};
    platform::Button OKnappi{&ButtonPanel};
    platform::StringGrid SUNtaulukko{this};

private:
    KaikkiData* data_;
    SateilyVektori* radiation_ = nullptr;
    TarkHetVektori* periods_ = nullptr;
    int group_ = 0;
    KeptNameField name_;
};
