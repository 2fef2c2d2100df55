#pragma once
// Small value types shared by the controls: docking, shift state, mouse buttons, cursors, fonts,
// modal results and the virtual key codes that the programs compare key presses with.

#include <cstdint>
#include <string>

#include "platform/services/FontDialogService.h"  // FontSpec and Rgb

namespace platform {

// Where a control sits in its parent: docked to an edge, filling what is left, or placed by its
// own bounds. Docked controls are arranged top, bottom, left, right, then the filling one, each
// group in creation order.
enum class Dock { None, Top, Bottom, Left, Right, Client };

struct Shift {
    bool shift = false;
    bool ctrl = false;
    bool alt = false;
    bool left = false;    // mouse buttons held
    bool right = false;
    bool middle = false;
    bool doubleClick = false;
};

enum class MouseButton { Left, Right, Middle };

enum class Cursor { Default, Cross, Hand, Wait, SizeWE, SizeNS };

// Modal results, with the values the programs' window system used.
enum ModalResult : int {
    mrNone = 0,
    mrOk = 1,
    mrCancel = 2,
    mrAbort = 3,
    mrRetry = 4,
    mrIgnore = 5,
    mrYes = 6,
    mrNo = 7,
};

// What happens to a form when it closes; a close handler may change it.
enum class CloseAction { None, Hide, Free, Minimize };

// Virtual key codes delivered to key handlers.
enum VirtualKey : int {
    VkBack = 8,
    VkTab = 9,
    VkReturn = 13,
    VkShift = 16,
    VkControl = 17,
    VkMenu = 18,
    VkEscape = 27,
    VkSpace = 32,
    VkPrior = 33,
    VkNext = 34,
    VkEnd = 35,
    VkHome = 36,
    VkLeft = 37,
    VkUp = 38,
    VkRight = 39,
    VkDown = 40,
    VkInsert = 45,
    VkDelete = 46,
    VkF1 = 112,
};

}  // namespace platform
