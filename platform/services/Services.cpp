/*
 * Holds one registry for the process and builds each service lazily. A getter makes the real Qt or
 * system implementation the first time its slot is empty. Install swaps in a replacement and hands
 * back whatever the slot held. The registry owns its services, so an installer gives them up, and
 * the next Install for that slot returns the previous one.
 */
#include "platform/services/Services.h"

#include "platform/services/QtServices.h"

namespace platform {

// A function-local static, made on the first call and kept for the rest of the process.
ServiceRegistry& Services() {
    static ServiceRegistry registry;
    return registry;
}

namespace {
template <class Base, class Real>
Base& Get(std::unique_ptr<Base>& slot) {
    // The real service is built only for an empty slot, so a double installed before first use
    // means the Qt service is never made. Putting back a null slot lets the next call make a fresh
    // one.
    if (!slot) slot = std::make_unique<Real>();
    return *slot;
}
template <class Base>
std::unique_ptr<Base> Swap(std::unique_ptr<Base>& slot, std::unique_ptr<Base> s) {
    // The old service is handed back rather than destroyed, so the caller decides its fate;
    // TestServices keeps it to restore later.
    std::unique_ptr<Base> old = std::move(slot);
    slot = std::move(s);
    return old;
}
}  // namespace

// The returned reference stays valid only until the next Install for the same service replaces the
// object.
MessageService& ServiceRegistry::Messages() { return Get<MessageService, QtMessages>(messages_); }
FileDialogService& ServiceRegistry::FileDialogs() { return Get<FileDialogService, QtFileDialogs>(files_); }
ModalService& ServiceRegistry::Modal() { return Get<ModalService, QtModalRunner>(modal_); }
ShellService& ServiceRegistry::Shell() { return Get<ShellService, QtShell>(shell_); }
HelpService& ServiceRegistry::Help() { return Get<HelpService, PdfHelp>(help_); }
ClipboardService& ServiceRegistry::Clipboard() { return Get<ClipboardService, QtClipboard>(clipboard_); }
PrinterService& ServiceRegistry::Printer() { return Get<PrinterService, QtPrinter>(printer_); }
ClockService& ServiceRegistry::Clock() { return Get<ClockService, SystemClock>(clock_); }
FontDialogService& ServiceRegistry::FontDialog() { return Get<FontDialogService, QtFontDialog>(fonts_); }

// The overload is chosen by the unique_ptr's static type, so a double must be wrapped as a pointer
// to its service base to reach the right slot.
std::unique_ptr<MessageService> ServiceRegistry::Install(std::unique_ptr<MessageService> s) { return Swap(messages_, std::move(s)); }
std::unique_ptr<FileDialogService> ServiceRegistry::Install(std::unique_ptr<FileDialogService> s) { return Swap(files_, std::move(s)); }
std::unique_ptr<ModalService> ServiceRegistry::Install(std::unique_ptr<ModalService> s) { return Swap(modal_, std::move(s)); }
std::unique_ptr<ShellService> ServiceRegistry::Install(std::unique_ptr<ShellService> s) { return Swap(shell_, std::move(s)); }
std::unique_ptr<HelpService> ServiceRegistry::Install(std::unique_ptr<HelpService> s) { return Swap(help_, std::move(s)); }
std::unique_ptr<ClipboardService> ServiceRegistry::Install(std::unique_ptr<ClipboardService> s) { return Swap(clipboard_, std::move(s)); }
std::unique_ptr<PrinterService> ServiceRegistry::Install(std::unique_ptr<PrinterService> s) { return Swap(printer_, std::move(s)); }
std::unique_ptr<ClockService> ServiceRegistry::Install(std::unique_ptr<ClockService> s) { return Swap(clock_, std::move(s)); }
std::unique_ptr<FontDialogService> ServiceRegistry::Install(std::unique_ptr<FontDialogService> s) { return Swap(fonts_, std::move(s)); }

}  // namespace platform
