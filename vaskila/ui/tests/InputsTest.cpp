// The climate-case page and dialog, the project-texts page and the layer position dialog, driven
// through the scripted services as a user would.
#include "vaskila/ui/DialogChecks.h"
#include "vaskila/ui/GridWidths.h"
#include "vaskila/ui/Lisatsivu.h"
#include "vaskila/ui/ManualHelp.h"
#include "vaskila/ui/TAsetuksetFRM.h"
#include "vaskila/ui/TPintavastuksetFRM.h"
#include "vaskila/ui/Ljaksivu.h"
#include "vaskila/ui/TKerrosPaikka.h"

#include "common/ProgramProfile.h"
#include "platform/services/TestServices.h"
#include "platform/core/Numbers.h"
#include "platform/core/Paths.h"
#include "platform/ui/Application.h"
#include "platform/ui/Form.h"
#include "platform/ui/Memo.h"
#include "platform/ui/StringGrid.h"
#include "vaskila/model/KAIKKI_data.h"
#include "vaskila/ui/tests/UiTestSupport.h"

#include <gtest/gtest.h>

#include <QImage>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <vector>
#include <fstream>
#include <string>

namespace {

using vuitest::Id;

// Formats one double through a printf-style format into a 64-byte buffer, which snprintf cuts
// short if needed, so expected cells are built with the same rounding the grid is checked for; for
// example, F("%.2f", 744.0 * 3600.0) gives "2678400.00".
std::string F(const char* format, double v) {
    char b[64];
    std::snprintf(b, sizeof b, format, v);
    return b;
}

// A data root whose vocabulary names each text by its own (section, line), with the sections
// of the pages and dialogs here, and a main window form holding the page's controls.
class Inputs : public ::testing::Test {
protected:
    // The data root is given a folder that does not exist. The language file is written into the
    // scratch folder and must be on disk before LoadMain reads it, so the page and dialog texts
    // the tests compare come from the sections listed here.
    Inputs() : data("/nonexistent/Vaskila"), folder_("vaskila_inputs") {
        vuitest::WriteLanguageFile(folder_.Dir() / "lang001.dat", {301, 311, 312, 501, 1001, 1002, 1003, 1104, 1201, 1301, 1501}, 15,
                                   {});
        data.vocabulary->LoadMain((folder_.Dir() / "lang001.dat").string());
        // Seven columns: number, name, outdoor and indoor temperature, outdoor and indoor
        // humidity, and duration, as the cell checks below read them by column index 0..6.
        grid.SetColCount(7);
        grid.SetRowCount(2);
    }
    // Values go in the order the case table stores them: tOut, tIn, rhOut, rhIn, hours, which
    // GetCase returns as v[0]..v[4]. Only the first case added becomes the current one; later
    // calls leave currentCase as it is.
    void AddCase(const std::string& name, double tOut, double tIn, double rhOut, double rhIn, double hours) {
        // The text array points into name, so AddRow must be called while name still lives, which
        // it is, within this call.
        const char* texts[] = {name.c_str()};
        const double values[] = {tOut, tIn, rhOut, rhIn, hours};
        data.cases->AddRow(texts, values, nullptr);
        if (data.cases->currentCase < 0) data.cases->currentCase = 0;
    }
    std::string WriteFile(const std::string& name, const std::string& text) {
        const std::string path = (folder_.Dir() / name).string();
        // Binary mode writes "\r\n" and raw bytes exactly as given. The temporary stream is
        // flushed and closed at the end of this statement, so the file is complete before the path
        // is returned to a loader.
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    // FormatRow renders every field of a case, so two equal Row results show that nothing in the
    // case changed, including fields a test does not read one by one.
    std::string Row(int i) {
        std::string line;
        data.cases->FormatRow(i, &line);
        return line;
    }

    // Members are built in declaration order and destroyed in reverse, so the program scope and
    // the scripted services exist before the data root, the window and the grid, and outlive them.
    ProgramScope scope{Program::Vaskila};
    platform::TestServices services;
    KAIKKI_data data;
    suite_test::ScratchFolder folder_;
    platform::Form window;
    platform::StringGrid grid{&window};
};

// Every pair of the three humidity units and three duration units is tried, nine rounds, with the
// same stored case each time.
TEST_F(Inputs, GridShowsEachCaseInTheTableUnits) {
    AddCase("Tammikuu", -10.0, 20.0, 80.0, 40.0, 744.0);
    const TKerrosVektori& layers = *data.structure;
    const std::string humidity[3][2] = {{Id(311, 5), Id(311, 6)}, {Id(312, 1), Id(312, 2)}, {Id(312, 3), Id(312, 4)}};
    const std::string duration[3] = {Id(311, 7), Id(312, 5), Id(312, 6)};
    // The stored 744 hours as each duration unit shows it: unit 1 gives 744, unit 2 gives 744 ×
    // 3600 = 2678400, unit 3 gives 744 / 24 = 31.
    const double hours[3] = {744.0, 744.0 * 3600.0, 31.0};
    for (int hu = 1; hu <= 3; ++hu) {
        for (int du = 1; du <= 3; ++du) {
            SCOPED_TRACE("humidity unit " + std::to_string(hu) + ", duration unit " + std::to_string(du));
            data.cases->humidityUnit = hu;
            data.cases->durationUnit = du;
            // InitLjaKGrid is called again each round so that the headers follow the units just
            // set. With one case the grid has three rows: headers, the case, and the "*" row for
            // adding.
            InitLjaKGrid(&window, grid, data);
            EXPECT_EQ(grid.Cells(0, 0), Id(311, 1));
            EXPECT_EQ(grid.Cells(3, 0), Id(311, 4));
            EXPECT_EQ(grid.Cells(4, 0), humidity[hu - 1][0]);
            EXPECT_EQ(grid.Cells(5, 0), humidity[hu - 1][1]);
            EXPECT_EQ(grid.Cells(6, 0), duration[du - 1]);
            EXPECT_EQ(grid.RowCount(), 3);
            EXPECT_EQ(grid.Cells(0, 1), "1");
            EXPECT_EQ(grid.Cells(1, 1), "Tammikuu");
            EXPECT_EQ(grid.Cells(2, 1), "-10.00");
            // Each humidity at its own side's temperature.
            EXPECT_EQ(grid.Cells(4, 1), F("%.2f", layers.ConvertHumidity(1, hu, 80.0, -10.0)));
            EXPECT_EQ(grid.Cells(5, 1), F("%.2f", layers.ConvertHumidity(1, hu, 40.0, 20.0)));
            EXPECT_EQ(grid.Cells(6, 1), F("%.2f", hours[du - 1]));
            // The row after the last case is marked "*" in the number column and carries a single
            // space as its name.
            EXPECT_EQ(grid.Cells(0, 2), "*");
            EXPECT_EQ(grid.Cells(1, 2), " ");
        }
    }
    // Content at 20 °C is about 17.3 g/m3 at saturation: 40 % is well under 10 g/m3.
    data.cases->humidityUnit = 2;
    // Only the values are refilled here; the headers set by the last InitLjaKGrid are not checked
    // again.
    FillLjaKGrid(&window, grid, data);
    // A worked check against the conversion: 40 % of about 17.3 g/m3 is about 6.92, within 0.2 of
    // 6.9.
    EXPECT_NEAR(std::stod(grid.Cells(5, 1)), 6.9, 0.2);
}

TEST_F(Inputs, GridWithoutCasesKeepsItsRows) {
    // With no cases the grid keeps the five rows it had, while the header row is still written.
    grid.SetRowCount(5);
    InitLjaKGrid(&window, grid, data);
    EXPECT_EQ(grid.RowCount(), 5);
    EXPECT_EQ(grid.Cells(1, 0), Id(311, 2));
}

// A new case has nothing stored: OK on its untouched fields checks them as typed, and the
// humidities of 0 % it shows are refused as a typed 0 would be.
TEST_F(Inputs, NewCaseUntouchedIsCheckedAsTyped) {
    AddCase("Tammikuu", -10.0, 20.0, 80.0, 40.0, 744.0);
    InitLjaKGrid(&window, grid, data);
    bool stayedOpen = false;
    // The script is set up before AddLjaKCase, which shows the dialog; the lambda performs the
    // user's steps and reads the dialog's state before it closes. Cancel is clicked because the
    // refused OK leaves the dialog open.
    services.modal.Script<TKosteusjalampo>([&](TKosteusjalampo& d) {
        d.Edit1.SetText("Uusi");
        d.okBTN.Click();
        stayedOpen = d.ModalResult() == platform::mrNone;
        d.Peruuta.Click();
    });
    AddLjaKCase(&window, grid, data);
    // Events left queued by the closing dialog are processed before the checks read their results.
    platform::App().ProcessMessages();
    EXPECT_TRUE(stayedOpen);
    // The refused new case is not stored, so the one case from before is all there is.
    EXPECT_EQ(data.cases->count, 1);
    ASSERT_EQ(services.messages.shown.size(), 1u);
    EXPECT_NE(services.messages.shown[0].text.find("0.0001 ... 100 %"), std::string::npos) << services.messages.shown[0].text;
}

// Text pasted beyond what a field takes is cut back with a word, never silently: a case's name
// and a number field.
TEST_F(Inputs, PastedTextBeyondAFieldIsCutAndTold) {
    AddCase("Tammikuu", -10.0, 20.0, 80.0, 40.0, 744.0);
    // Label1 is given a known caption so the first message can be matched exactly, label included.
    services.modal.Script<TKosteusjalampo>([&](TKosteusjalampo& d) {
        d.Label1.SetCaption("Nimi:");
        d.Edit1.SetText(std::string(300, 'n'));
        // A worked cut: the 13-character "744.000000001" cut to 10 characters is "744.000000",
        // which reads as exactly 744, the value checked below.
        d.Edit6.SetText("744.000000001");
        d.okBTN.Click();
    });
    grid.SetRow(1);
    EditLjaKCase(&window, grid, data);
    platform::App().ProcessMessages();
    // Two messages, in field order: the name first, then the number field.
    ASSERT_EQ(services.messages.shown.size(), 2u);
    EXPECT_EQ(services.messages.shown[0].text, "Nimi: enintään 255 merkkiä.\nTeksti on lyhennetty 255 merkkiin.");
    EXPECT_NE(services.messages.shown[1].text.find("enintään 10 merkkiä"), std::string::npos) << services.messages.shown[1].text;
    std::string name;
    double v[5];
    data.cases->GetCase(0, &name, v);
    EXPECT_EQ(name, std::string(255, 'n'));
    EXPECT_EQ(v[4], 744.0);
}

// A stored name the dialog would refuse typed (a tab a file brought) is kept while the user leaves
// it as shown, so the case's values can be changed; a name typed with a tab is still refused.
TEST_F(Inputs, StoredCaseNameIsKeptWhileUnchanged) {
    // A tab in the stored name, which the dialog would refuse if it were typed.
    AddCase("Tammi\tkuu", -10.0, 20.0, 80.0, 40.0, 744.0);
    InitLjaKGrid(&window, grid, data);
    services.modal.Script<TKosteusjalampo>([&](TKosteusjalampo& d) {
        d.Edit2.SetText("-12");
        d.okBTN.Click();
    });
    grid.SetRow(1);
    EditLjaKCase(&window, grid, data);
    platform::App().ProcessMessages();
    // The streamed text is evaluated only when the expectation fails, so shown[0] is read only
    // when there is a message to read.
    EXPECT_TRUE(services.messages.shown.empty()) << services.messages.shown[0].text;
    std::string name;
    double v[5];
    data.cases->GetCase(0, &name, v);
    EXPECT_EQ(name, "Tammi\tkuu");
    EXPECT_EQ(v[0], -12.0);

    // Now the name itself is typed with a tab: OK is refused and Cancel closes the dialog. The
    // grid row is still 1 from before.
    services.modal.Script<TKosteusjalampo>([&](TKosteusjalampo& d) {
        d.Edit1.SetText("Helmi\tkuu");
        d.okBTN.Click();
        d.Peruuta.Click();
    });
    EditLjaKCase(&window, grid, data);
    platform::App().ProcessMessages();
    ASSERT_EQ(services.messages.shown.size(), 1u);
    // The refusal is recognised by a word from its tab text rather than by its whole wording.
    EXPECT_NE(services.messages.shown[0].text.find("sarkaimen"), std::string::npos) << services.messages.shown[0].text;
    data.cases->GetCase(0, &name, v);
    EXPECT_EQ(name, "Tammi\tkuu");
}

TEST_F(Inputs, NewCaseInContentUnitIsStoredAsRelativeHumidity) {
    // Unit 2 is set before the dialog opens, so its humidity fields show and read contents in
    // g/m3.
    data.cases->humidityUnit = 2;
    AddCase("Tammikuu", -10.0, 20.0, 80.0, 40.0, 744.0);
    InitLjaKGrid(&window, grid, data);
    std::string caption, shownName;
    services.modal.Script<TKosteusjalampo>([&](TKosteusjalampo& d) {
        caption = d.Caption();
        shownName = d.Edit1.Text();
        d.Edit1.SetText("Syksy");
        // Both a decimal comma and a decimal point are read as the decimal separator: this field
        // must store 5.5.
        d.Edit2.SetText("5,5");     // decimal comma
        d.Edit3.SetText("20");
        d.Edit4.SetText("5.000");   // g/m3 at 5.5 °C
        d.Edit5.SetText("8.650");   // g/m3 at 20 °C
        d.Edit6.SetText("720");
        d.okBTN.Click();
    });
    AddLjaKCase(&window, grid, data);
    platform::App().ProcessMessages();
    EXPECT_EQ(caption, Id(1001, 1));
    EXPECT_EQ(shownName, Id(301, 6));
    // The added case becomes the second one, at index 1.
    ASSERT_EQ(data.cases->count, 2);
    double v[5];
    data.cases->GetCase(1, nullptr, v);
    EXPECT_DOUBLE_EQ(v[0], 5.5);
    // The stored indoor value is the relative humidity that 8.65 g/m3 is at 20 °C: about 8.65 /
    // 17.3 ≈ 50 %, which is inside the 40 to 60 bounds.
    EXPECT_NEAR(v[3], data.structure->ConvertHumidity(2, 1, 8.65, 20.0), 1e-12);
    EXPECT_GT(v[3], 40.0);
    EXPECT_LT(v[3], 60.0);
    // Four rows: headers, two cases and the "*" row, so AddLjaKCase has refreshed the grid.
    EXPECT_EQ(grid.RowCount(), 4);
    // Opened again, the same contents with three decimals.
    std::string outdoor, indoor;
    services.modal.Script<TKosteusjalampo>([&](TKosteusjalampo& d) {
        outdoor = d.Edit4.Text();
        indoor = d.Edit5.Text();
        d.Peruuta.Click();
    });
    // Row 2 is the second case, the one just added.
    grid.SetRow(2);
    EditLjaKCase(&window, grid, data);
    platform::App().ProcessMessages();
    EXPECT_EQ(outdoor, "5.000");
    EXPECT_EQ(indoor, "8.650");

    // A content above saturation is refused once, by the relative humidity's rule, saying what the
    // typed content came to.
    services.modal.Script<TKosteusjalampo>([&](TKosteusjalampo& d) {
        // A worked refusal: 30 / 17.3 ≈ 1.73, about 173 %, so the message's relative humidity
        // begins with "17".
        d.Edit5.SetText("30");  // g/m3 at 20 °C: about 170 %
        d.okBTN.Click();
        d.Peruuta.Click();
    });
    EditLjaKCase(&window, grid, data);
    platform::App().ProcessMessages();
    ASSERT_FALSE(services.messages.shown.empty());
    const std::string& refusal = services.messages.shown.back().text;
    EXPECT_NE(refusal.find("\"30\" ei ole sallittu arvo. Se on suhteellinen kosteus 17"), std::string::npos) << refusal;
    EXPECT_NE(refusal.find("\nSallitut arvot: 0.0001 ... 100 %."), std::string::npos) << refusal;
    // The humidity rule's own caption, the one DialogRefusesBadEntries expects for a humidity that
    // reads as a number but is out of range.
    EXPECT_EQ(services.messages.shown.back().caption, Id(1002, 3));
    EXPECT_EQ(data.cases->count, 2);
}

TEST_F(Inputs, OkWithoutChangesKeepsTheStoredCaseExactly) {
    // The same index sets both units, so the three rounds cover units 1, 2 and 3 of each, though
    // not every combination.
    for (int hu = 1; hu <= 3; ++hu) {
        data.cases->humidityUnit = hu;
        data.cases->durationUnit = hu;
        // The table is emptied each round, so AddCase puts the one case at index 0 again.
        data.cases->RecordTable::Clear();
        // A name longer than a typed one, as a file may bring it, comes back whole.
        AddCase(std::string(200, 'T'), -7.123456789, 21.987654321, 87.654321, 33.333333333, 744.123456789);
        const std::string before = Row(0);
        std::string caption;
        services.modal.Script<TKosteusjalampo>([&](TKosteusjalampo& d) {
            caption = d.Caption();
            d.okBTN.Click();
        });
        InitLjaKGrid(&window, grid, data);
        grid.SetRow(1);
        EditLjaKCase(&window, grid, data);
        platform::App().ProcessMessages();
        // The caption for editing an existing case, unlike Id(1001, 1), which the new-case dialog
        // shows.
        EXPECT_EQ(caption, Id(1001, 11));
        double v[5];
        data.cases->GetCase(0, nullptr, v);
        // Exact equality, not near: OK on untouched fields must keep the stored doubles bit for
        // bit in every unit.
        EXPECT_EQ(v[0], -7.123456789) << hu;
        EXPECT_EQ(v[2], 87.654321) << hu;
        EXPECT_EQ(v[3], 33.333333333) << hu;
        EXPECT_EQ(v[4], 744.123456789) << hu;
        EXPECT_EQ(Row(0), before);
    }
}

// One bad entry per row: the message, its caption, where the focus goes; nothing is stored.
TEST_F(Inputs, DialogRefusesBadEntries) {
    AddCase("Tammikuu", -10.0, 20.0, 80.0, 40.0, 744.0);
    struct Case {
        // 1 is the name, 2 and 3 the outdoor and indoor temperatures, 4 and 5 the outdoor and
        // indoor humidities, 6 the duration.
        int edit;  // 1..6
        std::string text;
        std::string message, caption;
    };
    // The caption tells the two kinds of refusal apart: a humidity that reads as a number but is
    // outside 0.0001 ... 100 % gets Id(1002, 3), while one that is no number at all, such as "8
    // 0", gets Id(1002, 1).
    const Case cases[] = {
        {1, "A", Id(1002, 2), Id(1002, 1)},
        {1, "\x81mega", Id(1001, 2), Id(1002, 1)},  // a letter the code page lacks, as typed
        {1, "Kaksi\r\nriviä", Id(1001, 2), Id(1002, 1)},
        {1, "Sarkain\tväli", Id(1001, 2), Id(1002, 1)},
        {2, "abc", Id(1001, 3), Id(1002, 1)},
        {2, "", Id(1001, 3), Id(1002, 1)},
        {2, " ", Id(1001, 3), Id(1002, 1)},
        {2, "1e400", Id(1001, 3), Id(1002, 1)},
        {2, "nan", Id(1001, 3), Id(1002, 1)},
        {2, "0x10", Id(1001, 3), Id(1002, 1)},
        {2, "-50.01", Id(1001, 3), Id(1002, 1)},
        {3, "100.01", Id(1001, 4), Id(1002, 1)},
        {4, "0", Id(1001, 5), Id(1002, 3)},
        {5, "1000001", Id(1001, 6), Id(1002, 3)},
        {6, "-1", Id(1001, 7), Id(1002, 1)},
        {6, "1000000001", Id(1001, 7), Id(1002, 1)},
        {4, "100.001", Id(1001, 5), Id(1002, 3)},
        {5, "101", Id(1001, 6), Id(1002, 3)},
        // Text after a number is no number: nothing is taken of it.
        {3, "2 1", Id(1001, 4), Id(1002, 1)},
        {2, "-5 x", Id(1001, 3), Id(1002, 1)},
        {4, "8 0", Id(1001, 5), Id(1002, 1)},
        {6, "7 44", Id(1001, 7), Id(1002, 1)},
    };
    const std::string before = Row(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.edit) + " '" + c.text + "'");
        bool stayedOpen = false;
        // The lambda holds c by reference. This works because EditLjaKCase shows the dialog, and
        // so runs the lambda, within the same loop iteration.
        services.modal.Script<TKosteusjalampo>([&](TKosteusjalampo& d) {
            platform::Edit* edits[] = {&d.Edit1, &d.Edit2, &d.Edit3, &d.Edit4, &d.Edit5, &d.Edit6};
            edits[c.edit - 1]->SetText(c.text);
            d.okBTN.Click();
            stayedOpen = d.ModalResult() == platform::mrNone;
        });
        // The count is taken before the dialog runs, so each bad entry must add exactly one
        // message, not one per field.
        const std::size_t messages = services.messages.shown.size();
        grid.SetRow(1);
        EditLjaKCase(&window, grid, data);
        platform::App().ProcessMessages();
        ASSERT_EQ(services.messages.shown.size(), messages + 1);
        // The field's label first; for a number, what is wrong and what is allowed.
        const std::string& text = services.messages.shown.back().text;
        // The message starts with the expected text, compared over that text's length only, so
        // anything after it is free.
        EXPECT_EQ(text.substr(0, c.message.size()), c.message);
        if (c.edit >= 2) {
            EXPECT_NE(text.find("\nSallitut arvot: "), std::string::npos) << text;
        }
        // A humidity, whatever its unit, by the one rule of the relative humidity it is held as.
        if (c.edit == 4 || c.edit == 5) {
            EXPECT_NE(text.find("\nSallitut arvot: 0.0001 ... 100 %."), std::string::npos) << text;
        }
        EXPECT_EQ(services.messages.shown.back().caption, c.caption);
        EXPECT_TRUE(stayedOpen);
        // Row(0) is compared against the row taken before the loop, so not one of the refused
        // entries may change any stored field.
        EXPECT_EQ(Row(0), before);
    }
}

// A refused text names its field once, by the label without its colon, and says what is allowed
// even when its rule only forbids something.
TEST_F(Inputs, RefusedTextsNameTheirFieldOnceAndWhatIsAllowed) {
    AddCase("Tammikuu", -10.0, 20.0, 80.0, 40.0, 744.0);
    services.modal.Script<TKosteusjalampo>([&](TKosteusjalampo& d) {
        // The label is given a known caption, so the start of the message can be matched in full.
        d.Label1.SetCaption("Nimi:");
        d.Edit1.SetText("Kaksi\r\nriviä");
        d.okBTN.Click();
        // Cancel is clicked through the handler method itself rather than through the button.
        d.PeruutaClick();
    });
    grid.SetRow(1);
    EditLjaKCase(&window, grid, data);
    platform::App().ProcessMessages();
    ASSERT_EQ(services.messages.shown.size(), 1u);
    EXPECT_EQ(services.messages.shown[0].text.find("Nimi: tarkasteluhetken nimi sisältää rivinvaihdon; sallittu on "), 0u)
        << services.messages.shown[0].text;

    for (const char* typed : {"Kaksi\nriviä", "Sarkain\tväli"}) {
        SCOPED_TRACE(typed);
        services.messages.shown.clear();
        // The surface-resistance dialog's explanation field, Edit12: Button2 is its OK and is
        // refused, then Button1 cancels, as in SurfaceResistanceDialog below.
        services.modal.Script<TPintavastuksetFRM>([&](TPintavastuksetFRM& d) {
            d.Edit12.SetText(typed);
            d.Button2.Click();
            d.Button1.Click();
        });
        platform::Form::New<TPintavastuksetFRM>(&window, 0, &data)->ShowModal();
        platform::App().ProcessMessages();
        ASSERT_EQ(services.messages.shown.size(), 1u);
        const std::string& text = services.messages.shown[0].text;
        EXPECT_NE(text.find("; sallittu on enintään 999950 merkkiä, ei rivinvaihtoa"), std::string::npos) << text;
        // The allowed part must state the length limit before the ban, so the text never reads as
        // "allowed is" directly followed by the negation.
        EXPECT_EQ(text.find("sallittu on ei "), std::string::npos) << text;
    }
}

TEST_F(Inputs, HumidityOfExactlyHundredPercentIsAccepted) {
    AddCase("Tammikuu", -10.0, 20.0, 80.0, 40.0, 744.0);
    services.modal.Script<TKosteusjalampo>([&](TKosteusjalampo& d) {
        d.Edit4.SetText("100");
        // 59 characters are accepted in the name field together with the 100 % humidity.
        d.Edit1.SetText(std::string(59, 'n'));
        d.okBTN.Click();
    });
    grid.SetRow(1);
    EditLjaKCase(&window, grid, data);
    platform::App().ProcessMessages();
    double v[5];
    std::string name;
    data.cases->GetCase(0, &name, v);
    EXPECT_EQ(v[2], 100.0);
    EXPECT_EQ(name.size(), 59u);
    EXPECT_TRUE(services.messages.shown.empty());

    // Saturation typed as a content, rounded up at the decimals typed, is 100 %; a content a little
    // beyond it is refused, and the message shows how far beyond 100 % it came.
    data.cases->humidityUnit = 2;
    // The saturation content at 20 °C, the indoor temperature of the stored case.
    const double saturation = data.structure->ConvertHumidity(1, 2, 100.0, 20.0);
    std::string roundedUp;
    // This finds the fewest decimals at which the printed saturation content reads back larger
    // than the exact value. For example, if saturation were 17.28…, "%.1f" gives "17.3", which
    // reads above it and is taken. The ASSERT below stops the test if eight decimals never round
    // up.
    for (int decimals = 1; decimals <= 8 && roundedUp.empty(); ++decimals) {
        const std::string text = FormatValue(("%." + std::to_string(decimals) + "f").c_str(), saturation);
        double read = 0.0;
        if (platform::ParseDouble(text, read) && read > saturation) roundedUp = text;
    }
    ASSERT_FALSE(roundedUp.empty());
    // The second text is 0.04 % beyond saturation, printed to four decimals, so its message should
    // say about 100.04 %.
    for (const std::string& typed : {roundedUp, FormatValue("%.4f", saturation * 1.0004)}) {
        SCOPED_TRACE(typed);
        services.messages.shown.clear();
        services.modal.Script<TKosteusjalampo>([&](TKosteusjalampo& d) {
            d.Edit5.SetText(typed);
            d.okBTN.Click();
            // Cancel is clicked only when the OK was refused, since an accepted OK has already
            // closed the dialog.
            if (d.ModalResult() == platform::mrNone) d.Peruuta.Click();
        });
        // The grid row is still 1 from before, so each round edits the same case.
        EditLjaKCase(&window, grid, data);
        platform::App().ProcessMessages();
        data.cases->GetCase(0, nullptr, v);
        if (typed == roundedUp) {
            EXPECT_TRUE(services.messages.shown.empty());
            // The rounded-up content must be stored as exactly 100.0, not a hair above it.
            EXPECT_EQ(v[3], 100.0);
        } else {
            ASSERT_EQ(services.messages.shown.size(), 1u);
            const std::string& text = services.messages.shown[0].text;
            EXPECT_NE(text.find("Se on suhteellinen kosteus 100.04"), std::string::npos) << text;
            // The refused content leaves the 100.0 stored by the previous round.
            EXPECT_EQ(v[3], 100.0);
        }
    }
}

TEST_F(Inputs, EditAndDeleteFollowTheCurrentRow) {
    AddCase("Tammikuu", -10.0, 20.0, 80.0, 40.0, 744.0);
    InitLjaKGrid(&window, grid, data);
    std::string caption;
    services.modal.Script<TKosteusjalampo>([&](TKosteusjalampo& d) {
        caption = d.Caption();
        d.Peruuta.Click();
    });
    // Editing the "*" row opens the new-case dialog, as its caption shows, and the cancel adds
    // nothing.
    grid.SetRow(2);  // "*"
    EditLjaKCase(&window, grid, data);
    platform::App().ProcessMessages();
    EXPECT_EQ(caption, Id(1001, 1));
    EXPECT_EQ(data.cases->count, 1);

    grid.SetRow(1);
    // Deleting the only case is refused with -1, and the case stays.
    EXPECT_EQ(DeleteLjaKCase(&window, grid, data), -1);
    EXPECT_EQ(data.cases->count, 1);
    AddCase("Helmikuu", -8.0, 20.0, 80.0, 40.0, 672.0);
    InitLjaKGrid(&window, grid, data);
    grid.SetRow(3);
    // Row 3 is the "*" row once two cases exist: the result is 0 and nothing is deleted. The later
    // delete of row 1 returns 1 and leaves exactly one case, which proves this call removed
    // nothing.
    EXPECT_EQ(DeleteLjaKCase(&window, grid, data), 0);
    grid.SetRow(1);
    EXPECT_EQ(DeleteLjaKCase(&window, grid, data), 1);
    ASSERT_EQ(data.cases->count, 1);
    EXPECT_EQ(grid.Cells(1, 1), "Helmikuu");
    EXPECT_EQ(grid.Cells(0, 2), "*");
    // After the delete the grid shrinks by one row: headers, Helmikuu and "*".
    EXPECT_EQ(grid.RowCount(), 3);
}

TEST_F(Inputs, ImportReplacesCasesOnlyFromAGoodFile) {
    AddCase("Tammikuu", -10.0, 20.0, 80.0, 40.0, 744.0);
    // The set's name is set so the good load below can show it is kept.
    data.cases->setName = "Helsinki";
    InitLjaKGrid(&window, grid, data);
    const std::string before = Row(0);
    std::string lines;
    // 400 well-formed lines, more than the loader takes from one text file.
    for (int i = 0; i < 400; ++i) lines += "P" + std::to_string(i) + ";1;20;80;40;24\r\n";
    std::string binary = "a;1;2;3;4;5\n";
    binary += std::string("\x00\xff\x01;\x80", 5) + "\n";
    // Each refused file names the line of the file and the field that could not be read.
    struct Bad {
        const char* what;
        std::string path;
        int line, field;
    };
    const Bad bad[] = {
        {"missing", (folder_.Dir() / "none.csv").string(), 0, 0},
        {"fourth line", WriteFile("bad.csv", "A1;1;2;3;4;5\nA2;1;2;3;4;5\nA3;1;2;3;4;5\nA4;1;x\n"), 4, 3},
        {"header line counts", WriteFile("short.csv", "[Sarja]\r\nA;1;2;3;4;5\r\nB;1;2;3\r\n"), 3, 5},
        {"folder", folder_.Dir().string(), 0, 0},
    };
    for (const Bad& b : bad) {
        SCOPED_TRACE(b.what);
        CaseFileFault fault;
        // Every refused load returns a negative value, keeps the single old case unchanged, and
        // leaves the grid showing it.
        EXPECT_LT(LoadLjaKCasesFromFile(&window, grid, data, b.path, &fault), 0);
        EXPECT_EQ(fault.line, b.line);
        EXPECT_EQ(fault.field, b.field);
        EXPECT_FALSE(fault.noCases);
        ASSERT_EQ(data.cases->count, 1);
        EXPECT_EQ(Row(0), before);
        EXPECT_EQ(grid.Cells(1, 1), "Tammikuu");
    }
    // Binary bytes read as whatever splits, never past the line they are in.
    const int binaryResult = LoadLjaKCasesFromFile(&window, grid, data, WriteFile("bin.csv", binary));
    // Either outcome is allowed for the binary file; the test requires only that a refusal leaves
    // the case untouched and that an acceptance yields at least one case.
    if (binaryResult < 0) {
        EXPECT_EQ(Row(0), before);
    } else {
        EXPECT_GE(data.cases->count, 1);
    }
    // A file without cases would leave the project with none.
    const std::string kept = Row(0);
    CaseFileFault empty;
    // An empty file is refused with -1 and noCases set, so the project keeps its case instead of
    // being left with none.
    EXPECT_EQ(LoadLjaKCasesFromFile(&window, grid, data, WriteFile("empty.csv", ""), &empty), -1);
    EXPECT_TRUE(empty.noCases);
    EXPECT_EQ(Row(0), kept);

    EXPECT_EQ(LoadLjaKCasesFromFile(&window, grid, data,
                                    WriteFile("good.csv", "Kesa;15;21;70;45;2208\r\nTalvi;-5;21;85;30;2160\r\n")),
              0);
    ASSERT_EQ(data.cases->count, 2);
    // Loading replaces the cases but not the set's name.
    EXPECT_EQ(data.cases->setName, "Helsinki");
    EXPECT_EQ(grid.Cells(1, 2), "Talvi");
    EXPECT_EQ(grid.RowCount(), 4);

    EXPECT_EQ(LoadLjaKCasesFromFile(&window, grid, data, WriteFile("many.csv", lines)), 0);
    // The 400 lines are cut at kMaxTextFileLines, and the grid gets that many case rows plus the
    // header and "*" rows.
    EXPECT_EQ(data.cases->count, TLjaKvektori::kMaxTextFileLines);
    EXPECT_EQ(grid.RowCount(), TLjaKvektori::kMaxTextFileLines + 2);

    const std::string longLine = "Pitka;1;20;80;40;24\n" + std::string(100000, 'x') + "\n";
    // The 100000-character second line makes the whole load fail, so the count is still the one
    // the previous load left.
    const int r = LoadLjaKCasesFromFile(&window, grid, data, WriteFile("long.csv", longLine));
    EXPECT_LT(r, 0);
    EXPECT_EQ(data.cases->count, TLjaKvektori::kMaxTextFileLines);
}

// The page stores what it holds, cutting nothing (what is typed is held to its limits as it is
// typed); a text shown as the project holds it stays as it was, its line ends too.
TEST_F(Inputs, ProjectTextsAreStoredAsThePageHoldsThem) {
    platform::StringGrid texts(&window);
    texts.SetColCount(2);
    texts.SetRowCount(4);
    platform::Memo memo(&window);
    InitProjectTextsPage(data, texts, memo);
    EXPECT_EQ(texts.Cells(0, 0), Id(501, 3));
    EXPECT_EQ(texts.Cells(0, 3), Id(501, 6));
    // A new project's empty texts show empty, not as the file's " " marker.
    for (int r = 0; r < 4; ++r) EXPECT_EQ(texts.Cells(1, r), "") << r;
    // Rows 0 to 3 go to Text(0)..Text(3) and the memo to Text(4).
    texts.SetCells(1, 0, std::string(60, 'k'));
    texts.SetCells(1, 1, "");
    texts.SetCells(1, 2, "Kaksi\r\nrivi\tä");
    texts.SetCells(1, 3, std::string(25, 't'));
    memo.SetText("eka\nvälillä; toka\n\nneljäs");
    StoreProjectTexts(data, texts, memo);
    const ZELalkio& t = *data.projectTexts;
    EXPECT_EQ(std::string(t.Text(0)), std::string(60, 'k'));
    // An empty cell is stored as the single-space marker, and shown back below as empty.
    EXPECT_EQ(std::string(t.Text(1)), " ");
    // A worked conversion: "\r" and "\n" each become a space, giving two spaces between the words,
    // while the tab stays.
    EXPECT_EQ(std::string(t.Text(2)), "Kaksi  rivi\tä");  // the file keeps a tab
    EXPECT_EQ(std::string(t.Text(3)), std::string(25, 't'));
    // The memo's "\n" line ends are stored as "\r\n", blank line included.
    EXPECT_EQ(std::string(t.Text(4)), "eka\r\nvälillä; toka\r\n\r\nneljäs");
    platform::Memo again(&window);
    ShowProjectTexts(data, texts, again);
    // Lines are compared rather than whole texts, so the memo may give back its own line-end form.
    EXPECT_EQ(platform::SplitLines(again.Text()), platform::SplitLines(memo.Text()));
    EXPECT_EQ(texts.Cells(1, 1), "");
    memo.SetText("");
    StoreProjectTexts(data, texts, memo);
    // An empty memo is stored as an empty text, not as the single-space marker used for the grid
    // rows.
    EXPECT_EQ(std::string(t.Text(4)), "");

    // Texts set directly with a bare "\n" and a lone "\r", forms the page would not store itself.
    data.projectTexts->SetText(2, "Kaksi\nrivi");
    data.projectTexts->SetText(4, "eka\ntoka\rkolmas");
    ShowProjectTexts(data, texts, memo);
    StoreProjectTexts(data, texts, memo);
    // Shown and stored again without edits, these texts come back exactly as they were, with no
    // line-end conversion and no spaces put in.
    EXPECT_EQ(std::string(t.Text(2)), "Kaksi\nrivi");
    EXPECT_EQ(std::string(t.Text(4)), "eka\ntoka\rkolmas");
}

// The layer position dialog with three layers: what it shows, and what the caller gets back.
TEST_F(Inputs, LayerPositionDialog) {
    struct Case {
        const char* what;
        int proposed;
        std::function<void(TKerrosPaikka&)> act;
        int expected;
        bool comboVisible;
    };
    // proposed is the position passed in; expected is what the dialog writes back, -1 when nothing
    // is chosen.
    const Case cases[] = {
        {"last proposed", 3, [](TKerrosPaikka& d) { d.Button1.Click(); }, 3, false},
        {"by number", 3,
         [](TKerrosPaikka& d) {
             d.RadioButton3.UserClick();
             d.ComboBox1.UserSelect(1);
             d.Button1.Click();
         },
         1, true},
        {"number without choice", 3,
         [](TKerrosPaikka& d) {
             d.RadioButton3.UserClick();
             // The list shows positions counted from 1, so position 3 appears as "4"; OK without
             // picking another keeps 3.
             EXPECT_EQ(d.ComboBox1.Text(), "4");
             d.Button1.Click();
         },
         3, true},
        {"outside the range", 7, [](TKerrosPaikka& d) { d.Button1.Click(); }, -1, true},
        {"first", 0, [](TKerrosPaikka& d) { d.Button1.Click(); }, 0, false},
        {"middle", 2, [](TKerrosPaikka& d) { d.Button1.Click(); }, 2, true},
        {"cancel", 2, [](TKerrosPaikka& d) { d.Button2.Click(); }, -1, true},
        {"closed without a button", 2, [](TKerrosPaikka&) {}, -1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        bool first = false, last = false, number = false, combo = false;
        std::string caption;
        services.modal.Script<TKerrosPaikka>([&](TKerrosPaikka& d) {
            caption = d.Caption();
            first = d.RadioButton1.Checked();
            last = d.RadioButton2.Checked();
            number = d.RadioButton3.Checked();
            // Three layers give four possible positions, before the first layer up to after the
            // last.
            EXPECT_EQ(d.ComboBox1.Items().Count(), 4);
            c.act(d);
            combo = d.ComboBox1.Visible();
        });
        int position = c.proposed;
        // The dialog writes its result through the pointer, and only the value left after closing
        // is checked.
        platform::Form::New<TKerrosPaikka>(&window, &position, 3, &data)->ShowModal();
        platform::App().ProcessMessages();
        EXPECT_EQ(position, c.expected);
        EXPECT_EQ(caption, Id(1201, 1));
        // Proposed 0 checks the first radio, 3 the last, and 1 or 2 the number radio; the combo's
        // visibility is read after the action has run.
        EXPECT_EQ(first, c.proposed == 0);
        EXPECT_EQ(last, c.proposed == 3);
        EXPECT_EQ(number, c.proposed == 1 || c.proposed == 2);
        EXPECT_EQ(combo, c.comboVisible);
    }
    // Without layers there is no number to choose.
    bool numberShown = true;
    services.modal.Script<TKerrosPaikka>([&](TKerrosPaikka& d) {
        numberShown = d.RadioButton3.Visible() || d.ComboBox1.Visible();
        d.Button1.Click();
    });
    int position = 0;
    // With no layers there is no number to offer; OK gives position 0.
    platform::Form::New<TKerrosPaikka>(&window, &position, 0, &data)->ShowModal();
    platform::App().ProcessMessages();
    EXPECT_FALSE(numberShown);
    EXPECT_EQ(position, 0);
}

// The help buttons' rule over the manual's name and what exists beside the program.
TEST_F(Inputs, HelpOpensTheManual) {
    struct Case {
        const char* what;
        std::string manual;
        bool manualThere, viewerThere;
        int started, opened, help;
    };
    // started counts viewer launches, opened counts shell opens of the manual, help counts
    // help-system requests. The extension is matched regardless of case: VASKILA.PDF and x.Pdf are
    // both handled as PDF manuals, while .hlp goes to the help system.
    const Case cases[] = {
        {"manual and viewer", "Vaskila.pdf", true, true, 1, 0, 0},
        {"no viewer", "Vaskila.pdf", true, false, 0, 1, 0},
        {"upper case", "VASKILA.PDF", true, false, 0, 1, 0},
        {"mixed case", "x.Pdf", true, true, 1, 0, 0},
        {"no manual", "Vaskila.pdf", false, true, 0, 0, 0},
        {"old help file", "Vaskila.hlp", true, false, 0, 0, 1},
    };
    // The program file sits in the scratch folder, so ProgramFolder() is where WriteFile puts the
    // manual and the viewer.
    data.programFileName = (folder_.Dir() / "Vaskila").string();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The manual and the viewer are removed first, so no file from an earlier round changes
        // this round's outcome.
        std::filesystem::remove(folder_.Dir() / c.manual);
        std::filesystem::remove(folder_.Dir() / "pdfviewer.exe");
        const std::string lang = (folder_.Dir() / "help.dat").string();
        // Section 3101 names the manual and the viewer; section 3102 holds the viewer arguments
        // for two places in the manual.
        vuitest::WriteLanguageFile(lang, {3101, 3102}, 2,
                                   {{{3101, 1}, c.manual}, {{3101, 2}, "pdfviewer.exe"},
                                    {{3102, 1}, " /A \"page=7\""}, {{3102, 2}, " /A \"page=9\""}});
        data.vocabulary->LoadMain(lang);
        if (c.manualThere) WriteFile(c.manual, "%PDF-1.4");
        if (c.viewerThere) WriteFile("pdfviewer.exe", "");
        services.shell.started.clear();
        services.shell.opened.clear();
        services.help.requests.clear();
        services.messages.shown.clear();
        // With 1 as its second argument, the expected viewer arguments are those of (3102, 1),
        // "page=7", not (3102, 2).
        OpenManualAt(data, 1, 122);
        const std::string manualPath = platform::JoinPath(data.ProgramFolder(), c.manual);
        // A manual that is not there is named.
        ASSERT_EQ(services.messages.shown.size(), c.manualThere ? 0u : 1u);
        if (!c.manualThere) {
            EXPECT_NE(services.messages.shown[0].text.find(manualPath + "\n\nTiedostoa ei ole."), std::string::npos);
        }
        ASSERT_EQ(static_cast<int>(services.shell.started.size()), c.started);
        ASSERT_EQ(static_cast<int>(services.shell.opened.size()), c.opened);
        ASSERT_EQ(static_cast<int>(services.help.requests.size()), c.help);
        if (c.started) {
            EXPECT_EQ(services.shell.started[0].program, platform::JoinPath(data.ProgramFolder(), "pdfviewer.exe"));
            // The argument text " /A \"page=7\"" is split at spaces and its quotes are removed,
            // and the manual's path comes first.
            EXPECT_EQ(services.shell.started[0].arguments, (std::vector<std::string>{manualPath, "/A", "page=7"}));
        }
        if (c.opened) {
            EXPECT_EQ(services.shell.opened[0], manualPath);
        }
        if (c.help) {
            // The help request carries the context number passed to OpenManualAt.
            EXPECT_EQ(services.help.requests[0].context, 122);
        }
    }
}

// Every number field of the surface-resistance dialog: a bad entry names the field, takes the
// focus and stores nothing; good entries, untouched fields and the inside side are stored.
TEST_F(Inputs, SurfaceResistanceDialog) {
    TKerrosVektori& s = *data.structure;
    // An unrounded Rse, so keeping it exactly shows that an untouched field is stored as held, not
    // as shown.
    s.rse = 0.0412345;
    s.insideFlag = 1;
    struct Bad {
        int field;  // 1 Rse, 2 Rsi, 3 angle, 4 area, 5 DeltaU
        const char* text;
    };
    // The bounds implied: Rse above 0 and at most 1000, Rsi not negative, angle 0 to 90, area 0.1
    // to 1000000, DeltaU 0 to 100. "12,5,6" has a second comma and is no number.
    const Bad bad[] = {{1, "0"}, {1, "abc"}, {1, ""}, {1, " "}, {1, "1e400"}, {1, "nan"}, {1, "0x10"},
                       {1, "12,5,6"}, {1, "1000.01"}, {2, "-0.1"}, {3, "90.001"}, {3, "-1"},
                       {4, "0.099"}, {4, "1000001"}, {5, "-1"}, {5, "100.5"}};
    // Index 0 is unused, so labels[field] matches the 1-based field numbers.
    const std::string labels[6] = {"", Id(1301, 2), Id(1301, 3), Id(1301, 4), Id(1301, 5), Id(1301, 14)};
    for (const Bad& b : bad) {
        SCOPED_TRACE(std::to_string(b.field) + " '" + b.text + "'");
        bool open = false;
        services.modal.Script<TPintavastuksetFRM>([&](TPintavastuksetFRM& d) {
            platform::Edit* edits[] = {&d.Edit1, &d.Edit2, &d.Edit3, &d.Edit4, &d.Edit11};
            edits[b.field - 1]->SetText(b.text);
            // The side is changed together with the bad entry, so the unchanged insideFlag below
            // shows that a refused OK stores no field at all.
            d.RadioButton2.UserClick();
            d.Button2.Click();
            open = d.ModalResult() == platform::mrNone;
        });
        platform::Form::New<TPintavastuksetFRM>(&window, 0, &data)->ShowModal();
        platform::App().ProcessMessages();
        ASSERT_FALSE(services.messages.shown.empty());
        EXPECT_EQ(services.messages.shown.back().text.find(labels[b.field] + ": "), 0u)
            << services.messages.shown.back().text;
        // Every refusal in this dialog uses one caption, whatever the field.
        EXPECT_EQ(services.messages.shown.back().caption, Id(1104, 1));
        EXPECT_TRUE(open);
        EXPECT_EQ(s.rse, 0.0412345);
        EXPECT_EQ(s.insideFlag, 1);
    }
    services.messages.shown.clear();
    services.modal.Script<TPintavastuksetFRM>([&](TPintavastuksetFRM& d) {
        d.Edit2.SetText("0,13");
        d.Edit4.SetText("0.1");
        // The edge values 0.1 for the area and 0 for DeltaU are accepted.
        d.Edit11.SetText("0");
        d.Edit12.SetText("Kiinnikkeet");
        d.RadioButton2.UserClick();
        d.Button2.Click();
    });
    platform::Form::New<TPintavastuksetFRM>(&window, 3, &data)->ShowModal();
    platform::App().ProcessMessages();
    EXPECT_TRUE(services.messages.shown.empty());
    EXPECT_EQ(s.rse, 0.0412345);  // left as shown: unrounded
    EXPECT_DOUBLE_EQ(s.rsi, 0.13);
    EXPECT_DOUBLE_EQ(s.area, 0.1);
    EXPECT_EQ(s.deltaUExplanation, "Kiinnikkeet");
    // The second radio button stores the flag as 0.
    EXPECT_EQ(s.insideFlag, 0);
    // Cancel stores nothing.
    services.modal.Script<TPintavastuksetFRM>([&](TPintavastuksetFRM& d) {
        // Reopened, the dialog shows the stored side, the second radio button.
        EXPECT_TRUE(d.RadioButton2.Checked());
        d.Edit1.SetText("0.5");
        d.RadioButton1.UserClick();
        d.Button1.Click();
    });
    platform::Form::New<TPintavastuksetFRM>(&window, 0, &data)->ShowModal();
    platform::App().ProcessMessages();
    EXPECT_EQ(s.rse, 0.0412345);
    EXPECT_EQ(s.insideFlag, 0);
}

// A project may hold a surface resistance, an area, a DeltaU, a weight and a duration beyond what
// the dialogs take as typed: the dialogs show them, keep them while they are left as shown, and
// refuse such a value typed.
TEST_F(Inputs, StoredValuesBeyondTheTypedRangesAreKeptUntilChanged) {
    TKerrosVektori& s = *data.structure;
    // A stored explanation the field would not take typed (a tab) does not stop the other fields,
    // and a side flag of a file's own (any value but 0 is the outside first) stays while its side
    // is left as it was.
    s.deltaUExplanation = "Kiinnikkeet\t2 kpl/m2";
    // 5 is neither 0 nor 1, and is kept because the side buttons are never touched.
    s.insideFlag = 5;
    services.modal.Script<TPintavastuksetFRM>([&](TPintavastuksetFRM& d) {
        d.Edit1.SetText("0.05");
        d.Button2.Click();
    });
    platform::Form::New<TPintavastuksetFRM>(&window, 0, &data)->ShowModal();
    platform::App().ProcessMessages();
    EXPECT_TRUE(services.messages.shown.empty()) << services.messages.shown[0].text;
    EXPECT_EQ(s.rse, 0.05);
    // The tab-holding explanation is kept, and does not block storing the typed Rse.
    EXPECT_EQ(s.deltaUExplanation, "Kiinnikkeet\t2 kpl/m2");
    EXPECT_EQ(s.insideFlag, 5);
    // A stored explanation longer than a text field keeps by default goes through the dialog whole.
    const std::string longExplanation = std::string(40000, 'k') + "LOPPU";
    s.deltaUExplanation = longExplanation;
    services.modal.Script<TPintavastuksetFRM>([&](TPintavastuksetFRM& d) { d.Button2.Click(); });
    platform::Form::New<TPintavastuksetFRM>(&window, 0, &data)->ShowModal();
    platform::App().ProcessMessages();
    EXPECT_EQ(s.deltaUExplanation, longExplanation);
    s.deltaUExplanation = "Kiinnikkeet\t2 kpl/m2";
    // One area above the typed range and one below it, both stored.
    for (const double area : {5e6, 0.01}) {
        SCOPED_TRACE(area);
        s.rse = 2500.0;
        s.area = area;
        s.deltaU = 250.5;
        services.modal.Script<TPintavastuksetFRM>([&](TPintavastuksetFRM& d) {
            EXPECT_EQ(d.Edit1.Text(), "2500.000");
            // Above 1e6 the area is shown in exponent form ("5.000e+06"); the small one with three
            // decimals ("0.010").
            EXPECT_EQ(d.Edit4.Text(), area > 1e6 ? "5.000e+06" : F("%.3f", area));
            EXPECT_EQ(d.Edit11.Text(), "250.500");
            d.Button2.Click();
        });
        platform::Form::New<TPintavastuksetFRM>(&window, 0, &data)->ShowModal();
        platform::App().ProcessMessages();
        EXPECT_TRUE(services.messages.shown.empty());
        EXPECT_EQ(s.rse, 2500.0);
        EXPECT_EQ(s.area, area);
        EXPECT_EQ(s.deltaU, 250.5);
    }
    // weights[0] of 250 is beyond the 0 ... 100 a typed weight is allowed, yet OK without changes
    // keeps it.
    double weights[2] = {250.0, 0.0};
    int arrangement = 1;
    services.modal.Script<TAsetuksetFRM>([&](TAsetuksetFRM& d) { d.okBTN.Click(); });
    platform::Form::New<TAsetuksetFRM>(&window, arrangement, weights, &data)->ShowModal();
    platform::App().ProcessMessages();
    EXPECT_TRUE(services.messages.shown.empty());
    EXPECT_EQ(weights[0], 250.0);
    services.modal.Script<TAsetuksetFRM>([&](TAsetuksetFRM& d) {
        // CBAlalikiArvo holds weights[0], whose label is Id(1501, 3); the same 250 typed there is
        // refused and the stored value stays.
        d.CBAlalikiArvo.SetText("250");
        d.okBTN.Click();
    });
    platform::Form::New<TAsetuksetFRM>(&window, arrangement, weights, &data)->ShowModal();
    platform::App().ProcessMessages();
    ASSERT_EQ(services.messages.shown.size(), 1u);
    EXPECT_EQ(services.messages.shown[0].text.find(Id(1501, 3) + ": "), 0u) << services.messages.shown[0].text;
    EXPECT_NE(services.messages.shown[0].text.find("0 ... 100."), std::string::npos) << services.messages.shown[0].text;
    EXPECT_EQ(weights[0], 250.0);
    struct Typed {
        int field;  // 1 Rse, 4 area, 5 DeltaU
        const char* text;
        const char* allowed;
    };
    // Each typed value that equals one stored above is refused, and the message names the field's
    // label and its allowed range.
    for (const Typed& t : {Typed{1, "2500", "0.0000000001 ... 1000"}, Typed{4, "5000000", "0.1 ... 1000000"},
                           Typed{4, "0.01", "0.1 ... 1000000"}, Typed{5, "250.5", "0 ... 100"}}) {
        SCOPED_TRACE(t.text);
        services.messages.shown.clear();
        services.modal.Script<TPintavastuksetFRM>([&](TPintavastuksetFRM& d) {
            platform::Edit* edits[] = {&d.Edit1, &d.Edit2, &d.Edit3, &d.Edit4, &d.Edit11};
            edits[t.field - 1]->SetText(t.text);
            d.Button2.Click();
            EXPECT_EQ(d.ModalResult(), platform::mrNone);
        });
        platform::Form::New<TPintavastuksetFRM>(&window, 0, &data)->ShowModal();
        platform::App().ProcessMessages();
        ASSERT_EQ(services.messages.shown.size(), 1u);
        const std::string& text = services.messages.shown[0].text;
        // The same field-to-label map as labels above, with index 0 unused.
        const int labelLine[] = {0, 2, 3, 4, 5, 14};
        EXPECT_EQ(text.find(Id(1301, labelLine[t.field]) + ": "), 0u) << text;
        EXPECT_NE(text.find(t.allowed), std::string::npos) << text;
        EXPECT_EQ(s.rse, 2500.0);
        // The area left stored is 0.01, the last value of the earlier area loop.
        EXPECT_EQ(s.area, 0.01);
        EXPECT_EQ(s.deltaU, 250.5);
    }

    // A duration of 5e9 hours, shown in hours and in days, whole, and a supersaturated outdoor air.
    for (const int unit : {1, 3}) {
        SCOPED_TRACE(unit);
        data.cases->durationUnit = unit;
        data.cases->RecordTable::Clear();
        AddCase("Pitkä", -5, 21, 150, 40, 5e9);
        services.messages.shown.clear();
        services.modal.Script<TKosteusjalampo>([&](TKosteusjalampo& d) {
            // A worked display: 5e9 hours prints as "5000000000.000000" in unit 1, and in days as
            // 5e9 / 24 = 208333333.333333.
            EXPECT_EQ(d.Edit6.Text(), F("%.6f", unit == 1 ? 5e9 : 5e9 / 24));
            d.okBTN.Click();
        });
        InitLjaKGrid(&window, grid, data);
        grid.SetRow(1);
        EditLjaKCase(&window, grid, data);
        platform::App().ProcessMessages();
        EXPECT_TRUE(services.messages.shown.empty());
        EXPECT_EQ(data.cases->GetDouble(0, TLjaKvektori::kDuration), 5e9);
        EXPECT_EQ(data.cases->GetDouble(0, TLjaKvektori::kOutdoorHumidity), 150.0);

        services.modal.Script<TKosteusjalampo>([&](TKosteusjalampo& d) {
            // A worked refusal: 2e9 hours, and 5e7 days = 1.2e9 hours, both exceed the duration
            // rule. In both units the message contains "1000000000".
            d.Edit6.SetText(unit == 1 ? "2000000000" : "50000000");
            d.okBTN.Click();
            EXPECT_EQ(d.ModalResult(), platform::mrNone);
        });
        EditLjaKCase(&window, grid, data);
        platform::App().ProcessMessages();
        ASSERT_EQ(services.messages.shown.size(), 1u);
        // The message starts with the duration field's label, which differs by unit: Id(1001, 7)
        // for hours, Id(1003, 6) for days.
        EXPECT_EQ(services.messages.shown[0].text.find(Id(unit == 1 ? 1001 : 1003, unit == 1 ? 7 : 6)), 0u)
            << services.messages.shown[0].text;
        EXPECT_NE(services.messages.shown[0].text.find("1000000000"), std::string::npos) << services.messages.shown[0].text;
        EXPECT_EQ(data.cases->GetDouble(0, TLjaKvektori::kDuration), 5e9);
    }
    // The same humidity typed is refused naming the field and what the dialog takes.
    services.messages.shown.clear();
    services.modal.Script<TKosteusjalampo>([&](TKosteusjalampo& d) {
        // The grid row is still 1, and the duration unit is the last one from the loop, 3.
        d.Edit4.SetText("150");
        d.okBTN.Click();
        EXPECT_EQ(d.ModalResult(), platform::mrNone);
    });
    EditLjaKCase(&window, grid, data);
    platform::App().ProcessMessages();
    ASSERT_EQ(services.messages.shown.size(), 1u);
    EXPECT_EQ(services.messages.shown[0].text.find(Id(1001, 5)), 0u) << services.messages.shown[0].text;
    EXPECT_NE(services.messages.shown[0].text.find("0.0001 ... 100 %"), std::string::npos) << services.messages.shown[0].text;
    EXPECT_EQ(data.cases->GetDouble(0, TLjaKvektori::kOutdoorHumidity), 150.0);

    // A duration at the far end of the file rule reads in exponent form in the grid and the dialog
    // (not as 101 digits), and left as shown it stays the stored value.
    data.cases->durationUnit = 1;
    data.cases->RecordTable::Clear();
    AddCase("Ikuinen", -5, 21, 80, 40, 1e100);
    InitLjaKGrid(&window, grid, data);
    // In the grid, 1e100 is printed as "1.00e+100" rather than as 101 digits.
    EXPECT_EQ(grid.Cells(6, 1), "1.00e+100");
    // Shown whole: its column is as wide as the value needs.
    const int width = grid.ColWidths(6);
    vaskila_ui::WidenToFit(grid, 6, grid.Cells(6, 1));
    // WidenToFit changes nothing, so InitLjaKGrid has already made the column wide enough for the
    // value.
    EXPECT_EQ(grid.ColWidths(6), width);
    services.messages.shown.clear();
    services.modal.Script<TKosteusjalampo>([&](TKosteusjalampo& d) {
        // The dialog shows six decimals in exponent form, and OK without changes stores 1e100
        // exactly.
        EXPECT_EQ(d.Edit6.Text(), "1.000000e+100");
        d.okBTN.Click();
    });
    grid.SetRow(1);
    EditLjaKCase(&window, grid, data);
    platform::App().ProcessMessages();
    EXPECT_TRUE(services.messages.shown.empty());
    EXPECT_EQ(data.cases->GetDouble(0, TLjaKvektori::kDuration), 1e100);
}

TEST_F(Inputs, SettingsDialog) {
    double weights[2] = {1.0, 0.0};
    int arrangement = 2;
    // Both zero: an OK-only box, the dialog stays.
    bool open = false;
    int picture = -1;
    services.modal.Script<TAsetuksetFRM>([&](TAsetuksetFRM& d) {
        // The picture shown is counted from 0: arrangement 2 shows picture 1.
        picture = d.ShownPicture();
        d.CBAlalikiArvo.SetText("0");
        // Item 0 of the list is a weight of 0, so both weights are zero here.
        d.CBYlalikiArvo.UserSelect(0);
        d.okBTN.Click();
        open = d.ModalResult() == platform::mrNone;
    });
    platform::Form::New<TAsetuksetFRM>(&window, arrangement, weights, &data)->ShowModal();
    platform::App().ProcessMessages();
    EXPECT_EQ(picture, 1);
    EXPECT_TRUE(open);
    ASSERT_EQ(services.messages.shown.size(), 1u);
    EXPECT_EQ(services.messages.shown[0].text, Id(1501, 11));
    // The both-zero refusal has its own text and an OK-only box; nothing is stored and the dialog
    // stays open.
    EXPECT_EQ(services.messages.shown[0].buttons, platform::MessageButtons::Ok);
    EXPECT_EQ(weights[0], 1.0);
    EXPECT_EQ(arrangement, 2);
    // Bad weights name their label, what is wrong and the allowed range.
    for (const char* text : {"abc", "", "-0.01", "100.01", "nan"}) {
        services.modal.Script<TAsetuksetFRM>([&](TAsetuksetFRM& d) {
            d.CBYlalikiArvo.SetText(text);
            d.okBTN.Click();
        });
        platform::Form::New<TAsetuksetFRM>(&window, arrangement, weights, &data)->ShowModal();
        platform::App().ProcessMessages();
        const std::string& shown = services.messages.shown.back().text;
        EXPECT_EQ(shown.find(Id(1501, 4) + ": "), 0u) << shown;
        EXPECT_NE(shown.find("\nSallitut arvot: 0 ... 100."), std::string::npos) << shown;
        EXPECT_EQ(weights[1], 0.0);
    }
    // Each arrangement shows its own picture; 0 and 0.33 are stored with the chosen arrangement.
    std::vector<int> pictures;
    services.modal.Script<TAsetuksetFRM>([&](TAsetuksetFRM& d) {
        d.RadioButton1.UserClick();
        pictures.push_back(d.ShownPicture());
        d.RadioButton3.UserClick();
        pictures.push_back(d.ShownPicture());
        d.CBAlalikiArvo.UserSelect(0);
        // Item 1 of this list is 0.33, as the stored weight shows.
        d.CBYlalikiArvo.UserSelect(1);
        d.okBTN.Click();
    });
    platform::Form::New<TAsetuksetFRM>(&window, arrangement, weights, &data)->ShowModal();
    platform::App().ProcessMessages();
    // Arrangements 1 and 3 show pictures 0 and 2, and the last arrangement clicked is stored.
    EXPECT_EQ(pictures, (std::vector<int>{0, 2}));
    EXPECT_EQ(weights[0], 0.0);
    EXPECT_DOUBLE_EQ(weights[1], 0.33);
    EXPECT_EQ(arrangement, 3);
    // A typed 2 is a weight too; cancel afterwards stores nothing.
    services.modal.Script<TAsetuksetFRM>([&](TAsetuksetFRM& d) {
        d.CBYlalikiArvo.SetText("2");
        d.okBTN.Click();
    });
    platform::Form::New<TAsetuksetFRM>(&window, arrangement, weights, &data)->ShowModal();
    platform::App().ProcessMessages();
    // A typed 2 is not among the items, yet is inside 0 ... 100 and is stored.
    EXPECT_EQ(weights[1], 2.0);
    services.modal.Script<TAsetuksetFRM>([&](TAsetuksetFRM& d) {
        d.CBYlalikiArvo.SetText("0.5");
        d.RadioButton1.UserClick();
        d.PeruutaBTN.Click();
    });
    platform::Form::New<TAsetuksetFRM>(&window, arrangement, weights, &data)->ShowModal();
    platform::App().ProcessMessages();
    // Cancel stores neither the typed 0.5 nor the arrangement change to 1.
    EXPECT_EQ(weights[1], 2.0);
    EXPECT_EQ(arrangement, 3);
}

// The three arrangement pictures differ from each other and are drawn in the list's size.
TEST(BridgePictures, EachArrangementHasItsOwnPicture) {
    // Each picture is drawn at 126 × 91.
    const QImage a = DrawBridgeArrangement(1, 126, 91);
    const QImage b = DrawBridgeArrangement(2, 126, 91);
    const QImage c = DrawBridgeArrangement(3, 126, 91);
    EXPECT_EQ(a.size(), QSize(126, 91));
    // QImage equality compares format, size and pixels, so each pair must differ in its drawn
    // contents.
    EXPECT_NE(a, b);
    EXPECT_NE(b, c);
    EXPECT_NE(a, c);
}

}  // namespace
