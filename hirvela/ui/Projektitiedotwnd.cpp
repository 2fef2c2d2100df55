#include "hirvela/ui/Projektitiedotwnd.h"

#include "hirvela/analysis/HIRVELA_data.h"
#include "hirvela/ui/HirvelaHelp.h"
#include "hirvela/ui/TextFormat.h"
#include "platform/services/MessageService.h"
#include "platform/services/Services.h"

TProjektiTiedotFRM::TProjektiTiedotFRM(platform::Form* owner, HIRVELA_data* doc) : Form(owner), doc_(doc) {
    SetCaption("Projektitiedot");
    SetBorderStyle(platform::BorderStyle::Dialog);
    SetPosition(platform::FormPosition::Centered);
    SetClientSize(460, 330);
    Label1.SetBounds(8, 8, 440, 18);
    Edit1.SetBounds(8, 26, 444, 24);
    Label2.SetBounds(8, 56, 440, 18);
    Edit2.SetBounds(8, 74, 444, 24);
    Label3.SetBounds(8, 104, 440, 18);
    Edit3.SetBounds(8, 122, 444, 24);
    Label4.SetBounds(8, 152, 440, 18);
    Memo1.SetBounds(8, 170, 444, 112);
    Memo1.SetScrollBars(true, false);
    OKbutton.SetBounds(8, 294, 90, 28);
    CANCELbutton.SetBounds(106, 294, 90, 28);
    CANCELbutton.SetCancel(true);
    HELPbutton.SetBounds(362, 294, 90, 28);
    OKbutton.OnClick = [this] { OKbuttonClick(); };
    CANCELbutton.OnClick = [this] { CANCELbuttonClick(); };
    HELPbutton.OnClick = [this] { HELPbuttonClick(); };
    OnShow = [this] { FormShow(); };
    OnClose = [this](platform::CloseAction& a) { FormClose(a); };
}

void TProjektiTiedotFRM::FormShow() {
    if (!doc_) return;
    Edit1.SetText(FieldText(doc_->projectTexts[0]));
    Edit2.SetText(FieldText(doc_->projectTexts[1]));
    Edit3.SetText(FieldText(doc_->projectTexts[2]));
    Memo1.SetText(FieldText(doc_->projectTexts[3]));
}

bool TProjektiTiedotFRM::StoreTexts() {
    if (!doc_) return true;
    const std::string texts[4] = {Edit1.Text(), Edit2.Text(), Edit3.Text(), Memo1.Text()};
    const platform::Label* labels[4] = {&Label1, &Label2, &Label3, &Label4};
    platform::Control* fields[4] = {&Edit1, &Edit2, &Edit3, &Memo1};
    // Every text is checked before any is stored, so a refused one changes nothing.
    std::string old[4];
    for (int i = 0; i < 4; ++i) old[i] = doc_->projectTexts[i];
    for (int i = 0; i < 4; ++i) {
        if (doc_->SetProjectText(i, texts[i]) != 0) {
            for (int j = 0; j < 4; ++j) doc_->projectTexts[j] = old[j];
            // A one-line field refuses a line break; any field a line that would start a section.
            std::string head = labels[i]->Caption();
            while (!head.empty() && (head.back() == ':' || head.back() == ' ')) head.pop_back();
            const bool lineBreak = i < 3 && texts[i].find_first_of("\r\n") != std::string::npos;
            const std::string why =
                lineBreak ? "tekstissä ei voi olla rivinvaihtoa."
                          : "rivi ei voi alkaa merkeillä \"[ ==== \", sillä tiedosto aloittaa niillä osan.";
            platform::Services().Messages().Show(head + ": " + why, "VIRHE", platform::MessageButtons::Ok,
                                                 platform::MessageIcon::Error);
            fields[i]->SetFocus();
            return false;
        }
    }
    return true;
}

void TProjektiTiedotFRM::OKbuttonClick() {
    if (StoreTexts()) SetModalResult(platform::mrOk);
}

void TProjektiTiedotFRM::CANCELbuttonClick() { SetModalResult(platform::mrCancel); }

void TProjektiTiedotFRM::FormClose(platform::CloseAction& action) { action = platform::CloseAction::Free; }

void TProjektiTiedotFRM::HELPbuttonClick() { HirvelaHelp(324); }
