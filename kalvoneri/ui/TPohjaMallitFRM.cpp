/*
 * The chooser of model templates. FormShow fills the category list from catalogue section 100 and
 * lists the first category's template names from section 101. A category change relists the names
 * from section 101 + index. Open or a double click turns the chosen list row into a path in the
 * program folder, taken from the same row of section 201 + category, and writes it into the
 * caller's string. Cancel empties that string, and the form frees itself on closing.
 */
#include "kalvoneri/ui/TPohjaMallitFRM.h"

#include "platform/core/Paths.h"
#include "platform/services/Services.h"

#include <algorithm>

TPohjaMallitFRM::TPohjaMallitFRM(platform::Form* owner, std::string* path, KaikkiData* data)
    : Form(owner), path_(path), data_(data) {
    SetCaption("Laskentamallin valmispohjat");
    SetBorderStyle(platform::BorderStyle::Dialog);
    SetPosition(platform::FormPosition::Centered);
    const int width = 480, height = 340;
    SetClientSize(width, height);
    ComboBox1.SetBounds(12, 12, width - 24, 26);
    platform::FontSpec bold = ComboBox1.Font();
    bold.bold = true;
    ComboBox1.SetFont(bold);
    // The list fills the space between the category box and the button row, which takes the bottom
    // 54 pixels.
    ListBox1.SetBounds(12, 48, width - 24, height - 48 - 54);
    Button2.SetBounds(width - 2 * 100, height - 42, 92, 28);
    Button1.SetBounds(width - 100, height - 42, 88, 28);
    Button1.SetDefault(true);
    Button2.SetCancel(true);

    ComboBox1.OnChange = [this] { ComboBox1Change(); };
    Button1.OnClick = [this] { Button1Click(); };
    Button2.OnClick = [this] { Button2Click(); };
    ListBox1.OnDblClick = [this] { ListBox1DblClick(); };
    OnShow = [this] { FormShow(); };
    OnClose = [this](platform::CloseAction& action) { FormClose(action); };
    // Cleared at once, so closing the window without either button hands back an empty path.
    path_->clear();
}

void TPohjaMallitFRM::ApplyTexts() {
    const KieliSanasto& v = data_->vocabulary;
    SetCaption(v.Text(381, 1));
    Button1.SetCaption(v.Text(381, 2));
    Button2.SetCaption(v.Text(381, 3));
}

void TPohjaMallitFRM::ListTemplates(int category) {
    const CSVTiedosto& catalogue = data_->templateCatalogue;
    // A negative index (no category chosen) falls back to category 0, so the list always reads a
    // section of 101 or above; category 2, for example, reads section 103.
    const int section = 101 + std::max(category, 0);
    ListBox1.Items().Clear();
    const int n = catalogue.LineCount(section);
    for (int i = 1; i <= n; ++i) ListBox1.Items().Add(catalogue.Line(section, i));
    // With no lines nothing is selected, and Open then stores no path.
    ListBox1.SetItemIndex(n > 0 ? 0 : -1);
}

void TPohjaMallitFRM::FormShow() {
    ApplyTexts();
    const CSVTiedosto& catalogue = data_->templateCatalogue;
    ComboBox1.Items().Clear();
    const int categories = catalogue.LineCount(100);
    for (int i = 1; i <= categories; ++i) ComboBox1.Items().Add(catalogue.Line(100, i));
    // An empty catalogue hides the category box instead of showing an empty one.
    ComboBox1.SetVisible(categories > 0);
    ComboBox1.SetItemIndex(categories > 0 ? 0 : -1);
    ListTemplates(0);
    ListBox1.SetFocus();
    // An empty chooser says which file it lacks, and why.
    if (categories == 0 && !data_->templateCatalogueProblem.empty())
        platform::Services().Messages().Show(data_->templateCatalogueProblem + "\n\nValittavana ei ole mallipohjia.",
                                             data_->vocabulary.Text(21, 1), platform::MessageButtons::Ok,
                                             platform::MessageIcon::Error);
}

void TPohjaMallitFRM::ComboBox1Change() { ListTemplates(ComboBox1.ItemIndex()); }

void TPohjaMallitFRM::Button1Click() {
    path_->clear();
    const CSVTiedosto& catalogue = data_->templateCatalogue;
    const int k = std::max(ComboBox1.ItemIndex(), 0);
    const int j = ListBox1.ItemIndex();
    // The row j maps to line j + 1; if section 201 + k has fewer lines, the path stays empty. For
    // example, row 2 needs at least 3 lines.
    if (j >= 0 && catalogue.LineCount(201 + k) >= j + 1) {
        const std::string name = catalogue.Line(201 + k, j + 1);
        const std::string path = platform::JoinPath(platform::FolderOf(data_->programPath), name);
        // An empty line would name the program folder itself. A template that is missing or cannot
        // be read is named, with the reason, by the project reader.
        if (!name.empty()) *path_ = path;
    }
    // Open returns mrOk even when no path was stored, so the caller must check the path.
    SetModalResult(platform::mrOk);
}

void TPohjaMallitFRM::ListBox1DblClick() { Button1Click(); }

void TPohjaMallitFRM::Button2Click() {
    path_->clear();
    SetModalResult(platform::mrCancel);
}

void TPohjaMallitFRM::FormClose(platform::CloseAction& action) { action = platform::CloseAction::Free; }
