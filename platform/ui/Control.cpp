/*
 * Binds each Control to a Qt widget through a ControlHost, which filters the widget's events into
 * HandleEvent and is the context of the control's signal connections. Controls form a parent tree:
 * each registers in its parent's children_, and ArrangeDocked lays docked children out in the
 * parent's client area whenever a size, visibility or alignment change reaches Arrange. Size
 * changes pass through NoteSize, which runs SizeChanged only when the size really differs, so
 * layout cascades down the tree without repeating. Qt mouse and key events become the control's
 * On... handlers, and a form's key preview runs before the control's own handler.
 */
#include "platform/ui/Control.h"

#include <QApplication>
#include <QCursor>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QObject>
#include <QPointer>
#include <QVariant>
#include <QWidget>

#include <algorithm>

#include "platform/services/QtText.h"
#include "platform/ui/Application.h"
#include "platform/ui/Events.h"
#include "platform/ui/Form.h"
#include "platform/ui/Menu.h"

namespace platform {

// The Qt side of a control: filters the events of its widgets and is the context of its signal
// connections, so that nothing reaches a control that is being destroyed.
class ControlHost : public QObject {
public:
    ControlHost(Control* control, QWidget* widget) : control_(control), widget_(widget) {}
    // Returning true stops the event before it reaches the watched widget.
    bool eventFilter(QObject* watched, QEvent* event) override {
        return control_ && control_->HandleEvent(watched, event);
    }
    Control* control_;
    // The QPointer reads null once Qt destroys the widget, for instance together with its parent's
    // widget, which lets Widget() return nullptr.
    QPointer<QWidget> widget_;
};

namespace {
// Key events pass no buttons, so for them only the modifier fields are set.
Shift ShiftOf(Qt::KeyboardModifiers m, Qt::MouseButtons b = Qt::NoButton) {
    Shift s;
    s.shift = m.testFlag(Qt::ShiftModifier);
    s.ctrl = m.testFlag(Qt::ControlModifier);
    s.alt = m.testFlag(Qt::AltModifier);
    s.left = b.testFlag(Qt::LeftButton);
    s.right = b.testFlag(Qt::RightButton);
    s.middle = b.testFlag(Qt::MiddleButton);
    return s;
}

MouseButton ButtonOf(Qt::MouseButton b) {
    if (b == Qt::RightButton) return MouseButton::Right;
    if (b == Qt::MiddleButton) return MouseButton::Middle;
    // Any button other than right or middle is reported as Left.
    return MouseButton::Left;
}

constexpr const char* kControlProperty = "platform.control";

// The control a widget belongs to: its own, or that of the nearest parent that has one.
Control* OwnerOf(QWidget* w) {
    // A widget created inside a control carries no property, so the walk climbs to the control
    // that holds it.
    for (; w; w = w->parentWidget()) {
        const QVariant v = w->property(kControlProperty);
        // The constructor and WatchEvents store the control's pointer as an integer in this
        // property.
        if (v.isValid()) return reinterpret_cast<Control*>(v.value<quintptr>());
    }
    return nullptr;
}
}  // namespace

// Maps a Qt key code to the programs' virtual-key code: digits and letters become their upper-case
// character codes (a and A both give 'A'), and F1 to F12 count on from VkF1. Any other key gives
// 0, which HandleEvent leaves to Qt.
int VirtualKeyOf(int k) {
    if (k >= Qt::Key_0 && k <= Qt::Key_9) return '0' + (k - Qt::Key_0);
    if (k >= Qt::Key_A && k <= Qt::Key_Z) return 'A' + (k - Qt::Key_A);
    if (k >= Qt::Key_F1 && k <= Qt::Key_F12) return VkF1 + (k - Qt::Key_F1);
    switch (k) {
        case Qt::Key_Backspace: return VkBack;
        case Qt::Key_Tab: return VkTab;
        case Qt::Key_Return:
        case Qt::Key_Enter: return VkReturn;
        case Qt::Key_Shift: return VkShift;
        case Qt::Key_Control: return VkControl;
        case Qt::Key_Alt: return VkMenu;
        case Qt::Key_Escape: return VkEscape;
        case Qt::Key_Space: return VkSpace;
        case Qt::Key_PageUp: return VkPrior;
        case Qt::Key_PageDown: return VkNext;
        case Qt::Key_End: return VkEnd;
        case Qt::Key_Home: return VkHome;
        case Qt::Key_Left: return VkLeft;
        case Qt::Key_Up: return VkUp;
        case Qt::Key_Right: return VkRight;
        case Qt::Key_Down: return VkDown;
        case Qt::Key_Insert: return VkInsert;
        case Qt::Key_Delete: return VkDelete;
        default: return 0;
    }
}

// With adopt false the widget keeps whatever parent the caller gives it, but the control is still
// listed among its parent's children.
Control::Control(Control* parent, QWidget* widget, bool adopt) : parent_(parent) {
    host_ = new ControlHost(this, widget);
    if (parent_) {
        parent_->children_.push_back(this);
        if (adopt) {
            widget->setParent(parent_->ClientArea());
            widget->show();  // shows with its parent, also when made after the parent was shown
        }
    }
    // The filter and the property let HandleEvent see the widget's events and let OwnerOf find
    // this control from the widget.
    widget->installEventFilter(host_);
    widget->setProperty(kControlProperty, QVariant::fromValue(reinterpret_cast<quintptr>(this)));
}

Control::~Control() {
    // The host goes first: it disconnects every signal and filter that could reach this object
    // while the widget is taken down.
    QPointer<QWidget> widget = host_->widget_;
    delete host_;
    host_ = nullptr;
    // Children outlive their parent as objects, and clearing parent_ stops them from reaching it
    // later. A child widget inside this widget is destroyed with it by Qt, and that child's
    // Widget() then reads null.
    for (Control* child : children_) child->parent_ = nullptr;
    if (parent_) {
        auto& siblings = parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
    // If the widget is already gone the QPointer holds null, and delete does nothing.
    delete widget.data();
}

// Returns nullptr during destruction and after Qt has destroyed the widget. The members below test
// for this and fall back to 0 or do nothing.
QWidget* Control::Widget() const { return host_ ? host_->widget_.data() : nullptr; }
QObject* Control::Host() const { return host_; }
// Children are adopted into this widget and docked within its size.
QWidget* Control::ClientArea() const { return Widget(); }

// The walk starts at this control, so a Form returns itself.
Form* Control::ParentForm() const {
    for (const Control* c = this; c; c = c->parent_)
        if (auto* f = dynamic_cast<Form*>(const_cast<Control*>(c))) return f;
    return nullptr;
}

// visible_ is kept apart from the widget's own state because ArrangeDocked reads it. A docked
// control that shows or hides makes its parent lay out again.
void Control::SetVisible(bool visible) {
    visible_ = visible;
    if (QWidget* w = Widget()) w->setVisible(visible);
    if (parent_ && align_ != Dock::None) parent_->Arrange();
}

bool Control::Enabled() const { return Widget() && Widget()->isEnabled(); }
void Control::SetEnabled(bool enabled) {
    if (QWidget* w = Widget()) w->setEnabled(enabled);
}

// The tooltip carries only the part before '|'. The whole hint goes to the application's hint line
// when the mouse enters.
void Control::SetHint(const std::string& hint) {
    hint_ = hint;
    if (QWidget* w = Widget()) w->setToolTip(ToQt(Application::ShortHint(hint)));
}

// Returns the nearest non-empty hint up the parent chain, so a panel's hint covers the controls
// inside it that have none.
std::string Control::EffectiveHint() const {
    for (const Control* c = this; c; c = c->parent_)
        if (!c->hint_.empty()) return c->hint_;
    return {};
}

int Control::Left() const { return Widget() ? Widget()->x() : 0; }
int Control::Top() const { return Widget() ? Widget()->y() : 0; }
int Control::Width() const { return Widget() ? Widget()->width() : 0; }
int Control::Height() const { return Widget() ? Widget()->height() : 0; }
void Control::SetLeft(int left) { SetBounds(left, Top(), Width(), Height()); }
void Control::SetTop(int top) { SetBounds(Left(), top, Width(), Height()); }
void Control::SetWidth(int width) { SetBounds(Left(), Top(), width, Height()); }
void Control::SetHeight(int height) { SetBounds(Left(), Top(), Width(), height); }

// Negative sizes become 0. A docked control's parent then lays out again, so only the height (Top,
// Bottom) or the width (Left, Right) given here survives, and nothing of it survives for Client.
void Control::SetBounds(int left, int top, int width, int height) {
    QWidget* w = Widget();
    if (!w) return;
    w->setGeometry(left, top, std::max(0, width), std::max(0, height));
    NoteSize();
    if (parent_ && align_ != Dock::None) parent_->Arrange();
}

int Control::ClientWidth() const { return ClientArea() ? ClientArea()->width() : 0; }
int Control::ClientHeight() const { return ClientArea() ? ClientArea()->height() : 0; }

void Control::SetAlign(Dock align) {
    align_ = align;
    if (parent_) parent_->Arrange();
}

// The free area that ArrangeDocked reports is not needed here.
void Control::Arrange() {
    int l = 0, t = 0, w = 0, h = 0;
    ArrangeDocked(l, t, w, h);
}

// Example: a 400x300 area with a Top child 30 high, a Bottom child 20 high, a Left child 100 wide
// and a Client child gives Top (0,0,400,30), Bottom (0,280,400,20), Left (0,30,100,250) and Client
// (100,30,300,250). It reports left 100, top 30, width 300 and height 250. Children of the same
// dock kind stack in list order.
void Control::ArrangeDocked(int& left, int& top, int& width, int& height) {
    QWidget* area = ClientArea();
    if (!area) return;
    // What is still free; docked controls keep their own height (top, bottom) or width (left,
    // right) even when the area is too small, so that they come back whole when it grows.
    int l = 0, t = 0, r = area->width(), b = area->height();
    auto place = [](Control* c, int x, int y, int w, int h) {
        c->Widget()->setGeometry(x, y, std::max(0, w), std::max(0, h));
        c->NoteSize();
    };
    for (Dock d : {Dock::Top, Dock::Bottom, Dock::Left, Dock::Right, Dock::Client}) {
        for (Control* c : children_) {
            // A child whose widget is not directly inside the client area is not docked.
            if (c->align_ != d || !c->visible_ || !c->Widget() || c->Widget()->parentWidget() != area)
                continue;
            const int h = c->Height();
            const int w = c->Width();
            switch (d) {
                case Dock::Top:
                    place(c, l, t, r - l, h);
                    t += h;
                    break;
                case Dock::Bottom:
                    place(c, l, b - h, r - l, h);
                    b -= h;
                    break;
                case Dock::Left:
                    place(c, l, t, w, b - t);
                    l += w;
                    break;
                case Dock::Right:
                    place(c, r - w, t, w, b - t);
                    r -= w;
                    break;
                case Dock::Client: place(c, l, t, r - l, b - t); break;
                case Dock::None: break;
            }
        }
    }
    // Client children do not shrink the free area, so several of them all get the same rectangle,
    // and that rectangle is what gets reported.
    left = l;
    top = t;
    width = std::max(0, r - l);
    height = std::max(0, b - t);
}

// SetBounds, place and the widget's Resize event all call this. The stored size makes the later
// calls for the same size do nothing.
void Control::NoteSize() {
    QWidget* w = Widget();
    if (!w || (w->width() == lastWidth_ && w->height() == lastHeight_)) return;
    lastWidth_ = w->width();
    lastHeight_ = w->height();
    SizeChanged();
}

// Lays out this control's own docked children first, so OnResize handlers see them in place.
void Control::SizeChanged() {
    Arrange();
    Fire(OnResize);
}

// Runs OnResize over the whole subtree without any size change. The copy protects the loop from
// handlers that add or remove children.
void Control::AnnounceSize() {
    Fire(OnResize);
    const std::vector<Control*> children = children_;
    for (Control* c : children) c->AnnounceSize();
}

void Control::SetFont(const FontSpec& font) {
    font_ = font;
    QWidget* w = Widget();
    if (!w) return;
    QFont f(ToQt(font.name));
    // A size of 0 or less means 9 points.
    f.setPointSizeF(font.sizePt > 0 ? font.sizePt : 9.0);
    f.setBold(font.bold);
    f.setItalic(font.italic);
    f.setUnderline(font.underline);
    w->setFont(f);
    QPalette p = w->palette();
    const QColor c(QRgb(font.color));
    // The font colour goes on the three palette roles that text uses in labels, edits and buttons.
    p.setColor(QPalette::WindowText, c);
    p.setColor(QPalette::Text, c);
    p.setColor(QPalette::ButtonText, c);
    w->setPalette(p);
}

void Control::SetColor(Rgb color) {
    QWidget* w = Widget();
    if (!w) return;
    QPalette p = w->palette();
    // Window colours plain widgets and Base the inside of edits and lists.
    p.setColor(QPalette::Window, QColor(QRgb(color)));
    p.setColor(QPalette::Base, QColor(QRgb(color)));
    w->setPalette(p);
    // Without autoFillBackground, Qt does not paint the Window colour behind a child widget.
    w->setAutoFillBackground(true);
}

void Control::SetCursor(Cursor cursor) {
    QWidget* w = Widget();
    if (!w) return;
    Qt::CursorShape shape = Qt::ArrowCursor;
    switch (cursor) {
        case Cursor::Default: shape = Qt::ArrowCursor; break;
        case Cursor::Cross: shape = Qt::CrossCursor; break;
        case Cursor::Hand: shape = Qt::PointingHandCursor; break;
        case Cursor::Wait: shape = Qt::WaitCursor; break;
        case Cursor::SizeWE: shape = Qt::SplitHCursor; break;
        case Cursor::SizeNS: shape = Qt::SplitVCursor; break;
    }
    w->setCursor(shape);
}

// The lambda reads popup_ when the menu is requested, so a later menu takes the place of the
// earlier one. A null menu gives the widget back its default context menu.
void Control::SetPopupMenu(PopupMenu* menu) {
    QWidget* w = Widget();
    if (!w) return;
    const bool connectNow = popup_ == nullptr;
    popup_ = menu;
    w->setContextMenuPolicy(menu ? Qt::CustomContextMenu : Qt::DefaultContextMenu);
    if (connectNow)
        QObject::connect(w, &QWidget::customContextMenuRequested, host_, [this](const QPoint&) {
            if (popup_) popup_->PopupAt(QCursor::pos().x(), QCursor::pos().y());
        });
}

void Control::SetFocus() {
    if (QWidget* w = Widget()) w->setFocus();
}
bool Control::Focused() const { return Widget() && Widget()->hasFocus(); }

// update() schedules a paint through the event loop rather than painting at once.
void Control::Repaint() {
    if (QWidget* w = Widget()) w->update();
}
void Control::Invalidate() { Repaint(); }

// Pixels run row by row: a 3x2 widget gives 6 values, with the pixel at (x, y) at index y*3+x.
// Areas the widget does not paint stay white. A missing or zero-sized widget gives an empty image.
ClipImage Control::Snapshot() {
    ClipImage out;
    QWidget* w = Widget();
    if (!w || w->width() <= 0 || w->height() <= 0) return out;
    QImage image(w->size(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    w->render(&image);
    out.width = image.width();
    out.height = image.height();
    out.argb.reserve(static_cast<size_t>(out.width) * out.height);
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x) out.argb.push_back(image.pixel(x, y));
    return out;
}

// Used for widgets inside the control: their events reach HandleEvent, and OwnerOf maps them to
// this control.
void Control::WatchEvents(QWidget* inner) {
    inner->installEventFilter(host_);
    inner->setProperty(kControlProperty, QVariant::fromValue(reinterpret_cast<quintptr>(this)));
}

// Hook that runs before the standard handling. A subclass returns true to consume the event.
bool Control::FilterEvent(QObject*, QEvent*) { return false; }

// key is passed by reference. A form preview handler that sets it to 0 keeps the control's own
// handler from running, and HandleEvent then consumes the event. The form's own keys skip the
// preview so they are not handled twice.
void Control::KeyEvent(bool down, int& key, Shift shift) {
    DispatchScope scope;
    Form* form = ParentForm();
    if (form && form != this && form->KeyPreview()) Fire(down ? form->OnKeyDown : form->OnKeyUp, key, shift);
    if (key != 0) Fire(down ? OnKeyDown : OnKeyUp, key, shift);
}

// Presses a key as the user does, without the focus-origin check that HandleEvent applies.
void Control::UserKeyDown(int key, Shift shift) { KeyEvent(true, key, shift); }
void Control::UserKeyUp(int key, Shift shift) { KeyEvent(false, key, shift); }

bool Control::HandleEvent(QObject* watched, QEvent* event) {
    if (FilterEvent(watched, event)) return true;
    QWidget* w = Widget();
    switch (event->type()) {
        case QEvent::Resize:
            // Resizes of inner widgets are ignored, and only the control's own size counts.
            if (watched == w) NoteSize();
            return false;
        case QEvent::Enter:
            // Every watched widget, inner ones included, sets the hint line.
            App().SetHint(EffectiveHint());
            return false;
        case QEvent::Leave:
            App().SetHint({});
            return false;
        case QEvent::FocusIn:
            if (watched == w) Fire(OnEnter);
            return false;
        case QEvent::FocusOut:
            if (watched == w) Fire(OnExit);
            return false;
        case QEvent::KeyPress:
        case QEvent::KeyRelease: {
            // A key the focused widget ignores travels up to its parents; only the control that
            // holds the focus sees it, as on the programs' window system.
            QWidget* target = qobject_cast<QWidget*>(watched);
            QWidget* focus = QApplication::focusWidget();
            QWidget* origin = focus && target && (target == focus || target->isAncestorOf(focus)) ? focus : target;
            // Example: a key in an edit inside a panel also reaches the panel's filter. Its origin
            // is the edit, which belongs to the edit control, so the panel ignores it and only the
            // edit control handles it.
            if (OwnerOf(origin) != this) return false;
            auto* k = static_cast<QKeyEvent*>(event);
            int key = VirtualKeyOf(k->key());
            // Keys with no virtual-key code go to the widget untouched.
            if (key == 0) return false;
            KeyEvent(event->type() == QEvent::KeyPress, key, ShiftOf(k->modifiers()));
            // The event is consumed only when a handler set key to 0.
            return key == 0;
        }
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseMove: {
            auto* m = static_cast<QMouseEvent*>(event);
            QWidget* from = qobject_cast<QWidget*>(watched);
            // The event may come from the control's own widget, an inner widget or the frame
            // around a child window (its parent): map through the screen, which suits them all.
            const QPoint p = from && w && from != w ? w->mapFromGlobal(from->mapToGlobal(m->position().toPoint()))
                                                    : m->position().toPoint();
            Shift s = ShiftOf(m->modifiers(), m->buttons());
            DispatchScope scope;
            if (event->type() == QEvent::MouseMove) {
                Fire(OnMouseMove, s, p.x(), p.y());
            } else if (event->type() == QEvent::MouseButtonPress) {
                // A new press ends any double-click sequence.
                afterDouble_ = false;
                Fire(OnMouseDown, ButtonOf(m->button()), s, p.x(), p.y());
            } else if (event->type() == QEvent::MouseButtonDblClick) {
                // The second press of a double click: the click came with the first release.
                s.doubleClick = true;
                afterDouble_ = true;
                Fire(OnMouseDown, ButtonOf(m->button()), s, p.x(), p.y());
                // A double click arrives as press, release (OnClick), double-click press
                // (OnDblClick), release (no OnClick, because afterDouble_ is set). Clicks run only
                // while mouseClicks_ is set.
                if (mouseClicks_ && m->button() == Qt::LeftButton) Fire(OnDblClick);
            } else {
                Fire(OnMouseUp, ButtonOf(m->button()), s, p.x(), p.y());
                // A release outside the widget, after dragging out of it, gives no click.
                const bool inside = w && w->rect().contains(p);
                if (mouseClicks_ && m->button() == Qt::LeftButton && !afterDouble_ && inside) Fire(OnClick);
                afterDouble_ = false;
            }
            // Mouse events always go on to the widget as well.
            return false;
        }
        default: return false;
    }
}

}  // namespace platform
