#include "sivuri/ui/BatchMessages.h"

#include "platform/core/cp1252.h"

#include <iostream>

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
        line.push_back(c);
    }
    return line;
}

int BatchMessages::Show(const std::string& text, const std::string& caption, platform::MessageButtons buttons,
                        platform::MessageIcon /*icon*/) {
    std::cerr << platform::Cp1252ToUtf8(Line(text, caption)) << std::endl;
    switch (buttons) {
        case platform::MessageButtons::Ok:
            return platform::AnswerOk;
        case platform::MessageButtons::OkCancel:
            return platform::AnswerCancel;
        case platform::MessageButtons::YesNo:
            return platform::AnswerNo;
    }
    return platform::AnswerCancel;
}
