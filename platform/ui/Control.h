#pragma once
// Base of every visible control: a thin wrapper over one Qt widget with the members the programs
// use (visibility, enabled state, hint, bounds, docking, font, pop-up menu) and the common event
// handlers. Controls are members of their form and name their parent when constructed:
//
//     platform::Panel Panel1{this};          // inside a form class
//     platform::Button okBTN{&Panel1};
//
// Declare a parent before its children, so that children are destroyed first.

#include <functional>
#include <string>
#include <vector>
#include <QObject>
#include <QWidget>

#include "platform/services/ClipboardService.h"
#include "platform/ui/Types.h"

class QEvent;

namespace platform {

class ControlHost;
class Form;
class PopupMenu;

class Control {
public:
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    Control* Parent() const { return parent_; }
    Form* ParentForm() const;
    const std::vector<Control*>& Children() const { return children_; }

    // The control's own visibility (it shows only while its parents show too).
    bool Visible() const { return visible_; }
    virtual void SetVisible(bool visible);
    bool Enabled() const;
    void SetEnabled(bool enabled);
    // "short|long": the short part is the tool tip, the long part goes to the status line through
    // the application's hint event.
    std::string Hint() const { return hint_; }
    void SetHint(const std::string& hint);

    int Left() const;
    int Top() const;
    int Width() const;
    int Height() const;
    void SetLeft(int left);
    void SetTop(int top);
    void SetWidth(int width);
    void SetHeight(int height);
    virtual void SetBounds(int left, int top, int width, int height);
    // Size of the area that holds child controls, in pixels.
    int ClientWidth() const;
    int ClientHeight() const;

    Dock Align() const { return align_; }
    void SetAlign(Dock align);

    FontSpec Font() const { return font_; }
    virtual void SetFont(const FontSpec& font);
    void SetColor(Rgb color);
    void SetCursor(Cursor cursor);
    PopupMenu* Popup() const { return popup_; }
    void SetPopupMenu(PopupMenu* menu);

    void SetFocus();
    bool Focused() const;
    void Repaint();
    void Invalidate();
    // The control drawn into an image, as it would look on the screen.
    ClipImage Snapshot();

    // Test seams: a key pressed and released while the control has the focus (the form sees it
    // first when it previews keys).
    void UserKeyDown(int key, Shift shift = {});
    void UserKeyUp(int key, Shift shift = {});

    std::function<void()> OnClick;
    std::function<void()> OnDblClick;
    std::function<void()> OnResize;
    std::function<void()> OnEnter;
    std::function<void()> OnExit;
    // A handler may set `key` to 0 to swallow the key.
    std::function<void(int& key, Shift shift)> OnKeyDown;
    std::function<void(int& key, Shift shift)> OnKeyUp;
    std::function<void(MouseButton button, Shift shift, int x, int y)> OnMouseDown;
    std::function<void(MouseButton button, Shift shift, int x, int y)> OnMouseUp;
    std::function<void(Shift shift, int x, int y)> OnMouseMove;

    // For the platform layer only.
    QWidget* Widget() const;
    QObject* Host() const;
    virtual QWidget* ClientArea() const;
    // Places the docked children again.
    virtual void Arrange();
    // Runs OnResize of this control and all inside it, parents first: a form does it when it is
    // first shown, so that layout handlers see the first size as they would on the screen.
    void AnnounceSize();

protected:
    // Takes ownership of `widget`. With `adopt`, the widget is placed in the parent's client area;
    // controls whose parent places them itself (tab sheets) pass false.
    Control(Control* parent, QWidget* widget, bool adopt = true);

    // Sends mouse and key events of an inner widget (a scroll area's viewport) to this control.
    void WatchEvents(QWidget* inner);
    // Whether a left mouse release inside the control is a click (controls without a click
    // signal of their own) and a double click a double click.
    void SetMouseClicks(bool clicks) { mouseClicks_ = clicks; }
    // First look at an event of the widget or a watched inner widget; true consumes it.
    virtual bool FilterEvent(QObject* watched, QEvent* event);
    // Records the control's own visibility without touching the widget (forms show their window
    // themselves, after its kind is set).
    void MarkVisible(bool visible) { visible_ = visible; }
    // Docks the children and tells what is left of the client area.
    void ArrangeDocked(int& left, int& top, int& width, int& height);
    // The size may have changed: arrange the children and run OnResize when it did.
    void NoteSize();
    virtual void SizeChanged();

private:
    friend class ControlHost;
    bool HandleEvent(QObject* watched, QEvent* event);
    void KeyEvent(bool down, int& key, Shift shift);
    std::string EffectiveHint() const;

    Control* parent_ = nullptr;
    std::vector<Control*> children_;
    ControlHost* host_ = nullptr;
    bool visible_ = true;
    std::string hint_;
    Dock align_ = Dock::None;
    FontSpec font_;
    PopupMenu* popup_ = nullptr;
    bool mouseClicks_ = false;
    bool afterDouble_ = false;
    int lastWidth_ = -1;
    int lastHeight_ = -1;
};

// The virtual key code of a Qt key, 0 for keys the programs never see.
int VirtualKeyOf(int qtKey);

}  // namespace platform
