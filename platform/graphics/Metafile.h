#pragma once
// Metafile: a recorded picture that can be played onto any canvas and saved as an Enhanced
// Metafile (EMF) or a placeable Windows Metafile (WMF), the vector formats other programs read.
//
// Usage
//   platform::Metafile mf(600, 400);                 // frame in 96-dpi pixels
//   platform::Canvas& c = mf.GetCanvas();
//   chart.Draw(c, {0, 0, 600, 400});                  // or any drawing code
//   int rc = mf.SaveToFile("kuva.emf");              // 0 done, Metafile::kCannotOpen on failure
//   rc = mf.SaveAsWmf("kuva.wmf");                   // placeable WMF
//   mf.Play(otherCanvas, {0, 0, 300, 200});          // the picture stretched into a box
//
//   The files hold the primitives in device pixels of the frame (mapping already applied), so
//   they show what the screen shows; text is written with its font and stays upright. WMF keeps
//   16-bit co-ordinates: points beyond +-32767 pixels are clamped.

#include <string>
#include <vector>

#include "platform/graphics/Canvas.h"
#include "platform/graphics/RecordingCanvas.h"

namespace platform {

class Metafile {
  public:
    static constexpr int kOk = 0;
    static constexpr int kCannotOpen = -1;

    Metafile() : Metafile(100, 100) {}
    Metafile(int width, int height);

    // The frame in 96-dpi pixels (negative sizes are taken as 0).
    void SetSize(int width, int height);
    int Width() const { return width_; }
    int Height() const { return height_; }

    Canvas& GetCanvas() { return recorder_; }
    void Clear() { recorder_.ClearRecords(); }
    const std::vector<CanvasRecord>& Records() const { return recorder_.Records(); }

    // Draws the picture onto `target`, its frame stretched into `box` (logical units of the
    // target); the target's state is kept.
    void Play(Canvas& target, const Rect& box) const;

    std::string ToEmfBytes() const;
    std::string ToWmfBytes() const;                 // placeable
    // `path` is Windows-1252 text, as the programs hold names (platform/core/Paths.h). [file]
    int SaveToFile(const std::string& path) const;  // EMF
    int SaveAsWmf(const std::string& path) const;  // [file]

  private:
    int width_ = 0;
    int height_ = 0;
    RecordingCanvas recorder_;
};

}  // namespace platform
