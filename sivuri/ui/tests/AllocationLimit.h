#pragma once
// Memory running out, for tests: while an AllocationLimit lives, every allocation through operator
// new larger than its limit throws std::bad_alloc, as a program under a small address-space limit
// meets it. The sanitizers' allocator ends the process instead of throwing, so this test binary
// brings an operator new of its own (AllocationLimit.cpp).
//
//   AllocationLimit limit(16 << 20);   // larger blocks than 16 MB cannot be had
//   form.Show();                      // a script whose text keeps doubling runs out

#include <cstddef>

class AllocationLimit {
  public:
    explicit AllocationLimit(std::size_t bytes);
    ~AllocationLimit();
    AllocationLimit(const AllocationLimit&) = delete;
    AllocationLimit& operator=(const AllocationLimit&) = delete;

  private:
    std::size_t previous_;
};
