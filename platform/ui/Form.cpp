#include "platform/ui/Form.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QMdiArea>
#include <QIcon>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QPixmap>
#include <QPointer>
#include <QScreen>
#include <QWidget>

#include <algorithm>

#include "platform/services/QtText.h"
#include "platform/services/Services.h"
#include "platform/services/TypeName.h"
#include "platform/services/WaitCursor.h"
#include "platform/ui/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui/Events.h"

namespace platform {

namespace {
// Forms inside ShowModal, innermost last.
std::vector<Form*>& ModalForms() {
    static std::vector<Form*> forms;
    return forms;
}
}  // namespace

Form::Form(Form* owner) : Control(nullptr, new QWidget), owner_(owner) {
    QWidget* w = Widget();
    if (owner_) {
        owner_->owned_.push_back(this);
        w->setParent(owner_->Widget(), Qt::Window);
    }
    client_ = new QWidget(w);
    w->resize(640, 480);
    SetVisible(false);
}

Form::~Form() {
    auto& modal = ModalForms();
    modal.erase(std::remove(modal.begin(), modal.end(), this), modal.end());
    std::vector<Form*> owned;
    owned.swap(owned_);
    for (Form* f : owned) {
        f->owner_ = nullptr;
        if (f->heapOwned_) delete f;
    }
    if (owner_) {
        auto& list = owner_->owned_;
        list.erase(std::remove(list.begin(), list.end(), this), list.end());
    }
    App().DropHintHandler(this);
    if (App().MainForm() == this) App().Terminate();
    // A child window of a frame is the window system's; it goes with the form's widget.
    if (subWindow_) {
        QMdiSubWindow* sub = subWindow_;
        subWindow_ = nullptr;
        sub->setWidget(nullptr);
        delete sub;
    }
}

void Form::SetCaption(const std::string& caption) {
    caption_ = caption;
    Widget()->setWindowTitle(ToQt(caption));
}

std::string Form::ModalClassName() const { return ClassNameOf(typeid(*this)); }

QWidget* Form::ClientArea() const { return client_; }

QWidget* Form::Frame() const {
    return subWindow_ ? static_cast<QWidget*>(subWindow_) : Widget();
}

void Form::SetMenuBar(QWidget* menuBar) {
    menuBar_ = menuBar;
    Arrange();
}

void Form::Arrange() {
    QWidget* w = Widget();
    if (!w || !client_) return;
    int top = 0;
    if (menuBar_) {
        top = menuBar_->sizeHint().height();
        menuBar_->setGeometry(0, 0, w->width(), top);
    }
    client_->setGeometry(0, top, w->width(), std::max(0, w->height() - top));
    int l = 0, t = 0, cw = 0, ch = 0;
    ArrangeDocked(l, t, cw, ch);
    if (mdiArea_) mdiArea_->setGeometry(l, t, cw, ch);
}

void Form::SetFormStyle(FormStyle style) {
    style_ = style;
    if (style == FormStyle::MdiFrame && !mdiArea_) {
        mdiArea_ = new QMdiArea(client_);
        mdiArea_->lower();
        Arrange();
    } else if (style == FormStyle::MdiChild && !subWindow_ && owner_ && owner_->mdiArea_) {
        subWindow_ = owner_->mdiArea_->addSubWindow(Widget());
        subWindow_->installEventFilter(Host());
        // A child window's title bar shows no toolkit logo: the programs have no icon of their own.
        QPixmap blank(16, 16);
        blank.fill(Qt::transparent);
        subWindow_->setWindowIcon(QIcon(blank));
        // The frame may take the child window down first; forget it then.
        QObject::connect(subWindow_, &QObject::destroyed, Host(), [this] { subWindow_ = nullptr; });
        subWindow_->hide();
    }
}

WindowState Form::State() const {
    const QWidget* f = Frame();
    if (f->isMinimized()) return WindowState::Minimized;
    if (f->isMaximized()) return WindowState::Maximized;
    return f->isVisible() ? WindowState::Normal : state_;
}

void Form::SetWindowState(WindowState state) {
    state_ = state;
    if (!Visible()) return;
    QWidget* f = Frame();
    switch (state) {
        case WindowState::Normal: f->showNormal(); break;
        case WindowState::Maximized: f->showMaximized(); break;
        case WindowState::Minimized: f->showMinimized(); break;
    }
}

void Form::SetBounds(int left, int top, int width, int height) {
    QWidget* w = Widget();
    if (subWindow_ || !w || !w->isWindow()) {
        Control::SetBounds(left, top, width, height);
        return;
    }
    // Qt places a window's inside at a geometry and its frame at a position: a main window given
    // the geometry 0,0 would open with its title bar above the screen, out of the user's reach.
    if (left != Left() || top != Top()) w->move(left, top);
    w->resize(std::max(0, width), std::max(0, height));
    NoteSize();
}

void Form::SetClientSize(int width, int height) {
    const int menu = menuBar_ ? menuBar_->sizeHint().height() : 0;
    SetBounds(Left(), Top(), width, height + menu);
}

void Form::PrepareWindow() {
    QWidget* w = Widget();
    if (prepared_ || subWindow_) return;
    prepared_ = true;
    if (border_ == BorderStyle::Dialog) {
        Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
        if (borderIcons_) flags |= Qt::WindowCloseButtonHint;
        w->setWindowFlags(flags);
        w->setFixedSize(w->size());
    } else if (!borderIcons_) {
        w->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    }
    if (position_ == FormPosition::Centered) {
        QRect area;
        if (owner_ && owner_->Widget()->isVisible())
            area = owner_->Widget()->frameGeometry();
        else if (QScreen* s = QGuiApplication::primaryScreen())
            area = s->availableGeometry();
        if (area.isValid()) w->move(area.center() - QPoint(w->width() / 2, w->height() / 2));
    }
}

void Form::Show() {
    const bool wasVisible = Visible();
    PrepareWindow();
    MarkVisible(true);
    QWidget* f = Frame();
    switch (state_) {
        case WindowState::Maximized: f->showMaximized(); break;
        case WindowState::Minimized: f->showMinimized(); break;
        case WindowState::Normal: f->show(); break;
    }
    if (subWindow_) Widget()->show();
    Arrange();
    if (!shownOnce_) {
        shownOnce_ = true;
        AnnounceSize();
    }
    if (!wasVisible) Fire(OnShow);
}

void Form::HideWindow() {
    closingInternally_ = true;
    Frame()->hide();
    closingInternally_ = false;
    MarkVisible(false);
}

void Form::Hide() { HideWindow(); }

void Form::SetVisible(bool visible) {
    if (visible)
        Show();
    else
        HideWindow();
}

void Form::Close() {
    DispatchScope scope;
    if (inModal_) {
        if (modalResult_ == mrNone) modalResult_ = mrCancel;
        return;  // the scope's end tries to finish the modal run
    }
    bool canClose = true;
    Fire(OnCloseQuery, canClose);
    if (!canClose) return;
    CloseAction action = style_ == FormStyle::MdiChild ? CloseAction::Minimize : CloseAction::Hide;
    Fire(OnClose, action);
    ApplyCloseAction(action);
}

void Form::ApplyCloseAction(CloseAction action) {
    switch (action) {
        case CloseAction::None: return;
        case CloseAction::Hide: HideWindow(); break;
        case CloseAction::Minimize:
            Frame()->showMinimized();
            state_ = WindowState::Minimized;
            break;
        case CloseAction::Free:
            HideWindow();
            if (heapOwned_ && App().MainForm() != this) DeleteLater();
            break;
    }
    if (App().MainForm() == this) App().Terminate();
}

void Form::DeleteLater() {
    QPointer<QObject> guard(Host());
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [guard, this] {
            if (guard) delete this;
        },
        Qt::QueuedConnection);
}

void Form::SetModalResult(int result) {
    DispatchScope scope;  // its end finishes the modal run when the result is set
    modalResult_ = result;
}

void Form::CheckModalEnds() {
    const std::vector<Form*> forms = ModalForms();
    for (Form* f : forms) f->TryEndModal();
}

void Form::TryEndModal() {
    if (!inModal_ || modalDone_ || endingModal_ || modalResult_ == mrNone) return;
    endingModal_ = true;
    bool canClose = true;
    Fire(OnCloseQuery, canClose);
    CloseAction action = CloseAction::Hide;
    if (canClose) Fire(OnClose, action);
    if (!canClose || action == CloseAction::None) {
        modalResult_ = mrNone;
    } else {
        modalAction_ = action;
        modalDone_ = true;
        if (loop_) loop_->quit();
    }
    endingModal_ = false;
}

int Form::ShowModal() {
    modalResult_ = mrNone;
    modalDone_ = false;
    modalAction_ = CloseAction::Hide;
    inModal_ = true;
    ModalForms().push_back(this);
    MarkVisible(true);  // the runner shows the window, when there is one to show
    Arrange();
    {
        NestedDispatch nested;
        if (!shownOnce_) {
            shownOnce_ = true;
            AnnounceSize();
        }
        Fire(OnShow);
        if (!modalDone_) Services().Modal().Run(*this);
    }
    auto& modal = ModalForms();
    modal.erase(std::remove(modal.begin(), modal.end(), this), modal.end());
    inModal_ = false;
    const int result = modalDone_ ? modalResult_ : mrNone;
    HideWindow();
    if (modalAction_ == CloseAction::Free && heapOwned_) DeleteLater();
    return result;
}

int Form::RunModalLoop() {
    AnswerPointer answering;
    QWidget* w = Widget();
    PrepareWindow();
    w->setWindowModality(Qt::ApplicationModal);
    if (state_ == WindowState::Maximized)
        w->showMaximized();
    else
        w->show();
    // The dialog takes the keyboard, as a modal window does; without a window manager nobody
    // else would give it.
    w->raise();
    w->activateWindow();
    Arrange();
    QEventLoop loop;
    loop_ = &loop;
    while (!modalDone_) {
        loop.exec();
        if (!modalDone_ && App().Terminated()) {
            // The program is ending under the dialog: it ends as cancelled.
            modalResult_ = mrCancel;
            modalDone_ = true;
        }
    }
    loop_ = nullptr;
    // The window system keeps a shown modal window on its list of blockers whatever its modality
    // says now: the dialog is hidden first, or every other window stays blocked for good.
    closingInternally_ = true;
    w->hide();
    closingInternally_ = false;
    w->setWindowModality(Qt::NonModal);
    // The keyboard goes back to the window the dialog was opened over.
    if (QWidget* back = owner_ ? owner_->Frame()->window() : nullptr; back && back->isVisible()) back->activateWindow();
    return modalResult_;
}

void Form::CloseModal() {
    if (modalResult_ == mrNone)
        Close();
    else
        TryEndModal();
}

namespace {
// The form's own button that answers a key: the cancel button for Escape, the default button for
// Enter. A button of another form (one shown inside this one's client area) does not count.
Button* AnsweringButton(const Control& c, bool cancel) {
    for (Control* child : c.Children()) {
        if (dynamic_cast<Form*>(child)) continue;
        if (auto* b = dynamic_cast<Button*>(child)) {
            const bool answers = cancel ? b->Cancel() : b->IsDefault();
            if (answers && b->Visible() && b->Enabled()) return b;
        }
        if (Button* inner = AnsweringButton(*child, cancel)) return inner;
    }
    return nullptr;
}
}  // namespace

bool Form::FilterEvent(QObject* watched, QEvent* event) {
    // A key that no control took reaches the window: Escape presses the cancel button and Enter
    // the default button, as in the programs' dialogs. A dialog without a cancel button closes on
    // Escape as by its close box (the same close query and close handler, the same result), also
    // when it shows no close box; a window that is not a dialog ignores Escape.
    if (event->type() == QEvent::KeyPress && watched == Widget()) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        const bool escape = key == Qt::Key_Escape;
        if (escape || key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (Button* b = AnsweringButton(*this, escape)) {
                b->Click();
                return true;
            }
            if (escape && inModal_) {
                Close();
                return true;
            }
        }
    }
    if (event->type() == QEvent::Close && (watched == Widget() || watched == subWindow_)) {
        if (closingInternally_ || !Visible()) return false;
        event->ignore();
        Close();
        return true;
    }
    return false;
}

}  // namespace platform
