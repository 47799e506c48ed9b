// Large blocks on POSIX systems; on Linux, beyond POSIX, backed by transparent huge pages
// (madvise with MADV_HUGEPAGE).
#include "big_allocator.h"

#include <cstdint>
#include <cstdlib>
#include <new>
#include <sys/mman.h>

namespace {

#ifdef __linux__
const std::size_t HUGE_PAGE = std::size_t(2) << 20;
#else
const std::size_t HUGE_PAGE = 0; // none asked for
#endif

bool takes_huge_pages(std::size_t bytes) {
    return HUGE_PAGE != 0 && bytes >= HUGE_PAGE && bytes <= SIZE_MAX - HUGE_PAGE;
}

} // namespace

void *big_allocate(std::size_t bytes) {
    if (!takes_huge_pages(bytes))
        return ::operator new(bytes);
    const std::size_t size = (bytes + HUGE_PAGE - 1) / HUGE_PAGE * HUGE_PAGE;
    void *block = std::aligned_alloc(HUGE_PAGE, size);
    if (block == nullptr)
        throw std::bad_alloc();
#ifdef MADV_HUGEPAGE
    madvise(block, size, MADV_HUGEPAGE); // a hint: failure changes nothing
#endif
    return block;
}

void big_free(void *block, std::size_t bytes) noexcept {
    if (takes_huge_pages(bytes))
        std::free(block);
    else
        ::operator delete(block);
}
