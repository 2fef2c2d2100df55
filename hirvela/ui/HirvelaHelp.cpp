/*
 * Opens the manual at a window's context number through the application.
 */
#include "hirvela/ui/HirvelaHelp.h"

#include "platform/ui/Application.h"

bool HirvelaHelp(int contextNumber) { return platform::App().HelpContext(contextNumber); }
