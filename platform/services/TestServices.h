#pragma once
// For tests only (includes GoogleTest): installs every scripted double for the life of one object
// and puts the previous services back afterwards. Anything unscripted fails the running test at
// once; answers the test queued but the code never asked for fail it at the end.
//
//     platform::TestServices services;
//     services.messages.QueueAnswer(platform::AnswerYes);
//     services.modal.Script<TLisaaKerrosDLG>([](TLisaaKerrosDLG& d) { d.okBTN.Click(); });

#include <gtest/gtest.h>

#include <memory>

#include "platform/services/ScriptedServices.h"
#include "platform/services/Services.h"

namespace platform {

class TestServices {
public:
    // The doubles, owned by the registry while this object lives.
    ScriptedMessages& messages = *new ScriptedMessages(Fail);
    ScriptedFileDialogs& files = *new ScriptedFileDialogs(Fail);
    ScriptedModal& modal = *new ScriptedModal(Fail);
    RecordingShell& shell = *new RecordingShell;
    RecordingHelp& help = *new RecordingHelp;
    MemoryClipboard& clipboard = *new MemoryClipboard;
    RecordingPrinter& printer = *new RecordingPrinter(Fail);
    FixedClock& clock = *new FixedClock;
    ScriptedFontDialog& fonts = *new ScriptedFontDialog(Fail);

    TestServices() {
        ServiceRegistry& r = Services();
        oldMessages_ = r.Install(std::unique_ptr<MessageService>(&messages));
        oldFiles_ = r.Install(std::unique_ptr<FileDialogService>(&files));
        oldModal_ = r.Install(std::unique_ptr<ModalService>(&modal));
        oldShell_ = r.Install(std::unique_ptr<ShellService>(&shell));
        oldHelp_ = r.Install(std::unique_ptr<HelpService>(&help));
        oldClipboard_ = r.Install(std::unique_ptr<ClipboardService>(&clipboard));
        oldPrinter_ = r.Install(std::unique_ptr<PrinterService>(&printer));
        oldClock_ = r.Install(std::unique_ptr<ClockService>(&clock));
        oldFonts_ = r.Install(std::unique_ptr<FontDialogService>(&fonts));
    }

    ~TestServices() {
        EXPECT_EQ(messages.PendingAnswers(), 0u) << "queued message answers were never asked for";
        EXPECT_EQ(files.PendingAnswers(), 0u) << "queued file dialog answers were never asked for";
        EXPECT_EQ(fonts.PendingAnswers(), 0u) << "queued font dialog answers were never asked for";
        // Putting the previous services back frees the doubles.
        ServiceRegistry& r = Services();
        r.Install(std::move(oldMessages_));
        r.Install(std::move(oldFiles_));
        r.Install(std::move(oldModal_));
        r.Install(std::move(oldShell_));
        r.Install(std::move(oldHelp_));
        r.Install(std::move(oldClipboard_));
        r.Install(std::move(oldPrinter_));
        r.Install(std::move(oldClock_));
        r.Install(std::move(oldFonts_));
    }

    TestServices(const TestServices&) = delete;
    TestServices& operator=(const TestServices&) = delete;

private:
    static void Fail(const std::string& what) { ADD_FAILURE() << "unscripted " << what; }

    std::unique_ptr<MessageService> oldMessages_;
    std::unique_ptr<FileDialogService> oldFiles_;
    std::unique_ptr<ModalService> oldModal_;
    std::unique_ptr<ShellService> oldShell_;
    std::unique_ptr<HelpService> oldHelp_;
    std::unique_ptr<ClipboardService> oldClipboard_;
    std::unique_ptr<PrinterService> oldPrinter_;
    std::unique_ptr<ClockService> oldClock_;
    std::unique_ptr<FontDialogService> oldFonts_;
};

}  // namespace platform
