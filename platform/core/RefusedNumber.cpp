/*
 * Builds the refusal text for a number field: the field name, why the typed text fails, then the
 * allowed values.
 */
#include "platform/core/RefusedNumber.h"

namespace platform {

std::string RefusedNumberMessage(const std::string& name, const std::string& typed, bool isNumber,
                                 const std::string& allowed) {
    std::string text = name + ": ";
    // Text that is empty or only spaces (tabs are not counted) is reported as missing, whatever
    // isNumber says.
    if (typed.find_first_not_of(' ') == std::string::npos) text += "arvo puuttuu.";
    else if (!isNumber) text += "\"" + typed + "\" ei ole luku.";
    else text += "\"" + typed + "\" ei ole sallittu arvo.";
    return text + "\nSallitut arvot: " + allowed + ".";
}

}  // namespace platform
