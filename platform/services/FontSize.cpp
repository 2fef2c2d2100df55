#include "platform/services/FontSize.h"

#include <algorithm>

#include "platform/core/Numbers.h"

namespace platform {

TypedFontSize ReadTypedFontSize(const std::string& typed, const FontSizes& sizes) {
    TypedFontSize result;
    std::string number = typed;
    while (!number.empty() && number.back() == ' ') number.pop_back();
    // A decimal comma reads as a point, so that "10,5" is named as a size that is not whole, not as
    // text that is no number.
    std::replace(number.begin(), number.end(), ',', '.');
    double value = 0.0;
    int points = 0;
    if (ParseInt(number, points) && points >= sizes.minPt && points <= sizes.maxPt) {
        result.accepted = true;
        result.points = points;
        return result;
    }
    std::string text = "Fontin koko: ";
    if (typed.find_first_not_of(' ') == std::string::npos) text += "arvo puuttuu.";
    else if (!ParseDouble(number, value)) text += "\"" + typed + "\" ei ole luku.";
    else text += "\"" + typed + "\" ei ole sallittu arvo.";
    result.refusal = text + "\nSallitut arvot: kokonaisluku " + FormatInt(sizes.minPt) + " ... " +
                     FormatInt(sizes.maxPt) + " pt.";
    return result;
}

}  // namespace platform
