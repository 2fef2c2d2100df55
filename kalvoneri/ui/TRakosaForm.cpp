#include "kalvoneri/ui/TRakosaForm.h"

#include <QImage>

TRakosaForm::TRakosaForm(platform::Form* owner, KaikkiData* data, int mode, int group, int row, int space)
    : Form(owner), data_(data), components_(&data->components), periods_(&data->periods), spaces_(&data->spaces),
      library_(&data->structureLibrary), radiation_(&data->radiation), mode_(mode), group_(group), row_(row),
      space_(space), picture_(std::make_unique<QImage>()),
      curtains_{&Edit21, &Edit22, &Edit23, &Edit24, &Edit25, &Edit26, &Edit27, &Edit28, &Edit29, &Edit30, &Edit31,
                &Edit32} {}

TRakosaForm::~TRakosaForm() = default;

void TRakosaForm::FormShow() {}
void TRakosaForm::OKnappiClick() {}
void TRakosaForm::CANCELnappiClick() {}
void TRakosaForm::FormClose(platform::CloseAction& action) { action = platform::CloseAction::Free; }
void TRakosaForm::RakosaRyhmaCBChange() {}
void TRakosaForm::SisatilaCBChange() {}
void TRakosaForm::BTNrakennekirjastoClick() {}
void TRakosaForm::CBkirjastorakenneChange() {}
void TRakosaForm::BTNinfoClick() {}
void TRakosaForm::VaskilaBTNClick() {}
void TRakosaForm::HELPnappiClick() {}
void TRakosaForm::PANELkuvaalueResize() {}
void TRakosaForm::ApplyTexts() {}
void TRakosaForm::ShowPicture() {}
void TRakosaForm::FitPicture() {}
void TRakosaForm::ResetPicture() {}
void TRakosaForm::FillLibraryCombo() {}
std::string TRakosaForm::VaskilaProgram() const { return {}; }
int TRakosaForm::ChosenLibraryRow() const { return -1; }
void TRakosaForm::ShowWindowFields(bool) {}
void TRakosaForm::SetTemperatureListEnabled(bool) {}
void TRakosaForm::ShowImage(const QImage&) {}
