#pragma once
// A Qt output device over the platform's safe writer, for Qt's writers that stream into a device
// (the PDF writer). Qt's PDF engine never looks at the result of a write, so the device remembers
// a write that failed or fell short, and its owner fails the file on it:
//
//   platform::AtomicFile file(path);
//   if (!file.Open()) ...                        // LastWriteError says why
//   platform::AtomicFileDevice device(file);
//   { QPdfWriter writer(&device); ... draw ... }  // the writer ends the PDF
//   if (device.Failed() || !file.Commit()) ...    // nothing under `path` changed; LastWriteError says why

#include "platform/core/SafeFile.h"

#include <QIODevice>

namespace platform {

class AtomicFileDevice : public QIODevice {  // [file]
  public:
    // Opens the device for writing into `file`, which must be open and outlive the device.
    explicit AtomicFileDevice(AtomicFile& file);
    bool isSequential() const override { return true; }
    // True once a write did not go through whole; every later write is refused.
    bool Failed() const { return failed_; }

  protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override;

  private:
    AtomicFile& file_;
    bool failed_ = false;
};

}  // namespace platform
