#pragma once
// The result-test document of the analysis tests, set up for the design and results pages: the
// Eurocode table as the installation lays it out (Windows-1252 texts), a page form to fill, and a
// way to replace one property row of the small test table.

#include "hirvela/analysis/tests/ResultTestModel.h"
#include "hirvela/ui/Mitoitussivu.h"
#include "hirvela/ui/tests/HirvelaUiTestSupport.h"
#include "platform/services/TestServices.h"
#include "platform/ui/Label.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace huitest {

class DesignModel : public ResultModel {
  protected:
    void SetUp() override {
        std::filesystem::copy_file(std::filesystem::path(SUITE_INSTALL_ROOT) / "Hirvela" / "Eurocode.dat",
                                   folder.Path("Eurocode.dat"),
                                   std::filesystem::copy_options::overwrite_existing);
    }
    // The test table of a code with property p (1..9) of both materials replaced, read again.
    void SetTestProperty(int code, int property, double value) {
        std::string t = TestTable();
        const std::string head = "[ ==== " + std::to_string(30 + property) + " ==== ]\n";
        const std::size_t at = t.find(head) + head.size();
        char line[96];
        std::snprintf(line, sizeof line, "%.17g;%.17g", value, value);
        t.replace(at, t.find('\n', at) - at, line);
        folder.Write(code == 2 ? "Rajatila.dat" : "Eurocode.dat", t);
        doc->materials.LoadTables(doc->programPath);
    }
    // The C24 joist 48 x 198 over 4000 mm under 2.145 kN/m (medium-term), held against
    // lateral-torsional buckling.
    void Joist() {
        Open(48, 198);
        SetMember(4000);
        OneCombination(1, {0, 0, 1.0});
        Uniform(2, 2.145);
        Solve();
        doc->settings.lateralBucklingChecks = 0;
    }
    int Run() { return RunDesignChecks(&form, &form.Tree, &label, doc.get()); }
    std::vector<std::string> Report() {
        WriteDesignReport(&form.Report, doc.get());
        return form.Report.Lines().ToVector();
    }
    const platform::TreeNode* NodeText(const std::string& text) const {
        for (int i = 0; i < form.Tree.Count(); ++i)
            if (form.Tree.Item(i)->Text() == text) return form.Tree.Item(i);
        return nullptr;
    }
    bool HasNode(const std::string& prefix) const {
        for (int i = 0; i < form.Tree.Count(); ++i)
            if (form.Tree.Item(i)->Text().rfind(prefix, 0) == 0) return true;
        return false;
    }

    platform::TestServices services;
    PageForm form;
    platform::Label label{&form};
};

}  // namespace huitest
