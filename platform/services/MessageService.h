#pragma once
// Modal message boxes: every question the programs put to the user goes through here, so a test
// answers it from a queue instead of waiting for a person.

#include <string>

namespace platform {

enum class MessageButtons { Ok, OkCancel, YesNo };
enum class MessageIcon { None, Information, Question, Error };

// The answer codes of the window system the programs were written for; code compares them.
enum MessageAnswer : int { AnswerOk = 1, AnswerCancel = 2, AnswerYes = 6, AnswerNo = 7 };

class MessageService {
public:
    virtual ~MessageService() = default;
    // Shows `text` under `caption` (both Windows-1252) and returns the button pressed; closing the
    // box without a button gives Cancel, or No for a Yes/No box.
    virtual int Show(const std::string& text, const std::string& caption,
                     MessageButtons buttons = MessageButtons::Ok,
                     MessageIcon icon = MessageIcon::None) = 0;
};

}  // namespace platform
