#pragma once
// Qt's message box, wide enough for its whole title and placed on the screen. Qt sizes a box by
// its text and allows only a little room for the title, but the programs' refusal boxes carry the
// reason or the allowed range in a title over a short text, and a window manager cuts a title its
// bar cannot hold ("Tarki... arvo"). The box grows to hold the title as a window manager draws it,
// in a larger bold font beside the window's icon and buttons, as far as the screen allows; only
// then, at its final size, is it centred on its owner (on the screen when it has none) and kept
// wholly on the screen, title bar included. A text taller than the screen allows (a list of many
// refused lines) is shown in a scrolled area, so that the box and its buttons stay on the screen.

#include <QMessageBox>

namespace platform {

class FittedMessageBox : public QMessageBox {
  public:
    explicit FittedMessageBox(QWidget* parent = nullptr) : QMessageBox(parent) {}
    // The width in pixels that shows `title` whole in a window manager's title bar.
    static int TitleBarWidth(const QString& title, const QFont& font);
    // Widens any message box (Qt's own questions too) to its title; true when it grew.
    static bool FitTitle(QMessageBox& box);
    // Centres a window about to be shown on its owner, or on the screen without one, with its
    // frame as the window manager will draw it wholly on the screen.
    static void PlaceOnScreen(QWidget& window);
    // Where PlaceOnScreen puts the window's own area (without the frame).
    static QRect PlaceFor(const QWidget& window);

    // Puts the text in a scrolled area when it is taller than the screen allows; true when it did.
    bool ScrollTallText();

  protected:
    void setVisible(bool visible) override;
    void showEvent(QShowEvent* event) override;
    bool event(QEvent* event) override;

  private:
    bool scrolled_ = false;
};

}  // namespace platform
