#pragma once
// The process-wide set of services. Program code calls e.g.
//     platform::Services().Messages().Show(text, caption, MessageButtons::YesNo, MessageIcon::Question);
// The real Qt implementations are made on first use; tests install scripted doubles
// (platform/services/TestServices.h) and get the previous ones back when they end.

#include <memory>

#include "platform/services/ClipboardService.h"
#include "platform/services/ClockService.h"
#include "platform/services/FileDialogService.h"
#include "platform/services/FontDialogService.h"
#include "platform/services/HelpService.h"
#include "platform/services/MessageService.h"
#include "platform/services/ModalService.h"
#include "platform/services/PrinterService.h"
#include "platform/services/ShellService.h"

namespace platform {

class ServiceRegistry {
public:
    MessageService& Messages();
    FileDialogService& FileDialogs();
    ModalService& Modal();
    ShellService& Shell();
    HelpService& Help();
    ClipboardService& Clipboard();
    PrinterService& Printer();
    ClockService& Clock();
    FontDialogService& FontDialog();

    // Each installs a service and hands back the one it replaces (null when none was made yet),
    // so a caller can put it back.
    std::unique_ptr<MessageService> Install(std::unique_ptr<MessageService> s);
    std::unique_ptr<FileDialogService> Install(std::unique_ptr<FileDialogService> s);
    std::unique_ptr<ModalService> Install(std::unique_ptr<ModalService> s);
    std::unique_ptr<ShellService> Install(std::unique_ptr<ShellService> s);
    std::unique_ptr<HelpService> Install(std::unique_ptr<HelpService> s);
    std::unique_ptr<ClipboardService> Install(std::unique_ptr<ClipboardService> s);
    std::unique_ptr<PrinterService> Install(std::unique_ptr<PrinterService> s);
    std::unique_ptr<ClockService> Install(std::unique_ptr<ClockService> s);
    std::unique_ptr<FontDialogService> Install(std::unique_ptr<FontDialogService> s);

private:
    std::unique_ptr<MessageService> messages_;
    std::unique_ptr<FileDialogService> files_;
    std::unique_ptr<ModalService> modal_;
    std::unique_ptr<ShellService> shell_;
    std::unique_ptr<HelpService> help_;
    std::unique_ptr<ClipboardService> clipboard_;
    std::unique_ptr<PrinterService> printer_;
    std::unique_ptr<ClockService> clock_;
    std::unique_ptr<FontDialogService> fonts_;
};

ServiceRegistry& Services();

}  // namespace platform
