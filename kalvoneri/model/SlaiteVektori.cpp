#include "kalvoneri/model/SlaiteVektori.h"

#include "kalvoneri/model/RakOsaVektori.h"

SlaiteVektori::SlaiteVektori(int capacity, int growth) : ZELvektori(capacity, growth) {
    SetLayout(slaite::kTexts, slaite::kInts, slaite::kDoubles);
}

int SlaiteVektori::InsertPosition(const ZELalkio&) { return count; }

int SlaiteVektori::Clear() {
    RecordTable::Clear();
    spareMarker = -1;
    return 0;
}

int SlaiteVektori::CountInSpace(int space) const {
    int n = 0;
    for (int r = 0; r < count; ++r)
        if (rows_[r]->Int(slaite::kSpace) == space) ++n;
    return n;
}

void SlaiteVektori::MakePathsRelative() {
    for (int r = 0; r < count; ++r) MakePathRelative(*rows_[r], slaite::kPicture, name);
}
