#include "platform/ui/Timer.h"

#include <QTimer>

#include "platform/ui/Events.h"

namespace platform {

struct Timer::Data {
    QTimer timer;
};

Timer::Timer() : data_(std::make_unique<Data>()) {
    QObject::connect(&data_->timer, &QTimer::timeout, &data_->timer, [this] { Tick(); });
    Restart();
}

Timer::~Timer() = default;

void Timer::SetInterval(int milliseconds) {
    interval_ = milliseconds > 0 ? milliseconds : 0;
    Restart();
}

void Timer::SetEnabled(bool enabled) {
    enabled_ = enabled;
    Restart();
}

void Timer::Restart() {
    data_->timer.stop();
    if (enabled_ && interval_ > 0) data_->timer.start(interval_);
}

void Timer::Tick() {
    if (enabled_) Fire(OnTimer);
}

}  // namespace platform
