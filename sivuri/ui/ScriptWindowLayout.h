#pragma once
// The layout that both windows of the report program share: a panel of buttons on top, and
// under it the pages, among them the setup file (a caption bar over its lines) and the command
// trace, whose long lines scroll instead of wrapping.

#include "platform/ui/Label.h"
#include "platform/ui/Memo.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/Panel.h"

void LayOutScriptWindow(platform::Panel& buttons, platform::PageControl& pages, platform::Panel& setupBar,
                        platform::Label& setupCaption, platform::Memo& setupLines, platform::Memo& commandLines);
