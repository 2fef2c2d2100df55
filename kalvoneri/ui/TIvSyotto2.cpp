#include "kalvoneri/ui/TIvSyotto2.h"

TIvSyotto2::TIvSyotto2(platform::Form* owner, KaikkiData* data, IvVektori* table, int* request,
                       TarkHetVektori* periods, TilaVektori* spaces, int space)
    : Form(owner), data_(data), table_(table), result_(request), periods_(periods), spaces_(spaces),
      request_(*request), space_(space),
      months_{&CheckBox2, &CheckBox3, &CheckBox4, &CheckBox5, &CheckBox6, &CheckBox7, &CheckBox8, &CheckBox9,
              &CheckBox10, &CheckBox11, &CheckBox12, &CheckBox13} {
    *result_ = 0;
}

void TIvSyotto2::FormShow() {}
void TIvSyotto2::OKnappiClick() {}
void TIvSyotto2::CANCELnappiClick() {}
void TIvSyotto2::FormClose(platform::CloseAction& action) { action = platform::CloseAction::Free; }
void TIvSyotto2::OHJEnappiClick() {}
void TIvSyotto2::ComboBox6Change() {}
void TIvSyotto2::CheckBox14Click() {}
void TIvSyotto2::ComboBox22Change() {}
void TIvSyotto2::ApplyTexts() {}
bool TIvSyotto2::IsNew() const { return request_ < 0 || request_ >= table_->RowCount(); }
void TIvSyotto2::ApplyPanelRule() {}
void TIvSyotto2::SetCoilFieldsEnabled(bool) {}
