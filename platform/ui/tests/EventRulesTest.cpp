// The event rules the programs rely on: which changes made in code run handlers and which do not,
// and that a double click delivers a click first.
#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>

#include <string>
#include <vector>

#include "platform/services/TestServices.h"
#include "platform/ui/Application.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Form.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/Menu.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/PaintBox.h"
#include "platform/ui/RadioButton.h"
#include "platform/ui/RadioGroup.h"
#include "platform/ui/SpeedButton.h"
#include "platform/ui/Timer.h"
#include "platform/ui/TreeView.h"

namespace platform {
namespace {

// Each function from Fn refers to this Counter by address, so every copy handed to a control
// counts into the same n, and the Counter must outlive any call of it.
struct Counter {
    int n = 0;
    std::function<void()> Fn() {
        return [this] { ++n; };
    }
};

// Traced: the first SetChecked(true) changes the state and clicks (1), the second changes nothing
// and runs nothing, SetChecked(false) clicks again (2), and UserClick turns the box back on with a
// click (3).
TEST(EventRules, CheckedInCodeClicksOnlyOnChange) {
    Form form;
    CheckBox box(&form, "Kosteus");
    Counter clicks;
    box.OnClick = clicks.Fn();
    box.SetChecked(true);
    box.SetChecked(true);
    EXPECT_EQ(clicks.n, 1);
    box.SetChecked(false);
    EXPECT_EQ(clicks.n, 2);
    box.UserClick();
    EXPECT_TRUE(box.Checked());
    EXPECT_EQ(clicks.n, 3);
}

// Checking b in code turns a off without running a's handler, so each counter keeps only the click
// of its own SetChecked(true).
TEST(EventRules, RadioCheckedInCodeClicksAndTurnsSiblingsOff) {
    Form form;
    RadioButton a(&form, "A"), b(&form, "B");
    Counter ca, cb;
    a.OnClick = ca.Fn();
    b.OnClick = cb.Fn();
    a.SetChecked(true);
    b.SetChecked(true);
    EXPECT_FALSE(a.Checked());
    EXPECT_EQ(ca.n, 1);
    EXPECT_EQ(cb.n, 1);
    b.SetChecked(false);  // turning off runs nothing
    EXPECT_FALSE(b.Checked());
    EXPECT_EQ(cb.n, 1);
}

// Assigning items chooses nothing; SetItemIndex sets the choice and the combo's text silently, and
// only UserSelect runs OnChange and OnClick.
TEST(EventRules, ItemIndexInCodeRunsNothingUserChoiceDoes) {
    Form form;
    ComboBox combo(&form);
    ListBox list(&form);
    Counter comboChange, listClick;
    combo.OnChange = comboChange.Fn();
    list.OnClick = listClick.Fn();
    combo.Items().Assign({"kWh", "euro"});
    list.Items().Assign({"a", "b", "c"});
    EXPECT_EQ(combo.ItemIndex(), -1) << "adding items chooses nothing";
    combo.SetItemIndex(1);
    list.SetItemIndex(2);
    EXPECT_EQ(combo.ItemIndex(), 1);
    EXPECT_EQ(combo.Text(), "euro");
    EXPECT_EQ(list.ItemIndex(), 2);
    EXPECT_EQ(comboChange.n + listClick.n, 0);
    combo.UserSelect(0);
    list.UserSelect(0);
    EXPECT_EQ(comboChange.n, 1);
    EXPECT_EQ(listClick.n, 1);
    // UserSelect(0) chose the first item, so deleting it leaves index -1, not the item that now
    // stands first; with one item left, index 5 is ignored.
    combo.Items().Delete(0);
    EXPECT_EQ(combo.ItemIndex(), -1) << "deleting the chosen item leaves no choice";
    combo.SetItemIndex(5);
    EXPECT_EQ(combo.ItemIndex(), -1);
}

// Moving in a list with the keys is the user's choice as a click is: a dialog whose fields follow
// the chosen item would otherwise act on an item its fields do not show.
TEST(EventRules, ListMovedWithKeysRunsOnClickOncePerMove) {
    Form form;
    ListBox list(&form);
    std::vector<int> chosen;
    list.OnClick = [&] { chosen.push_back(list.ItemIndex()); };
    list.Items().Assign({"45*95", "45*120", "45*145"});
    form.Show();
    list.SetItemIndex(0);
    list.Widget()->setFocus();
    // Traced from index 0 over three items: Down 1, Down 2, Up 1, End 2; OnClick runs once per
    // move and reads the new index.
    for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Up, Qt::Key_End}) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(list.Widget(), &press);
    }
    EXPECT_EQ(chosen, (std::vector<int>{1, 2, 1, 2}));
    list.SetItemIndex(0);  // in code: nothing runs
    EXPECT_EQ(chosen.size(), 4u);
}

// Keys typed into the box as a person types them: into its line, which has the focus.
void TypeInto(QWidget* widget, const QString& text) {
    // Each character goes as a press and a release with key code 0 and the character as the
    // event's text, sent straight to the given widget.
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &press);
        QApplication::sendEvent(widget, &release);
    }
}

// DropDown makes the combo editable; OnChange records the text at each run, so the last entry is
// the text after the last change.
TEST(EventRules, EditableComboKeepsWhatIsTypedAndStillChoosesItems) {
    Form form;
    ComboBox combo(&form, ComboStyle::DropDown);
    std::vector<std::string> changes;
    combo.OnChange = [&] { changes.push_back(combo.Text()); };
    combo.Items().Assign({"1000", "500", "Betoni"});
    form.Show();
    QLineEdit* line = combo.Widget()->findChild<QLineEdit*>();
    ASSERT_NE(line, nullptr);
    line->setFocus();
    // Typed texts that start an item, or are one in another case: none becomes the item.
    for (const char* typed : {"100", "50", "betoni", "Bet"}) {
        SCOPED_TRACE(typed);
        // Each round starts from an empty line and an empty record, so its checks see only its own
        // typing; the ASSERT keeps back() off an empty vector.
        line->clear();
        changes.clear();
        TypeInto(line, QString::fromUtf8(typed));
        EXPECT_EQ(combo.Text(), typed);
        EXPECT_EQ(line->text().toStdString(), typed) << "what the box shows";
        ASSERT_FALSE(changes.empty());
        EXPECT_EQ(changes.back(), typed);
        // Enter, and the focus leaving, take it as it is too.
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(line, &enter);
        EXPECT_EQ(combo.Text(), typed);
        EXPECT_EQ(combo.ItemIndex(), -1);
    }
    // The typed text of an item is that item; choosing one from the list still runs OnChange.
    line->clear();
    TypeInto(line, "500");
    EXPECT_EQ(combo.Text(), "500");
    changes.clear();
    // UserSelect(0) replaces the typed "500" with the first item, and OnChange runs exactly once,
    // seeing the new text.
    combo.UserSelect(0);
    EXPECT_EQ(combo.Text(), "1000");
    EXPECT_EQ(changes, std::vector<std::string>{"1000"});
}

// A repeated SetItemIndex(1) is no change and clicks nothing; index 7, past the two items, is
// ignored.
TEST(EventRules, RadioGroupItemIndexClicksOnChange) {
    Form form;
    RadioGroup group(&form, "Yksikkö");
    Counter clicks;
    group.OnClick = clicks.Fn();
    group.Items().Assign({"W/mK", "m2K/W"});
    group.SetItemIndex(1);
    group.SetItemIndex(1);
    EXPECT_EQ(clicks.n, 1);
    group.SetItemIndex(7);
    EXPECT_EQ(group.ItemIndex(), 1);
}

// Traced: filling records nothing; selecting child records it, selecting it again records nothing,
// and nullptr records nullptr; selecting top adds a third entry, and Clear with top selected adds
// nullptr as the fourth.
TEST(EventRules, TreeSelectionInCodeRunsChange) {
    Form form;
    TreeView tree(&form);
    std::vector<TreeNode*> changes;
    tree.OnChange = [&](TreeNode* n) { changes.push_back(n); };
    TreeNode* top = tree.AddChild(nullptr, "Tilat");
    TreeNode* child = tree.AddChild(top, "Asunto");
    EXPECT_TRUE(changes.empty()) << "filling runs nothing";
    tree.SetSelected(child);
    tree.SetSelected(child);
    tree.SetSelected(nullptr);
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_EQ(changes[0], child);
    EXPECT_EQ(changes[1], nullptr);
    tree.SetSelected(top);
    tree.Clear();
    ASSERT_EQ(changes.size(), 4u);
    EXPECT_EQ(changes[3], nullptr) << "clearing a tree with a selection";
}

// SetActivePage changes the page without OnChange; a hidden tab refuses UserSelectPage but not
// SetActivePage, and keeps index 1 as the second sheet made.
TEST(EventRules, ActivePageInCodeRunsNoChange) {
    Form form;
    PageControl pages(&form);
    TabSheet one(&pages, "Rakenne"), two(&pages, "Kuormitus");
    Counter changes;
    pages.OnChange = changes.Fn();
    pages.SetActivePage(&two);
    EXPECT_EQ(pages.ActivePage(), &two);
    EXPECT_EQ(changes.n, 0);
    pages.UserSelectPage(&one);
    EXPECT_EQ(pages.ActivePage(), &one);
    EXPECT_EQ(changes.n, 1);
    two.SetTabVisible(false);
    pages.UserSelectPage(&two);  // a hidden tab cannot be picked
    EXPECT_EQ(pages.ActivePage(), &one);
    pages.SetActivePage(&two);  // code may still show its page
    EXPECT_EQ(pages.ActivePageIndex(), 1);
}

TEST(EventRules, EditTextInCodeRunsChangeWhenItDiffers) {
    Form form;
    Edit edit(&form);
    Counter changes;
    edit.OnChange = changes.Fn();
    edit.SetText("Talvi");
    edit.SetText("Talvi");
    EXPECT_EQ(changes.n, 1);
    EXPECT_EQ(edit.Text(), "Talvi");
}

// Traced: SetDown clicks nothing; euro's Click puts it down and lifts kwh (1); clicked again it
// stays down but clicks (2); monthly, alone in group 2 with AllowAllUp, goes down (3) and up (4).
// Every Click runs OnClick.
TEST(EventRules, SpeedButtonsOfAGroupAndDownInCode) {
    Form form;
    SpeedButton kwh(&form, "kWh"), euro(&form, "euro"), monthly(&form, "kk");
    Counter clicks;
    kwh.OnClick = euro.OnClick = monthly.OnClick = clicks.Fn();
    kwh.SetGroupIndex(1);
    euro.SetGroupIndex(1);
    monthly.SetGroupIndex(2);
    monthly.SetAllowAllUp(true);
    kwh.SetDown(true);
    EXPECT_EQ(clicks.n, 0) << "Down in code runs nothing";
    euro.Click();
    EXPECT_TRUE(euro.Down());
    EXPECT_FALSE(kwh.Down());
    euro.Click();
    EXPECT_TRUE(euro.Down()) << "a group button stays down without AllowAllUp";
    monthly.Click();
    monthly.Click();
    EXPECT_FALSE(monthly.Down()) << "AllowAllUp lets it come up";
    EXPECT_EQ(clicks.n, 4);
}

// SetChecked runs nothing; Click runs OnClick and leaves the item checked; a disabled item's Click
// runs nothing. The "-" item counts among file's two items.
TEST(EventRules, MenuItemsClickButCheckedDoesNot) {
    Form form;
    MainMenu menu(&form);
    MenuItem file(menu, "Tiedosto");
    MenuItem open(file, "Avaa...");
    MenuItem sep(file, "-");
    Counter clicks;
    open.OnClick = clicks.Fn();
    open.SetChecked(true);
    EXPECT_EQ(clicks.n, 0);
    open.Click();
    EXPECT_EQ(clicks.n, 1);
    EXPECT_TRUE(open.Checked());
    open.SetEnabled(false);
    open.Click();
    EXPECT_EQ(clicks.n, 1);
    EXPECT_EQ(file.Count(), 2);
    EXPECT_EQ(menu.Count(), 1);
}

TEST(EventRules, TimerTicksOnlyWhenEnabled) {
    Timer timer;
    Counter ticks;
    timer.OnTimer = ticks.Fn();
    timer.SetEnabled(false);
    timer.Tick();
    timer.SetEnabled(true);
    timer.Tick();
    EXPECT_EQ(ticks.n, 1);
}

// The changed button is the left one; the buttons held are the left for a press or double click
// and none for a release, and the global point is mapped from the same local one.
void SendMouse(QWidget* w, QEvent::Type type, QPoint at) {
    QMouseEvent e(type, QPointF(at), w->mapToGlobal(QPointF(at)), Qt::LeftButton,
                  type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

TEST(EventRules, DoubleClickDeliversClickThenDoubleClick) {
    Form form;
    PaintBox box(&form);
    box.SetBounds(0, 0, 100, 100);
    std::vector<std::string> seen;
    box.OnMouseDown = [&](MouseButton, Shift s, int x, int) {
        seen.push_back(s.doubleClick ? "down2" : "down@" + std::to_string(x));
    };
    box.OnClick = [&] { seen.push_back("click"); };
    box.OnDblClick = [&] { seen.push_back("dblclick"); };
    const QPoint at(30, 40);
    // Press and release give the first down with x 30 and the click; the double-click event gives
    // the flagged down and OnDblClick, and its release adds no click.
    SendMouse(box.Widget(), QEvent::MouseButtonPress, at);
    SendMouse(box.Widget(), QEvent::MouseButtonRelease, at);
    SendMouse(box.Widget(), QEvent::MouseButtonDblClick, at);
    SendMouse(box.Widget(), QEvent::MouseButtonRelease, at);
    EXPECT_EQ(seen, (std::vector<std::string>{"down@30", "click", "down2", "dblclick"}));
}

// With TestServices installed, an exception thrown in OnClick does not leave SetChecked; it shows
// once as a message with its text and the error icon.
TEST(EventRules, HandlerExceptionGoesToTheExceptionBox) {
    TestServices services;
    Form form;
    CheckBox box(&form);
    box.OnClick = [] { throw std::runtime_error("rikki"); };
    box.SetChecked(true);
    ASSERT_EQ(services.messages.shown.size(), 1u);
    EXPECT_EQ(services.messages.shown[0].text, "rikki");
    EXPECT_EQ(services.messages.shown[0].icon, MessageIcon::Error);
}

// Traced: without KeyPreview only the tree sees Delete; with it the form sees Insert before the
// tree; for Escape the form sets key to 0 and the tree is not called. The numbers are the key
// codes as std::to_string writes them.
TEST(EventRules, KeysReachThePreviewingFormFirst) {
    Form form;
    TreeView tree(&form);
    std::vector<std::string> seen;
    form.OnKeyDown = [&](int& key, Shift) {
        seen.push_back("form" + std::to_string(key));
        if (key == VkEscape) key = 0;
    };
    tree.OnKeyDown = [&](int& key, Shift) { seen.push_back("tree" + std::to_string(key)); };
    tree.UserKeyDown(VkDelete);
    form.SetKeyPreview(true);
    tree.UserKeyDown(VkInsert);
    tree.UserKeyDown(VkEscape);
    EXPECT_EQ(seen, (std::vector<std::string>{"tree46", "form45", "tree45", "form27"}));
}

}  // namespace
}  // namespace platform
