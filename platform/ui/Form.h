#pragma once
// Forms: main windows, multiple-document frames and their children, and modal dialogs.
//
// HOW A PROGRAM WRITES A FORM
//
//     class TKosteusjalampo : public platform::Form {
//     public:
//         TKosteusjalampo(platform::Form* owner, KAIKKI_data* data) : Form(owner), data_(data) {
//             SetCaption("Lämpötila ja kosteus");
//             SetBorderStyle(platform::BorderStyle::Dialog);    // fixed size
//             SetPosition(platform::FormPosition::Centered);
//             SetClientSize(420, 260);
//             Panel1.SetAlign(platform::Dock::Bottom);
//             okBTN.SetCaption("OK");
//             okBTN.SetBounds(8, 8, 75, 25);
//             okBTN.OnClick = [this] { okBTNClick(); };
//             cancelBTN.SetModalResult(platform::mrCancel);
//             OnShow = [this] { FormShow(); };
//             OnClose = [this](platform::CloseAction& a) { FormClose(a); };
//         }
//         platform::Panel Panel1{this};              // controls are members; parent first
//         platform::Edit NimiE{this};
//         platform::Button okBTN{&Panel1};
//         platform::Button cancelBTN{&Panel1};
//         void okBTNClick() { if (Valid()) SetModalResult(platform::mrOk); }
//         ...
//     };
//
// Texts are Windows-1252 std::string everywhere. Handlers are std::function members (OnClick,
// OnChange, ...); assign lambdas that call the form's handler methods, one named method
// per event, so a form reads as its controls and what each of them does. A constructor that has a FormCreate handler calls it last.
// Controls dock with SetAlign (Top, Bottom, Left, Right, Client) or sit at SetBounds.
// A main window routes the hints to its status line in FormCreate:
//     platform::App().SetHintHandler(this, [this] { ShowLongHint(); });
// and reads platform::Application::LongHint(platform::App().Hint()) there.
//
// SHOWING IT MODALLY
//
//     TKosteusjalampo dlg(this, data);                 // on the stack: freed by scope
//     if (dlg.ShowModal() == platform::mrOk) ...
// or, for a form whose close handler sets CloseAction::Free,
//     auto* dlg = platform::Form::New<TKosteusjalampo>(this, data);
//     dlg->ShowModal();                                // freed after it returns, once events run
// (a test lets that happen with platform::App().ProcessMessages()). On a form that was not made
// with New, the close action "free" only hides it; its owner or scope frees it.
// ShowModal runs OnShow, waits until a button with a modal result, SetModalResult or Close ends
// it (OnCloseQuery may veto, OnClose may change the close action) and returns the result. A
// handler may clear the result again (SetModalResult(mrNone)) before it returns to keep the
// dialog open; the result is looked at when the outermost handler has returned.
//
// IN A TEST (platform/services/TestServices.h; the test main starts Qt offscreen)
//
//     platform::TestServices services;
//     services.modal.Script<TKosteusjalampo>([](TKosteusjalampo& d) {
//         d.NimiE.SetText("Talvi");
//         d.okBTN.Click();                            // as the user presses OK
//     });
//     services.messages.QueueAnswer(platform::AnswerYes);   // the next Yes/No or OK/Cancel question
//     services.files.QueueOpen("/path/to/file.lam");         // the next open dialog
//     form.LisaaLjaK.Click();
//     EXPECT_EQ(services.modal.shown.size(), 1u);
//     EXPECT_EQ(services.messages.shown.back().text, "...");
// The other doubles record what left the process: services.shell.started / .opened,
// services.clipboard.text / .image / .svg, services.help.requests, services.printer.pages (after
// services.printer.QueueChoice(true) for the print dialog); services.clock.today fixes the date.
// A modal form without a script, or a question without an answer, fails the test at once naming
// the form's class and caption or the question. Boxes with only OK are answered OK and recorded.
// Scripts and tests act as the user through the controls' seams: Button/SpeedButton/MenuItem
// Click(), CheckBox/RadioButton UserClick(), ComboBox/ListBox/RadioGroup UserSelect(i),
// PageControl UserSelectPage(), TreeView UserSelect(node), StringGrid UserSelectCell(),
// UserDragRow(), UserEditCell(), Splitter UserDrag(), any control's UserKeyDown()/UserKeyUp(),
// Timer Tick(). Setting properties in code (SetChecked, SetItemIndex, ...) follows the event rules
// of each control's header. A script that leaves the form open closes it as the close box would
// (Cancel).

#include <functional>
#include <string>
#include <utility>
#include <vector>
#include <QWidget>

#include "platform/services/ModalService.h"
#include "platform/ui/Control.h"

class QMdiArea;
class QMdiSubWindow;
class QEventLoop;

namespace platform {

enum class FormStyle { Normal, MdiFrame, MdiChild };
enum class WindowState { Normal, Maximized, Minimized };
enum class BorderStyle { Sizeable, Dialog };
enum class FormPosition { Default, Centered };

class Form : public Control, public ModalTarget {
public:
    // `owner`: the form over which this one is centred, and which frees it, when it was made
    // with New, if it is still there when the owner goes.
    explicit Form(Form* owner = nullptr);
    ~Form() override;

    // A form made on the heap whose close action "free" deletes it.
    template <class F, class... A>
    static F* New(A&&... args) {
        F* form = new F(std::forward<A>(args)...);
        static_cast<Form*>(form)->heapOwned_ = true;
        return form;
    }

    Form* Owner() const { return owner_; }
    std::string Caption() const { return caption_; }
    void SetCaption(const std::string& caption);

    FormStyle Style() const { return style_; }
    // A multiple-document frame holds its child forms in the area its docked controls leave; a
    // child needs an owner that is a frame. Set the style before the form is first shown.
    void SetFormStyle(FormStyle style);
    WindowState State() const;
    void SetWindowState(WindowState state);
    void SetBorderStyle(BorderStyle style) { border_ = style; }
    // Without border icons a dialog has no close box.
    void SetBorderIcons(bool shown) { borderIcons_ = shown; }
    void SetPosition(FormPosition position) { position_ = position; }
    // A window's left and top place its frame, title bar included; a window never placed is
    // placed by the window manager.
    void SetBounds(int left, int top, int width, int height) override;
    void SetClientSize(int width, int height);
    // With key preview the form's key handlers run before those of the focused control.
    bool KeyPreview() const { return keyPreview_; }
    void SetKeyPreview(bool preview) { keyPreview_ = preview; }

    void Show();
    void Hide();
    void SetVisible(bool visible) override;
    // Closes as the close box does: OnCloseQuery may veto, OnClose chooses the action (default:
    // hide; minimise for a multiple-document child). Closing the main form ends the program.
    void Close();
    int ShowModal();
    int ModalResult() const { return modalResult_; }
    void SetModalResult(int result);

    std::function<void()> OnShow;
    std::function<void(CloseAction& action)> OnClose;
    std::function<void(bool& canClose)> OnCloseQuery;

    // ModalTarget
    std::string ModalClassName() const override;
    std::string ModalCaption() const override { return caption_; }
    int RunModalLoop() override;
    int CurrentModalResult() const override { return modalDone_ ? modalResult_ : 0; }
    void CloseModal() override;

    // For the platform layer.
    QWidget* ClientArea() const override;
    void Arrange() override;
    void SetMenuBar(QWidget* menuBar);
    // Ends the modal forms whose result was set, once no handler runs any more.
    static void CheckModalEnds();

protected:
    bool FilterEvent(QObject* watched, QEvent* event) override;

private:
    void TryEndModal();
    void ApplyCloseAction(CloseAction action);
    void HideWindow();
    void PrepareWindow();
    void DeleteLater();
    QWidget* Frame() const;  // the window the user sees: the form, or its child window

    Form* owner_ = nullptr;
    std::vector<Form*> owned_;
    bool heapOwned_ = false;
    std::string caption_;
    FormStyle style_ = FormStyle::Normal;
    WindowState state_ = WindowState::Normal;
    BorderStyle border_ = BorderStyle::Sizeable;
    bool borderIcons_ = true;
    FormPosition position_ = FormPosition::Default;
    bool keyPreview_ = false;
    QWidget* client_ = nullptr;
    QWidget* menuBar_ = nullptr;
    QMdiArea* mdiArea_ = nullptr;
    QMdiSubWindow* subWindow_ = nullptr;
    bool closingInternally_ = false;
    bool prepared_ = false;
    bool shownOnce_ = false;

    int modalResult_ = mrNone;
    bool inModal_ = false;
    bool modalDone_ = false;
    bool endingModal_ = false;
    CloseAction modalAction_ = CloseAction::Hide;
    QEventLoop* loop_ = nullptr;
};

}  // namespace platform
