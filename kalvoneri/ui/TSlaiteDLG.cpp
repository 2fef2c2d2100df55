#include "kalvoneri/ui/TSlaiteDLG.h"

#include <QImage>

TSlaiteDLG::TSlaiteDLG(platform::Form* owner, KaikkiData* data, int* request, int space)
    : Form(owner), data_(data), appliances_(&data->appliances), spaces_(&data->spaces),
      library_(&data->applianceLibrary), result_(request), request_(*request), space_(space),
      picture_(std::make_unique<QImage>()) {
    *result_ = 0;
}

TSlaiteDLG::~TSlaiteDLG() = default;

void TSlaiteDLG::FormShow() {}
void TSlaiteDLG::OKnappiClick() {}
void TSlaiteDLG::CANCELnappiClick() {}
void TSlaiteDLG::FormClose(platform::CloseAction& action) { action = platform::CloseAction::Free; }
void TSlaiteDLG::OHJEnappiClick() {}
void TSlaiteDLG::BTNrakennekirjastoClick() {}
void TSlaiteDLG::CBkirjastorakenneChange() {}
void TSlaiteDLG::BTNinfoClick() {}
void TSlaiteDLG::ComboBox1Change() {}
void TSlaiteDLG::ComboBox2Change() {}
void TSlaiteDLG::ApplyTexts() {}
void TSlaiteDLG::FillLibraryCombo() {}
void TSlaiteDLG::ShowPicture() {}
void TSlaiteDLG::FitPicture() {}
bool TSlaiteDLG::IsNew() const { return request_ < 0 || request_ >= appliances_->RowCount(); }
int TSlaiteDLG::ChosenLibraryRow() const { return -1; }
void TSlaiteDLG::FillUsageList(int) {}
void TSlaiteDLG::ShowUsage(bool) {}
