#pragma once
// Steps that the heat and moisture program's journeys take alike: a command through the menu bar
// and its submenus, a path typed into a file dialog, the U value shown, and the parts of a project
// file the journeys write.

#include "platform/realwindow/RealWindow.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <initializer_list>
#include <string>
#include <vector>

namespace vaskila_journey {

inline constexpr const char* kMainWindow = "Vaskila:";  // the title line starts with it

// The bytes of a project file as the program writes them: little-endian numbers, texts with their
// length and zero byte, and blocks whose size is counted from their payload.
class ProjectBytes {
  public:
    void I16(std::int16_t v) { out_.append(reinterpret_cast<const char*>(&v), 2); }
    void Raw(const std::string& bytes) { out_ += bytes; }
    void I32(std::int32_t v) { out_.append(reinterpret_cast<const char*>(&v), 4); }
    void F64(double v) { out_.append(reinterpret_cast<const char*>(&v), 8); }
    void Text(const std::string& t) {
        I32(static_cast<std::int32_t>(t.size() + 1));
        out_ += t;
        out_ += '\0';
    }
    void Block(std::int32_t id, const std::function<void()>& payload) {
        I32(id);
        const std::size_t sizeAt = out_.size();
        I32(0);
        payload();
        const auto size = static_cast<std::int32_t>(out_.size() - sizeAt - 4);
        std::memcpy(&out_[sizeAt], &size, 4);
    }
    // A record of the file: a name, then doubles and 32-bit integers in order.
    void Record(const std::string& name, std::initializer_list<double> doubles, std::initializer_list<std::int32_t> ints) {
        Text(name);
        for (double v : doubles) F64(v);
        for (std::int32_t v : ints) I32(v);
    }
    // The end block.
    void End() {
        I32(0);
        I32(0);
    }
    const std::string& Bytes() const { return out_; }

  private:
    std::string out_;
};

// The start of a project file: its magic and block 101, a wall (outside first, Rse 0.04, Rsi 0.13,
// 90 degrees, 1 m2).
inline void WallStart(ProjectBytes& out) {
    out.I32(11020);
    out.Block(101, [&] {
        for (double v : {0.0, 0.04, 0.13, 90.0, 1.0}) out.F64(v);
        out.I32(1);
    });
}

// One January case (block 201).
inline void JanuaryCase(ProjectBytes& out) {
    out.Block(201, [&] {
        out.I32(1);
        out.Record("Tammikuu", {-10.0, 21.0, 90.0, 40.0, 744.0}, {});
    });
}

// The end of a project file: one January case and the end block.
inline void JanuaryCaseAndEnd(ProjectBytes& out) {
    JanuaryCase(out);
    out.End();
}

// A material of a library file (".mab"): conductivity W/(m K), permeability g/(m h Pa), thickness
// mm, drawing style, price in markka per m3 and density kg/m3.
struct Material {
    std::string name;
    double conductivity, permeability, thickness;
    std::int16_t style;
    double price, density;
};

// The bytes of a library file of these materials, each in the record without texts.
inline std::string LibraryBytes(const std::vector<Material>& materials) {
    ProjectBytes out;
    out.I32(11013);
    out.Block(101, [&] {
        out.I16(static_cast<std::int16_t>(materials.size()));
        for (const Material& m : materials) {
            out.I16(static_cast<std::int16_t>(m.name.size() + 1));
            out.Raw(m.name + '\0');
            for (double v : {m.conductivity, m.permeability, m.thickness}) out.F64(v);
            out.I16(m.style);
            out.F64(m.price);
            out.F64(m.density);
        }
    });
    out.End();
    return out.Bytes();
}

// The bytes of a file, "" when it cannot be read.
inline std::string FileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Whether the bytes of a file hold this double exactly, as the project file writes it.
inline bool Holds(const std::string& bytes, double value) {
    char raw[8];
    std::memcpy(raw, &value, 8);
    return bytes.find(std::string(raw, 8)) != std::string::npos;
}

// The main window's U value line ("U-arvo = 0.17 W/m2K"), "" when it does not come.
inline std::string UValue(realwindow::Program& p) {
    const auto label = p.WaitFor(kMainWindow, "label", "~U-arvo = ", 3000);
    return label ? label->text : std::string();
}

// The title of the dialog that "Lisää" on the climate-case page opens.
inline constexpr const char* kNewCaseDialog = "Lisää tarkasteluhetki";

// "Lisää" on the climate-case page: the new-case dialog is open when this returns.
inline void OpenNewCaseDialog(realwindow::Program& p) {
    ASSERT_TRUE(p.SelectTab(kMainWindow, "Lämpötilat ja kosteudet", 5000)) << p.Describe();
    p.Settle();
    ASSERT_TRUE(p.Click(kMainWindow, "button", "Lisää")) << p.Describe();
    ASSERT_TRUE(p.WaitWindow(kNewCaseDialog)) << p.Describe();
}

// A command of the main window's menu bar, through its submenus.
inline void Command(realwindow::Program& p, const std::string& menu, const std::vector<std::string>& items) {
    ASSERT_TRUE(p.Click(kMainWindow, "menu", menu)) << p.Describe();
    for (const std::string& item : items) {
        ASSERT_TRUE(p.WaitFor("", "menuitem", item, 3000)) << p.Describe();
        ASSERT_TRUE(p.Click("", "menuitem", item)) << p.Describe();
    }
}

// Types a name into a file dialog and accepts it.
inline void AnswerFileDialog(realwindow::Program& p, const std::string& title, const std::string& path) {
    using realwindow::Screen;
    ASSERT_TRUE(p.WaitWindow(title)) << p.Describe();
    const auto edit = p.WaitFor(title, "edit", "~", 3000);
    ASSERT_TRUE(edit) << p.Describe();
    Screen::Get().Click(edit->Centre());
    Screen::Get().Key("ctrl+a");
    Screen::Get().Type(path);
    Screen::Get().Key("Return");
    ASSERT_TRUE(p.WaitWindowGone(title)) << p.Describe();
}

// The message box whose text holds `part`, answered with `button` (pictured as `shot` first when
// given); the box must be gone afterwards.
inline void AnswerBox(realwindow::Program& p, const std::string& part, const std::string& button,
                      const std::string& shot = {}) {
    ASSERT_TRUE(p.WaitFor("", "label", "~" + part, 10000)) << p.Describe();
    p.Settle();
    if (!shot.empty()) p.Shot(shot);
    ASSERT_TRUE(p.Click("", "button", button)) << p.Describe();
    p.Settle();
    EXPECT_FALSE(p.Find("", "label", "~" + part)) << p.Describe();
}

// "Avaa..." of a file the program must refuse: the error box names the file and holds every one of
// `parts` (pictured as `shot`); after OK the main window's title and U value are as they were.
inline void OpenIsRefused(realwindow::Program& p, const std::string& path, const std::string& shot,
                          const std::vector<std::string>& parts) {
    const std::string caption = p.FindWindow(kMainWindow)->Title();
    const std::string u = UValue(p);
    Command(p, "Tiedosto", {"Avaa..."});
    AnswerFileDialog(p, "Avaa projekti", path);
    ASSERT_TRUE(p.WaitWindow("VIRHE")) << p.Describe();
    p.Settle();
    p.Shot(shot, "VIRHE");
    EXPECT_TRUE(p.Find("VIRHE", "label", "~" + path.substr(path.find_last_of('/') + 1))) << p.Describe();
    for (const std::string& part : parts) EXPECT_TRUE(p.Find("VIRHE", "label", "~" + part)) << part << p.Describe();
    ASSERT_TRUE(p.Click("VIRHE", "button", "OK"));
    ASSERT_TRUE(p.WaitWindowGone("VIRHE"));
    p.Settle();
    EXPECT_EQ(p.FindWindow(kMainWindow)->Title(), caption);
    EXPECT_EQ(UValue(p), u);
}

// The one notice after an open of a file whose stored values the dialogs would not take as typed:
// it names the file's value `part`, and is closed by its OK.
// Pictured as `shot` when given.
inline void CloseOpenNotice(realwindow::Program& p, const std::string& part, const std::string& shot = {}) {
    ASSERT_TRUE(p.WaitFor("", "label", "~ikkunat eivät ottaisi", 10000)) << p.Describe();
    p.Settle();
    if (!shot.empty()) p.Shot(shot);
    EXPECT_TRUE(p.Find("", "label", "~" + part)) << p.Describe();
    ASSERT_TRUE(p.Click("", "button", "OK")) << p.Describe();
    p.Settle();
    EXPECT_FALSE(p.Find("", "label", "~ikkunat eivät ottaisi")) << p.Describe();
}

// Types a text into the row of the texts page ("Lisätiedot") whose label is `label`.
inline void TypeProjectText(realwindow::Program& p, const std::string& label, const std::string& text) {
    using realwindow::Screen;
    const auto row = p.Find(kMainWindow, "cell", label);
    ASSERT_TRUE(row) << p.Describe();
    Screen::Get().Click(row->Centre() + QPoint(row->rect.width() / 2 + 60, 0));
    Screen::Get().Type(text);
    Screen::Get().Key("Return");
    p.Settle();
}

// The report of the first climate case through the print preview (pictured as `shot`) into the PDF
// file `pdf`; the preview is closed again.
inline void CaseReportToPdf(realwindow::Program& p, const std::string& shot, const std::string& pdf) {
    Command(p, "Tiedosto", {"Tulostus", "Esikatselu..."});
    ASSERT_TRUE(p.WaitWindow("Mitä tulostetaan")) << p.Describe();
    ASSERT_TRUE(p.Click("Mitä tulostetaan", "button", "Lämpötila- ja kosteuslaskelmat")) << p.Describe();
    ASSERT_TRUE(p.Click("Mitä tulostetaan", "button", "OK"));
    ASSERT_TRUE(p.WaitFor("", "button", "Tallenna PDF-tiedostoksi...", 20000)) << p.Describe();
    p.Settle();
    p.Shot(shot);
    ASSERT_TRUE(p.Click("", "button", "Tallenna PDF-tiedostoksi..."));
    AnswerFileDialog(p, "Tallenna PDF-tiedostoksi", pdf);
    ASSERT_TRUE(p.Click("", "button", "Sulje"));
    p.Settle();
}

}  // namespace vaskila_journey
