// Saves replace a file whole or not at all, and readers take only regular files.
#include "platform/core/SafeFile.h"
#include "platform/core/StringList.h"
#include "platform/core/TextFile.h"

#include "AsOtherUser.h"
#include "FileFaults.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <string>

#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

unsigned Mode(const fs::path& p) {
    struct stat st {};
    return ::stat(p.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}

// Names in a folder other than `keep`: a failed save must leave no temporary file behind.
std::vector<std::string> Others(const fs::path& folder, const std::string& keep) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder))
        if (e.path().filename() != keep) names.push_back(e.path().filename().string());
    return names;
}

// Runs `body` in a child process with a mount table of its own, so that it can mount a small or a
// read-only file system without touching the machine's. The child's answer comes back as its exit
// code: 0 passed, 77 the case cannot be set up here, anything else a failure.
int InChild(const std::function<int(bool canMount)>& body) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        bool canMount = ::unshare(CLONE_NEWNS) == 0 &&
                        ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
        ::_exit(body(canMount));
    }
    int status = 0;
    if (pid < 0 || ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

// The old file is whole with its mode, and nothing else is left in its folder.
int OldFileKept(const fs::path& target, const std::string& old, unsigned mode) {
    if (TempFolder::Read(target.string()) != old) return 2;
    if (Mode(target) != mode) return 3;
    if (!Others(target.parent_path(), target.filename().string()).empty()) return 4;
    return 0;
}

const std::string kOld = "vanha projekti\n";

TEST(AtomicSave, FailuresKeepTheOldFileAndSuccessesReplaceItWhole) {
    TempFolder dir;
    const std::string big(256 * 1024, 'x');

    // A full disk: a 64 KiB file system, or where none can be mounted, a file size limit.
    const fs::path diskDir = dir.Dir() / "levy";
    fs::create_directories(diskDir);
    const int full = InChild([&](bool canMount) {
        if (!canMount || ::mount("tmpfs", diskDir.c_str(), "tmpfs", 0, "size=64k") != 0) {
            platform::IgnoreWriteSignals();
            const rlimit limit{64 * 1024, 64 * 1024};
            if (!platform::WriteTextFile((diskDir / "p.txt").string(), kOld) || ::chmod((diskDir / "p.txt").c_str(), 0640) != 0 ||
                ::setrlimit(RLIMIT_FSIZE, &limit) != 0)
                return 77;
        } else if (!platform::WriteTextFile((diskDir / "p.txt").string(), kOld) ||
                   ::chmod((diskDir / "p.txt").c_str(), 0640) != 0) {
            return 77;
        }
        if (platform::WriteTextFile((diskDir / "p.txt").string(), big)) return 1;
        return OldFileKept(diskDir / "p.txt", kOld, 0640);
    });
    EXPECT_EQ(full, 0) << "full disk (1 reported written, 2 old text lost, 3 mode lost, 4 temporary left)";

    // A read-only folder: a file system mounted read-only, or a folder without write permission.
    const fs::path roDir = dir.Dir() / "lukittu";
    fs::create_directories(roDir);
    const int readOnly = InChild([&](bool canMount) {
        const std::string target = (roDir / "p.txt").string();
        if (canMount && ::mount("tmpfs", roDir.c_str(), "tmpfs", 0, "size=64k") == 0) {
            if (!platform::WriteTextFile(target, kOld) || ::chmod(target.c_str(), 0644) != 0 ||
                ::mount("tmpfs", roDir.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, "size=64k") != 0)
                return 77;
        } else if (::geteuid() != 0) {
            if (!platform::WriteTextFile(target, kOld) || ::chmod(target.c_str(), 0644) != 0 ||
                ::chmod(roDir.c_str(), 0555) != 0)
                return 77;
        } else {
            return 77;  // root without a mount table of its own writes anywhere
        }
        if (platform::WriteTextFile(target, "uusi\n")) return 1;
        return OldFileKept(target, kOld, 0644);
    });
    if (readOnly == 77) GTEST_SKIP() << "no read-only folder can be made here";
    EXPECT_EQ(readOnly, 0) << "read-only folder (1 reported written, 2 old text lost, 3 mode lost, 4 temporary left)";
}

TEST(AtomicSave, NeverWritesThroughWhatLiesAtTheTemporaryName) {
    TempFolder dir;
    const fs::path target = dir.Dir() / "projekti.txt";
    const fs::path victim = dir.Dir() / "muu.txt";
    dir.Write("projekti.txt", kOld);
    dir.Write("muu.txt", "ei saa muuttua");
    ASSERT_EQ(::chmod(target.c_str(), 0600), 0);
    // A link planted at the first temporary name, and a stale file at the second.
    const fs::path planted = platform::TemporaryPathFor(target);
    fs::create_symlink(victim, planted);
    dir.Write(platform::TemporaryPathFor(target, 1).filename().string(), "vanha väliaikainen");

    ASSERT_TRUE(platform::WriteTextFile(target.string(), "uusi\nsisältö\n"));
    EXPECT_EQ(TempFolder::Read(target.string()), "uusi\nsisältö\n");
    EXPECT_EQ(Mode(target), 0600u) << "the replaced file's mode is kept";
    EXPECT_EQ(TempFolder::Read(victim.string()), "ei saa muuttua");
    EXPECT_TRUE(fs::is_symlink(planted)) << "what is not ours is left alone";
    EXPECT_EQ(TempFolder::Read(platform::TemporaryPathFor(target, 1).string()), "vanha väliaikainen");
}

TEST(AtomicSave, LinkedTargetAndStreamedWrite) {
    TempFolder dir;
    // Saving through a link updates the linked file and keeps the link.
    const fs::path real = dir.Dir() / "oikea.txt";
    const fs::path link = dir.Dir() / "linkki.txt";
    dir.Write("oikea.txt", kOld);
    ASSERT_EQ(::chmod(real.c_str(), 0640), 0);
    fs::create_symlink(real, link);
    ASSERT_TRUE(platform::WriteTextFile(link.string(), "uusi\n"));
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(TempFolder::Read(real.string()), "uusi\n");
    EXPECT_EQ(Mode(real), 0640u);

    // A streamed file appears only on Commit; one dropped without Commit leaves nothing.
    const fs::path pdf = dir.Dir() / "raportti.pdf";
    {
        platform::AtomicFile file(pdf);
        ASSERT_TRUE(file.Open());
        ASSERT_TRUE(file.Write("%PDF-"));
        EXPECT_FALSE(fs::exists(pdf));
    }
    EXPECT_FALSE(fs::exists(pdf));
    EXPECT_EQ(Others(dir.Dir(), "oikea.txt").size(), 1u) << "only the link remains";
    platform::AtomicFile file(pdf);
    ASSERT_TRUE(file.Open());
    ASSERT_TRUE(file.Write("%PDF-1.4\n"));
    ASSERT_TRUE(file.Commit());
    EXPECT_EQ(TempFolder::Read(pdf.string()), "%PDF-1.4\n");
    EXPECT_FALSE(platform::WriteFileAtomically(dir.Dir() / "ei" / "kansiota.txt", "x"));
    EXPECT_EQ(platform::LastWriteError(), ENOENT);
    // A file where the folder should be: the reason stays for the message; a good write clears it.
    EXPECT_FALSE(platform::WriteFileAtomically(pdf / "alla.txt", "x"));
    EXPECT_EQ(platform::LastWriteError(), ENOTDIR);
    EXPECT_TRUE(platform::WriteFileAtomically(pdf, "%PDF-1.5\n"));
    EXPECT_EQ(platform::LastWriteError(), 0);
    EXPECT_FALSE(platform::WriteTextFile("", "x"));
}

// A file the user may not write is refused by name and kept, though the folder would let the
// rename replace it; a file the user may write beside it is replaced. Run as a user without the
// right, since root may write any file.
TEST(AtomicSave, AReadOnlyFileIsRefusedWhateverTheFolderAllows) {
    TempFolder dir;
    ASSERT_EQ(::chmod(dir.Dir().c_str(), 0777), 0);  // anyone may make and rename files here
    const fs::path locked = dir.Dir() / "lukittu.txt";
    const fs::path open = dir.Dir() / "auki.txt";
    const fs::path later = dir.Dir() / "lukitaan.txt";
    dir.Write("lukittu.txt", kOld);
    dir.Write("auki.txt", kOld);
    ASSERT_EQ(::chmod(locked.c_str(), 0444), 0);
    ASSERT_EQ(::chmod(open.c_str(), 0666), 0);
    const int result = suite_test::AsUnprivilegedUser([&] {
        if (platform::WriteTextFile(locked.string(), "uusi\n")) return 1;
        if (platform::LastWriteError() != platform::kReadOnlyFile) return 2;
        {
            platform::AtomicFile file(locked);
            if (file.Open() || !file.TemporaryPath().empty()) return 3;  // refused before anything is made
        }
        if (!platform::WriteTextFile(open.string(), "uusi\n")) return 4;
        // Made read-only while a streamed file was being written: the rename is refused all the same.
        if (!platform::WriteTextFile(later.string(), kOld)) return 5;
        platform::AtomicFile file(later);
        if (!file.Open() || !file.Write("uusi\n") || ::chmod(later.c_str(), 0444) != 0) return 5;
        if (file.Commit() || file.Error() != platform::kReadOnlyFile) return 6;
        return 0;
    });
    EXPECT_EQ(result, 0) << "1 written, 2 another reason, 3 a temporary file made, 4 a writable file refused, "
                            "6 replaced after it was made read-only";
    EXPECT_EQ(TempFolder::Read(locked.string()), kOld);
    EXPECT_EQ(Mode(locked), 0444u);
    EXPECT_EQ(TempFolder::Read(later.string()), kOld);
    EXPECT_EQ(TempFolder::Read(open.string()), "uusi\n");
    EXPECT_TRUE(suite_test::TemporaryFilesIn(dir.Dir()).empty());

    const std::string message = platform::WriteFailureMessage(locked.string(), platform::kReadOnlyFile);
    const std::string reason = message.substr(message.find("\n\n") + 2);
    EXPECT_NE(reason.find("vain luku -tiedosto"), std::string::npos) << message;
    EXPECT_NE(reason.find(locked.string()), std::string::npos) << message;
    EXPECT_NE(message.find("aiempi tiedosto on ennallaan"), std::string::npos) << message;
}

// Every reader of this folder refuses a device and a fifo at once, and stops at its byte cap.
TEST(Readers, RefuseWhatIsNotARegularFile) {
    TempFolder dir;
    const std::string fifo = dir.File("putki");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::function<bool(const std::string&)> readers[] = {
        [](const std::string& p) {
            std::string text;
            return platform::ReadTextFile(p, text);
        },
        [](const std::string& p) {
            platform::LineReader reader;
            return reader.Open(p);
        },
        [](const std::string& p) {
            platform::StringList list;
            return list.LoadFromFile(p);
        },
    };
    for (const std::string& path : {std::string("/dev/zero"), fifo, dir.Dir().string()})
        for (const auto& read : readers) EXPECT_FALSE(read(path)) << path;

    // A regular file without line ends stops at the byte cap, reported as a failure.
    const std::string endless = dir.Write("pitka.txt", std::string(100000, 'a'));
    platform::LineReader reader;
    ASSERT_TRUE(reader.Open(endless));
    reader.SetMaxBytes(4096);
    std::string line;
    EXPECT_FALSE(reader.Next(line));
    EXPECT_TRUE(reader.Failed());
    std::string text;
    EXPECT_EQ(platform::ReadFileBounded(endless, 4096, text), -3);
}

}  // namespace

// The seam that stands in for a read-only or full disk, and the one wording of a failed write and
// read: each fault names the file and its reason, and "ennallaan" only when there was a file.
// A removal that fails leaves the file and says why; one that finds nothing to remove succeeds.
TEST(RemoveFile, RemovesOrTellsWhyTheFileStays) {
    TempFolder dir;
    const std::string file = dir.Write("vanha.pdf", "%PDF");
    int error = -1;
    EXPECT_TRUE(platform::RemoveFile(file, &error));
    EXPECT_EQ(error, 0);
    EXPECT_FALSE(fs::exists(file));
    EXPECT_TRUE(platform::RemoveFile(file, &error)) << "nothing to remove";

    // A folder of that name, and a read-only disk, keep what is there.
    fs::create_directories(dir.Dir() / "kansio.pdf" / "sisalla");
    const std::string folder = (dir.Dir() / "kansio.pdf").string();
    EXPECT_FALSE(platform::RemoveFile(folder, &error));
    EXPECT_TRUE(fs::is_directory(folder));
    std::string message = platform::RemoveFailureMessage(folder, error);
    EXPECT_EQ(message, "Tiedostoa ei voitu poistaa:\n" + folder + "\n\nNimell\xe4 on kansio, ei tiedosto.");

    dir.Write("vanha.pdf", "%PDF");
    platform::testing::InjectWriteFault(EROFS);
    EXPECT_FALSE(platform::RemoveFile(file, &error));
    platform::testing::ClearWriteFault();
    EXPECT_EQ(TempFolder::Read(file), "%PDF");
    message = platform::RemoveFailureMessage(file, error);
    EXPECT_NE(message.find(file + "\n\n"), std::string::npos) << message;
    EXPECT_NE(message.find("vain luettavissa"), std::string::npos) << message;
}

TEST(FileFaultMessages, InjectedFaultsAreToldWithTheirReasonAndKeepTheEarlierFile) {
    TempFolder dir;
    for (suite_test::WriteFault fault : suite_test::kWriteFaults) {
        for (const std::string& earlier : {std::string(), std::string("vanha\n")}) {
            if (suite_test::NeedsEarlierFile(fault) && earlier.empty()) continue;
            SCOPED_TRACE(std::string(suite_test::Name(fault)) + (earlier.empty() ? ", no file" : ", earlier file"));
            suite_test::WriteFaultScope scope(fault, dir.Dir(), "p.txt", earlier);
            EXPECT_FALSE(platform::WriteTextFile(scope.Path(), std::string(1000, 'x')));
            const std::string message = platform::WriteFailureMessage(scope.Path());
            EXPECT_NE(message.find(scope.Path()), std::string::npos) << message;
            EXPECT_NE(message.find(suite_test::ExpectedWriteReason(fault)), std::string::npos) << message;
            const bool told = message.find("ennallaan") != std::string::npos;
            EXPECT_EQ(told, !earlier.empty() && fault != suite_test::WriteFault::FolderIsFile) << message;
            EXPECT_TRUE(scope.EarlierFileUnchanged());
            EXPECT_TRUE(suite_test::TemporaryFilesIn(dir.Dir()).empty());
        }
        fs::remove_all(dir.Dir() / "p.txt");
        fs::remove_all(dir.Dir() / "kansio");
    }
    EXPECT_TRUE(platform::WriteTextFile((dir.Dir() / "p.txt").string(), "ok")) << "the fault is cleared";

    const std::pair<suite_test::ReadFault, const char*> reads[] = {
        {suite_test::ReadFault::Missing, "Tiedostoa ei ole."},
        {suite_test::ReadFault::Empty, "Tiedosto on tyhj\xe4."},
        {suite_test::ReadFault::Cut, "p\xe4\xe4ttyy kesken"},
        {suite_test::ReadFault::Binary, "p\xe4\xe4ttyy kesken"},
        {suite_test::ReadFault::Folder, "kansio, ei tiedosto"},
    };
    for (const auto& [fault, words] : reads) {
        SCOPED_TRACE(suite_test::Name(fault));
        const std::string path = suite_test::MakeReadFault(fault, dir.Dir(), "r.txt", "rivi 1\nrivi 2\n");
        const std::string message = platform::ReadFailureMessage(path, "Tiedosto p\xe4\xe4ttyy kesken.");
        EXPECT_NE(message.find(path), std::string::npos) << message;
        EXPECT_NE(message.find(words), std::string::npos) << message;
    }
    EXPECT_NE(platform::ReadFailureReason((dir.Dir() / "p.txt" / "x").string()).find("ei kansio"), std::string::npos);
}

// A name as long as the file system takes is saved (the temporary name never grows with it); one
// byte more, a link that goes round in a loop and a file beyond the reader's limits are each told
// as what they are, not as a missing file or a damaged one.
TEST(FileFaultMessages, LongNamesLinkLoopsAndSizesAreToldAsSuch) {
    TempFolder dir;
    const long most = ::pathconf(dir.Dir().c_str(), _PC_NAME_MAX);
    ASSERT_GT(most, 8);
    const std::string longest = dir.File(std::string(static_cast<std::size_t>(most) - 4, 'n') + ".ene");
    ASSERT_TRUE(platform::WriteTextFile(longest, "koko nimi\n")) << platform::WriteFailureMessage(longest);
    EXPECT_EQ(TempFolder::Read(longest), "koko nimi\n");
    ASSERT_TRUE(platform::WriteTextFile(longest, "uudestaan\n")) << "replaced under the same name";
    EXPECT_TRUE(suite_test::TemporaryFilesIn(dir.Dir()).empty());

    const std::string tooLong = dir.File(std::string(static_cast<std::size_t>(most) - 3, 'n') + ".ene");
    EXPECT_FALSE(platform::WriteTextFile(tooLong, "x"));
    EXPECT_EQ(platform::LastWriteError(), ENAMETOOLONG);
    EXPECT_NE(platform::WriteFailureMessage(tooLong).find("nimi on liian pitk\xe4: siin\xe4 on " + std::to_string(most + 1) +
                                                          " tavua, ja levy ottaa enint\xe4\xe4n " + std::to_string(most)),
              std::string::npos)
        << platform::WriteFailureMessage(tooLong);
    EXPECT_TRUE(suite_test::TemporaryFilesIn(dir.Dir()).empty());

    const fs::path loop = dir.Dir() / "silmukka.puu";
    fs::create_symlink(dir.Dir() / "toinen", loop);
    fs::create_symlink(loop, dir.Dir() / "toinen");
    const std::string loopMessage = platform::ReadFailureMessage(loop.string(), "Ei projekti.");
    EXPECT_NE(loopMessage.find("kiert\xe4\xe4 keh\xe4\xe4"), std::string::npos) << loopMessage;
    EXPECT_EQ(loopMessage.find("ei ole"), std::string::npos) << loopMessage;

    // Sizes: bytes beyond the text reader's limit (a sparse file), and lines beyond a small limit.
    const std::string large = dir.Write("suuri.ene", "x");
    fs::resize_file(large, platform::StringList::kMaxFileBytes + 1);
    const std::string beyond = platform::ReadFailureMessage(large, "Ei projekti.", platform::StringList::kReadLimits);
    EXPECT_NE(beyond.find("Tiedosto on liian suuri (33 Mt): ohjelma lukee t\xe4llaisesta tiedostosta enint\xe4\xe4n 32 Mt."),
              std::string::npos)
        << beyond;
    EXPECT_NE(platform::ReadFailureMessage(large, "Ei projekti.").find("Ei projekti."), std::string::npos)
        << "without the reader's limits the size is not the reason";
    const std::string lines = dir.Write("rivit.ene", "1\n2\n3\n4\n");
    EXPECT_NE(platform::ReadFailureReason(lines, {100, 3}).find("liian monta rivi\xe4 (4): ohjelma lukee enint\xe4\xe4n 3."),
              std::string::npos);
    EXPECT_EQ(platform::ReadFailureReason(lines, {100, 4}), "");
}
