#pragma once
// The radiation row dialog: the name and duration of one period of a radiation group and its
// radiation on the nine orientations, shown and entered in the project's radiation unit and kept
// in the caller's buffer in MJ/m2. On OK the buffer (duration h, then the nine values) and the
// name hold the new values; on cancel the name holds the cancel marker (vocabulary 202/3). With
// `editable` 0 the name and the duration are shown but fixed.
//
// Usage:
//   double buffer[10];  std::string name;  radiation.GetRow(row, &name, buffer);
//   auto* dlg = platform::Form::New<TSateily1DLG>(owner, &radiation, 0, buffer, &name, data);
//   dlg->ShowModal();

#include "kalvoneri/model/KaikkiData.h"
#include "kalvoneri/ui/DialogFields.h"
#include "platform/ui/Button.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Form.h"
#include "platform/ui/Label.h"

#include <array>
#include <string>

class TSateily1DLG : public platform::Form {
public:
    TSateily1DLG(platform::Form* owner, SateilyVektori* radiation, int editable, double* buffer,
                 std::string* name, KaikkiData* data);

    void FormShow();
    void okBTNClick();
    void PeruutaClick();
    void FormClose(platform::CloseAction& action);

    platform::Label Label1{this};
    platform::Edit Edit1{this};
    platform::Label Label2{this};
    platform::Edit Edit2{this};
    // Label k + 2 and Edit k + 2 hold orientation column k (1 to 9).
    platform::Label Label3{this}, Label4{this}, Label5{this}, Label6{this}, Label7{this}, Label8{this},
        Label9{this}, Label10{this}, Label11{this};
    platform::Edit Edit3{this}, Edit4{this}, Edit5{this}, Edit6{this}, Edit7{this}, Edit8{this}, Edit9{this},
        Edit10{this}, Edit11{this};
    platform::Button Peruuta{this};
    platform::Button okBTN{this};

private:
    SateilyVektori* radiation_;
    int editable_;
    double* buffer_;
    std::string* name_;
    KaikkiData* data_;
    // Duration, then orientation columns 1 to 9, in the order they are checked.
    std::array<NumberField, 10> fields_;
    KeptNameField nameField_;
};
