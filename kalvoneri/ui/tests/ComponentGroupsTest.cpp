// The component groups of the shipped templates as the outputs read them: each roof, wall and base
// floor of a template appears under its own label in the input-data listing, under its own group
// name in the vocabulary and in its own section of the certificate exchange file.

#include "ResultsFixture.h"

#include "kalvoneri/ui/TProjektiTiedotFRM.h"
#include "platform/core/Numbers.h"

#include <filesystem>
#include <string>
#include <vector>

using kalvoneri_test::ResultsTest;

namespace {

// What each kind of template component must be: its name in the template, the label of the
// input-data listing, its group's name in the vocabulary and the exchange-file sections of its
// names and U values.
struct Kind {
    const char* name;
    const char* label;
    const char* groupName;
    int nameSection, uSection;
};
const Kind kKinds[] = {
    {"Yläpohja", "YP:", "Yläpohjat", 312, 332},
    {"Ulkoseinä", "US:", "Ulkoseinät", 311, 331},
    {"Alapohja", "AP:", "Alapohjat", 313, 333},
};

class TemplateGroups : public ResultsTest {
protected:
    std::vector<std::string> Section(const CSVTiedosto& f, int section) const {
        std::vector<std::string> out;
        for (int i = 1; i <= f.LineCount(section); ++i) out.push_back(f.Line(section, i));
        return out;
    }
};

TEST_F(TemplateGroups, EveryComponentIsListedAndExportedUnderItsOwnGroup) {
    const std::string exchange = Scratch() + "/energiatodistus/tulokset.dat";
    std::filesystem::create_directories(Scratch() + "/energiatodistus");
    for (const char* file : {"omakotitalo.ene", "kerrostalo.ene"}) {
        SCOPED_TRACE(file);
        ASSERT_EQ(data.LoadProject(kalvoneri_test::kInstall + "/mallit/" + file, nullptr), 1);
        std::filesystem::copy_file(kalvoneri_test::kInstall + "/energiatodistus/tulokset.dat", exchange,
                                   std::filesystem::copy_options::overwrite_existing);
        data.programPath = Scratch() + "/Kalvoneri";
        form->RefreshResults();
        form->CBmitkatilat.UserSelect(0);
        SelectView(1051);
        const std::string listing = form->RichEdit1.Text();

        services.modal.Script<TProjektiTiedotFRM>([](TProjektiTiedotFRM& d) {
            d.ComboBox41.UserSelect(0);  // the whole building
            d.BitBtn1.Click();
            d.PeruutaBTN.Click();
        });
        platform::Form::New<TProjektiTiedotFRM>(nullptr, &data)->ShowModal();
        CSVTiedosto written;
        ASSERT_EQ(written.Load(exchange), 0);

        int found = 0;
        for (const Kind& k : kKinds) {
            SCOPED_TRACE(k.name);
            std::vector<std::string> names, uValues;
            int listed = 0;
            for (int r = 0; r < data.components.RowCount(); ++r) {
                if (data.components.GetText(r, rakosa::kName) != std::string(k.name)) continue;
                const int group = data.components.GetInt(r, rakosa::kGroup);
                EXPECT_EQ(std::string(data.vocabulary.Text(183, group)), k.groupName);
                names.push_back(k.name);
                uValues.push_back(platform::FormatFixed(data.components.GetDouble(r, rakosa::kU), 2));
                ++found;
            }
            ASSERT_FALSE(names.empty());
            for (std::size_t at = listing.find(std::string("\t") + k.label + " " + k.name); at != std::string::npos;
                 at = listing.find(std::string("\t") + k.label + " " + k.name, at + 1))
                ++listed;
            EXPECT_EQ(listed, static_cast<int>(names.size()));
            EXPECT_EQ(Section(written, k.nameSection), names);
            EXPECT_EQ(Section(written, k.uSection), uValues);
        }
        EXPECT_EQ(found, data.components.RowCount());  // no component of another kind
        // Nothing under the doors and windows of the certificate: the templates have none.
        EXPECT_TRUE(Section(written, 314).empty());
        EXPECT_TRUE(Section(written, 315).empty());
    }
}

}  // namespace
