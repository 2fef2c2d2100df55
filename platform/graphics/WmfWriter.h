#pragma once
// Encoding of recorded primitives as a placeable Windows Metafile (WMF) in pixels at 96 per
// inch, the records written as Microsoft's published WMF format gives them.

#include <string>
#include <vector>

#include "platform/graphics/RecordingCanvas.h"

namespace platform {

std::string EncodeWmf(const std::vector<CanvasRecord>& records, int width, int height);

}  // namespace platform
