#pragma once
// The chooser of model templates: the categories of the template catalogue in a list at the top,
// the templates of the chosen category below. Open hands back the chosen template's full path
// when its file exists; otherwise, and after Cancel, the path is empty.
//
// Catalogue (KaikkiData::templateCatalogue): section 100 the category names; for the category
// with 0-based index k, section 101 + k its template names and section 201 + k, line by line,
// their project files relative to the program folder.
//
// Usage:
//   std::string path;
//   platform::Form::New<TPohjaMallitFRM>(owner, &path, data)->ShowModal();   // frees itself
//   if (!path.empty()) data->LoadProject(path, &log);

#include "kalvoneri/model/KaikkiData.h"
#include "platform/ui/Button.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Form.h"
#include "platform/ui/ListBox.h"

#include <string>

class TPohjaMallitFRM : public platform::Form {
public:
    TPohjaMallitFRM(platform::Form* owner, std::string* path, KaikkiData* data);

    void FormShow();
    void ComboBox1Change();
    void Button1Click();
    void ListBox1DblClick();
    void Button2Click();
    void FormClose(platform::CloseAction& action);
    void ApplyTexts();

    platform::ComboBox ComboBox1{this, platform::ComboStyle::DropDownList};
    platform::ListBox ListBox1{this};
    platform::Button Button1{this};
    platform::Button Button2{this};

private:
    void ListTemplates(int category);

    std::string* path_;
    KaikkiData* data_;
};
