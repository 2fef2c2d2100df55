#pragma once
// The window map: what the real-window tests read to find the controls a person would click.
// When the environment variable SUITE_WINDOW_MAP names a file, the program rewrites that file
// twenty times a second with every visible window and the visible controls in it, one per line, as
//     window  <title>  <x> <y> <width> <height>  <flags: modal active popup>
//     <kind>  <text>   <x> <y> <width> <height>  <flags: disabled checked current row=R col=C ...>
// (fields separated by tabs, screen coordinates, UTF-8), where a kind is one of button, label,
// edit, combo, group, text, tab, menu, menuitem, node, head, cell, item and child (a child window
// inside a frame, with its frame). The first line
// "map <n>" counts the writes, so that a reader can wait for a map drawn after its last step.
// A program started from this one writes its own map to <file>.child. Without the variable nothing
// is written.

namespace platform {

void StartWindowMap();

}  // namespace platform
