#pragma once
// The period dialog: name, duration, indoor and outdoor temperature of one period of a
// temperature group. It edits its caller's buffer and name; the caller decides what to store.
// On OK the buffer (duration h, indoor C, outdoor C, two values passed through) and the name hold
// what was entered; on cancel the name holds the cancel marker (vocabulary 202/3) and the buffer
// is untouched. With `editable` 0 the name and the duration are shown but fixed.
//
// Usage:
//   double buffer[5] = {744, 21, -6, 0, 0};  std::string name = "Tammikuu";
//   auto* dlg = platform::Form::New<TKosteusjalampo>(owner, 0, buffer, &name, data);
//   dlg->ShowModal();                                   // frees itself when it closes
//   if (name != CancelMarker(data->vocabulary)) ...

#include "kalvoneri/model/KaikkiData.h"
#include "kalvoneri/ui/DialogFields.h"
#include "platform/ui/Button.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Form.h"
#include "platform/ui/Label.h"

#include <array>
#include <string>

class TKosteusjalampo : public platform::Form {
public:
    TKosteusjalampo(platform::Form* owner, int editable, double* buffer, std::string* name, KaikkiData* data);

    void FormShow();
    void okBTNClick();
    void PeruutaClick();
    void FormClose(platform::CloseAction& action);

    platform::Label Label1{this};
    platform::Edit Edit1{this};
    platform::Label Label6{this};
    platform::Edit Edit6{this};
    platform::Label Label3{this};
    platform::Edit Edit3{this};
    platform::Label Label2{this};
    platform::Edit Edit2{this};
    platform::Button Peruuta{this};
    platform::Button okBTN{this};

private:
    int editable_;
    double* buffer_;
    std::string* name_;
    KaikkiData* data_;
    // Duration, indoor and outdoor temperature, in the order they are checked.
    std::array<NumberField, 3> fields_;
    KeptNameField nameField_;
};
