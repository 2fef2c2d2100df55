#pragma once
// Qt's message box, wide enough for its whole title. Qt sizes a box by its text and allows only a
// little room for the title, but the programs' refusal boxes carry the reason or the allowed range
// in a title over a short text, and a window manager cuts a title its bar cannot hold
// ("Tarki... arvo"). The box grows to hold the title as a window manager draws it, in a larger
// bold font beside the window's icon and buttons, as far as the screen allows.

#include <QMessageBox>

namespace platform {

class FittedMessageBox : public QMessageBox {
  public:
    explicit FittedMessageBox(QWidget* parent = nullptr) : QMessageBox(parent) {}
    // The width in pixels that shows `title` whole in a window manager's title bar.
    static int TitleBarWidth(const QString& title, const QFont& font);

  protected:
    void showEvent(QShowEvent* event) override;
    bool event(QEvent* event) override;

  private:
    // Grows the box to its title's width; the first time it stays centred where Qt placed it.
    void FitTitle(bool keepCentred);
};

}  // namespace platform
