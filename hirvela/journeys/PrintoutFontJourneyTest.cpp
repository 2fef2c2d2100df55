// The printout's font chosen in the desktop's font dialog, as a person types a size: 2000 points
// shows as typed and is refused with a message on "OK", the dialog staying open with it; the
// largest size the saved RTF carries (1638 points) is taken, and the printout shows and saves it.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include <QImage>

#include "hirvela/journeys/JourneySteps.h"

namespace {

using namespace hirvelajourney;
namespace fs = std::filesystem;

// The font dialog's size box: its only field that holds a number.
std::optional<Item> SizeBox(Program& p, const std::string& dialog) {
    const std::optional<realwindow::Window> w = p.FindWindow(dialog);
    if (!w) return std::nullopt;
    for (const Item& i : w->items)
        if (i.kind == "edit" && !i.text.empty() &&
            std::all_of(i.text.begin(), i.text.end(), [](char c) { return c >= '0' && c <= '9'; }))
            return i;
    return std::nullopt;
}

void TypeSize(Program& p, const std::string& dialog, const std::string& size) {
    const std::optional<Item> box = SizeBox(p, dialog);
    ASSERT_TRUE(box) << p.Describe();
    Screen::Get().Click(box->Centre());
    Screen::Get().Key("ctrl+a");
    Screen::Get().Type(size);
    p.Settle();
}

TEST(PrintoutFontJourney, ASizeTypedIsKeptAndRefusedOrTakenNeverCut) {
    ASSERT_TRUE(Screen::Get().Ready()) << Screen::Get().Error();
    Program hirvela = Program::Installed("Hirvela", "Hirvela", {"esimerkit/Valipohjan_palkki.puu"});
    ASSERT_TRUE(hirvela.WaitWindow(kMain)) << hirvela.Output();
    const fs::path folder = hirvela.Folder();
    ASSERT_NO_FATAL_FAILURE(UseMainWindow(hirvela, "Tulostiedosto"));
    ASSERT_TRUE(hirvela.Click(kMain, "button", "Tulostuksen kirjasinlaji/fontti...")) << hirvela.Describe();
    const std::string dialog = WaitDialog(hirvela);
    ASSERT_FALSE(dialog.empty()) << "no font dialog\n" << hirvela.Describe();

    // 2000 stays 2000 in the box, and "OK" names it and what the printout takes.
    ASSERT_NO_FATAL_FAILURE(TypeSize(hirvela, dialog, "2000"));
    ASSERT_TRUE(SizeBox(hirvela, dialog)) << hirvela.Describe();
    EXPECT_EQ(SizeBox(hirvela, dialog)->text, "2000");
    hirvela.Shot("font-size-2000-typed");
    ASSERT_TRUE(hirvela.Click(dialog, "button", "OK"));
    ASSERT_TRUE(hirvela.WaitFor("", "label", "~\"2000\" ei ole sallittu arvo")) << hirvela.Describe();
    EXPECT_TRUE(hirvela.Find("", "label", "~Sallitut arvot: kokonaisluku 1 ... 1638 pt.")) << hirvela.Describe();
    hirvela.Shot("font-size-2000-refused");
    std::string box;
    for (const realwindow::Window& w : hirvela.Windows())
        for (const Item& i : w.items)
            if (i.kind == "label" && i.text.find("ei ole sallittu arvo") != std::string::npos) box = w.Title();
    ASSERT_FALSE(box.empty());
    ASSERT_TRUE(hirvela.Click(box, "button", "OK"));
    platform::WaitUntil([&] { return !hirvela.Find("", "label", "~ei ole sallittu arvo"); }, 5000, 100);
    ASSERT_FALSE(hirvela.Find("", "label", "~ei ole sallittu arvo")) << hirvela.Describe();
    // Still open, with the size as typed.
    ASSERT_TRUE(hirvela.FindWindow(dialog)) << hirvela.Describe();
    ASSERT_TRUE(SizeBox(hirvela, dialog)) << hirvela.Describe();
    EXPECT_EQ(SizeBox(hirvela, dialog)->text, "2000");

    // The largest size the RTF carries is taken: the printout shows it and saves it.
    ASSERT_NO_FATAL_FAILURE(TypeSize(hirvela, dialog, "1638"));
    ASSERT_TRUE(hirvela.Click(dialog, "button", "OK"));
    ASSERT_TRUE(hirvela.WaitWindowGone(dialog)) << hirvela.Describe();
    hirvela.Settle();
    // One line of 1638 points is taller than the page: scrolled down, the first line's "=" shows.
    const std::optional<Item> printout = hirvela.Find(kMain, "text", "~RAKENNETIEDOT:");
    ASSERT_TRUE(printout) << hirvela.Describe();
    Screen::Get().Click(printout->Centre());
    Screen::Get().Key("ctrl+Home");
    hirvela.Settle();
    const QImage top = Screen::Get().Grab(printout->rect);
    Screen::Get().Key("Page_Down");
    Screen::Get().Key("Page_Down");
    // The picture is taken once the printout has scrolled and is drawn: it differs from the top of
    // the printout and stays the same while the program goes on through its events (a line this
    // size takes a while to draw).
    const bool drawn = platform::WaitUntil(
        [&] {
            const QImage shown = Screen::Get().Grab(printout->rect);
            hirvela.Settle();
            return shown != top && Screen::Get().Grab(printout->rect) == shown;
        },
        10000, 50);
    ASSERT_TRUE(drawn) << "the printout did not scroll down\n" << hirvela.Describe();
    hirvela.Shot("font-size-1638-printout");
    ASSERT_TRUE(hirvela.Click(kMain, "button", "Tallenna tiedostoon..."));
    ASSERT_NO_FATAL_FAILURE(FileDialog(hirvela, (folder / "suuri.rtf").string()));
    ASSERT_NO_FATAL_FAILURE(Answer(hirvela, "HUOMIO", "Ei"));
    const std::string rtf = ReadAll(folder / "suuri.rtf");
    EXPECT_NE(rtf.find("\\fs3276"), std::string::npos) << rtf.substr(0, 400);
    EXPECT_NE(rtf.find("RAKENNETIEDOT:"), std::string::npos);

    // The font dialog opens on that size again.
    ASSERT_TRUE(hirvela.Click(kMain, "button", "Tulostuksen kirjasinlaji/fontti..."));
    const std::string again = WaitDialog(hirvela);
    ASSERT_FALSE(again.empty()) << hirvela.Describe();
    ASSERT_TRUE(SizeBox(hirvela, again)) << hirvela.Describe();
    EXPECT_EQ(SizeBox(hirvela, again)->text, "1638");
    ASSERT_TRUE(hirvela.Click(again, "button", "Peruuta"));
    ASSERT_TRUE(hirvela.WaitWindowGone(again)) << hirvela.Describe();
    EXPECT_TRUE(hirvela.Running());
}

}  // namespace
