#pragma once
// A timer on the user-interface thread: OnTimer runs every Interval milliseconds while it is
// enabled. Tests call Tick() instead of waiting.

#include <functional>
#include <memory>

namespace platform {

class Timer {
public:
    Timer();
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    int Interval() const { return interval_; }
    void SetInterval(int milliseconds);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // One tick now, as the window system would deliver it: OnTimer runs when enabled.
    void Tick();

    std::function<void()> OnTimer;

private:
    void Restart();
    struct Data;
    std::unique_ptr<Data> data_;
    int interval_ = 1000;
    bool enabled_ = true;
};

}  // namespace platform
