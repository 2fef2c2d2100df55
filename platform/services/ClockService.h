#pragma once
// Today's date, so that dated texts are reproducible in tests.

namespace platform {

struct Date {
    int year = 2000;
    int month = 1;  // 1..12
    int day = 1;    // 1..31
};

class ClockService {
public:
    virtual ~ClockService() = default;
    virtual Date Today() const = 0;
};

}  // namespace platform
