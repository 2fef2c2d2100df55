#pragma once
// Runs a modal form. The real runner shows the window and waits for it to close; the scripted one
// in tests plays the script registered for the form's class instead.

#include <string>

namespace platform {

// What the runner needs of a form; platform::Form implements it.
class ModalTarget {
public:
    virtual ~ModalTarget() = default;
    virtual std::string ModalClassName() const = 0;  // the form's class, e.g. "TLisaaKerrosDLG"
    virtual std::string ModalCaption() const = 0;
    // Shows the form and processes events until it has a modal result; returns that result.
    virtual int RunModalLoop() = 0;
    virtual int CurrentModalResult() const = 0;
    // Closes the form as its close box would (close query and close handler run).
    virtual void CloseModal() = 0;
};

class ModalService {
public:
    virtual ~ModalService() = default;
    virtual int Run(ModalTarget& form) = 0;
};

}  // namespace platform
