#pragma once
// The size a person types in the font dialog, read as typed and checked against the sizes that the
// text can carry where it goes, so that no size is cut or replaced on its way.
//
//   const TypedFontSize s = ReadTypedFontSize("2000", FontSizes{1, 1638});
//   // s.accepted == false, s.refusal == "Fontin koko: \"2000\" ei ole sallittu arvo.\n..."

#include <string>

#include "platform/services/FontDialogService.h"

namespace platform {

struct TypedFontSize {
    bool accepted = false;
    int points = 0;       // the size taken, when accepted
    std::string refusal;  // when not: the message naming the typed text and the sizes allowed
};

// `typed` is the size box's text (Windows-1252); blanks around the number are allowed.
TypedFontSize ReadTypedFontSize(const std::string& typed, const FontSizes& sizes);

}  // namespace platform
