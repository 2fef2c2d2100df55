#pragma once
// The project texts dialog ("Projektitiedot"): the calculator, contact details, site and other
// information that head the printout. "OK" stores the four texts into the document by the model's
// edit; a text the project file could not carry gives its field's name in a "VIRHE" box, and
// nothing is stored.
//
// Usage:
//   auto* d = platform::Form::New<TProjektiTiedotFRM>(owner, doc);
//   d->ShowModal();                                         // frees itself on closing

#include "platform/ui/Button.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Form.h"
#include "platform/ui/Label.h"
#include "platform/ui/Memo.h"

class HIRVELA_data;

class TProjektiTiedotFRM : public platform::Form {
  public:
    TProjektiTiedotFRM(platform::Form* owner, HIRVELA_data* doc);

    void FormShow();
    void OKbuttonClick();
    // Copies the four fields into the document: true, or false (with the box, nothing stored).
    bool StoreTexts();
    void CANCELbuttonClick();
    void FormClose(platform::CloseAction& action);
    void HELPbuttonClick();

    // The captions are the texts' names of the model edit.
    platform::Label Label1{this};
    platform::Edit Edit1{this};
    platform::Label Label2{this};
    platform::Edit Edit2{this};
    platform::Label Label3{this};
    platform::Edit Edit3{this};
    platform::Label Label4{this};
    platform::Memo Memo1{this};
    platform::Button OKbutton{this, "OK"};
    platform::Button CANCELbutton{this, "Peruuta"};
    platform::Button HELPbutton{this, "Ohje"};

  private:
    HIRVELA_data* doc_;
};
