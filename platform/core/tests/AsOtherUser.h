#pragma once
// Runs a piece of a test as a user without rights over what root made: a file of mode 0444 that
// root owns is then one the user may not write, as it is for a user of the programs. The tests
// run as root, who may write any file; the child process takes the effective ids of the system's
// unprivileged user (nobody, 65534) and keeps root's real ids, so that what asks the real ids
// instead of the effective ones would still be allowed and is caught. Run as another user, the
// child keeps that user's ids: a 0444 file the user made is one the user may not write either.
//
// Usage:
//   const int result = suite_test::AsUnprivilegedUser([&] { return written ? 1 : 0; });
//   EXPECT_EQ(result, 0);   // the child's exit code; -1 when it ended otherwise

#include <functional>

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

namespace suite_test {

inline constexpr uid_t kNobody = 65534;

// The child's answer: its exit code (the body's result), 99 when the ids could not be changed.
inline int AsUnprivilegedUser(const std::function<int()>& body) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        if (::geteuid() == 0 &&
            (::setgroups(0, nullptr) != 0 || ::setegid(kNobody) != 0 || ::seteuid(kNobody) != 0))
            ::_exit(99);
        ::_exit(body());
    }
    int status = 0;
    if (pid < 0 || ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

}  // namespace suite_test
