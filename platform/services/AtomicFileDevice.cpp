#include "platform/services/AtomicFileDevice.h"

#include <string_view>

namespace platform {

AtomicFileDevice::AtomicFileDevice(AtomicFile& file) : file_(file) {
    open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

qint64 AtomicFileDevice::writeData(const char* data, qint64 size) {
    // After a failure nothing more is written: the file is lost anyway, and a later write that
    // happened to fit would only hide where it broke.
    if (failed_ || size < 0) return -1;
    if (!file_.Write(std::string_view(data, static_cast<std::size_t>(size)))) {
        failed_ = true;
        setErrorString(QStringLiteral("write failed"));
        return -1;
    }
    return size;
}

}  // namespace platform
