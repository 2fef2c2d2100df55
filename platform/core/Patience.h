#pragma once
// Waits that hold on a busy machine. A wait for another program (a document opener, a converter,
// a program under test) is given the time it takes on an idle machine with a margin, and the clock
// that measures it runs slower while the machine has more work than it has processors: beside
// three busy tasks per processor a 10 s wait lasts about 40 s. A wait whose condition comes true
// ends at once, so only a wait that fails takes longer on a busy machine.
//
//     platform::Patience patience(30000);
//     while (!Converted() && !patience.Over()) std::this_thread::sleep_for(100ms);

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <thread>

namespace platform {

// How many times slower than on an idle machine work goes now, from the tasks that want a
// processor per processor. Both the tasks runnable at this moment and the last minute's average
// count, so a load that has just begun and one that comes and goes are both seen. A step passes
// through several programs (the program, the X server, the one that waits for it), each of which
// waits for its turn, so it slows down more than its share of a processor alone: beside 16 busy
// tasks and the test programs on 8 processors (load 40) the journeys took 7-8 times as long as on
// an idle machine, which 1.5 times the load above one processor per task gives.
// The factor stops at kMostSlowness: on a machine busier than that, a wait that is not met ends
// with its message within a few minutes (the longest waits are a minute of an idle machine) rather
// than being cut off mute by the test runner's time limit.
inline constexpr double kMostSlowness = 4.0;

inline double Slowness() {
    static const double processors = static_cast<double>(std::max(1L, ::sysconf(_SC_NPROCESSORS_ONLN)));
    double minute = 0;
    int running = 0;
    if (std::FILE* f = std::fopen("/proc/loadavg", "r")) {
        if (std::fscanf(f, "%lf %*f %*f %d/", &minute, &running) != 2) minute = running = 0;
        std::fclose(f);
    }
    // The reader itself is one of the running tasks.
    const double wanting = std::max(minute, static_cast<double>(running - 1));
    return std::min(kMostSlowness, 1.0 + 1.5 * std::max(0.0, wanting / processors - 1.0));
}

// The time a step may take, in milliseconds of an idle machine, counted down on a clock that runs
// at the machine's present pace.
class Patience {
public:
    explicit Patience(int idleMs) : left_(std::chrono::milliseconds(idleMs)), last_(Clock::now()) {}

    // True once the step has had its time.
    bool Over() {
        const Clock::time_point now = Clock::now();
        const std::chrono::duration<double, std::milli> passed = now - last_;
        last_ = now;
        left_ -= passed / Slowness();
        return left_.count() <= 0;
    }

private:
    using Clock = std::chrono::steady_clock;
    std::chrono::duration<double, std::milli> left_;
    Clock::time_point last_;
};

// Polls `condition` every `pollMs` until it holds (true) or the step has had `idleMs` (false).
inline bool WaitUntil(const std::function<bool()>& condition, int idleMs, int pollMs = 30) {
    Patience patience(idleMs);
    for (;;) {
        if (condition()) return true;
        if (patience.Over()) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(pollMs));
    }
}

// Waits for the child `pid` to end: its exit status, or -1 when it did not exit normally or had not
// ended after `idleMs`, when `killTarget` (the child, or minus its process group) is killed and the
// child reaped.
inline int ExitStatusWithin(pid_t pid, int idleMs, pid_t killTarget, int pollMs = 20) {
    int status = 0;
    if (!WaitUntil([&] { return ::waitpid(pid, &status, WNOHANG) == pid; }, idleMs, pollMs)) {
        ::kill(killTarget, SIGKILL);
        ::waitpid(pid, &status, 0);
        return -1;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace platform
