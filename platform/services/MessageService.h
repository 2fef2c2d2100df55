#pragma once
// Modal message boxes: every question the programs put to the user goes through here, so a test
// answers it from a queue instead of waiting for a person.

#include <string>

namespace platform {

// YesNoCancel is for a question whose two answers both change something: closing the box, like
// Cancel, changes nothing.
enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MessageIcon { None, Information, Question, Error };

// The button that Enter presses in a question. A question whose "Kyllä"/"OK" would drop unsaved
// changes, reset entered values, delete or close over unsaved work names Decline ("Ei",
// "Peruuta"), so that a hasty Enter keeps the work.
enum class MessageDefault { Accept, Decline };

// The answer codes of the window system the programs were written for; code compares them.
enum MessageAnswer : int { AnswerOk = 1, AnswerCancel = 2, AnswerYes = 6, AnswerNo = 7 };

class MessageService {
public:
    virtual ~MessageService() = default;
    // Shows `text` under `caption` (both Windows-1252) and returns the button pressed; closing the
    // box without a button gives Cancel, or No for a Yes/No box. Enter presses Yes or OK.
    virtual int Show(const std::string& text, const std::string& caption,
                     MessageButtons buttons = MessageButtons::Ok,
                     MessageIcon icon = MessageIcon::None) = 0;
    // The same with the button that Enter presses named. A service that answers for nobody (a
    // batch run's lines on standard error) has no button to press and answers as Show does.
    virtual int Show(const std::string& text, const std::string& caption, MessageButtons buttons,
                     MessageIcon icon, MessageDefault enter) {
        (void)enter;
        return Show(text, caption, buttons, icon);
    }
};

}  // namespace platform
