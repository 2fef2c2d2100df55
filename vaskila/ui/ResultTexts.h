#pragma once
// Small pieces shared by the results page units: vocabulary texts that read "NO TEXT" without a
// vocabulary, and the structure's result humidity unit.

#include "common/KieliSanasto.h"
#include "vaskila/model/KAIKKI_data.h"
#include "vaskila/model/TKerrosVektori.h"

namespace vaskila_ui {

inline const char* MainText(const KAIKKI_data& data, int section, int line) {
    return data.vocabulary ? data.vocabulary->Text(section, line) : KieliSanasto::kNoText;
}

inline const char* PrintText(const KAIKKI_data& data, int section, int line) {
    return data.vocabulary ? data.vocabulary->Text2(section, line) : KieliSanasto::kNoText;
}

// 1 vapour content, 2 vapour pressure, 3 relative humidity; a damaged value shows contents.
inline int ResultHumidityUnit(const TKerrosVektori& s) {
    return s.resultHumidityUnit == 2 || s.resultHumidityUnit == 3 ? s.resultHumidityUnit : 1;
}

}  // namespace vaskila_ui
