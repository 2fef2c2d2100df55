#include "kalvoneri/model/RakOsaVektori.h"

#include "platform/core/Paths.h"

#include <cstring>

RakOsaVektori::RakOsaVektori(int capacity, int growth) : ZELvektori(capacity, growth) {
    SetLayout(rakosa::kTexts, rakosa::kInts, rakosa::kDoubles);
}

int RakOsaVektori::InsertPosition(const ZELalkio& newRow) {
    return FirstIntAbove(rakosa::kGroup, newRow.Int(rakosa::kGroup));
}

int RakOsaVektori::Clear() {
    RecordTable::Clear();
    spareMarker = -1;
    return 0;
}

int RakOsaVektori::CountInSpace(int space, int group) const {
    int n = 0;
    for (int r = 0; r < count; ++r) {
        const ZELalkio& row = *rows_[r];
        if (row.Int(rakosa::kSpace) == space && (group < 0 || row.Int(rakosa::kGroup) == group)) ++n;
    }
    return n;
}

void MakePathRelative(ZELalkio& row, int textColumn, const std::string& folder) {
    const char* text = row.Text(textColumn);
    if (text == nullptr) return;
    const std::size_t length = std::strlen(text);
    if (length <= 3 || folder.empty() || length <= folder.size()) return;
    if (std::strncmp(text, folder.c_str(), folder.size()) != 0) return;
    if (!platform::IsSeparator(text[folder.size()])) return;
    const std::string rest(text + folder.size());
    row.SetText(textColumn, rest.c_str());
}

void RakOsaVektori::MakePicturePathsRelative() {
    for (int r = 0; r < count; ++r) MakePathRelative(*rows_[r], rakosa::kPicture, name);
}

void RakOsaVektori::SetTemperatureSetOfSpace(int space, int group) {
    for (int r = 0; r < count; ++r)
        if (rows_[r]->Int(rakosa::kSpace) == space) rows_[r]->SetInt(rakosa::kTemperatureGroup, group);
}

bool RakOsaVektori::UsesTemperatureSet(int space, int group) const {
    for (int r = 0; r < count; ++r) {
        const ZELalkio& row = *rows_[r];
        if (row.Int(rakosa::kTemperatureGroup) == group && (space < 0 || row.Int(rakosa::kSpace) == space))
            return true;
    }
    return false;
}

bool RakOsaVektori::UsesRadiationSet(int space, int group) const {
    for (int r = 0; r < count; ++r) {
        const ZELalkio& row = *rows_[r];
        if (row.Int(rakosa::kRadiationGroup) == group && (space < 0 || row.Int(rakosa::kSpace) == space))
            return true;
    }
    return false;
}
