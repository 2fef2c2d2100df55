/*
 * Shows messages where there is no screen. Each message becomes one line on standard error, headed
 * by the program name and caption. Its answer is picked at once from the buttons offered, never
 * the accepting one where a choice exists. The screenless shell reports a document it cannot open
 * through the platform message service, and both opening a document and starting a program return
 * false.
 */
#include "sivuri/ui/BatchMessages.h"

#include "sivuri/script/ScriptText.h"

#include "platform/core/cp1252.h"
#include "platform/services/Services.h"

#include <iostream>

// A run of line breaks such as "\r\n" becomes one space, and none is added after a space already
// there. Trailing breaks add nothing. Each other byte goes through ShownBytes on its own.
std::string BatchMessages::Line(const std::string& text, const std::string& caption) const {
    std::string line = program_ + ": " + caption + ": ";
    bool blank = false;
    for (char c : text) {
        if (c == '\n' || c == '\r') {
            blank = true;
            continue;
        }
        if (blank && line.back() != ' ') line.push_back(' ');
        blank = false;
        line += ShownBytes(std::string_view(&c, 1), false);
    }
    return line;
}

int BatchMessages::Show(const std::string& text, const std::string& caption, platform::MessageButtons buttons,
                        platform::MessageIcon /*icon*/) {
    std::cerr << platform::Cp1252ToUtf8(Line(text, caption)) << std::endl;
    // With nobody to ask, Ok answers Ok and every choice gets Cancel or No, so callers take the
    // declining path.
    switch (buttons) {
        case platform::MessageButtons::Ok:
            return platform::AnswerOk;
        case platform::MessageButtons::OkCancel:
        case platform::MessageButtons::YesNoCancel:
            return platform::AnswerCancel;
        case platform::MessageButtons::YesNo:
            return platform::AnswerNo;
    }
    // Reached only by a value outside the listed buttons.
    return platform::AnswerCancel;
}

bool ScreenlessShell::OpenDocument(const std::string& path) {
    platform::Services().Messages().Show("Tiedostoa\n" + path + "\nei avattu: näyttöä ei ole.", "Tiedoston avaus",
                                         platform::MessageButtons::Ok, platform::MessageIcon::Information);
    return false;
}

bool ScreenlessShell::StartProgram(const std::string& /*program*/, const std::vector<std::string>& /*arguments*/,
                                   const std::string& /*workingDir*/) {
    return false;
}
