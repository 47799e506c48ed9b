// Allocator for the map table's large arrays: fresh memory made cheap to touch.
#pragma once

#include <cstddef>
#include <new>

// Gets `bytes` of memory. On Linux, blocks of 2 MiB and more are aligned to 2 MiB and asked to
// be backed by transparent huge pages: first touches of fresh memory, not computation, are the
// main cost of a table of a million names, and huge pages make them hundreds of times fewer.
// Elsewhere, and for small blocks, it is plain operator new. big_allocator_posix.cpp and
// big_allocator_windows.cpp implement it.
void *big_allocate(std::size_t bytes);
// Gives back a block from big_allocate of the same size.
void big_free(void *block, std::size_t bytes) noexcept;

// A standard allocator of memory from big_allocate.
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
