#pragma once
// The energy program's dialogs on the laid-out installation (install/Kalvoneri, as the build
// lays it out): a new model read from the shipped files, the scripted services, and a small host
// form with the tree and its icons. Skipped when the installation has not been laid out.

#include "kalvoneri/model/KaikkiData.h"
#include "platform/core/tests/TestFiles.h"
#include "platform/services/TestServices.h"
#include "platform/ui/Application.h"
#include "platform/ui/Form.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/TreeView.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace kalvoneri_test {

inline const std::string kInstall = std::string(SUITE_INSTALL_ROOT) + "/Kalvoneri";

// A refusal box of a number field: it names the field by its label and says what was wrong and what
// is allowed ("Pinta-ala [m2]: \"-1\" ei ole sallittu arvo.\nSallitut arvot: 0 ... 1000000."). Other
// refusals (a name, a choice) are the expected text itself.
inline ::testing::AssertionResult IsRefusal(const std::string& text, const std::string& expected) {
    if (text == expected) return ::testing::AssertionSuccess();
    // A name's refusal: the field's message, then what its rule refused.
    if (!expected.empty() && text.rfind(expected + "\n\n", 0) == 0) return ::testing::AssertionSuccess();
    std::string name = expected;
    while (!name.empty() && (name.back() == ':' || name.back() == ' ')) name.pop_back();
    if (text.rfind(name + ": ", 0) == 0 && text.find("\nSallitut arvot: ") != std::string::npos &&
        (text.find(" ei ole luku.") != std::string::npos || text.find(" ei ole sallittu arvo.") != std::string::npos ||
         text.find("arvo puuttuu.") != std::string::npos))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "\"" << text << "\" is no refusal of \"" << expected << "\"";
}

// The form that holds the tree in the main window, reduced to the tree.
class TreeHost : public platform::Form {
public:
    TreeHost() {
        SetCaption("Kalvoneri");
        SetClientSize(300, 640);
        HierarkiaPuu.SetAlign(platform::Dock::Client);
        kuvakkeet.AddStrip(kInstall + "/kuvakkeet.bmp");
        HierarkiaPuu.SetImages(&kuvakkeet);
    }
    platform::ImageList kuvakkeet{16, 16};
    platform::TreeView HierarkiaPuu{this};
};

class UiTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::filesystem::exists(kInstall + "/lang001.dat"))
            GTEST_SKIP() << "no installation data at " << kInstall;
        data.NewModel(kInstall + "/Kalvoneri");
    }
    void TearDown() override { platform::App().ProcessMessages(); }

    // The test's own scratch folder, removed when the test ends.
    std::string Scratch() const { return scratch.Dir().string(); }
    std::string Text(int section, int line) const { return data.vocabulary.Text(section, line); }

    suite_test::ScratchFolder scratch{"kalvoneri_ui"};
    platform::TestServices services;
    KaikkiData data;
};

}  // namespace kalvoneri_test
