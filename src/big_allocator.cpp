// Allocator for the map table's large arrays: huge pages on Linux, operator new elsewhere.
#include "big_allocator.h"

#include <cstdlib>

#ifdef __linux__
#include <sys/mman.h>
#endif

namespace {

#ifdef __linux__
const std::size_t HUGE_PAGE = std::size_t(2) << 20;

std::size_t huge_size(std::size_t bytes) {
    return (bytes + HUGE_PAGE - 1) / HUGE_PAGE * HUGE_PAGE;
}
#endif

} // namespace

void *big_allocate(std::size_t bytes) {
#ifdef __linux__
    if (bytes >= HUGE_PAGE && bytes <= static_cast<std::size_t>(-1) - HUGE_PAGE) {
        void *block = std::aligned_alloc(HUGE_PAGE, huge_size(bytes));
        if (block == nullptr)
            throw std::bad_alloc();
        madvise(block, huge_size(bytes), MADV_HUGEPAGE); // a hint: failure changes nothing
        return block;
    }
#endif
    return ::operator new(bytes);
}

void big_free(void *block, std::size_t bytes) noexcept {
#ifdef __linux__
    if (bytes >= HUGE_PAGE && bytes <= static_cast<std::size_t>(-1) - HUGE_PAGE) {
        std::free(block);
        return;
    }
#endif
    (void)bytes;
    ::operator delete(block);
}
