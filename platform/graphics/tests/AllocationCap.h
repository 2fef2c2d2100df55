#pragma once
// Memory running out for real, for tests of what a picture does then. Qt allocates pictures with
// malloc, past any operator new of a test program, and returns a null picture when malloc fails.
// A test that calls RunUnderAllocationCap runs once more, alone, in a child process of the same
// test program in which no single allocation larger than the cap can be had (malloc gives null,
// operator new throws), as a program under a small address-space limit meets it once its memory
// is nearly used. In the child UnderAllocationCap() is true and the test does its capped part; the
// child's result (0: its test passed) comes back to the parent.
//
//   TEST(Pictures, ...) {
//       SUITE_RUN_UNDER_ALLOCATION_CAP(10);
//       suite_test::MemoryPastTheCap held(suite_test::kPastCapBytes);   // a picture that is there already
//       ... a picture of 16 MB cannot be had here ...
//   }
//
// The cap is the address sanitizer's (allocator_may_return_null, max_allocation_size_mb): an
// address-space limit cannot be set under the sanitizer, which reserves terabytes at its start.

#include "platform/core/Patience.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace suite_test {

#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kAllocationCapAvailable = true;
#else
inline constexpr bool kAllocationCapAvailable = false;
#endif
inline constexpr const char* kNoAllocationCap = "allocations are capped only in the sanitizer build";

inline constexpr const char* kAllocationCapMarker = "SUITE_ALLOCATION_CAP_CHILD";

inline bool UnderAllocationCap() { return std::getenv(kAllocationCapMarker) != nullptr; }

// Runs the current test in a child under the cap (megabytes per allocation); its exit status, or
// -1 when it did not end within five minutes or ended by a signal.
inline int RunUnderAllocationCap(int megabytes) {
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::string filter = std::string("--gtest_filter=") + test->test_suite_name() + "." + test->name();
    // The child's environment is made before the fork: the parent has threads, and the child
    // only executes.
    const char* asan = std::getenv("ASAN_OPTIONS");
    std::vector<std::string> env;
    env.push_back(std::string("ASAN_OPTIONS=") + (asan && *asan ? std::string(asan) + ":" : "") +
                  "allocator_may_return_null=1:max_allocation_size_mb=" + std::to_string(megabytes));
    env.push_back(std::string(kAllocationCapMarker) + "=1");
    for (char** e = environ; *e; ++e) {
        // The parent's report file is the parent's.
        if (std::strncmp(*e, "ASAN_OPTIONS=", 13) == 0 || std::strncmp(*e, "GTEST_OUTPUT=", 13) == 0) continue;
        env.emplace_back(*e);
    }
    std::vector<char*> envp;
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string self = "/proc/self/exe", brief = "--gtest_brief=1";
    char* argv[] = {self.data(), const_cast<char*>(filter.c_str()), brief.data(), nullptr};
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::execve("/proc/self/exe", argv, envp.data());
        ::_exit(127);
    }
    if (pid < 0) return -1;
    return platform::ExitStatusWithin(pid, 300000, pid, 50);
}

// The side of a picture of 32 bits per pixel larger than a cap of 10 MB (16 MB), and its bytes.
inline constexpr int kPastCapSide = 2000;
inline constexpr std::size_t kPastCapBytes = 4u * kPastCapSide * kPastCapSide;

// Memory mapped on its own, not had from malloc, so that the cap does not keep it: the pixels of a
// picture that is there already. Unmapped when it goes.
class MemoryPastTheCap {
  public:
    explicit MemoryPastTheCap(std::size_t bytes)
        : bytes_(bytes), data_(::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0)) {}
    ~MemoryPastTheCap() {
        if (Held()) ::munmap(data_, bytes_);
    }
    MemoryPastTheCap(const MemoryPastTheCap&) = delete;
    MemoryPastTheCap& operator=(const MemoryPastTheCap&) = delete;

    bool Held() const { return data_ != MAP_FAILED; }
    unsigned char* Bytes() const { return static_cast<unsigned char*>(data_); }

  private:
    std::size_t bytes_;
    void* data_;
};

// A grey BMP of `bits` 8 (a palette of greys) or 24 per pixel, written a row at a time, so that a
// child under the cap can write a picture larger than the cap.
inline void WriteGreyBmp(const std::string& path, int width, int height, int bits) {
    const std::uint32_t row = (static_cast<std::uint32_t>(width) * static_cast<std::uint32_t>(bits) / 8 + 3) / 4 * 4;
    const std::uint32_t palette = bits == 8 ? 256 * 4 : 0;
    const std::uint32_t offset = 54 + palette;
    std::string head;
    auto le = [&head](std::uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) head.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
    };
    head = "BM";
    le(offset + row * static_cast<std::uint32_t>(height), 4);
    le(0, 4);
    le(offset, 4);
    le(40, 4);
    le(static_cast<std::uint32_t>(width), 4);
    le(static_cast<std::uint32_t>(height), 4);
    le(1, 2);
    le(static_cast<std::uint32_t>(bits), 2);
    le(0, 4);
    le(row * static_cast<std::uint32_t>(height), 4);
    le(3780, 4);
    le(3780, 4);
    le(bits == 8 ? 256 : 0, 4);
    le(0, 4);
    if (bits == 8)
        for (std::uint32_t g = 0; g < 256; ++g) le(g | (g << 8) | (g << 16), 4);
    std::ofstream out(path, std::ios::binary);
    out << head;
    const std::string line(row, static_cast<char>(0x80));
    for (int y = 0; y < height; ++y) out << line;
}

}  // namespace suite_test

// The parent's part of a test with a capped part: runs the test again under a cap of `megabytes`
// per allocation and returns with its result (skips where no cap can be set); in that child it does
// nothing and the test goes on with its capped part.
#define SUITE_RUN_UNDER_ALLOCATION_CAP(megabytes)                                                       \
    if (!::suite_test::UnderAllocationCap()) {                                                          \
        if (!::suite_test::kAllocationCapAvailable) GTEST_SKIP() << ::suite_test::kNoAllocationCap;     \
        EXPECT_EQ(::suite_test::RunUnderAllocationCap(megabytes), 0);                                   \
        return;                                                                                         \
    }
