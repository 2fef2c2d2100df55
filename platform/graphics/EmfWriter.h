#pragma once
// Encoding of recorded primitives as an Enhanced Metafile (EMF) in device pixels of a 96-dpi
// reference device, the records written as Microsoft's published EMF format gives them.

#include <string>
#include <vector>

#include "platform/graphics/RecordingCanvas.h"

namespace platform {

// `width` and `height` are the picture's frame in pixels.
std::string EncodeEmf(const std::vector<CanvasRecord>& records, int width, int height);

}  // namespace platform
