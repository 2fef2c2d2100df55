#pragma once
// Memory running out, for tests: while an AllocationLimit lives, every allocation through operator
// new larger than its limit throws std::bad_alloc, as a program under a small address-space limit
// meets it; with a limit on the bytes in use as well, so does every allocation that would hold
// more than that at once (counted from the limit's start), as memory a program keeps fills it. The
// sanitizers' allocator ends the process instead of throwing, so this test binary brings an
// operator new of its own (AllocationLimit.cpp).
//
//   AllocationLimit limit(16 << 20);             // larger blocks than 16 MB cannot be had
//   AllocationLimit full(16 << 20, 64 << 20);    // nor more than 64 MB more than now held
//   form.Show();                                 // a script whose text keeps doubling runs out

#include <cstddef>
#include <limits>

class AllocationLimit {
  public:
    explicit AllocationLimit(std::size_t largest, std::size_t inUse = std::numeric_limits<std::size_t>::max());
    ~AllocationLimit();
    AllocationLimit(const AllocationLimit&) = delete;
    AllocationLimit& operator=(const AllocationLimit&) = delete;

  private:
    std::size_t previous_;
    std::size_t previousInUse_;
};
