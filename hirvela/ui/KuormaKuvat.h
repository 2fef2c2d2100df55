#pragma once
// The guide pictures of the load dialog, drawn with the program's own drawing functions: an
// inclined member with its main (X, Y) and member (x, y) axes and one load of a direction.
// "kuormaohje0" to "kuormaohje11" are point loads, "kuormaohje21" to "kuormaohje34" line and
// surface loads; the number less 21 for those, as is, for point loads, is the direction's
// index: 0..5 FX, FY, FZ, MX, MY, MZ of the main axes, 6..11 the same of the member's axes,
// 12 FX per the vertical and 13 FY per the horizontal projection. The build writes them beside
// the program (hirvela_picturegen); a missing file leaves the dialog's picture empty.

#include "platform/graphics/Bitmap.h"

#include <string>
#include <vector>

inline constexpr int kLoadGuideWidth = 260;
inline constexpr int kLoadGuideHeight = 300;

// The numbers that have a picture: 0..11 and 21..34.
std::vector<int> LoadGuidePictureNumbers();
// "kuormaohje%d.bmp"
std::string LoadGuidePictureFile(int number);
// The picture of the number; a blank white picture for a number without one. Texts need a
// running Qt application.
platform::Bitmap LoadGuidePicture(int number);
