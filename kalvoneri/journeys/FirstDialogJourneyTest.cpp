// The energy program as a person first meets it: started as `make run` starts it, the template
// chooser that opens by itself is cancelled, the pointer crosses the results window's frame and
// title bar, and the main window still takes clicks.

#include <gtest/gtest.h>

#include "platform/realwindow/RealWindow.h"

namespace {

using realwindow::Program;
using realwindow::Screen;

TEST(FirstDialogJourney, TemplateChooserCancelledThenTheMainWindowReacts) {
    ASSERT_TRUE(Screen::Get().Ready()) << Screen::Get().Error();
    Program kalvoneri = Program::Installed("Kalvoneri", "Kalvoneri", {"mallit/omakotitalo.ene"});
    ASSERT_TRUE(kalvoneri.WaitWindow("Mallipohjat")) << kalvoneri.Output();
    // The results window under the chooser: the pointer over its title bar and frame is harmless.
    const auto results = kalvoneri.Find("", "child", "Tulokset");
    ASSERT_TRUE(results) << kalvoneri.Describe();
    const QRect r = results->rect;
    for (const QPoint& p : {QPoint(r.center().x(), r.top() + 8), QPoint(r.left() + 1, r.center().y()),
                            QPoint(r.right() - 1, r.bottom() - 1)})
        Screen::Get().MoveTo(p);
    kalvoneri.Shot("first-dialog-mallipohjat");
    ASSERT_TRUE(kalvoneri.Click("Mallipohjat", "button", "Peruuta")) << kalvoneri.Describe();
    ASSERT_TRUE(kalvoneri.WaitWindowGone("Mallipohjat"));
    ASSERT_TRUE(kalvoneri.Running()) << kalvoneri.Output();

    for (const QPoint& p : {QPoint(r.center().x(), r.top() + 8), QPoint(r.left() + 20, r.top() + 4),
                            QPoint(r.left() + 1, r.center().y()), QPoint(r.center().x(), r.bottom() - 1)})
        Screen::Get().MoveTo(p);
    kalvoneri.Settle();
    ASSERT_TRUE(kalvoneri.Running()) << "the program ended under the pointer\n" << kalvoneri.Output();

    ASSERT_TRUE(kalvoneri.Click("Kalvoneri", "button", "euro"));
    const auto euro = kalvoneri.WaitFor("Kalvoneri", "button", "euro");
    ASSERT_TRUE(euro);
    EXPECT_TRUE(euro->Has("checked")) << "the results window took no click\n" << kalvoneri.Describe();
    EXPECT_TRUE(kalvoneri.MenuOpens("Kalvoneri", "Ohje", "first-dialog-after"));
    EXPECT_TRUE(kalvoneri.Running());
}

}  // namespace
