#pragma once
// The one crossing of the programs' Windows-1252 texts into Qt and back. Only platform/ includes
// this header; program code never sees a QString.

#include <QString>

#include <string>
#include <string_view>

#include "platform/core/cp1252.h"

namespace platform {

inline QString ToQt(std::string_view cp1252) {
    const std::string utf8 = Cp1252ToUtf8(cp1252);
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

// A character the code page lacks becomes kNotInCodePage, which every text rule of the programs
// refuses naming its field: what the user typed is never changed into something else silently.
inline std::string FromQt(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    return Utf8ToCp1252(std::string_view(utf8.constData(), static_cast<size_t>(utf8.size())), kNotInCodePage);
}

}  // namespace platform
