// Runs a fuzz target (a <folder>/fuzz/<name>.cpp, built with this main instead of libFuzzer) once
// over each of its inputs in the tests: the files of its corpus folder in the repository and the
// shipped files that scripts/fuzz-seeds.txt names for it. Each input is a test of its own, named
// after the file, so that a failure names the input; an input that breaks the target's property
// (fuzzing::Broken) fails its test with the reason, and the next input runs.
//
// Usage: <program> --fuzzer <name> --corpus <folder> --seeds <fuzz-seeds.txt> --source <repository>
//                  --install <installation folder>   (besides GoogleTest's own flags)
#include "platform/core/fuzz/FuzzInput.h"

#include <gtest/gtest.h>

#include <glob.h>
#include <stdlib.h>

#include <algorithm>
#include <cctype>
#include <clocale>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
// Defined by the targets that need a Qt application (pictures, layout).
extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int* argc, char*** argv);

namespace fs = std::filesystem;

namespace {

struct Options {
    std::string fuzzer, corpus, seeds, source, install;
};

struct PropertyBroken : std::runtime_error {
    using std::runtime_error::runtime_error;
};

[[noreturn]] void ThrowBroken(const std::string& why) { throw PropertyBroken(why); }

// The files a line of the seed list names for the fuzzer, as scripts/fuzz.sh expands them; a
// pattern that matches nothing is returned in `unmatched` (a shipped file renamed or not built).
std::vector<fs::path> Seeds(const Options& o, std::vector<std::string>& unmatched) {
    std::vector<fs::path> files;
    std::ifstream list(o.seeds);
    for (std::string line; std::getline(list, line);) {
        line = line.substr(0, line.find('#'));
        std::istringstream words(line);
        std::string name;
        if (!(words >> name) || name != o.fuzzer) continue;
        for (std::string word; words >> word;) {
            const std::string pattern = word.rfind("@install/", 0) == 0 ? o.install + "/" + word.substr(9) : o.source + "/" + word;
            glob_t found{};
            if (glob(pattern.c_str(), 0, nullptr, &found) == 0) {
                for (std::size_t i = 0; i < found.gl_pathc; ++i) files.emplace_back(found.gl_pathv[i]);
            } else {
                unmatched.push_back(word);
            }
            globfree(&found);
        }
    }
    return files;
}

std::vector<fs::path> CorpusFiles(const std::string& folder) {
    std::vector<fs::path> files;
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file()) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

// A test name from the file's place: a corpus file by its path in the corpus folder, a seed by its
// path in the repository (or the installation), every character that is not a letter or a digit as
// '_'.
std::string TestName(const Options& o, const fs::path& file) {
    std::string place = file.string();
    const std::pair<std::string, std::string> roots[] = {{o.corpus, ""}, {o.install, "install/"}, {o.source, ""}};
    for (const auto& [root, prefix] : roots)
        if (!root.empty() && place.rfind(root + "/", 0) == 0) {
            place = prefix + place.substr(root.size() + 1);
            break;
        }
    for (char& c : place)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return place;
}

class RunInput : public testing::Test {
public:
    explicit RunInput(fs::path file) : file_(std::move(file)) {}

    void TestBody() override {
        std::ifstream in(file_, std::ios::binary);
        ASSERT_TRUE(in) << file_ << " cannot be read";
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        try {
            LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
        } catch (const PropertyBroken& broken) {
            ADD_FAILURE() << file_.string() << ": " << broken.what();
        }
    }

private:
    fs::path file_;
};

}  // namespace

int main(int argc, char** argv) {
    std::setlocale(LC_ALL, "C");
    testing::InitGoogleTest(&argc, argv);
    Options o;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string key = argv[i], value = argv[i + 1];
        if (key == "--fuzzer") o.fuzzer = value;
        else if (key == "--corpus") o.corpus = value;
        else if (key == "--seeds") o.seeds = value;
        else if (key == "--source") o.source = value;
        else if (key == "--install") o.install = value;
    }
    if (o.fuzzer.empty() || o.seeds.empty() || o.source.empty()) {
        std::fprintf(stderr, "usage: %s --fuzzer <name> --corpus <folder> --seeds <file> --source <folder> --install <folder>\n", argv[0]);
        return 2;
    }

    for (std::string* folder : {&o.corpus, &o.source, &o.install})
        if (!folder->empty()) *folder = fs::path(*folder).lexically_normal().string();
    std::vector<std::string> unmatched;
    std::vector<fs::path> inputs = CorpusFiles(o.corpus);
    for (const fs::path& seed : Seeds(o, unmatched)) inputs.push_back(seed);
    for (const std::string& word : unmatched)
        testing::RegisterTest(o.fuzzer.c_str(), TestName(o, word).c_str(), nullptr, nullptr, __FILE__, __LINE__,
                              [word]() -> testing::Test* {
                                  class Missing : public testing::Test {
                                  public:
                                      explicit Missing(std::string w) : word_(std::move(w)) {}
                                      void TestBody() override {
                                          ADD_FAILURE() << "no file matches the seed " << word_
                                                        << " (renamed, or the installation not built)";
                                      }
                                      std::string word_;
                                  };
                                  return new Missing(word);
                              });
    if (inputs.empty() && unmatched.empty()) {
        std::fprintf(stderr, "%s: no corpus in %s and no seeds in %s: nothing would be tried\n", o.fuzzer.c_str(),
                     o.corpus.c_str(), o.seeds.c_str());
        return 1;
    }
    for (const fs::path& file : inputs)
        testing::RegisterTest(o.fuzzer.c_str(), TestName(o, file).c_str(), nullptr, file.string().c_str(), __FILE__, __LINE__,
                              [file]() -> testing::Test* { return new RunInput(file); });

    // The targets' scratch folders go into a folder of this run, removed at its end.
    std::string scratch = (fs::temp_directory_path() / (o.fuzzer + "_XXXXXX")).string();
    if (mkdtemp(scratch.data()) == nullptr) {
        std::perror("mkdtemp");
        return 1;
    }
    setenv("TMPDIR", scratch.c_str(), 1);
    if (LLVMFuzzerInitialize != nullptr) LLVMFuzzerInitialize(&argc, &argv);
    fuzzing::OnBroken() = ThrowBroken;
    const int status = RUN_ALL_TESTS();
    std::error_code ignored;
    fs::remove_all(scratch, ignored);
    return status;
}
