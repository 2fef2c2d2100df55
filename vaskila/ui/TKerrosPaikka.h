#pragma once
// Asks where a new layer goes: before the first layer (0), after the last (n) or before the layer
// of a chosen number. The caller's position holds the proposal on entry and the choice, or -1,
// after the modal loop: any close without OK (Cancel, Escape, the window manager) gives -1.
//
// Usage:
//   int position = structure.count;                       // propose the end
//   platform::Form::New<TKerrosPaikka>(this, &position, structure.count, data)->ShowModal();
//   if (position >= 0) structure.SetInsertPosition(position);

#include "platform/ui/Button.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Form.h"
#include "platform/ui/RadioButton.h"

class KAIKKI_data;

class TKerrosPaikka : public platform::Form {
public:
    TKerrosPaikka(platform::Form* owner, int* position, int layerCount, KAIKKI_data* data);

    void FormShow();
    void FormClose(platform::CloseAction& action);
    void Button1Click();
    void Button2Click();
    void RadioButton1Click();
    void RadioButton2Click();
    void RadioButton3Click();
    void ApplyTexts();

    platform::RadioButton RadioButton1{this, "Ensimm\xE4iseksi (vasen- / yl\xE4reuna)"};
    platform::RadioButton RadioButton2{this, "Viimeiseksi (oikea- / alareuna)"};
    platform::RadioButton RadioButton3{this, "Kerroksen numeron mukaan"};
    platform::ComboBox ComboBox1{this};
    platform::Button Button1{this, "OK"};
    platform::Button Button2{this, "Peruuta"};

private:
    KAIKKI_data* data_;
    int layerCount_;
    int* position_;
    bool accepted_ = false;
};
