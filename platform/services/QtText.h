#pragma once
// The one crossing of the programs' Windows-1252 texts into Qt and back. Only platform/ includes
// this header; program code never sees a QString.

#include <QString>

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/cp1252.h"

namespace platform {

inline QString ToQt(std::string_view cp1252) {
    const std::string utf8 = Cp1252ToUtf8(cp1252);
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

// The text in the code page, each character it lacks as `replacement` (*lossy set when one was).
inline std::string ToCodePage(const QString& text, char replacement, bool* lossy = nullptr) {
    const QByteArray utf8 = text.toUtf8();
    return Utf8ToCp1252(std::string_view(utf8.constData(), static_cast<size_t>(utf8.size())), replacement, lossy);
}

// A character the code page lacks becomes kNotInCodePage, which every text rule of the programs
// refuses naming its field: what the user typed is never changed into something else silently.
inline std::string FromQt(const QString& text) { return ToCodePage(text, kNotInCodePage); }

// A name from the window system or the command line that must name the same thing again (a file
// chosen in a dialog, the program's own file, an argument, a font family) as the programs' text;
// nothing when the text could not: a character of it is not in the code page, or is one of the
// bytes the code page leaves undefined. Such a name is refused with UncarriedNameMessage, never
// used as another name.
inline std::optional<std::string> ExactFromQt(const QString& name) {
    bool lossy = false;
    std::string text = ToCodePage(name, kNotInCodePage, &lossy);
    if (lossy || FirstNotInCodePage(text) != std::string::npos) return std::nullopt;
    return text;
}

// Why such a name cannot be used: the name as far as it can be shown (a '?' for each character
// the programs cannot hold), after `what` ("Tiedostoa ei voi avata:").
inline std::string UncarriedNameMessage(const std::string& what, const QString& name) {
    std::string shown = ToCodePage(name, '?');
    for (char& c : shown)
        if (!IsCodePageCharacter(c)) c = '?';
    return what + "\n" + shown +
           "\n\nNimess\xE4 on merkkej\xE4, joita ohjelma ei voi k\xE4sitell\xE4 (t\xE4ss\xE4 kysymysmerkkein\xE4).";
}

}  // namespace platform
