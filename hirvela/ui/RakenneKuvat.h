#pragma once
// The pictures that the structure dialog and the structure tree show, drawn with the program's own
// drawing functions: the guide pictures "Rakenneohje0" (member) to "Rakenneohje4" (the four
// support types in the dialog's order) and "Rakenneohje5" (hinge), and the tree images as one
// strip of 16 x 16 pictures (0 group, 1 member, 2 to 5 support types, 6 hinge). The build writes
// them beside the program (hirvela_picturegen); a missing file leaves its control empty.

#include "platform/graphics/Bitmap.h"

#include <string>

inline constexpr int kGuidePictureCount = 6;
inline constexpr int kGuidePictureWidth = 220;
inline constexpr int kGuidePictureHeight = 270;
inline constexpr int kTreeImageCount = 7;
inline constexpr int kTreeImageSize = 16;
inline constexpr const char* kTreeImageFile = "Rakennepuu.bmp";

// The guide picture of the number (0..5); a blank white picture for any other number. Texts need
// a running Qt application.
platform::Bitmap GuidePicture(int number);
// "Rakenneohje%d.bmp"
std::string GuidePictureFile(int number);
platform::Bitmap TreeImageStrip();
