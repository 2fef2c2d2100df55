#pragma once
// The pointer while the program works. A command that keeps the user waiting for more than a
// moment (a long calculation, drawing pages for the printer or a PDF file) holds a WaitCursor for
// as long as it works:
//
//     void TpaaikkunaFRM::EtsiBTN_mitoitusClick() {
//         platform::WaitCursor wait;          // the wait pointer over every window until return
//         ...
//     }
//
// While a program this one started is coming up (a document opening in its viewer, the report
// program printing) a BusyPointer shows the pointer with a small hourglass: the windows still take
// clicks. A box or dialog that asks the user something meanwhile shows the normal pointer
// (AnswerPointer). Guards of every kind nest and may end in any order.

namespace platform {

class WaitCursor {
  public:
    WaitCursor();
    ~WaitCursor();
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

class BusyPointer {
  public:
    BusyPointer();
    ~BusyPointer();
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;
};

// Held by the real services while a person answers a box or dialog.
class AnswerPointer {
  public:
    AnswerPointer();
    ~AnswerPointer();
    AnswerPointer(const AnswerPointer&) = delete;
    AnswerPointer& operator=(const AnswerPointer&) = delete;
};

}  // namespace platform
