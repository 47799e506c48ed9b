// Large blocks on Windows: plain operator new.
#include "big_allocator.h"

#include <new>

void *big_allocate(std::size_t bytes) {
    return ::operator new(bytes);
}

void big_free(void *block, std::size_t) noexcept {
    ::operator delete(block);
}
