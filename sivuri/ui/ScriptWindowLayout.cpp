/*
 * Docks a script window's controls: buttons along the top, the pages filling the rest, a setup
 * caption bar above its lines, and a trace memo whose lines do not wrap.
 */
#include "sivuri/ui/ScriptWindowLayout.h"

void LayOutScriptWindow(platform::Panel& buttons, platform::PageControl& pages, platform::Panel& setupBar,
                        platform::Label& setupCaption, platform::Memo& setupLines, platform::Memo& commandLines) {
    buttons.SetAlign(platform::Dock::Top);
    buttons.SetHeight(97);
    pages.SetAlign(platform::Dock::Client);
    setupBar.SetAlign(platform::Dock::Top);
    setupBar.SetHeight(33);
    setupCaption.SetBounds(8, 8, 100, 17);
    setupLines.SetAlign(platform::Dock::Client);
    commandLines.SetAlign(platform::Dock::Client);
    commandLines.SetScrollBars(true, false);
    commandLines.SetWordWrap(false);
}
