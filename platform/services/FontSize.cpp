#include "platform/services/FontSize.h"

#include <algorithm>

#include "platform/core/Numbers.h"
#include "platform/core/RefusedNumber.h"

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
    const std::string allowed =
        "kokonaisluku " + FormatInt(sizes.minPt) + " ... " + FormatInt(sizes.maxPt) + " pt";
    result.refusal = RefusedNumberMessage("Fontin koko", typed, ParseDouble(number, value), allowed);
    return result;
}

}  // namespace platform
