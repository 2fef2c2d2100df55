// Forms: modal runs with their results, close queries and close actions, multiple-document
// children, docking and resize handlers.
#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>
#include <QKeyEvent>
#include <QTimer>

#include <clocale>

#include "platform/services/QtServices.h"
#include "platform/services/ScriptedServices.h"
#include "platform/services/TestServices.h"
#include "platform/ui/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Form.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Splitter.h"
#include "platform/ui/StatusBar.h"

namespace platform {
namespace {

// A dialog that refuses OK while its field is empty, as the programs' dialogs check their fields.
class TCheckedDLG : public Form {
public:
    // OK and Cancel carry mrOk and mrCancel; OK's handler runs first and, while the field is
    // empty, puts the result back to mrNone and shows a message, so that click ends no modal run.
    // OnCloseQuery and OnClose take their answers from allowClose and action.
    explicit TCheckedDLG(Form* owner = nullptr) : Form(owner) {
        SetCaption("Tarkistettu");
        ok.SetModalResult(mrOk);
        cancel.SetModalResult(mrCancel);
        ok.OnClick = [this] {
            if (!field.Text().empty()) return;
            SetModalResult(mrNone);
            Services().Messages().Show("Kenttä puuttuu", "HUOMIO");
        };
        OnShow = [this] { log.push_back("show"); };
        OnCloseQuery = [this](bool& can) {
            log.push_back("query");
            can = allowClose;
        };
        OnClose = [this](CloseAction& a) {
            log.push_back("close");
            a = action;
        };
    }
    // Reports its destruction through destroyed when a test has pointed it at a flag.
    ~TCheckedDLG() override {
        if (destroyed) *destroyed = true;
    }
    Edit field{this};
    Button ok{this, "OK"};
    Button cancel{this, "Peruuta"};
    std::vector<std::string> log;
    // allowClose and action are read at each attempted close, so a test may change them while the
    // form is open.
    bool allowClose = true;
    CloseAction action = CloseAction::Hide;
    bool* destroyed = nullptr;
};

// Traced: the script sees only "show"; the first Click on the empty field is refused with one
// message and result 0; after the text is set, Click ends the run with mrOk through the close
// query and OnClose, whose Hide leaves the dialog hidden.
TEST(Modal, ButtonResultEndsTheRunAfterItsHandler) {
    TestServices services;
    services.modal.Script<TCheckedDLG>([](TCheckedDLG& d) {
        EXPECT_EQ(d.log, std::vector<std::string>{"show"}) << "OnShow runs before the script";
        d.ok.Click();  // empty field: refused, the dialog stays
        EXPECT_EQ(d.CurrentModalResult(), 0);
        d.field.SetText("Talvi");
        d.ok.Click();
    });
    TCheckedDLG dlg;
    EXPECT_EQ(dlg.ShowModal(), mrOk);
    EXPECT_EQ(dlg.field.Text(), "Talvi");
    EXPECT_EQ(services.messages.shown.size(), 1u);
    EXPECT_EQ(dlg.log, (std::vector<std::string>{"show", "query", "close"}));
    EXPECT_FALSE(dlg.Visible());
}

// The refusing close query puts the result back to 0 and the dialog stays; once allowed, the same
// button ends the run with mrCancel.
TEST(Modal, CloseQueryVetoKeepsTheDialogOpen) {
    TestServices services;
    services.modal.Script<TCheckedDLG>([](TCheckedDLG& d) {
        d.allowClose = false;
        d.cancel.Click();
        EXPECT_EQ(d.CurrentModalResult(), 0);
        d.allowClose = true;
        d.cancel.Click();
    });
    TCheckedDLG dlg;
    EXPECT_EQ(dlg.ShowModal(), mrCancel);
}

// A script that leaves the form open ends the run as mrCancel, and the runner records the form's
// class name.
TEST(Modal, ScriptThatLeavesTheFormOpenCancelsIt) {
    TestServices services;
    services.modal.Script<TCheckedDLG>([](TCheckedDLG&) {});
    TCheckedDLG dlg;
    EXPECT_EQ(dlg.ShowModal(), mrCancel);
    EXPECT_EQ(services.modal.shown, std::vector<std::string>{"TCheckedDLG"});
}

// With no script for the form, the scripted runner reports it, naming both its class and its
// caption, and the run ends as mrCancel.
TEST(Modal, UnscriptedFormIsReportedWithClassAndCaption) {
    std::vector<std::string> reports;
    auto old = Services().Install(std::unique_ptr<ModalService>(
        new ScriptedModal([&](const std::string& what) { reports.push_back(what); })));
    TCheckedDLG dlg;
    EXPECT_EQ(dlg.ShowModal(), mrCancel);
    // The old service is put back before the assertions, so a failing ASSERT does not leave the
    // scripted runner installed for later tests.
    Services().Install(std::move(old));
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_NE(reports[0].find("TCheckedDLG"), std::string::npos);
    EXPECT_NE(reports[0].find("Tarkistettu"), std::string::npos);
}

// A heap form from Form::New with CloseAction::Free outlives ShowModal so its fields can be read,
// and is destroyed only when pending events are processed.
TEST(Modal, CloseActionFreeDeletesAHeapFormAfterEventsRun) {
    TestServices services;
    services.modal.Script<TCheckedDLG>([](TCheckedDLG& d) { d.ok.Click(); });
    bool destroyed = false;
    auto* dlg = Form::New<TCheckedDLG>();
    dlg->destroyed = &destroyed;
    dlg->action = CloseAction::Free;
    dlg->field.SetText("x");
    EXPECT_EQ(dlg->ShowModal(), mrOk);
    EXPECT_FALSE(destroyed) << "the caller may still read the dialog's fields";
    EXPECT_EQ(dlg->field.Text(), "x");
    App().ProcessMessages();
    EXPECT_TRUE(destroyed);
}

// A result set in OnShow ends the run before the runner is asked, so no script is needed and
// nothing is recorded as shown.
TEST(Modal, ModalResultSetInShowEndsWithoutTheRunner) {
    TestServices services;  // no script: the runner must not be asked
    TCheckedDLG dlg;
    dlg.OnShow = [&dlg] { dlg.SetModalResult(mrNo); };
    EXPECT_EQ(dlg.ShowModal(), mrNo);
    EXPECT_TRUE(services.modal.shown.empty());
}

TEST(Close, QueryAndActions) {
    struct Case {
        bool allow;
        CloseAction action;
        bool visibleAfter;
    };
    // Each case uses a fresh shown form: a refused query and CloseAction::None keep it visible,
    // Hide hides it, and Minimize keeps it visible in the minimised state.
    const Case cases[] = {
        {false, CloseAction::Hide, true},
        {true, CloseAction::None, true},
        {true, CloseAction::Hide, false},
        {true, CloseAction::Minimize, true},
    };
    for (const Case& c : cases) {
        TCheckedDLG form;
        form.Show();
        form.allowClose = c.allow;
        form.action = c.action;
        form.Close();
        EXPECT_EQ(form.Visible(), c.visibleAfter) << static_cast<int>(c.action) << c.allow;
        if (c.action == CloseAction::Minimize) {
            EXPECT_EQ(form.State(), WindowState::Minimized);
        }
    }
}

// Closing the Qt widget directly goes through OnCloseQuery too; the refusal keeps the form visible
// and OnClose never runs, so "query" is the last entry.
TEST(Close, CloseBoxGoesThroughCloseQuery) {
    TCheckedDLG form;
    form.Show();
    form.allowClose = false;
    form.Widget()->close();  // as the window system's close box
    EXPECT_TRUE(form.Visible());
    EXPECT_EQ(form.log.back(), "query");
}

// The results window of the energy program: a maximised child that only minimises when the
// user closes it, and frees itself once the main window has flagged it.
class TChildForm : public Form {
public:
    // OnClose leaves the action it is handed unless closing is 1; the test shows that action
    // minimises the child, and 1 turns it into Free.
    explicit TChildForm(Form* owner) : Form(owner) {
        SetFormStyle(FormStyle::MdiChild);
        SetWindowState(WindowState::Maximized);
        OnClose = [this](CloseAction& a) {
            if (closing == 1) a = CloseAction::Free;
        };
    }
    ~TChildForm() override { *gone = true; }
    int closing = 0;
    bool* gone = nullptr;
};

// Traced: the first Close only minimises the maximised child, which stays visible; after closing
// is set to 1 the second Close frees it once events are processed.
TEST(Mdi, ChildMinimisesUntilFlaggedThenFreesItself) {
    Form frame;
    frame.SetFormStyle(FormStyle::MdiFrame);
    frame.SetWindowState(WindowState::Maximized);
    Panel bar(&frame);
    bar.SetAlign(Dock::Top);
    bar.SetHeight(65);
    frame.Show();
    bool gone = false;
    auto* child = Form::New<TChildForm>(&frame);
    child->gone = &gone;
    child->Show();
    EXPECT_EQ(child->State(), WindowState::Maximized);
    child->Close();
    EXPECT_EQ(child->State(), WindowState::Minimized);
    EXPECT_TRUE(child->Visible());
    child->closing = 1;
    child->Close();
    App().ProcessMessages();
    EXPECT_TRUE(gone);
}

// The child is never shown; destroying its owner at the end of the block destroys it too.
TEST(Mdi, OwnerFreesHeapFormsStillOpen) {
    bool gone = false;
    {
        Form frame;
        frame.SetFormStyle(FormStyle::MdiFrame);
        auto* child = Form::New<TChildForm>(&frame);
        child->gone = &gone;
    }
    EXPECT_TRUE(gone);
}

// Traced at 600 by 400: top spans 600 wide and 49 high, the status bar ends at the bottom edge
// 400, left fills from 49 down to the status bar, the splitter follows left at 220, and client
// takes the rest.
TEST(Docking, EdgesThenClientAndResizeHandlers) {
    Form form;
    Panel top(&form), left(&form), client(&form);
    StatusBar status(&form);
    Splitter split(&form);
    top.SetAlign(Dock::Top);
    top.SetHeight(49);
    left.SetAlign(Dock::Left);
    left.SetWidth(220);
    split.SetAlign(Dock::Left);
    client.SetAlign(Dock::Client);
    std::vector<int> topWidths;
    top.OnResize = [&] { topWidths.push_back(top.Width()); };
    form.SetClientSize(600, 400);
    EXPECT_EQ(top.Width(), 600);
    EXPECT_EQ(top.Height(), 49);
    EXPECT_EQ(status.Top() + status.Height(), 400);
    EXPECT_EQ(left.Top(), 49);
    EXPECT_EQ(left.Height(), 400 - 49 - status.Height());
    EXPECT_EQ(client.Left(), 220 + split.Width());
    EXPECT_EQ(client.Width(), 600 - 220 - split.Width());
    // Resizing to 413 wide runs top's OnResize although the form was never shown.
    form.SetClientSize(413, 300);
    ASSERT_FALSE(topWidths.empty());
    EXPECT_EQ(topWidths.back(), 413) << "resize handlers run on a form not yet shown";
    // Dragging the splitter 30 widens left from 220 to 250 and moves client with it; hiding left
    // then brings client to the splitter's width from the edge.
    split.UserDrag(30);
    EXPECT_EQ(left.Width(), 250);
    EXPECT_EQ(client.Left(), 250 + split.Width());
    left.SetVisible(false);
    EXPECT_EQ(client.Left(), split.Width());
}

// The hint splits at its first bar: "a|b|c" gives "a" and "b|c"; with no bar both parts are the
// whole text, and an empty hint gives two empty parts.
TEST(Application, HintsSplitAndReachTheHandler) {
    struct Case { const char* hint; const char* shortPart; const char* longPart; };
    const Case cases[] = {{"Lisää|Lisää uusi kerros", "Lisää", "Lisää uusi kerros"},
                          {"Ilman pystyviivaa", "Ilman pystyviivaa", "Ilman pystyviivaa"},
                          {"a|b|c", "a", "b|c"},
                          {"", "", ""}};
    for (const Case& c : cases) {
        EXPECT_EQ(Application::ShortHint(c.hint), c.shortPart);
        EXPECT_EQ(Application::LongHint(c.hint), c.longPart);
    }
    Form form;
    Panel panel(&form);
    panel.SetHint("Paneeli|Pitkä ohje");
    Edit inner(&panel);
    std::string status;
    // Entering the hintless edit shows its panel's long hint through the form's handler, and
    // leaving it clears the hint to an empty text.
    App().SetHintHandler(&form, [&] { status = Application::LongHint(App().Hint()); });
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(inner.Widget(), &enter);
    EXPECT_EQ(status, "Pitkä ohje") << "a control without a hint shows its parent's";
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(inner.Widget(), &leave);
    EXPECT_EQ(status, "");
}

// The help file name maps to a manual with the program's own name and .pdf beside the executable;
// HelpContext records one request with its context, and an index past the parameters gives an
// empty text.
TEST(Application, HelpFileMapsToTheManualBesideTheProgram) {
    TestServices services;
    const std::string exe = App().ExeName();
    App().SetExeName("/opt/suite/vaskila/Vaskila");
    App().SetHelpFile("Vaskila.hlp");
    EXPECT_EQ(services.help.Manual(), "/opt/suite/vaskila/Vaskila.pdf");
    App().HelpContext(120);
    ASSERT_EQ(services.help.requests.size(), 1u);
    EXPECT_EQ(services.help.requests[0].context, 120);
    App().SetExeName(exe);
    EXPECT_EQ(App().ParamStr(0), exe);
    EXPECT_EQ(App().ParamStr(99), "");
}

// Return and Enter both map to VkReturn, Key_A to 'A', Key_7 to '7', and Key_Launch0, which has no
// mapping, to 0. Ctrl+A reaches OnKeyDown as 'A' with ctrl set, which the handler records negated.
TEST(Keys, QtKeysArriveAsVirtualKeys) {
    struct Case { int qt; int vk; };
    const Case cases[] = {{Qt::Key_Delete, VkDelete}, {Qt::Key_Insert, VkInsert}, {Qt::Key_Return, VkReturn},
                          {Qt::Key_Enter, VkReturn},  {Qt::Key_Control, VkControl}, {Qt::Key_A, 'A'},
                          {Qt::Key_F1, VkF1},         {Qt::Key_7, '7'},             {Qt::Key_Launch0, 0}};
    for (const Case& c : cases) EXPECT_EQ(VirtualKeyOf(c.qt), c.vk) << c.qt;
    Form form;
    Edit edit(&form);
    int seen = 0;
    edit.OnKeyDown = [&](int& key, Shift s) { seen = s.ctrl ? -key : key; };
    QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier);
    QApplication::sendEvent(edit.Widget(), &press);
    EXPECT_EQ(seen, -'A');
}

}  // namespace
}  // namespace platform

namespace platform {
namespace {

// argc counts the program name, so three entries give two parameters, and the escaped UTF-8 bytes
// come back as the expected text. LC_NUMERIC stays "C", so numbers use the C decimal point, and
// Qt's dialog texts are translated.
TEST(Application, InitializeKeepsArgumentsAndNumbersInTheCLocale) {
    char prog[] = "Hirvela", first[] = "palkki.puu", second[] = "L\xc3\xa4pi";  // UTF-8 from the shell
    char* argv[] = {prog, first, second, nullptr};
    int argc = 3;
    App().Initialize(argc, argv);
    EXPECT_EQ(App().ParamCount(), 2);
    EXPECT_EQ(App().ParamStr(1), "palkki.puu");
    EXPECT_EQ(App().ParamStr(2), "Läpi");
    EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C");
    // Qt's own dialogs speak Finnish, also the words of the file list that Qt's translation lacks.
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Look in:"), QString::fromUtf8("L\xc3\xa4hde:"));
    EXPECT_EQ(QCoreApplication::translate("QAbstractFileIconProvider", "Folder"), QStringLiteral("Kansio"));
    // Qt's own cancel buttons (file, font and print dialogs) read as the programs' own.
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Peruuta"));
    // Clearing the parameters keeps these out of later tests.
    App().SetParams({});
}

// A main form that closes in its own OnShow ends Run at once, with 0, and is left hidden.
TEST(Application, MainFormThatClosesWhileShownEndsTheRun) {
    Form main;
    main.OnShow = [&main] { main.Close(); };
    EXPECT_EQ(App().Run(main), 0);
    EXPECT_FALSE(main.Visible());
}

}  // namespace
}  // namespace platform

namespace platform {
namespace {

// The real runner: the window shows and events are processed until a button or the close box
// ends the run.
TEST(Modal, RealRunnerWaitsForTheButtonOrTheCloseBox) {
    // The real runner waits in its own event loop; singleShot(0) queues the click or close to run
    // inside that loop, after ShowModal has begun waiting. A close through the widget, as by the
    // close box, ends with mrCancel.
    auto old = Services().Install(std::unique_ptr<ModalService>(new QtModalRunner(true)));
    {
        TCheckedDLG dlg;
        dlg.field.SetText("x");
        QTimer::singleShot(0, [&dlg] { dlg.ok.Click(); });
        EXPECT_EQ(dlg.ShowModal(), mrOk);
        EXPECT_FALSE(dlg.Widget()->isVisible());
    }
    {
        TCheckedDLG dlg;
        QTimer::singleShot(0, [&dlg] { dlg.Widget()->close(); });
        EXPECT_EQ(dlg.ShowModal(), mrCancel);
    }
    Services().Install(std::move(old));
}

}  // namespace
}  // namespace platform

namespace platform {
namespace {

// A dialog opened from a handler ends by its own button although the handler that opened it is
// still running (the scripted run must not need the close that follows the script).
TEST(Modal, DialogOpenedFromAHandlerEndsByItsButton) {
    // The dialog is opened inside the button's OnClick; the script's click already gives mrOk
    // before ShowModal returns, and ShowModal returns mrOk to the handler still running.
    TestServices services;
    int seenInScript = -1;
    services.modal.Script<TCheckedDLG>([&](TCheckedDLG& d) {
        d.field.SetText("x");
        d.ok.Click();
        seenInScript = d.CurrentModalResult();
    });
    Form main;
    Button open(&main, "Avaa");
    int result = 0;
    open.OnClick = [&] {
        TCheckedDLG dlg(&main);
        result = dlg.ShowModal();
    };
    open.Click();
    EXPECT_EQ(seenInScript, mrOk);
    EXPECT_EQ(result, mrOk);
}

}  // namespace
}  // namespace platform

namespace platform {
namespace {

void PressEscape(Control& focused) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(focused.Widget(), &press);
}

// Escape in a dialog, pressed in its field as a person does, through the real modal runner: the
// cancel button answers it where there is one, else the dialog closes as by its close box.
TEST(Escape, ClosesADialogByItsCancelButtonOrAsItsCloseBox) {
    auto old = Services().Install(std::unique_ptr<ModalService>(new QtModalRunner(true)));
    struct Case {
        const char* name;
        bool cancelButton;
        bool swallowedByField;
        int result;  // 0: still open after Escape, ended by OK afterwards
        std::vector<std::string> log;
    };
    // A Cancel button answers Escape with its click, logged as "cancel", then the query and close;
    // without one Escape closes as the close box does; a field that sets the key to 0 keeps the
    // dialog open, and the timer ends it with OK. result 0 marks this last case.
    const Case cases[] = {
        {"cancel button", true, false, mrCancel, {"show", "cancel", "query", "close"}},
        {"no cancel button: as the close box", false, false, mrCancel, {"show", "query", "close"}},
        {"the field takes Escape itself", false, true, 0, {"show", "query", "close"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TCheckedDLG dlg;
        dlg.field.SetText("x");
        dlg.cancel.SetCancel(c.cancelButton);
        dlg.cancel.OnClick = [&dlg] { dlg.log.push_back("cancel"); };
        if (c.swallowedByField)
            dlg.field.OnKeyDown = [](int& key, Shift) {
                if (key == VkEscape) key = 0;
            };
        int stillOpen = -1;
        // Runs inside the modal loop: presses Escape, records whether the dialog still stands with
        // no result, and if so ends it with OK so that ShowModal returns.
        QTimer::singleShot(0, [&] {
            PressEscape(dlg.field);
            stillOpen = dlg.CurrentModalResult() == 0 && dlg.Widget()->isVisible();
            if (stillOpen) dlg.ok.Click();
        });
        const int result = dlg.ShowModal();
        EXPECT_EQ(stillOpen, c.result == 0);
        EXPECT_EQ(result, c.result == 0 ? mrOk : c.result);
        EXPECT_EQ(dlg.log, c.log);
    }
    {
        // The first Escape meets a refusing query and the dialog stays visible; the second,
        // allowed, ends the run with mrCancel.
        SCOPED_TRACE("a close query that refuses keeps the dialog open");
        TCheckedDLG dlg;
        dlg.allowClose = false;
        bool stillOpen = false;
        QTimer::singleShot(0, [&] {
            PressEscape(dlg.field);
            stillOpen = dlg.Widget()->isVisible();
            dlg.allowClose = true;
            PressEscape(dlg.field);
        });
        EXPECT_EQ(dlg.ShowModal(), mrCancel);
        EXPECT_TRUE(stillOpen);
    }
    Services().Install(std::move(old));
}

// A form shown without ShowModal ignores Escape: it stays visible and no close query runs.
TEST(Escape, LeavesAWindowThatIsNotADialogOpen) {
    TCheckedDLG form;
    form.Show();
    PressEscape(form.field);
    EXPECT_TRUE(form.Visible());
    EXPECT_EQ(form.log, std::vector<std::string>{"show"});
}

}  // namespace
}  // namespace platform
