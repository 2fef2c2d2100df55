#pragma once
// Help of the timber program's windows: the manual at the window's context number (main window
// 100, structure dialog 321 to 323, ...). Answers whether the manual could be opened.

bool HirvelaHelp(int contextNumber);
