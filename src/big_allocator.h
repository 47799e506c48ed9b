// Allocator for the map table's large arrays: fresh memory made cheap to touch.
#pragma once

#include <cstddef>
#include <new>

#include "platform.h"

// Memory from big_allocate (platform.h), which makes fresh memory cheap to touch.
template <typename T> struct big_allocator {
    using value_type = T;
    big_allocator() = default;
    template <typename U> big_allocator(const big_allocator<U> &) {}
    T *allocate(std::size_t n) {
        if (n > static_cast<std::size_t>(-1) / sizeof(T))
            throw std::bad_alloc();
        return static_cast<T *>(big_allocate(n * sizeof(T)));
    }
    void deallocate(T *block, std::size_t n) noexcept { big_free(block, n * sizeof(T)); }
    template <typename U> bool operator==(const big_allocator<U> &) const { return true; }
    template <typename U> bool operator!=(const big_allocator<U> &) const { return false; }
};
