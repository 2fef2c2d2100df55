#pragma once
// What a dialog says of a number it refuses, in one wording for every number box of the suite:
// the field's name, what was typed and why it is refused, and what the field takes.
//
//   RefusedNumberMessage("Pinta-ala [m2]", "-110", true, "0 ... 1000000")
//   // "Pinta-ala [m2]: \"-110\" ei ole sallittu arvo.\nSallitut arvot: 0 ... 1000000."

#include <string>

namespace platform {

// `name` without its colon; `typed` as typed; `isNumber` whether the typed text reads as a number
// at all (a blank text is told as missing whatever it is); `allowed` what the field takes.
std::string RefusedNumberMessage(const std::string& name, const std::string& typed, bool isNumber,
                                 const std::string& allowed);

}  // namespace platform
