#include "AllocationLimit.h"

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <limits>
#include <new>

namespace {
std::atomic<std::size_t> largestAllocation{std::numeric_limits<std::size_t>::max()};
// The bytes held through operator new, and the most that may be held.
std::atomic<std::size_t> held{0};
std::atomic<std::size_t> mostHeld{std::numeric_limits<std::size_t>::max()};

void Release(void* p) noexcept {
    if (!p) return;
    held -= malloc_usable_size(p);
    std::free(p);
}
}  // namespace

AllocationLimit::AllocationLimit(std::size_t largest, std::size_t inUse)
    : previous_(largestAllocation.exchange(largest)),
      previousInUse_(mostHeld.exchange(inUse == std::numeric_limits<std::size_t>::max() ? inUse : held + inUse)) {}

AllocationLimit::~AllocationLimit() {
    largestAllocation = previous_;
    mostHeld = previousInUse_;
}

// The plain and the nothrow forms, all on malloc and free so that every pair matches; the aligned
// forms stay the library's own, with their own deletes.
void* operator new(std::size_t size) {
    if (size > largestAllocation.load(std::memory_order_relaxed)) throw std::bad_alloc();
    if (held.load(std::memory_order_relaxed) + size > mostHeld.load(std::memory_order_relaxed)) throw std::bad_alloc();
    if (void* p = std::malloc(size == 0 ? 1 : size)) {
        held += malloc_usable_size(p);
        return p;
    }
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return ::operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return ::operator new(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return ::operator new(size, tag); }
void operator delete(void* p) noexcept { Release(p); }
void operator delete[](void* p) noexcept { Release(p); }
void operator delete(void* p, std::size_t) noexcept { Release(p); }
void operator delete[](void* p, std::size_t) noexcept { Release(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { Release(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { Release(p); }
